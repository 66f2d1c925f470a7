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
#include "screens/sta_anm.h"

namespace game {

namespace {

using engine::game_object;
using engine::vec2;
using namespace kit;

// The sub-panels of the apartment panel share one place under its header and switch.
constexpr vec2 sub_panel_at { 0, -85 };
constexpr vec2 sub_panel_size { 640, 690 };

// A clipped box that scrolls its children by wheel and drag. Its invisible picture takes the
// presses between the rows, so a drag anywhere in the box scrolls it.
game_object& scrolling_box(game_object& parent, std::string name, vec2 at, vec2 size, float spacing, float padding)
{
    auto& box = hit_area(parent, std::move(name), at, size);
    box.add<engine::vertical_list>(spacing, padding);
    return box;
}

void closing_button(game_object& panel, globals& g, vec2 at, float side, std::string operation)
{
    close_button(panel, at, side, std::move(operation), [&g, &panel] {
        g.soundman.mse = "se_click";
        panel.set_shown(false);
    });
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
game_object& build_tenant_detail(game_object& room, globals& g)
{
    auto& detail = picture(room, "charastatus", "popup", { 0, -205 }, { 620, 270 }, taps::taken);
    // The portrait runs in from beyond the card's right edge; the card cuts it off until then.
    detail.clip_children = true;
    detail.set_shown(false);
    picture(detail, "stage", "frame", { -232, -22 }, { 150, 196 }, { 1, 0.97f, 0.9f, 1 });
    closing_button(detail, g, { 270, 96 }, 56, "characlose");
    picture(detail, "leaf", "leaf", { -282, 100 }, { 32, 32 });
    // On the card's ribbon.
    auto& name = label(detail, "name", "", 26, { 0, 112 }, { 300, 40 }, white);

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

room_detail build_room_detail(game_object& apart, globals& g)
{
    auto& room = picture(apart, "room", "panel", sub_panel_at, sub_panel_size, taps::taken);
    room.set_shown(false);
    auto& detail = room.add<apartbcon>();
    auto& title = label(room, "title", "", 34, { 0, 298 }, { 440, 52 }, wood_dark);
    closing_button(room, g, { 270, 298 }, 64, "roomclose");

    label(room, "rent_caption", "家賃", 26, { -245, 225 }, { 100, 50 });
    push_button(room, "rentdown", "button_round", { -150, 225 }, { 72, 72 }, "－", 34, "rentdown",
        [&detail] { detail.rentdown(); });
    detail.rent = &label(room, "rent", "", 32, { 50, 225 }, { 260, 56 }, wood_dark);
    push_button(room, "rentup", "button_round", { 245, 225 }, { 72, 72 }, "＋", 34, "rentup",
        [&detail] { detail.rentup(); });

    label(room, "pay_caption", "お支払い", 24, { -245, 150 }, { 100, 50 });
    detail.pay = &label(room, "pay", "", 24, { -30, 150 }, { 290, 50 });
    auto& dunning = push_button(room, "unpaid", "button", { 212, 150 }, { 196, 64 }, "督促状を出す", 24, "rentunpaid",
        [&detail] { detail.rentunpaid(); });
    dunning.set_shown(false);
    detail.unpaid = &dunning;

    label(room, "tenants_caption", "住んでいる芸人さん", 22, { 0, 102 }, { 400, 36 }, faded_ink);
    // Three rows in sight; a full room's last two scroll into view.
    auto& tenants = scrolling_box(room, "tenants", { 0, 5 }, { 600, 150 }, 4, 4);
    // Under the tenant detail, seen while it is closed.
    label(room, "hint", "芸人さんをタップすると\nくわしいようすが見られます", 24, { 0, -200 }, { 520, 90 }, faded_ink);
    auto& charastatus = build_tenant_detail(room, g);
    return { &room, &title, &tenants, &charastatus };
}

engine::object_template tenant_row(game_object& charastatus)
{
    return [&charastatus](game_object& parent) -> game_object& {
        auto& row = picture(parent, "tenant", "button", { 0, 0 }, { 560, 44 }, taps::taken);
        auto& visitor = row.add<node_visitorcon>();
        visitor.charastatus = &charastatus;
        row.add<engine::button>("charabutton", [&visitor] { visitor.charabutton(); });
        label(row, "name", "だれかさん", 24, { 0, 2 }, { 520, 38 });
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

struct purchase {
    const char* name;
    const char* price;   // "" for the extensions, whose label follows the grade
    const char* operation;
    void (cmcon::*choose)();
};

constexpr purchase purchases[] = {
    { "他の劇場でチラシ配布", "10,000 円", "b1b", &cmcon::b1b },
    { "街頭に看板を出す", "100,000 円", "b2b", &cmcon::b2b },
    { "インターネット広告", "1,000,000 円", "b3b", &cmcon::b3b },
    { "お部屋を増築する", "", "b4b", &cmcon::b4b },
    { "劇場を増築する", "", "b5b", &cmcon::b5b },
};

game_object& build_publicity(game_object& apart, cmcon*& out)
{
    auto& cm = picture(apart, "cm", "panel", sub_panel_at, sub_panel_size, taps::taken);
    cm.set_shown(false);
    auto& con = cm.add<cmcon>();
    out = &con;
    label(cm, "title", "宣伝と増築", 34, { 0, 298 }, { 440, 52 }, wood_dark);
    label(cm, "lead", "お金をかけて、館をもっとにぎやかに！", 24, { 0, 250 }, { 560, 40 }, faded_ink);
    constexpr row_stack rows { 176, 94 };
    for (std::size_t i = 0; i < std::size(purchases); ++i) {
        auto& p = purchases[i];
        auto& row = picture(cm, p.operation, "button", { 0, rows.y(i) }, { 600, 84 }, taps::taken);
        auto choose = p.choose;
        row.add<engine::button>(p.operation, [&con, choose] { (con.*choose)(); });
        label(row, "name", p.name, 26, { -95, 4 }, { 360, 50 }, ink, engine::text_align::left);
        auto& price = label(row, "price", p.price, 26, { 175, 4 }, { 220, 50 }, wood_dark, engine::text_align::right);
        if (std::string_view(p.operation) == "b4b")
            con.b4t = &price;
        else if (std::string_view(p.operation) == "b5b")
            con.b5t = &price;
    }
    // The confirmation leaves the purchases open: choosing another one keeps it up.
    auto& confirm = picture(cm, "agp", "panel_dark", { 0, -286 }, { 610, 100 }, taps::taken);
    confirm.set_shown(false);
    label(confirm, "ask", "これにしますか？", 26, { -160, 2 }, { 260, 46 }, cream);
    push_button(confirm, "yes", "button", { 70, 0 }, { 150, 70 }, "はい", 28, "agyes", [&con] { con.agyes(); });
    push_button(confirm, "no", "button", { 222, 0 }, { 150, 70 }, "いいえ", 28, "agno", [&con] { con.agno(); });
    con.agp = &confirm;
    return cm;
}

}

apartment_panel build_apartment_panel(game_object& hub, globals& g)
{
    apartment_panel out;
    // The whole panel stays above the guide's message window, which opens over the bottom of the
    // screen while the purchases and the dunning letter are explained.
    auto& apart = panel(hub, "apart", hub_panel_at, hub_panel_size, "アパート", hub_panel_title_y);
    apart.set_shown(false);
    out.cmbutton = &push_button(apart, "cmbutton", "button", { 0, 304 }, { 380, 70 }, "宣伝・増築", 28, "cmbutton", nullptr);

    auto& list_frame = picture(apart, "apartno", "frame", sub_panel_at, { 620, 680 });
    scrolling_box(list_frame, "content", { 0, 0 }, { 600, 660 }, 10, 10);

    auto detail = build_room_detail(apart, g);
    out.apart = &apart;
    out.apartno = &list_frame;
    out.roomnonode = room_entry(detail);
    out.room = detail.room;
    out.charastatus = detail.charastatus;
    out.cm = &build_publicity(apart, out.publicity);
    return out;
}

}
