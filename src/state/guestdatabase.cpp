/*
 * Replaces the global template list with build_guests' result on awake.
 */
#include "state/guestdatabase.h"

#include "state/catalogue_data.h"

namespace game {

void guestdatabase::awake()
{
    g().guestdatabase.guests = build_guests();
}

}
