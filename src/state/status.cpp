/*
 * Loads the game state, derives the show's figures from it on each frame and announces the month's
 * events. A raised nextmonth makes update start inccheck, which pays the income and then starts
 * opmember or addmember when there are arrivals or evictions to tell. These work through their
 * notices one at a time, each run starting the next after its three seconds.
 */
#include "state/status.h"

#include "engine/text.h"
#include "state/income_rules.h"
#include "state/status_rules.h"
#include "state/status_store.h"

#include <algorithm>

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
    // The level comes first because audience size and taste are read from it: pop 1300 at theatre
    // grade 2 gives level 7, so 35 guests.
    s.poplv = popularity_level(s.pop, s.livelv);
    s.cost = show_cost(s.livelv);
    s.guara = performer_fee(s.livelv);
    s.guestint = audience_size(s.poplv);
    s.guesttype = audience_taste(s.poplv);
    if (s.yen > money_cap)
        s.yen = money_cap;
}

void status::check_partners() const
{
    need(infopre, "infopre (the notice popup)");
    engine::need(*this, object().child_count() > 1 && object().child(1).child_count() > 0,
        "a popup area, the first child of its second child");
}

std::string status::income_notice(int minc)
{
    return "先月の家賃が入金されました！！\n入金額 " + std::to_string(minc) + "円";
}

std::string status::eviction_notice(int room)
{
    return std::to_string(room) + "号室の住人が全員退去しました……";
}

std::string status::move_in_notice(std::string_view name, int room)
{
    return std::string(name) + "さんが\n" + std::to_string(room) + "号室に入居しました！！";
}

// Only the newest popup is kept in infop; a template without a text on its first child still pops
// up, just without the notice.
void status::show_info(const std::string& notice)
{
    auto& popup = scene().instantiate(infopre, object().child(1).child(0));
    infop = &popup;
    if (popup.child_count() > 0)
        if (auto* t = popup.child(0).get<engine::text>())
            t->set(notice);
}

engine::sequence status::inccheck()
{
    auto& s = g().status;
    // update starts this sequence whenever the flag is set, so it is cleared before the first
    // wait.
    s.nextmonth = false;
    pay_income(s);
    show_info(income_notice(s.minc));
    g().soundman.request(effect::se_money);
    // Zeroed only after the notice above has read the figure.
    s.minc = 0;
    co_await engine::wait_seconds(3);

    // Tested after the wait, so a room that changed during the income notice counts as it stands
    // now.
    bool arrears = std::any_of(s.rooms.begin(), s.rooms.end(), [](const roomsta& r) { return r.rnopay != 0; });
    if (arrears) {
        show_info(arrears_notice);
        g().soundman.request(effect::se_nextmonth);
        co_await engine::wait_seconds(3);
    }

    if (s.flag == 0) {
        move_in_first_tenants(s, g().charadatabase.charas);
        start_sequence("opmember", opmember(1));
    }
    // Evictions are told at the turnover that made them, even when nobody moved in. A last
    // emptied room that is not on the list (a state edited by hand) is told after the others,
    // and then cleared like them, rather than kept for good.
    if (s.roomdel != 0 && std::find(s.roomdels.begin(), s.roomdels.end(), s.roomdel) == s.roomdels.end())
        s.roomdels.push_back(s.roomdel);
    if (!s.newmember.empty() || !s.roomdels.empty())
        start_sequence("addmember", addmember());
    // The turnover has already saved the month as this sequence leaves it; this writes what the
    // player changed during the notices.
    save_status(scene().store(), s);
}

engine::sequence status::addmember()
{
    auto& s = g().status;
    if (!s.roomdels.empty()) {
        int room = s.roomdels.front();
        s.roomdels.erase(s.roomdels.begin());
        show_info(eviction_notice(room));
        g().soundman.request(effect::se_nextmonth);
        // With the last eviction told, roomdel is cleared too; otherwise the next inccheck would
        // put the room back on the list and announce it again.
        if (s.roomdels.empty())
            s.roomdel = 0;
        co_await engine::wait_seconds(3);
        start_sequence("addmember", addmember());
        co_return;
    }
    if (s.newmember.empty())
        co_return;
    int n = s.newmember.front();
    auto& charas = g().charadatabase.charas;
    // The room is found by searching the places for the comedian; one who lives in no room gets no
    // notice but still takes up the three seconds.
    for (auto& r : s.rooms)
        if (std::find(r.rc.begin(), r.rc.end(), n) != r.rc.end()) {
            show_info(move_in_notice(charas[static_cast<std::size_t>(n)].cname, r.rno));
            g().soundman.request(effect::se_nextmonth);
        }
    co_await engine::wait_seconds(3);
    // Tested again because the list may have changed during the wait, and erasing from an empty
    // vector is undefined.
    if (!s.newmember.empty())
        s.newmember.erase(s.newmember.begin());
    if (!s.newmember.empty())
        start_sequence("addmember", addmember());
}

// Announces comedians 1, 2 and 3 in turn as tenants of the first room: opmember(1) starts 2, 2
// starts 3, and 3 ends the chain.
engine::sequence status::opmember(int opn)
{
    auto& s = g().status;
    show_info(move_in_notice(g().charadatabase.charas[static_cast<std::size_t>(opn)].cname, s.rooms[0].rno));
    g().soundman.request(effect::se_nextmonth);
    co_await engine::wait_seconds(3);
    if (opn < 3)
        start_sequence("opmember", opmember(opn + 1));
}

}
