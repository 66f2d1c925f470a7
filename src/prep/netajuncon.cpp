#include "prep/netajuncon.h"

#include "engine/button.h"
#include "engine/text.h"
#include "prep/lineup_rules.h"
#include "prep/manzaichoicecon.h"
#include "prep/netachoicecon.h"

namespace game {

void netajuncon::check_partners() const
{
    need(netachoicepre, "netachoicepre (the routine chooser)");
    need_beside<engine::button>("a button on its object");
    engine::need(*this, object().get_in_children<engine::text>(), "its label");
    // The routine panel, over which the chooser opens, is the row's parent's parent, on the overview.
    engine::need(*this, object().parent() && object().parent()->parent() && object().parent()->parent()->parent(),
        "a routine panel on the overview above its rows");
}

void netajuncon::update()
{
    auto& s = g().status;
    int n = static_cast<int>(object().sibling_index());
    int slot = s.dejunno;
    bool filled = slot >= 0 && slot < static_cast<int>(s.livemember.size()) && s.livemember[slot] != 0;
    object().get<engine::button>()->interactable = filled;
    int r = routine_at(s, n, slot);
    object().get_in_children<engine::text>()->set(r > 0 ? routine_name(g().comdatabase.coms, r) : no_routine);
}

void netajuncon::netajunbutton()
{
    g().soundman.request(effect::se_click);
    g().status.netano = static_cast<int>(object().sibling_index());
    auto& panel = *object().parent()->parent();
    // One chooser at a time: a line-up chooser would stand over this one.
    close_routine_choosers(panel);
    manzaichoicecon::close_lineup_chooser(*panel.parent());
    scene().instantiate(netachoicepre, panel);
}

}
