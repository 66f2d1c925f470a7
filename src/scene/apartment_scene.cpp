#include "scene/apartment_scene.h"

#include "economy/cmcon.h"
#include "engine/animator.h"
#include "engine/button.h"
#include "engine/image.h"
#include "scene/scene_kit.h"
#include "screens/apartbcon.h"
#include "screens/charalistcon.h"
#include "screens/node_apartcon.h"
#include "screens/node_visitorcon.h"
#include "screens/panel_closer.h"
#include "screens/sta_anm.h"

namespace game {

namespace {

using engine::game_object;
using engine::vec2;
using namespace kit;

// The sub-panels of the apartment panel share one place under its header and switch.
constexpr vec2 sub_panel_at { 0, -85 };
constexpr vec2 sub_panel_size { 640, 690 };
constexpr float sub_panel_title_y = 298;

// A sub-panel, hidden until chosen, that takes the taps on it.
game_object& sub_panel(game_object& apart, std::string name)
{
    auto& p = picture(apart, std::move(name), "panel", sub_panel_at, sub_panel_size, taps::taken);
    p.set_shown(false);
    return p;
}

engine::text& sub_panel_title(game_object& panel, std::string words)
{
    return label(panel, "title", std::move(words), 34, { 0, sub_panel_title_y }, { 440, 52 }, wood_dark);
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
    row.size = { 400, 48 };
    auto& t = row.add<engine::text>("", 20, ink);
    t.set_align(engine::text_align::left);
    return row;
}

// The portrait's parent holds, in this order: its stage, the close button, a leaf, the name label
// (fourth child: the portrait and the routine list read the name from there), the portrait and
// the routine list.
game_object& build_tenant_detail(game_object& room)
{
    // Its foot clear of the room panel's border; its paper (24 below its top edge, under the
    // ribbon) begins where the fourth tenant row does, so the rows it covers do not peek out
    // beside the ribbon, which sits in the gap under the third.
    auto& detail = picture(room, "charastatus", "popup", { 0, -189 }, { 600, 274 }, taps::taken);
    // The portrait runs in from beyond the card's right edge; the card cuts it off until then.
    detail.clip_children = true;
    detail.set_shown(false);
    picture(detail, "stage", "frame", { -222, -22 }, { 150, 196 }, { 1, 0.97f, 0.9f, 1 });
    card_close_button(detail, { 260, 96 }, 56, "characlose");
    picture(detail, "leaf", "leaf", { -272, 100 }, { 32, 32 });
    // On the card's ribbon, in dark ink: white on the coral ribbon reads poorly.
    auto& name = label(detail, "name", "", 26, { 0, 112 }, { 300, 40 }, ink);

    auto& portrait = detail.add_child("portrait");
    portrait.position = { sta_anm::start_x, -28 };
    portrait.size = { 116, 176 };
    portrait.add<engine::animator>();
    portrait.add<sta_anm>();

    auto& routines = scrolling_box(detail, "netalist", { 80, -28 }, { 420, 200 }, 2, 4);
    // The heading is the list's first child, the one that stays through every rebuild.
    label(routines, "heading", "覚えているネタ", 22, { 0, 0 }, { 400, 34 }, link_green);
    auto& list = routines.add<charalistcon>();
    list.nameobj = &name;
    list.comspre = routine_row;
    return detail;
}

// ---- room detail ----------------------------------------------------------------------------

struct room_detail {
    game_object* room;
    engine::text* title;
    game_object* tenants;
    game_object* charastatus;
};

room_detail build_room_detail(game_object& apart)
{
    auto& room = sub_panel(apart, "room");
    auto& detail = room.add<apartbcon>();
    auto& title = sub_panel_title(room, "");
    card_close_button(room, { 270, sub_panel_title_y }, 64, "roomclose");

    label(room, "rent_caption", "家賃", 26, { -245, 225 }, { 100, 50 });
    push_button(room, "rentdown", "button_round", { -150, 225 }, { 72, 72 }, "－", 34, "rentdown",
        [&detail] { detail.rentdown(); });
    detail.rent = &label(room, "rent", "", 32, { 50, 225 }, { 260, 56 }, wood_dark);
    push_button(room, "rentup", "button_round", { 245, 225 }, { 72, 72 }, "＋", 34, "rentup",
        [&detail] { detail.rentup(); });

    label(room, "pay_caption", "お支払い", 24, { -245, 150 }, { 100, 50 });
    detail.pay = &label(room, "pay", "", 24, { -30, 150 }, { 290, 50 });
    auto& dunning = push_button(room, "unpaid", "button", { 196, 150 }, { 188, 60 }, "督促状を出す", 24, "rentunpaid",
        [&detail] { detail.rentunpaid(); });
    dunning.set_shown(false);
    detail.unpaid = &dunning;

    label(room, "tenants_caption", "住んでいる芸人さん", 22, { 0, 102 }, { 400, 36 }, faded_ink);
    // All five places of a full room in sight at once: 5 rows of 36, 16 apart, from y = 80 down.
    // The gap lets the tenant detail's ribbon sit between two rows.
    auto& tenants = scrolling_box(room, "tenants", { 0, -42 }, { 600, 252 }, 16, 4);
    // Under the list and the tenant detail, seen while it is closed.
    label(room, "hint", "芸人さんをタップすると\nくわしいようすが見られます", 22, { 0, -240 }, { 520, 70 }, faded_ink);
    auto& charastatus = build_tenant_detail(room);
    return { &room, &title, &tenants, &charastatus };
}

engine::object_template tenant_row(game_object& charastatus)
{
    return [&charastatus](game_object& parent) -> game_object& {
        auto& row = picture(parent, "tenant", "button", { 0, 0 }, { 560, 36 }, taps::taken);
        auto& visitor = row.add<node_visitorcon>();
        visitor.charastatus = &charastatus;
        row.add<engine::button>("charabutton", [&visitor] { visitor.charabutton(); });
        label(row, "name", "だれかさん", 22, { 0, 2 }, { 520, 32 });
        return row;
    };
}

engine::object_template room_entry(const room_detail& d)
{
    auto rows = tenant_row(*d.charastatus);
    return [d, rows](game_object& parent) -> game_object& {
        auto& entry = picture(parent, "roomnode", "button", { 0, 0 }, { 570, 104 }, taps::taken);
        auto& node = entry.add<node_apartcon>();
        entry.add<engine::button>("nobutton", [&node] { node.nobutton(); });
        // The room number is the entry's first text: the hub writes it there.
        label(entry, "number", "", 34, { -40, 18 }, { 300, 46 }, wood_dark, engine::text_align::left);
        node.summary = &label(entry, "summary", "", 22, { -40, -22 }, { 300, 36 }, faded_ink, engine::text_align::left);
        picture(entry, "door", "room_built", { -230, 0 }, { 50, 76 });
        picture(entry, "go", "leaf", { 240, 0 }, { 40, 40 });
        node.room = d.room;
        node.title = d.title;
        node.tenants = d.tenants;
        node.charastatus = d.charastatus;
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
    label(cm, "lead", "お金をかけて、館をもっとにぎやかに！", 24, { 0, 250 }, { 560, 40 }, faded_ink);
    constexpr row_stack rows { 176, 94 };
    for (std::size_t i = 0; i < std::size(purchases); ++i) {
        auto& p = purchases[i];
        auto& row = picture(cm, p.operation, "button", { 0, rows.y(i) }, { 600, 84 }, taps::taken);
        auto choose = p.choose;
        row.add<engine::button>(p.operation, [&con, choose] { (con.*choose)(); });
        // The name on the left, the price or grade on the right, each wide enough for its
        // longest text on one line ("他の劇場でチラシ配布", "最高グレードです！").
        label(row, "name", p.name, 26, { -135, 4 }, { 280, 50 }, ink, engine::text_align::left);
        int n = static_cast<int>(i) + 1;
        auto& price = label(row, "price", cmcon::advert_label(n), 26, { 140, 4 }, { 290, 50 }, wood_dark,
            engine::text_align::right);
        if (n == 4)
            con.b4t = &price;
        else if (n == 5)
            con.b5t = &price;
    }
    // The confirmation leaves the purchases open: choosing another one keeps it up.
    auto& confirm = picture(cm, "agp", "panel_dark", { 0, -286 }, { 610, 100 }, taps::taken);
    confirm.set_shown(false);
    label(confirm, "ask", "これにしますか？", 26, { -160, 2 }, { 260, 46 }, cream);
    push_button(confirm, "yes", "button", { 70, 0 }, { 150, 70 }, "はい", 28, "agyes", [&con] { con.agyes(); });
    cancels(confirm,
        push_button(confirm, "no", "button", { 222, 0 }, { 150, 70 }, "いいえ", 28, "agno", [&con] { con.agno(); }));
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
    out.cmbutton =
        &push_button(apart, "cmbutton", "button", { 0, 304 }, { 380, 70 }, "宣伝・増築", 28, "cmbutton", nullptr);

    auto& list_frame = picture(apart, "apartno", "frame", sub_panel_at, { 620, 680 });
    scrolling_box(list_frame, "content", { 0, 0 }, { 600, 660 }, 10, 10);

    auto detail = build_room_detail(apart);
    out.apart = &apart;
    out.apartno = &list_frame;
    out.roomnonode = room_entry(detail);
    out.room = detail.room;
    out.charastatus = detail.charastatus;
    out.cm = &build_publicity(apart, out.publicity);
    cancels(*out.cm, *out.cmbutton);   // the button that opened the purchases leads back
    return out;
}

}
