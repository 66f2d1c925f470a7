/*
 * Ties the room detail to the selected room's record in the global state. The frame update redraws
 * only the rent, while the button handlers write straight into the record. All of them reach it
 * through shown_room(), which gives null for an index out of range; the handlers then do no more
 * than click.
 */
#include "screens/apartbcon.h"

#include "engine/button.h"
#include "engine/format.h"

namespace game {

namespace {

constexpr int rent_step = 5000;
constexpr int lowest_rent = 60000;
constexpr int highest_raisable_rent = 994999;   // rent up still adds a step up to here
constexpr int final_notice = 5;

}

std::string apartbcon::pay_text(const roomsta& room)
{
    if (room.rnopay >= 1 && room.rnopay <= 4)
        return std::to_string(room.rnopay) + "ヶ月 未納";
    if (room.rnopay == final_notice)
        return "今月未納の場合 来月退去";
    return room.rc[0] != 0 ? "今月 納金済み" : "空き部屋の為 未納";
}

bool apartbcon::dunning_offered(const roomsta& room)
{
    // One month behind already reads as unpaid but brings no letter; at five the room is on final
    // notice already.
    return room.rnopay >= 2 && room.rnopay <= 4;
}

void apartbcon::check_partners() const
{
    need(rent, "rent (the rent label)");
    need(pay, "pay (the rent-status label)");
    need(unpaid, "unpaid (the dunning-letter button)");
    for (auto* b : { &down, &up })
        engine::need(*this, *b && (*b)->get<engine::button>(), "the rent buttons (down, up)");
}

roomsta* apartbcon::shown_room() const
{
    auto& rooms = g().status.rooms;
    int i = g().apartbcon.roomno;
    // The sign is tested before the cast, since a negative index would become a huge unsigned one.
    if (i < 0 || i >= static_cast<int>(rooms.size()))
        return nullptr;
    return &rooms[static_cast<std::size_t>(i)];
}

void apartbcon::update()
{
    if (auto* r = shown_room()) {
        rent->set("月 " + engine::thousands(r->rrent) + "円");
        // At a bound the button still clicks, and is drawn as having nothing more to give.
        down->get<engine::button>()->looks_unavailable = r->rrent <= lowest_rent;
        up->get<engine::button>()->looks_unavailable = r->rrent > highest_raisable_rent;
    }
}

void apartbcon::rentup()
{
    g().soundman.request(effect::se_click);
    // From 990,000 a tap gives 995,000, which is past the bound, so the next tap only clicks.
    if (auto* r = shown_room(); r && r->rrent <= highest_raisable_rent)
        r->rrent += rent_step;
}

void apartbcon::rentdown()
{
    g().soundman.request(effect::se_click);
    if (auto* r = shown_room(); r && r->rrent > lowest_rent)
        r->rrent -= rent_step;
}

void apartbcon::rentunpaid()
{
    g().soundman.request(effect::se_click);
    auto* r = shown_room();
    if (!r)
        return;
    // Set before pay_text() reads it below; update() never refreshes that label, so it is
    // rewritten here.
    r->rnopay = final_notice;
    g().msgcon.msg = dunning_message;
    g().msgcon.msgclose = 5;
    unpaid->set_shown(false);
    pay->set(pay_text(*r));
}

}
