/*
 * Replaces the global roster with a fresh build_roster list on awake.
 */
#include "state/charadatabase.h"

#include "state/catalogue_data.h"

namespace game {

void charadatabase::awake()
{
    g().charadatabase.charas = build_roster();
}

}
