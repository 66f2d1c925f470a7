#include "scene/hub_scene.h"

#include "economy/cmcon.h"
#include "economy/monthcon.h"
#include "engine/animator.h"
#include "engine/button.h"
#include "engine/image.h"
#include "scene/apartment_scene.h"
#include "scene/live_panel_scene.h"
#include "scene/scene_kit.h"
#include "scene/shell_scene.h"
#include "screens/buttoncon.h"
#include "screens/housecon.h"
#include "shell/characon.h"
#include "shell/chararandom.h"
#include "shell/yen.h"

namespace game {

namespace {

using engine::game_object;
using engine::vec2;
using namespace kit;

// Where each tenant stands in a room: three at the front, two a step behind them. The back
// row is drawn first.
constexpr vec2 place_at[] = { { -32, -46 }, { 0, -50 }, { 32, -46 }, { -16, -16 }, { 16, -16 } };
constexpr int draw_order[] = { 3, 4, 0, 1, 2 };

// The house with its ten rooms, two floors of five: 101 to 105 below, 201 to 205 above.
void build_house(game_object& scenery)
{
    auto& house = picture(scenery, "house", "house", { 0, 200 }, { 640, 520 });
    // The house's name on the sign board along the ridge.
    label(house, "sign", "こもれび館", 40, { 0, 222 }, { 250, 54 }, wood_dark);
    auto& view = house.add<housecon>();
    constexpr column_stack doors { -236, 118 };
    constexpr row_stack floors { 62, 196 };   // the upper floor first
    for (std::size_t i = 0; i < housecon::rooms_shown; ++i) {
        bool upper = i >= 5;
        vec2 at { doors.x(i % 5), floors.y(upper ? 0 : 1) };
        auto& r = picture(house, "room" + std::to_string(i), "room_unbuilt", at, { 110, 164 });
        view.roomobj[i] = &r;
        int number = upper ? 201 + static_cast<int>(i) - 5 : 101 + static_cast<int>(i);
        // Beside the little name card painted over the door, which holds the residents' count.
        label(r, "plate", std::to_string(number), 18, { 16, 64 }, { 64, 26 }, wood_dark);
        for (int k : draw_order) {
            auto& figure = r.add_child("tenant" + std::to_string(k));
            figure.position = place_at[k];
            figure.size = { 44, 70 };
            figure.add<engine::animator>();
            figure.set_shown(false);
            view.figures[i][static_cast<std::size_t>(k)] = &figure;
        }
        // On the door's name card, above every figure, so it reads even in a full room.
        view.counts[i] = &label(r, "count", "", 15, { -27, 65 }, { 46, 20 }, wood_dark);
    }
}

// A wandering comedian walks along the front of the yard, under the house.
constexpr vec2 wanderer_size { 120, 215 };
constexpr float wanderer_y = -250;
// His line rides over his head, a little ahead of him; the bubble holds 4 lines of 12.
constexpr vec2 wander_bubble_at { -40, 150 };
constexpr vec2 wander_bubble_size { 320, 185 };

engine::game_object& wander_bubble(game_object& walker)
{
    auto& b = speech_bubble(walker);
    b.position = wander_bubble_at;
    b.size = wander_bubble_size;
    if (auto* t = b.get_in_children<engine::text>()) {
        t->set_font_size(23);
        t->object().size = { 292, 136 };
        t->object().position = { 0, 14 };
    }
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
    auto& scenery = picture(view, "scenery", "backdrop_apartment", { 0, 0 }, engine::canvas_size);
    build_house(scenery);

    auto& overlay = view.add_child("overlay");
    overlay.size = engine::canvas_size;
    overlay.add<chararandom>().chara = wanderer;

    auto& top = view.add_child("topbar");
    top.position = { 0, 585 };
    top.size = { 720, 110 };
    auto& month_plate = picture(top, "month_plate", "panel_dark", { -235, 0 }, { 210, 100 });
    auto& month = label(month_plate, "month", "3月", 60, { 0, 2 }, { 190, 84 }, cream);
    month.object().add<engine::animator>(&monthcon::animations());
    month.object().add<monthcon>();

    auto& money_plate = picture(top, "money_plate", "panel_dark", { 170, 0 }, { 330, 84 });
    picture(money_plate, "coin", "coin", { -125, 0 }, { 56, 56 });
    auto& money = label(money_plate, "yen", "0", 36, { 30, 2 }, { 240, 60 }, cream, engine::text_align::right);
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
    bar.size = { 720, 110 };
    constexpr column_stack columns { -230, 230 };
    constexpr vec2 size = main_button_size;
    main_buttons b {};
    b.apartb = &push_button(bar, "apartb", "button", { columns.x(0), 0 }, size, "アパート", 34, "apabutton",
        [&con] { con.apabutton(); });
    b.manzaib = &push_button(bar, "manzaib", "button", { columns.x(1), 0 }, size, "ライブ", 34, "manbutton",
        [&con] { con.manbutton(); });
    b.configb = &push_button(bar, "configb", "button", { columns.x(2), 0 }, size, "せってい", 34, "conbutton",
        [&con] { con.conbutton(); });
    return b;
}

// The guide's switch and the way out of the game, under the volume controls of the settings
// panel.
void add_settings(game_object& config, buttoncon& con)
{
    // A row of its own between the sound check and the save's buttons.
    constexpr float row_y = -130;
    label(config, "voice_caption", "てんのこえ", 24, { -198, row_y }, { 130, 50 });
    auto& voice = push_button(config, "voiceb", "button", { -62, row_y }, { 130, 56 }, "オン", 24, "voiceb",
        [&con] { con.voiceb(); });
    con.voiceonoff = voice.get_in_children<engine::text>();
    push_button(config, "gameend", "button", { 150, row_y }, { 240, 56 }, "ゲームをおわる", 24, "GameEnd",
        [&con] { con.game_end(); });
}

}

void build_hub(game_object& hub, game_object& config, globals&)
{
    auto& con = hub.add<buttoncon>();
    // The hub's own children, in this order: the apartment view first (its second child is the
    // overlay the hub hides), then the main buttons and the panels over it.
    build_view(hub);
    auto buttons = build_main_buttons(hub, con);
    auto apartment = build_apartment_panel(hub);
    auto live = build_live_panel(hub, con);
    auto& noclick = blocker(hub, "noclick");
    noclick.set_shown(false);
    add_settings(config, con);

    con.apart = apartment.apart;
    con.manzai = live.manzai;
    con.config = &config;
    con.apartno = apartment.apartno;
    con.roomnonode = apartment.roomnonode;
    con.room = apartment.room;
    con.charastatus = apartment.charastatus;
    con.cm = apartment.cm;
    con.manzaiop = live.manzaiop;
    con.manzaichoice = live.manzaichoice;
    con.manzaiagree = live.manzaiagree;
    con.msgpre = proposal_window;
    con.noclick = &noclick;
    con.cmlabel = apartment.cmbutton->get_in_children<engine::text>();
    apartment.cmbutton->get<engine::button>()->on_click = [&con] { con.cmbutton(); };

    auto* publicity = apartment.publicity;
    publicity->apartb = buttons.apartb;
    publicity->manzaib = buttons.manzaib;
    publicity->configb = buttons.configb;
}

}
