/*
 * Each frame, the show's step number decides which of two figures is visible, and a figure's text
 * is rewritten only while its holder is shown. The two formatters are static and read no state of
 * the board, so they can be called without one.
 */
#include "live/result_board.h"

#include "engine/game_object.h"
#include "live/manzaicon.h"
#include "live/show_timeline.h"

#include <algorithm>

namespace game {

std::string result_board::percent_text(int lppar)
{
    // The reading may pass 100 for the frame the meter overtakes its capacity; the number
    // stops at 100 as the meter does.
    return std::to_string(std::clamp(lppar, 0, 100)) + "%";
}

std::string result_board::gain_text(int gained)
{
    // Negative gains are raised to 0, so -5 reads "人気 +0" and the fixed plus sign never meets a
    // minus.
    return "人気 +" + std::to_string(std::max(gained, 0));
}

void result_board::check_partners() const
{
    need(director, "director (the show)");
    need(percent_tab, "percent_tab (the meter's number)");
    need(percent, "percent (its text)");
    need(gain_plate, "gain_plate (the popularity gained)");
    need(gain, "gain (its text)");
}

void result_board::update()
{
    int program = g().manzaicon.program;
    bool closing = in_closing(program);
    percent_tab->set_shown(closing);
    if (closing)
        percent->set(percent_text(g().laughcon.lppar));
    bool told = result_told(program);
    gain_plate->set_shown(told);
    if (told)
        gain->set(gain_text(director->popularity_gained));
}

}
