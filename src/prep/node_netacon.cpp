#include "prep/node_netacon.h"

#include "prep/chooser_parts.h"
#include "prep/lineup_rules.h"
#include "prep/preview_box.h"

namespace game {

namespace {

// Positions in the chooser's list: the heading first, then these two, then the routines.
constexpr std::size_t remove_entry = 1;
constexpr std::size_t draw_entry = 2;
constexpr std::size_t first_routine_entry = 3;

}

void node_netacon::start()
{
    // The entry is made during play, under a chooser on the overview: its partner is the
    // overview's own preview box, taken once here.
    charabox = preview_box_above(object());
    engine::need(*this, static_cast<bool>(charabox), "charabox (the preview box of the overview it is on)");
}

void node_netacon::refuse(const char* message, float seconds)
{
    g().msgcon.msg = message;
    g().msgcon.msgclose = seconds;
}

void node_netacon::netabutton()
{
    auto& s = g().status;
    g().soundman.request(effect::se_click);
    int slot = s.dejunno, n = s.netano;
    if (lineup_ready(s) && slot >= 0 && slot < slot_count && n >= 0 && n < routine_positions) {
        auto at = object().sibling_index();
        auto column = static_cast<std::size_t>(slot);
        auto set = [&](int r) { s.liveneta[static_cast<std::size_t>(n)][column] = r; };
        if (at == remove_entry) {
            // The routines stay a leading run: removing one takes the later ones with it.
            if (n == 0) {
                refuse(first_stays, 1);
            } else {
                for (int later = n; later < routine_positions; ++later)
                    s.liveneta[static_cast<std::size_t>(later)][column] = 0;
            }
        } else if (at == draw_entry) {
            // One draw among what is left, so that nothing can keep it drawing for ever.
            auto left = unused_routines(s, slot);
            if (left.empty()) {
                refuse(no_more_routines, 1);
            } else {
                int pick = scene().random().range(0, static_cast<int>(left.size()));
                set(left[static_cast<std::size_t>(pick)]);
            }
            choice();
        } else if (at >= first_routine_entry) {
            auto& known = known_routines(s, s.livemember[column]);
            auto i = at - first_routine_entry;
            int r = i < known.size() ? known[i] : 0;
            bool used = false;
            for (int k = 0; k < routine_positions; ++k)
                used = used || routine_at(s, k, slot) == r;
            if (used) {
                refuse(already_chosen, 1.2f);
            } else if (r > 0) {
                set(r);
                choice();
            }
        }
    }
    start_sequence("delaydestroy", delaydestroy());
}

void node_netacon::choice()
{
    preview_edited_slot(*this, g(), charabox);
}

engine::sequence node_netacon::delaydestroy()
{
    co_await engine::wait_seconds(0.04);
    if (auto* root = chooser_of_entry(object()))
        scene().remove(*root);
}

}
