/*
 * Replaces the global routine list with build_routines' result on awake.
 */
#include "state/comdatabase.h"

#include "state/catalogue_data.h"

namespace game {

void comdatabase::awake()
{
    g().comdatabase.coms = build_routines();
}

}
