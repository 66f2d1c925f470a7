#include "scene/show_scene.h"

#include "engine/animator.h"
#include "engine/button.h"
#include "engine/grid_layout.h"
#include "engine/image.h"
#include "engine/slider.h"
#include "engine/text_fit.h"
#include "live/guestcon.h"
#include "live/laughcon.h"
#include "live/m_characon.h"
#include "live/manzaicon.h"
#include "live/result_board.h"
#include "live/show_animations.h"
#include "live/show_rules.h"
#include "scene/scene_kit.h"
#include "scene/shell_scene.h"
#include "shell/bubble_layout.h"
#include "shell/shell_animations.h"
#include "shell/textcon.h"

#include <string>

namespace game {

namespace {

using engine::color;
using engine::game_object;
using engine::vec2;
using namespace kit;

// The theatre from the top of the screen down: the caption and the time bar, the stage with its
// performers, the house laugh meter, the seats, and the shout button with its energy bar.
constexpr vec2 stage_at { 0, 366 };
constexpr vec2 stage_size { 720, 392 };
constexpr vec2 figure_size { 150, 210 };
constexpr vec2 meter_at { 0, 138 };
constexpr vec2 seat_area_at { 0, -166 };
constexpr vec2 seat_area_size { 720, 540 };
constexpr vec2 guest_size { 56, 60 };
constexpr vec2 seat_pitch { 68, 66 };
constexpr float block_pitch = 360;    // the two blocks of a line, with the aisle between them
constexpr float first_line_y = 236;   // the line nearest the stage

// Over the stage, left of the skip button: the act's caption over its time bar.
constexpr frame act_caption { { -60, 614 }, { 560, 44 } };
constexpr frame time_bar { { -60, 579 }, { 560, 18 } };
constexpr frame skip_button { { 290, 600 }, { 124, 64 } };
constexpr float caption_smallest_font = 22;

// The house laugh meter: its frame, and the 20 segments in a row across it.
constexpr vec2 meter_size { 660, 56 };
constexpr column_stack meter_segments { -262, 29 };
constexpr vec2 segment_size { 25, 36 };

// The result in figures while the show closes: the percentage on a tab at the meter's right
// end, over the edge of the empty stage; the popularity gained on a plate just above the guide's
// window, at its right, however many lines the verdict takes.
constexpr frame percent_tab { { 250, meter_at.y + 50 }, { 150, 52 } };
constexpr frame gain_plate { { 200, -272 }, { 240, 56 } };

// The controls along the foot of the screen: the energy bar under its caption on the left, the
// shout button on the right.
constexpr frame controls { { 0, -572 }, { 704, 124 } };
constexpr frame energy_caption { { -170, -540 }, { 300, 30 } };
constexpr frame energy_bar { { -170, -578 }, { 300, 26 } };
constexpr frame shout_button { { 180, -572 }, { 260, 96 } };

// A seated guest, a little up in the seat, seen from behind facing the stage: its meter across
// its back just over the seat's back, its reaction marks around its head.
constexpr vec2 guest_at { 0, 8 };
constexpr frame guest_meter { { 0, -14 }, { 42, 8 } };
constexpr frame reaction_mark_box { { 0, 2 }, { 72, 56 } };
constexpr frame seat_back { { 0, -21 }, { 64, 26 } };

// The announcer speaks from the lower left corner of the stage, where the show puts the bubble
// (stage_places::announcer_at, a point: the template's root has no size of its own); the bubble
// itself (the root's only child) opens out over the empty stage, so that even at its loudest it
// stays on screen: it grows up from its foot as its text needs, never wider than the stage holds
// at half as large again.
constexpr vec2 announcer_point = square(1);
constexpr frame announcer_bubble_box { { 173, 150 }, { 420, 150 } };
constexpr frame announcer_text { { 0, 10 }, { 384, 110 } };
constexpr float announcer_widest = 420;
constexpr float announcer_tallest = 240;

// A performer's line: over his head, in his own half of the stage, so that the two of them
// speaking at once (the greeting, the thanks) never cover each other. Such a line may be a
// little smaller to keep the lines as written, and up to three of them.
constexpr float performer_line_widest = 310;
constexpr float performer_line_tallest = 112;
constexpr float performer_smallest_font = 20;

// A reaction mark around a guest's head; its animator shows which one.
game_object& reaction_mark(game_object& guest)
{
    auto& mark = picture(guest, "mark", "", reaction_mark_box);
    mark.add<engine::animator>(&reaction_animations());
    return mark;
}

// A block of five seats; each seat holds its guest (child 0) and the seat's back (child 1),
// drawn over the guest, who is seen from behind facing the stage. The guest's own meter is over
// its head, its reaction marks around it.
game_object& seat_block(game_object& parent, std::string name)
{
    auto& block = parent.add_child(std::move(name));
    block.size = { seats_per_block * seat_pitch.x, seat_pitch.y };
    for (int i = 0; i < seats_per_block; ++i) {
        auto& seat = block.add_child("seat" + std::to_string(i));
        seat.position = { (static_cast<float>(i) - 2) * seat_pitch.x, 0 };
        seat.size = seat_pitch;
        auto& guest = picture(seat, "guest", "", guest_at, guest_size);
        guest.add<engine::animator>(&guest_animations());
        auto& bar = picture(guest, "laughmeta", "", guest_meter);
        auto& who = guest.add<guestcon>();
        who.laughmeta = &bar.add<engine::slider>(0.0f, 0.0f, 0.0f, engine::slider_input::display_only);
        who.efpre = reaction_mark;
        who.mob1 = "guest_a";
        who.mob2 = "guest_b";
        who.mob3 = "guest_c";
        picture(seat, "seatback", "seat_back", seat_back);
    }
    return block;
}

game_object& left_block(game_object& parent)
{
    return seat_block(parent, "seatline_l");
}

game_object& right_block(game_object& parent)
{
    return seat_block(parent, "seatline_r");
}

game_object& announcer_bubble(game_object& parent, game_object& stage)
{
    auto& voice = parent.add_child("announce");
    voice.size = announcer_point;
    auto& bubble = picture(voice, "bubble", "bubble", announcer_bubble_box);
    label(bubble, "text", "", 24, announcer_text);
    voice.add<engine::animator>(&bubble_animations());
    voice.add<textcon>();
    auto& layout = voice.add<bubble_layout>();
    layout.widest = announcer_widest;
    layout.tallest = announcer_tallest;
    layout.room = bubble_room::region;
    layout.region = &stage;
    return voice;
}

game_object& performer(game_object& stage, std::string name)
{
    auto& figure = stage.add_child(std::move(name));
    figure.size = figure_size;
    figure.add<engine::image>();
    figure.add<engine::animator>();
    figure.add<m_characon>().serifpre = [&stage](game_object& parent) -> game_object& {
        auto& bubble = speech_bubble(parent);
        auto& layout = *bubble.get<bubble_layout>();
        layout.parent_speaks = true;
        layout.figure_aspect = figure_aspect;
        layout.room = bubble_room::speakers_half;
        layout.region = &stage;
        layout.widest = performer_line_widest;
        layout.tallest = performer_line_tallest;
        layout.smallest_font = performer_smallest_font;
        return bubble;
    };
    figure.set_shown(false);
    return figure;
}

engine::slider& display_bar(game_object& parent, std::string name, const frame& f, float maximum)
{
    auto& o = picture(parent, std::move(name), "", f);
    return o.add<engine::slider>(0.0f, maximum, 0.0f, engine::slider_input::display_only);
}

}

engine::game_object& build_show(engine::game_object& root, engine::game_object& hub, globals&)
{
    auto& show = root.add_child("manzaicom");
    show.size = engine::canvas_size;
    show.set_shown(false);
    // The director first: it updates before everything on the panel.
    auto& director = show.add<manzaicon>();
    // Takes every tap that no button of the show takes: the hub beneath never answers.
    picture(show, "backdrop", "theatre", filling(engine::canvas_size), taps::taken);

    // The stage: its boards, the lighting overlay over them, and the performers, who walk on from
    // beyond its edges.
    auto& stage = picture(show, "stage", "stage", stage_at, stage_size);
    stage.clip_children = true;
    auto& light = picture(stage, "m_light", "stage_dark", filling(stage_size));
    light.get<engine::image>()->visible = false;
    auto& chara1 = performer(stage, "chara1");
    auto& chara2 = performer(stage, "chara2");

    // The act's caption and time bar over the stage.
    // A caption of two long names is set smaller rather than wrapped.
    auto& caption = label(show, "namet", "", 30, act_caption, white);
    caption.object().add<engine::text_fit>(caption_smallest_font);
    auto& times = display_bar(show, "times", time_bar, 0);

    // The house laugh meter: its frame is child 0, the segments children 1 to 20.
    auto& meter = show.add_child("laughmeter");
    meter.position = meter_at;
    meter.size = meter_size;
    picture(meter, "frame", "meter_frame", filling(meter_size));
    meter.add<laughcon>();
    for (int i = 1; i <= laughcon::segments; ++i)
        picture(meter, "segment" + std::to_string(i), "meter_segment",
            meter_segments.column(static_cast<std::size_t>(i - 1), segment_size), { 0.5f, 0.5f, 0.5f, 1 });

    // The seats: the floor (child 0) and the rows (child 1), row 0 nearest the stage.
    auto& seat = show.add_child("seat");
    seat.position = seat_area_at;
    seat.size = seat_area_size;
    picture(seat, "floor", "theatre_floor", filling(seat_area_size));
    auto& rows = seat.add_child("rows");
    rows.size = seat_area_size;
    rows.add<engine::grid_layout>(2, vec2 { block_pitch, seat_pitch.y }, vec2 { -block_pitch / 2, first_line_y });

    // The result's figures, over the stage's edge and the seats.
    auto& board = show.add<result_board>();
    board.director = &director;
    auto& tab = picture(show, "percent", "panel_dark", percent_tab);
    board.percent = &label(tab, "number", "", 32, content_box(percent_tab.size, 6), cream);
    board.percent_tab = &tab;
    tab.set_shown(false);
    auto& plate = picture(show, "gain", "panel_dark", gain_plate);
    board.gain = &label(plate, "number", "", 28, content_box(gain_plate.size, 6), cream);
    board.gain_plate = &plate;
    plate.set_shown(false);

    // The buttons.
    auto& skip =
        push_button(show, "skip", "button", skip_button, "スキップ", 24, "skipb", [&director] { director.skipb(); });
    picture(show, "controls", "panel_dark", controls);
    label(show, "stas_label", "声のパワー", 22, energy_caption, white);
    auto& stas = display_bar(show, "stas", energy_bar, 100);
    push_button(show, "shout", "button", shout_button, "もっと大声で！", 28, "shoutb",
        [&director] { director.shoutb(); });

    director.chara1 = &chara1;
    director.chara2 = &chara2;
    director.m_light = light.get<engine::image>();
    director.lighton = "stage_lit";
    director.lightoff = "stage_dark";
    director.seat = &seat;
    director.seatpre = left_block;
    director.seatpre2 = right_block;
    director.times = &times;
    director.stas = &stas;
    director.namet = &caption;
    director.skipbutton = &skip;
    director.anapre = [&stage](game_object& parent) -> game_object& { return announcer_bubble(parent, stage); };
    director.apartcom = &hub;
    director.mixer = &root.scene().mixer();
    return show;
}

}
