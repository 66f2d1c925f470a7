/*
 * Carries a live from the button to the show in one sequence: openbutton blocks input, then
 * liveopen checks the first act and the money, charges, waits and swaps the panels. Both refusals
 * come before the charge and lift the input block again.
 */
#include "screens/live_opening.h"

#include "prep/overview_places.h"
#include "screens/buttoncon.h"

namespace game {

namespace {

}

void live_opening::check_partners() const
{
    need(manzaichoice, "manzaichoice (the live overview)");
    need(manzaicom, "manzaicom (the live show)");
    need(noclick, "noclick (the input blocker)");
    need(hub, "hub (the live panel and the apartment view's overlay)");
}

void live_opening::openbutton()
{
    // Blocked before the sequence starts, so that a second tap during the wait cannot start and
    // pay for the live again.
    noclick->set_shown(true);
    start_sequence("liveopen", liveopen());
}

engine::sequence live_opening::liveopen()
{
    auto& s = g().status;
    auto& m = g().msgcon;
    auto refuse = [&](const char* why, float seconds) {
        g().soundman.request(effect::se_click);
        m.msg = why;
        m.msgclose = seconds;
        noclick->set_shown(false);
    };
    // A show needs its first act: without a funny man in slot 0 there is nobody to play it.
    if (s.livemember.empty() || s.livemember[0] == 0) {
        refuse(no_first_act, 2);
        co_return;
    }
    // With a cost of 3000 and an allguara of 2000 the live needs 5000; having exactly 5000 is
    // enough and leaves 0.
    int total = s.cost + s.allguara;
    if (s.yen < total) {
        refuse(short_of_money, 2);
        co_return;
    }
    g().soundman.request(effect::se_money);
    s.yen -= total;
    if (m.msgsystem) {
        m.msg = opening_words;
        m.msgclose = 5;
        // Slightly longer than the message's 5 seconds, so the guide has finished before the
        // screen changes.
        co_await engine::wait_seconds(5.2);
    } else {
        co_await engine::wait_seconds(0.2);
    }
    hub->manzai->set_shown(false);
    // A line-up chooser still open, the overview's sixth child, goes with the overview.
    if (manzaichoice->child_count() == overview_places::fixed_elements + 1)
        scene().remove(manzaichoice->child(overview_places::fixed_elements));
    if (auto& o = hub->overlay(); o.child_count() > 0)
        scene().remove(o.child(0));
    manzaicom->set_shown(true);
    noclick->set_shown(false);
    // The hub goes last because this sequence runs on it.
    object().set_shown(false);
}

}
