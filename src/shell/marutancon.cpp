/*
 * Passes まるたん's lines and timings to idle_walker, which does the walking.
 */
#include "shell/marutancon.h"

#include "shell/opening_script.h"

namespace game {

marutancon::marutancon()
    : idle_walker(marutan_idle_lines, first_timecount, resume_at, idle_close)
{
}

}
