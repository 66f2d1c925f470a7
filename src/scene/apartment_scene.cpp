#include "scene/apartment_scene.h"

#include "economy/cmcon.h"
#include "engine/animator.h"
#include "engine/button.h"
#include "engine/image.h"
#include "engine/vertical_list.h"
#include "scene/scene_kit.h"
#include "screens/apartbcon.h"
#include "screens/charalistcon.h"
#include "screens/node_apartcon.h"
#include "screens/node_visitorcon.h"
#include "screens/panel_closer.h"
#include "screens/sta_anm.h"
#include "screens/tenant_switch.h"
#include "shell/empty_look.h"

namespace game {

namespace {

using engine::game_object;
using engine::vec2;
using namespace kit;

// The sub-panels of the apartment panel share one place under its header and switch, each with
// its title along its top.
constexpr frame sub_panel_box { { 0, -85 }, { 640, 690 } };
constexpr float sub_panel_title_y = 298;
constexpr frame sub_panel_title_box { { 0, sub_panel_title_y }, { 440, 52 } };

// The apartment panel: the publicity switch under the ribbon, then the room list (a frame in the
// sub-panels' place, its list inset 10 on every side).
constexpr frame publicity_switch { { 0, 304 }, { 380, 70 } };
constexpr frame room_list_frame { sub_panel_box.at, { 620, 680 } };
constexpr frame room_list = content_box(room_list_frame.size, 10);

// A room entry of the list (the list places it): the number over its summary beside the door,
// a leaf at the right end.
constexpr vec2 room_entry_size { 564, 104 };
constexpr frame entry_number { { -40, 18 }, { 300, 46 } };
constexpr frame entry_summary { { -40, -22 }, { 300, 36 } };
constexpr frame entry_door { { -230, 0 }, { 50, 76 } };
constexpr frame entry_go { { 240, 0 }, square(40) };

// The room detail, from the top: its title with the close button beside it, the rent row (the
// rent between its minus and plus buttons), the payment row with the dunning letter, the tenants
// under their caption, and the hint at the foot.
constexpr vec2 room_close_at { 270, sub_panel_title_y };
constexpr float room_close_side = 64;
constexpr row_stack detail_rows { 225, 75 };
constexpr float caption_x = -245;
constexpr vec2 caption_size { 100, 50 };
constexpr frame rent_caption { { caption_x, detail_rows.y(0) }, caption_size };
constexpr frame rent_down { { -150, detail_rows.y(0) }, square(72) };
constexpr frame rent_shown { { 50, detail_rows.y(0) }, { 260, 56 } };
constexpr frame rent_up { { 245, detail_rows.y(0) }, square(72) };
constexpr frame pay_caption { { caption_x, detail_rows.y(1) }, caption_size };
constexpr frame pay_shown { { -30, detail_rows.y(1) }, { 290, 50 } };
constexpr frame dunning_button { { 196, detail_rows.y(1) }, { 188, 60 } };
constexpr frame tenants_caption { { 0, 102 }, { 400, 36 } };
// All five places of a full room in sight at once: 5 rows of 36, 16 apart, from y = 80 down.
// The gap lets the tenant detail's ribbon sit between two rows.
constexpr frame tenant_list { { 0, -42 }, { 600, 252 } };
constexpr frame tenant_hint { { 0, -240 }, { 520, 70 } };
// A tenant row (the list places it), its name a little above the middle.
constexpr vec2 tenant_row_size { 560, 36 };
constexpr frame tenant_name { { 0, 2 }, { 520, 32 } };

// The tenant detail card over the lower half of the room detail: its foot clear of the room
// panel's border; its top edge (with the ribbon) in the gap under the third tenant row, clear of
// it, its paper over the fourth and fifth, which the arrows beside the name reach instead. The
// portrait on its stage at the left, the routines at the right, the name on the ribbon between
// the arrows to the tenant before and after.
constexpr frame tenant_card { { 0, -196 }, { 600, 264 } };
constexpr float tenant_arrow_x = 196;
constexpr frame tenant_back_arrow { { -tenant_arrow_x, 108 }, square(44) };
constexpr frame tenant_on_arrow { { tenant_arrow_x, 108 }, square(44) };
constexpr frame portrait_stage { { -222, -22 }, { 150, 196 } };
constexpr vec2 tenant_card_close_at { 260, 96 };
constexpr float tenant_card_close_side = 56;
constexpr frame card_leaf { { -272, 100 }, square(32) };
constexpr frame tenant_card_name { { 0, 112 }, { 300, 40 } };
constexpr float portrait_y = -28;
constexpr vec2 portrait_size { 116, 176 };
constexpr frame routine_list { { 80, portrait_y }, { 420, 190 } };
constexpr vec2 routine_heading_size { 400, 34 };
// A routine of the list on one line, or on two when it is long.
constexpr vec2 routine_row_size { 400, 54 };

// The publicity panel: its lead under the title, the five purchases in rows (the name on the
// left, the price or grade on the right, each wide enough for its longest text on one line:
// "他の劇場でチラシ配布", "最高グレードです！"), the confirmation at the foot.
constexpr frame publicity_lead { { 0, 250 }, { 560, 40 } };
constexpr row_stack purchase_rows { 176, 94 };
constexpr vec2 purchase_size { 600, 84 };
constexpr frame purchase_name { { -135, 4 }, { 280, 50 } };
constexpr frame purchase_price { { 140, 4 }, { 290, 50 } };
constexpr frame confirmation { { 0, -286 }, { 610, 100 } };
constexpr frame confirmation_ask { { -160, 2 }, { 260, 46 } };
constexpr vec2 confirmation_button_size { 150, 70 };
constexpr frame confirmation_yes { { 70, 0 }, confirmation_button_size };
constexpr frame confirmation_no { { 222, 0 }, confirmation_button_size };

// A sub-panel, hidden until chosen, that takes the taps on it.
game_object& sub_panel(game_object& apart, std::string name)
{
    auto& p = picture(apart, std::move(name), "panel", sub_panel_box, taps::taken);
    p.set_shown(false);
    return p;
}

engine::text& sub_panel_title(game_object& panel, std::string words)
{
    return label(panel, "title", std::move(words), 34, sub_panel_title_box, wood_dark);
}

// A card's close button: it sounds and hides the card.
void card_close_button(game_object& card, vec2 at, float side, std::string operation)
{
    auto& b = close_button(card, at, side, std::move(operation), nullptr);
    auto& closer = b.add<panel_closer>();
    closer.panel = &card;
    b.get<engine::button>()->on_click = [&closer] { closer.close(); };
}

// ---- tenant detail --------------------------------------------------------------------------

game_object& routine_row(game_object& parent)
{
    auto& row = parent.add_child("neta");
    row.size = routine_row_size;
    auto& t = row.add<engine::text>("", 20, ink);
    t.set_align(engine::text_align::left);
    return row;
}

// The portrait's parent holds, in this order: its stage, the close button, a leaf, the name label
// (fourth child: the portrait and the routine list read the name from there), the portrait and
// the routine list.
struct tenant_detail {
    game_object* detail;
    sta_anm* portrait;
    charalistcon* routines;
    tenant_switch* turn;
};

tenant_detail build_tenant_detail(game_object& room)
{
    auto& detail = picture(room, "charastatus", "popup", tenant_card, taps::taken);
    // The portrait runs in from beyond the card's right edge; the card cuts it off until then.
    detail.clip_children = true;
    detail.set_shown(false);
    picture(detail, "stage", "frame", portrait_stage, { 1, 0.97f, 0.9f, 1 });
    card_close_button(detail, tenant_card_close_at, tenant_card_close_side, "characlose");
    picture(detail, "leaf", "leaf", card_leaf);
    // On the card's ribbon, in dark ink: white on the coral ribbon reads poorly.
    auto& name = label(detail, "name", "", 26, tenant_card_name, ink);

    auto& portrait = detail.add_child("portrait");
    portrait.position = { sta_anm::start_x, portrait_y };
    portrait.size = portrait_size;
    portrait.add<engine::animator>();
    auto& figure = portrait.add<sta_anm>();

    auto& routines = scrolling_box_with_bar(detail, "netalist", routine_list, 2, 4);
    // The heading is the list's first child, the one that stays through every rebuild.
    label(routines, "heading", "覚えているネタ", 22, centre, routine_heading_size, link_green);
    auto& list = routines.add<charalistcon>();
    list.nameobj = &name;
    list.comspre = routine_row;

    auto& turn = detail.add<tenant_switch>();
    turn.name = &name;
    turn.back = &push_button(detail, "back", "button_round", tenant_back_arrow, "◀", 18, "charaback",
        [&turn] { turn.step(-1); });
    turn.on =
        &push_button(detail, "on", "button_round", tenant_on_arrow, "▶", 18, "charaon", [&turn] { turn.step(1); });
    return { &detail, &figure, &list, &turn };
}

// ---- room detail ----------------------------------------------------------------------------

struct room_detail {
    game_object* room;
    engine::text* title;
    game_object* tenants;
    tenant_detail charastatus;
};

room_detail build_room_detail(game_object& apart)
{
    auto& room = sub_panel(apart, "room");
    auto& detail = room.add<apartbcon>();
    auto& title = sub_panel_title(room, "");
    card_close_button(room, room_close_at, room_close_side, "roomclose");

    label(room, "rent_caption", "家賃", 26, rent_caption);
    detail.down = &push_button(room, "rentdown", "button_round", rent_down, "－", 34, "rentdown",
        [&detail] { detail.rentdown(); });
    detail.rent = &label(room, "rent", "", 32, rent_shown, wood_dark);
    detail.up =
        &push_button(room, "rentup", "button_round", rent_up, "＋", 34, "rentup", [&detail] { detail.rentup(); });

    label(room, "pay_caption", "お支払い", 24, pay_caption);
    detail.pay = &label(room, "pay", "", 24, pay_shown);
    auto& dunning = push_button(room, "unpaid", "button", dunning_button, "督促状を出す", 24, "rentunpaid",
        [&detail] { detail.rentunpaid(); });
    dunning.set_shown(false);
    detail.unpaid = &dunning;

    label(room, "tenants_caption", "住んでいる芸人さん", 22, tenants_caption, faded_ink);
    auto& tenants = scrolling_box(room, "tenants", tenant_list, 16, 4);
    // Under the list and the tenant detail, seen while it is closed.
    label(room, "hint", "芸人さんをタップすると\nくわしいようすが見られます", 22, tenant_hint, faded_ink);
    auto card = build_tenant_detail(room);
    card.turn->rows = &tenants;
    return { &room, &title, &tenants, card };
}

engine::object_template tenant_row(const tenant_detail& charastatus)
{
    return [charastatus](game_object& parent) -> game_object& {
        auto& row = picture(parent, "tenant", "button", centre, tenant_row_size, taps::taken);
        auto& visitor = row.add<node_visitorcon>();
        visitor.charastatus = charastatus.detail;
        visitor.portrait = charastatus.portrait;
        visitor.routines = charastatus.routines;
        row.add<engine::button>("charabutton", [&visitor] { visitor.charabutton(); });
        label(row, "name", "だれかさん", 22, tenant_name);
        // A room nobody lives in says so in plain words, not on a button.
        auto& look = row.add<empty_look>();
        look.placeholder = node_apartcon::no_tenants;
        look.empty_ink = faded_ink;
        return row;
    };
}

engine::object_template room_entry(const room_detail& d)
{
    auto rows = tenant_row(d.charastatus);
    return [d, rows](game_object& parent) -> game_object& {
        auto& entry = picture(parent, "roomnode", "button", centre, room_entry_size, taps::taken);
        auto& node = entry.add<node_apartcon>();
        entry.add<engine::button>("nobutton", [&node] { node.nobutton(); });
        // The room number is the entry's first text: the hub writes it there.
        label(entry, "number", "", 34, entry_number, wood_dark, engine::text_align::left);
        node.summary = &label(entry, "summary", "", 22, entry_summary, faded_ink, engine::text_align::left);
        picture(entry, "door", "room_built", entry_door);
        picture(entry, "go", "leaf", entry_go);
        node.room = d.room;
        node.title = d.title;
        node.tenants = d.tenants;
        node.charastatus = d.charastatus.detail;
        node.apart_charapre = rows;
        return entry;
    };
}

// ---- publicity and extensions ---------------------------------------------------------------

// The purchases in cmcon's order: three advertisements, whose price labels come from cmcon's
// prices, then the two extensions, whose labels cmcon writes for the current grade.
struct purchase {
    const char* name;
    const char* operation;
    void (cmcon::*choose)();
};

constexpr purchase purchases[] = {
    { "他の劇場でチラシ配布", "b1b", &cmcon::b1b },
    { "街頭に看板を出す", "b2b", &cmcon::b2b },
    { "インターネット広告", "b3b", &cmcon::b3b },
    { "お部屋を増築する", "b4b", &cmcon::b4b },
    { "劇場を増築する", "b5b", &cmcon::b5b },
};

game_object& build_publicity(game_object& apart, cmcon*& out)
{
    auto& cm = sub_panel(apart, "cm");
    auto& con = cm.add<cmcon>();
    out = &con;
    sub_panel_title(cm, "宣伝と増築");
    label(cm, "lead", "お金をかけて、館をもっとにぎやかに！", 24, publicity_lead, faded_ink);
    for (std::size_t i = 0; i < std::size(purchases); ++i) {
        auto& p = purchases[i];
        auto& row = picture(cm, p.operation, "button", purchase_rows.row(i, purchase_size), taps::taken);
        auto choose = p.choose;
        row.add<engine::button>(p.operation, [&con, choose] { (con.*choose)(); });
        label(row, "name", p.name, 26, purchase_name, ink, engine::text_align::left);
        int n = static_cast<int>(i) + 1;
        auto& price =
            label(row, "price", cmcon::advert_label(n), 26, purchase_price, wood_dark, engine::text_align::right);
        if (n == 4) {
            con.b4 = &row;
            con.b4t = &price;
        } else if (n == 5) {
            con.b5 = &row;
            con.b5t = &price;
        }
    }
    // The confirmation leaves the purchases open: choosing another one keeps it up.
    auto& confirm = picture(cm, "agp", "panel_dark", confirmation, taps::taken);
    confirm.set_shown(false);
    label(confirm, "ask", "これにしますか？", 26, confirmation_ask, cream);
    push_button(confirm, "yes", "button", confirmation_yes, "はい", 28, "agyes", [&con] { con.agyes(); });
    cancels(confirm,
        push_button(confirm, "no", "button", confirmation_no, "いいえ", 28, "agno", [&con] { con.agno(); }));
    con.agp = &confirm;
    return cm;
}

}

apartment_panel build_apartment_panel(game_object& hub)
{
    apartment_panel out;
    // The whole panel stays above the guide's message window, which opens over the bottom of the
    // screen while the purchases and the dunning letter are explained.
    auto& apart = panel(hub, "apart", hub_panel_at, hub_panel_size, "アパート", hub_panel_title_y);
    apart.set_shown(false);
    out.cmbutton = &push_button(apart, "cmbutton", "button", publicity_switch, "宣伝・増築", 28, "cmbutton", nullptr);

    auto& list_frame = picture(apart, "apartno", "frame", room_list_frame);
    auto& entries = scrolling_box_with_bar(list_frame, "content", room_list, 10, 10);

    auto detail = build_room_detail(apart);
    out.apart = &apart;
    out.apartno = &list_frame;
    out.roomlist = entries.get<engine::vertical_list>();
    out.roomnonode = room_entry(detail);
    out.room = detail.room;
    out.charastatus = detail.charastatus.detail;
    out.cm = &build_publicity(apart, out.publicity);
    cancels(*out.cm, *out.cmbutton);   // the button that opened the purchases leads back
    return out;
}

}
