#include "prep/node_visitor2con.h"

#include "prep/charachoicecon.h"
#include "prep/chooser_parts.h"
#include "prep/lineup_rules.h"
#include "state/charachoicecon_globals.h"

namespace game {

namespace {

// The placeholder a slot holds between the tap on a candidate and the chooser's next frame.
constexpr int chosen_placeholder = 1;

}

void node_visitor2con::start()
{
    // The entry is made during play, under a chooser on the overview: its partner is the
    // overview's own preview box, taken once here.
    charabox = preview_box_above(object());
    engine::need(*this, static_cast<bool>(charabox), "charabox (the preview box of the overview it is on)");
}

void node_visitor2con::visitorchoice()
{
    auto* list = object().parent();
    if (!list)
        return;
    if (auto* chooser = list->get<charachoicecon>()) {
        if (chooser->answered)
            return;
        chooser->answered = true;
    }
    auto& s = g().status;
    g().soundman.request(effect::se_click);
    if (!lineup_ready(s) || s.dejunno < 0 || s.dejunno >= slot_count)
        return;
    int slot = s.dejunno;
    auto at = object().sibling_index();
    auto hide_box = [this] {
        if (auto* box = charabox.get())
            box->set_shown(false);
    };

    if (at == 0) {
        // "そのまま": the slot and the preview stay as they are.
    } else if (at + 1 == list->child_count()) {
        if (column_of(slot) == column::boke) {
            for (int later = slot + 1; later < acts; ++later)
                s.livemember[later] = 0;
            s.livemember[slot + acts] = 0;
        }
        // The first funny man is never taken out.
        if (slot != 0)
            s.livemember[slot] = 0;
        hide_box();
    } else {
        s.livemember[slot] = chosen_placeholder;
        g().charachoicecon.charachoiceno = static_cast<int>(at);
        hide_box();
        start_sequence("delayview", delayview(slot));
    }

    livememberint = filled_slots(s.livemember);
    s.allguara = livememberint * s.guara;
    for (int empty = 1; empty < slot_count; ++empty)
        if (s.livemember[empty] == 0)
            for (auto& list_n : s.liveneta)
                list_n[empty] = 0;
    start_sequence("delaydestroy", delaydestroy());
}

engine::sequence node_visitor2con::delayview(int slot)
{
    co_await engine::wait_seconds(0.01);
    auto& s = g().status;
    if (!lineup_ready(s))
        co_return;
    auto at = static_cast<std::size_t>(slot);
    auto& known = known_routines(s, s.livemember[at]);
    s.liveneta[0][at] = known.empty() ? 0 : known[0];
    s.liveneta[1][at] = 0;
    s.liveneta[2][at] = 0;
}

engine::sequence node_visitor2con::delaydestroy()
{
    co_await engine::wait_seconds(0.02);
    if (auto* root = chooser_of_entry(object()))
        scene().remove(*root);
}

}
