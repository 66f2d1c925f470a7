#include "economy/monthcon.h"

#include "economy/month_rules.h"
#include "engine/animator.h"
#include "engine/text.h"
#include "state/income_rules.h"
#include "state/status_store.h"

namespace game {

const engine::animation_set& monthcon::animations()
{
    static const engine::animation_set set {
        "monthtext",
        "idle",
        {
            engine::clip("idle", 1).looping(),
            engine::clip("monthtext", 0.6f).then("idle").scaling(1.6f, 1),
        },
        {},
    };
    return set;
}

void monthcon::update()
{
    auto& s = g().status;
    if (auto* label = object().get<engine::text>())
        label->set(std::to_string(s.monthint) + "月");
    if (!g().monthcon.monthup)
        return;
    if (s.flag == 1)
        settle_month();
    s.nextmonth = true;
    admit_arrivals(s, g().charadatabase.charas, scene().random());
    s.monthint = s.monthint >= 12 ? 1 : s.monthint + 1;
    // The turnover's commit. Its whole result is written on this frame, and the store commits a
    // frame's writes together at its end: the routine lists learned above, and the month, the
    // rooms with their arrears, evictions and arrivals, the money and a new game's first tenants,
    // as the income sequence will leave them over its next seconds of notices. So a game closed,
    // killed or cut off from power during the notices keeps the whole new month, and a save
    // never holds this month's routines beside the last month's money and rooms.
    save_status(scene().store(), after_income(s, g().charadatabase.charas));
    if (auto* a = object().get<engine::animator>())
        a->play("monthtext", 0);
    g().monthcon.monthup = false;
}

void monthcon::settle_month()
{
    auto& s = g().status;
    settle_fees(s);
    start_sequence("delay", delay());
    auto learned = learn_routines(s, g().charadatabase.charas, g().comdatabase.coms, scene().random(), scene().store());
    // Only news of the house's own tenants is worth the guide's word.
    if (learned.resident_learned) {
        g().msgcon.msg = learned_message;
        g().msgcon.msgclose = 3;
    }
    collect_rents(s);
}

engine::sequence monthcon::delay()
{
    co_await engine::wait_seconds(0.02);
    auto& s = g().status;
    for (std::size_t slot = 1; slot < s.livemember.size(); ++slot) {
        s.livemember[slot] = 0;
        for (auto& routines : s.liveneta)
            if (slot < routines.size())
                routines[slot] = 0;
    }
}

}
