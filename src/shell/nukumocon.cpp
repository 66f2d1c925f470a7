/*
 * Passes ぬくも's lines and timings to idle_walker, which does the talking.
 */
#include "shell/nukumocon.h"

#include "shell/opening_script.h"

namespace game {

nukumocon::nukumocon()
    : idle_walker(nukumo_idle_lines, first_timecount, resume_at, idle_close)
{
}

}
