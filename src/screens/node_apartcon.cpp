/*
 * Keeps an entry's summary line current and, on a tap, fills the shared room detail from the room
 * at the entry's own position. nobutton writes the title, rent status and dunning button at once
 * and leaves the tenant rows to rebuild_tenants, which clears the list, waits and adds new ones.
 * The position is read afresh on each use, so the entries must stand in the order of status.rooms.
 */
#include "screens/node_apartcon.h"

#include "engine/format.h"
#include "engine/image.h"
#include "screens/apartbcon.h"

namespace game {

int node_apartcon::tenant_count(const roomsta& room)
{
    int n = 0;
    // Relies on the places being filled from the front: an rc of {4, 9, 0, 2, 0} counts as 2, and
    // the tenant after the gap is left out.
    while (n < static_cast<int>(room.rc.size()) && room.rc[static_cast<std::size_t>(n)] != 0)
        ++n;
    return n;
}

void node_apartcon::check_partners() const
{
    engine::need(*this, room && room->get<apartbcon>(), "room (the room detail, with its apartbcon)");
    need(title, "title (the room detail's title)");
    need(tenants, "tenants (the tenant list)");
    need(charastatus, "charastatus (the tenant detail)");
    need(summary, "summary (the entry's second line)");
    need(apart_charapre, "apart_charapre (a tenant row)");
}

void node_apartcon::update()
{
    auto& rooms = g().status.rooms;
    auto i = object().sibling_index();
    // A position past the last room has no data behind it, so the line keeps the text it had.
    if (i >= rooms.size())
        return;
    auto& r = rooms[i];
    int n = tenant_count(r);
    summary->set((n == 0 ? std::string("空き部屋") : "住人 " + std::to_string(n) + "人") + "　家賃 "
        + engine::thousands(r.rrent) + "円");
}

void node_apartcon::nobutton()
{
    auto& rooms = g().status.rooms;
    auto i = object().sibling_index();
    if (i >= rooms.size())
        return;
    auto& r = rooms[i];
    g().soundman.request(effect::se_click);
    room->set_shown(true);
    // Closed because it may still show a tenant of the room opened before.
    charastatus->set_shown(false);
    title->set(std::to_string(r.rno) + "号室情報");
    g().apartbcon.roomno = static_cast<int>(i);
    auto& detail = *room->get<apartbcon>();
    detail.pay->set(apartbcon::pay_text(r));
    detail.unpaid->set_shown(apartbcon::dunning_offered(r));
    start_sequence("rebuild", rebuild_tenants(static_cast<int>(i), tenant_count(r)));
}

engine::sequence node_apartcon::rebuild_tenants(int room_index, int n)
{
    auto* list = tenants.get();
    for (std::size_t k = 0; k < list->child_count(); ++k)
        scene().remove(list->child(k));
    // The old rows leave only at the end of the frame; waiting keeps them from standing beside the
    // new ones.
    co_await engine::wait_seconds(0.02);
    auto& rooms = g().status.rooms;
    // The room is found again by index, so no reference into the rooms is held across the wait.
    if (room_index >= static_cast<int>(rooms.size()))
        co_return;
    auto& r = rooms[static_cast<std::size_t>(room_index)];
    auto& roster = g().charadatabase.charas;
    if (n == 0) {
        auto& row = scene().instantiate(apart_charapre, *list);
        cpre = &row;
        if (auto* t = row.get_in_children<engine::text>())
            t->set(no_tenants);
        // This row is a notice with no tenant behind it, so its picture does not respond to taps.
        if (auto* img = row.get_in_children<engine::image>())
            img->tap_response = false;
        co_return;
    }
    for (int k = 0; k < n; ++k) {
        auto& row = scene().instantiate(apart_charapre, *list);
        cpre = &row;
        // n comes from tenant_count, which stops at the size of rc, so k stays in range.
        int number = r.rc[static_cast<std::size_t>(k)];
        // A number that names nobody in the roster keeps the template's text.
        for (auto& c : roster)
            if (c.cno == number)
                if (auto* t = row.get_in_children<engine::text>())
                    t->set(c.cname);
    }
}

}
