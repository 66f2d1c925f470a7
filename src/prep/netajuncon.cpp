#include "prep/netajuncon.h"

#include "engine/button.h"
#include "engine/text.h"
#include "prep/lineup_rules.h"
#include "prep/manzaichoicecon.h"
#include "prep/netachoicecon.h"

namespace game {

namespace {

constexpr const char* no_routine = "--------------------";

}

void netajuncon::update()
{
    auto& s = g().status;
    int n = static_cast<int>(object().sibling_index());
    int slot = s.dejunno;
    bool filled = slot >= 0 && slot < static_cast<int>(s.livemember.size()) && s.livemember[slot] != 0;
    if (auto* b = object().get<engine::button>())
        b->interactable = filled;
    if (auto* label = object().get_in_children<engine::text>()) {
        int r = routine_at(s, n, slot);
        label->set(r > 0 ? routine_name(g().comdatabase.coms, r) : no_routine);
    }
}

void netajuncon::netajunbutton()
{
    g().soundman.mse = "se_click";
    g().status.netano = static_cast<int>(object().sibling_index());
    auto* rows = object().parent();
    auto* panel = rows ? rows->parent() : nullptr;
    if (!panel || !netachoicepre)
        return;
    // One chooser at a time: a line-up chooser would stand over this one.
    close_routine_choosers(*panel);
    if (auto* overview = panel->parent())
        manzaichoicecon::close_lineup_chooser(*overview);
    scene().instantiate(netachoicepre, *panel);
}

}
