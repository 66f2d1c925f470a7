#include "scene/hub_scene.h"

#include "economy/cmcon.h"
#include "economy/monthcon.h"
#include "engine/animator.h"
#include "engine/button.h"
#include "engine/image.h"
#include "scene/apartment_scene.h"
#include "scene/live_panel_scene.h"
#include "scene/scene_kit.h"
#include "scene/settings_scene.h"
#include "scene/shell_scene.h"
#include "screens/buttoncon.h"
#include "screens/housecon.h"
#include "screens/live_opening.h"
#include "screens/live_proposal.h"
#include "shell/bubble_layout.h"
#include "shell/characon.h"
#include "shell/chararandom.h"
#include "shell/yen.h"

namespace game {

namespace {

using engine::game_object;
using engine::vec2;
using namespace kit;

// The house over the yard, its name on the sign board along the ridge; its ten rooms in two
// floors of five doors, the upper floor first.
constexpr frame house_box { { 0, 200 }, { 640, 520 } };
constexpr frame house_sign { { 0, 222 }, { 250, 54 } };
constexpr column_stack doors { -236, 118 };
constexpr row_stack floors { 62, 196 };
constexpr vec2 room_size { 110, 164 };
// On a room: its number beside the little name card painted over the door, and on that card,
// above every figure so that it reads even in a full room, the residents' count.
constexpr frame room_plate { { 16, 64 }, { 64, 26 } };
constexpr frame room_count { { -27, 65 }, { 46, 20 } };
// Where each tenant stands in a room: three at the front, two a step behind them. The back
// row is drawn first.
constexpr vec2 place_at[] = { { -32, -46 }, { 0, -50 }, { 32, -46 }, { -16, -16 }, { 16, -16 } };
constexpr int draw_order[] = { 3, 4, 0, 1, 2 };
constexpr vec2 tenant_size { 44, 70 };

// The bar across the top of the view: the month on its plate at the left, the money on its
// plate (a coin before the number) at the right.
constexpr vec2 bar_size { 720, 110 };
constexpr vec2 top_bar_at { 0, 585 };
constexpr frame month_plate_box { { -235, 0 }, { 210, 100 } };
constexpr frame month_label { { 0, 2 }, { 190, 84 } };
constexpr frame money_plate_box { { 170, 0 }, { 330, 84 } };
constexpr frame money_coin { { -125, 0 }, square(56) };
constexpr frame money_label { { 30, 2 }, { 240, 60 } };

// A big panel's ×, in its upper right corner beside the ribbon.
constexpr frame hub_panel_close { { 290, 376 }, square(76) };

// The main buttons along the foot of the screen, one column each.
constexpr column_stack main_columns = column_stack::centred(3, 230);

// The settings panel's rows of the hub's own (settings_scene.h): the guide's switch after its
// caption, the two side by side in the middle of their row; the way out of the game alone on the
// last row.
constexpr column_stack voice_row = column_stack::centred(2, 140);
constexpr frame voice_caption = voice_row.column(0, { 130, 50 }, settings_switch_row_y);
constexpr frame voice_switch = voice_row.column(1, { 130, 56 }, settings_switch_row_y);
constexpr frame game_end_button { { 0, settings_last_row_y }, { 240, 56 } };

// The house with its ten rooms, two floors of five: 101 to 105 below, 201 to 205 above.
void build_house(game_object& scenery)
{
    auto& house = picture(scenery, "house", "house", house_box);
    label(house, "sign", "こもれび館", 40, house_sign, wood_dark);
    auto& view = house.add<housecon>();
    for (std::size_t i = 0; i < housecon::rooms_shown; ++i) {
        bool upper = i >= 5;
        auto& r = picture(house, "room" + std::to_string(i), "room_unbuilt",
            doors.column(i % 5, room_size, floors.y(upper ? 0 : 1)));
        view.roomobj[i] = &r;
        int number = upper ? 201 + static_cast<int>(i) - 5 : 101 + static_cast<int>(i);
        label(r, "plate", std::to_string(number), 18, room_plate, wood_dark);
        for (int k : draw_order) {
            auto& figure = r.add_child("tenant" + std::to_string(k));
            figure.position = place_at[k];
            figure.size = tenant_size;
            figure.add<engine::animator>();
            figure.set_shown(false);
            view.figures[i][static_cast<std::size_t>(k)] = &figure;
        }
        view.counts[i] = &label(r, "count", "", 15, room_count, wood_dark);
    }
}

// A wandering comedian walks along the front of the yard, under the house.
constexpr vec2 wanderer_size { 120, 215 };
constexpr float wanderer_y = -250;
// His line rides over his head, its tail on him; the bubble holds 4 lines of 12. It passes:
// unseen while he is mostly out of view at the edge. A line of twelve may be set a little smaller.
constexpr float wander_smallest_font = 20;
engine::game_object& wander_bubble(game_object& walker)
{
    auto& b = sized_bubble(walker, four_line_bubble, four_line_text, 23);
    auto& layout = *b.get<bubble_layout>();
    layout.parent_speaks = true;
    layout.figure_aspect = figure_aspect;
    layout.passing = true;
    layout.smallest_font = wander_smallest_font;
    return b;
}

game_object& wanderer(game_object& parent)
{
    auto& w = parent.add_child("chara");
    w.position = { characon::enter_x, wanderer_y };
    w.size = wanderer_size;
    w.add<engine::animator>();
    // From the left he is mirrored, and his bubble with him: the same bubble then points its
    // tail the other way.
    auto& c = w.add<characon>();
    c.talk1pre = wander_bubble;
    c.talk2pre = wander_bubble;
    return w;
}

// The apartment view: the house over the yard, the overlay in which the comedians wander (its
// second child, hidden while the live panel is open; the walkers are its only children), and the
// month and money over it all.
void build_view(game_object& hub)
{
    auto& view = hub.add_child("apartment");
    view.size = engine::canvas_size;
    auto& scenery = picture(view, "scenery", "backdrop_apartment", filling(engine::canvas_size));
    build_house(scenery);

    auto& overlay = view.add_child("overlay");
    overlay.size = engine::canvas_size;
    overlay.add<chararandom>().chara = wanderer;

    auto& top = view.add_child("topbar");
    top.position = top_bar_at;
    top.size = bar_size;
    auto& month_plate = picture(top, "month_plate", "panel_dark", month_plate_box);
    auto& month = label(month_plate, "month", "3月", 60, month_label, cream);
    month.object().add<engine::animator>(&monthcon::animations());
    month.object().add<monthcon>();

    auto& money_plate = picture(top, "money_plate", "panel_dark", money_plate_box);
    picture(money_plate, "coin", "coin", money_coin);
    auto& money = label(money_plate, "yen", "0", 36, money_label, cream, engine::text_align::right);
    money.object().add<yen>();
}

struct main_buttons {
    game_object* apartb;
    game_object* manzaib;
    game_object* configb;
};

main_buttons build_main_buttons(game_object& hub, buttoncon& con)
{
    auto& bar = hub.add_child("mainbuttons");
    bar.position = main_buttons_at;
    bar.size = bar_size;
    main_buttons b {};
    b.apartb = &push_button(bar, "apartb", "button", main_columns.column(0, main_button_size), "アパート", 34,
        "apabutton", [&con] { con.apabutton(); });
    b.manzaib = &push_button(bar, "manzaib", "button", main_columns.column(1, main_button_size), "ライブ", 34,
        "manbutton", [&con] { con.manbutton(); });
    b.configb = &push_button(bar, "configb", "button", main_columns.column(2, main_button_size), "せってい", 34,
        "conbutton", [&con] { con.conbutton(); });
    return b;
}

// The guide's switch and the way out of the game, on their rows of the settings panel.
void add_settings(game_object& config, buttoncon& con)
{
    label(config, "voice_caption", "てんのこえ", 24, voice_caption);
    auto& voice = push_button(config, "voiceb", "button", voice_switch, "オン", 24, "voiceb", [&con] { con.voiceb(); });
    con.voiceonoff = voice.get_in_children<engine::text>();
    push_button(config, "gameend", "button", game_end_button, "ゲームをおわる", 24, "GameEnd",
        [&con] { con.game_end(); });
}

}

void build_hub(game_object& hub, game_object& config, globals&)
{
    auto& con = hub.add<buttoncon>();
    auto& proposal = hub.add<live_proposal>();
    auto& opening = hub.add<live_opening>();
    // The hub's own children, in this order: the apartment view first (its second child is the
    // overlay the hub hides), then the main buttons and the panels over it.
    build_view(hub);
    auto buttons = build_main_buttons(hub, con);
    auto apartment = build_apartment_panel(hub);
    auto live = build_live_panel(hub, proposal, opening);
    auto& noclick = blocker(hub, "noclick");
    noclick.set_shown(false);
    add_settings(config, con);
    // The two big panels close as their main buttons close them, from their own × too, as the
    // settings panel does.
    cancels(*apartment.apart, *buttons.apartb);
    cancels(*live.manzai, *buttons.manzaib);
    push_button(*apartment.apart, "close", "button_close", hub_panel_close, "", 0, "apabutton",
        [&con] { con.apabutton(); });
    push_button(*live.manzai, "close", "button_close", hub_panel_close, "", 0, "manbutton",
        [&con] { con.manbutton(); });

    con.apart = apartment.apart;
    con.manzai = live.manzai;
    con.config = &config;
    con.apartno = apartment.apartno;
    con.roomlist = apartment.roomlist;
    con.roomnonode = apartment.roomnonode;
    con.room = apartment.room;
    con.charastatus = apartment.charastatus;
    con.cm = apartment.cm;
    con.cmlabel = apartment.cmbutton->get_in_children<engine::text>();
    con.proposal = &proposal;
    apartment.cmbutton->get<engine::button>()->on_click = [&con] { con.cmbutton(); };

    proposal.manzaiop = live.manzaiop;
    proposal.manzaichoice = live.manzaichoice;
    proposal.manzaiagree = live.manzaiagree;
    proposal.msgpre = proposal_window;
    proposal.hub = &con;

    opening.manzaichoice = live.manzaichoice;
    opening.noclick = &noclick;
    opening.hub = &con;

    auto* publicity = apartment.publicity;
    publicity->apartb = buttons.apartb;
    publicity->manzaib = buttons.manzaib;
    publicity->configb = buttons.configb;
}

}
