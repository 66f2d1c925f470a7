#include "shell/opbutton.h"

namespace game {

void opbutton::startb()
{
    if (auto* hub = apartcom.get())
        hub->set_shown(true);
    if (auto* opening = op.get())
        opening->set_shown(true);
    g().soundman.request(effect::se_click);
    g().soundman.request(music::bgm_apart);
    object().set_shown(false);
}

void opbutton::credit()
{
    g().soundman.request(effect::se_click);
    if (auto* panel = creditobj.get()) {
        panel->set_shown(true);
        m_credit_opened_frame = scene().frame();
    }
}

void opbutton::privacyb()
{
    g().soundman.request(effect::se_click);
    if (privacypre)
        scene().instantiate(privacypre, object());
}

void opbutton::update()
{
    // A tap anywhere closes the credits. A click runs when the pointer is released, so the press
    // that opened the panel can belong to this same frame (a quick tap); that one is not a
    // second tap.
    auto* panel = creditobj.get();
    if (!panel || !panel->shown() || !scene().pointer_pressed_this_frame() || m_credit_opened_frame == scene().frame())
        return;
    g().soundman.request(effect::se_click);
    panel->set_shown(false);
}

}
