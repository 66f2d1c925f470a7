#include "shell/opbutton.h"

#include "engine/services.h"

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

void opbutton::licences()
{
    g().soundman.request(effect::se_click);
    if (!licences_address.empty())
        scene().services().open_url(licences_address);
    // The press of this click is not a tap that closes the credits.
    m_credit_opened_frame = scene().frame();
}

void opbutton::update()
{
    // A tap anywhere closes the credits. A click runs when the pointer is released, so the press
    // that opened the panel can belong to this same frame (a quick tap); that one is not a
    // second tap. Nor is a press on a button of the credits themselves (a link): it leaves them
    // open, so that its release can still click it.
    auto* panel = creditobj.get();
    if (!panel || !panel->shown() || !scene().pointer_pressed_this_frame() || m_credit_opened_frame == scene().frame())
        return;
    for (auto* held = scene().held_button(); held; held = held->parent())
        if (held == panel)
            return;
    g().soundman.request(effect::se_click);
    panel->set_shown(false);
}

}
