#include "state/status.h"

#include "engine/text.h"
#include "state/status_rules.h"
#include "state/status_store.h"

namespace game {

void status::awake()
{
    load_status(scene().store(), g().status, static_cast<int>(g().charadatabase.charas.size()),
        static_cast<int>(g().comdatabase.coms.size()));
}

void status::start()
{
    load_routine_lists(scene().store(), g().status, g().charadatabase.charas,
        static_cast<int>(g().comdatabase.coms.size()));
}

void status::update()
{
    auto& s = g().status;
    if (s.nextmonth)
        start_sequence("inccheck", inccheck());
    s.poplv = popularity_level(s.pop, s.livelv);
    s.cost = show_cost(s.livelv);
    s.guara = performer_fee(s.livelv);
    s.guestint = audience_size(s.poplv);
    s.guesttype = audience_taste(s.poplv);
    if (s.yen > money_cap)
        s.yen = money_cap;
}

void status::show_info(const std::string& notice)
{
    if (object().child_count() < 2 || object().child(1).child_count() < 1 || !infopre)
        return;
    auto& popup = scene().instantiate(infopre, object().child(1).child(0));
    infop = &popup;
    if (popup.child_count() > 0)
        if (auto* t = popup.child(0).get<engine::text>())
            t->set(notice);
}

engine::sequence status::inccheck()
{
    g().status.nextmonth = false;
    co_return;
}

engine::sequence status::addmember()
{
    co_return;
}

engine::sequence status::opmember(int)
{
    co_return;
}

}
