/*
 * Plays the click sound and hides the one panel it holds.
 */
#include "screens/panel_closer.h"

namespace game {

void panel_closer::check_partners() const
{
    need(panel, "panel (the card it closes)");
}

void panel_closer::close()
{
    g().soundman.request(effect::se_click);
    panel->set_shown(false);
}

}
