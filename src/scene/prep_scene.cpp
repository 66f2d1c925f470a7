#include "scene/prep_scene.h"

#include "engine/animator.h"
#include "engine/button.h"
#include "engine/image.h"
#include "prep/charachoicecon.h"
#include "prep/choicebutton.h"
#include "prep/choicecharacon.h"
#include "prep/lineup_rules.h"
#include "prep/manzaichoicecon.h"
#include "prep/netachoicecon.h"
#include "prep/netajuncon.h"
#include "prep/node_netacon.h"
#include "prep/node_visitor2con.h"
#include "scene/scene_kit.h"
#include "screens/live_opening.h"
#include "shell/shell_animations.h"
#include "shell/textcon.h"

#include <string>
#include <vector>

namespace game {

namespace {

using engine::game_object;
using engine::vec2;
using namespace kit;

// The overview is 640 x 760; from the top: the board, the routine panel, the stage, and the
// information beside the start button.
constexpr vec2 board_at { 0, 227 };
constexpr vec2 board_size { 640, 290 };
constexpr float column_x = 162;
constexpr float column_y = -16;
constexpr vec2 slot_size { 300, 48 };
constexpr float slot_gap = 5;
constexpr float slot_step = slot_size.y + slot_gap;
constexpr row_stack slot_rows = row_stack::spaced(2 * slot_step, slot_size.y, slot_gap);   // act 3 in the middle
// Each column's heading over it; a slot button's comedian in the middle, its act number at its
// left end.
constexpr float heading_y = 131;
constexpr vec2 heading_size { 200, 30 };
constexpr frame slot_name { { 14, 3 }, { 240, 40 } };
constexpr frame slot_act { { -126, 3 }, { 30, 36 } };

constexpr vec2 netajun_at { 0, -10 };
constexpr vec2 netajun_size { 620, 172 };
constexpr vec2 routine_row_size { 590, 42 };
constexpr row_stack routine_rows = row_stack::spaced(46, routine_row_size.y, 4);   // the second row in the middle
// The routine panel's title over its three rows; a row's routine after its order number.
constexpr frame netajun_title { { 0, 62 }, { 400, 34 } };
constexpr vec2 routine_rows_at { 0, -22 };
constexpr frame routine_row_name { { 18, 3 }, { 530, 38 } };
constexpr frame routine_row_order { { -274, 3 }, { 26, 34 } };

constexpr vec2 stage_at { 0, -198 };
constexpr vec2 stage_size { 620, 188 };
// The box sits low and small on the stage, so that its figures stand on the floor at the
// positions the walk-in uses.
constexpr vec2 charabox_at { 0, -167 };
constexpr float charabox_scale = 0.7f;
constexpr vec2 figure_size { 120, 215 };
// What the empty stage says, a little above its middle.
constexpr frame stage_hint { { 0, 8 }, { 520, 80 } };
// A preview bubble beside the speaker, towards the middle of the stage: the funny man's figure
// is mirrored, so the same place lands on his right and on the straight man's left.
constexpr frame preview_bubble_box { { -240, 30 }, { 440, 190 } };
constexpr frame preview_bubble_text { { 0, 16 }, { 400, 134 } };

constexpr vec2 info_at { -105, -337 };
constexpr vec2 info_size { 410, 84 };
constexpr vec2 openb_at { 213, -337 };
constexpr vec2 openb_size { 194, 84 };
constexpr vec2 info_text_size { 384, 78 };

// A chooser's root is an anchor; its panel is offset so that the funny man's chooser opens over
// the straight men's column and, moved to -350, the straight man's over the funny men's.
constexpr vec2 charachoice_at { 0, 190 };
constexpr vec2 charachoice_panel_at { 175, 0 };
constexpr vec2 charachoice_panel_size { 300, 380 };
constexpr vec2 netachoice_panel_at { 0, 128 };
constexpr vec2 netachoice_panel_size { 600, 440 };

// The choosers' lists: a little space between entries and around them; the list under the
// chooser's title, an entry's text a little above its middle (the lists place the entries).
constexpr float list_spacing = 6;
constexpr frame lineup_list { { 0, -22 }, { 270, 318 } };
constexpr frame lineup_title { { 0, 165 }, { 260, 36 } };
constexpr vec2 candidate_size { 270, 48 };
constexpr frame candidate_name { { 0, 3 }, { 240, 40 } };
constexpr frame routine_list { { 0, -18 }, { 576, 386 } };
constexpr vec2 routine_heading_size { 540, 40 };
constexpr vec2 routine_chooser_close_at { 268, 196 };
constexpr float routine_chooser_close_side = 52;
constexpr vec2 routine_entry_size { 556, 50 };
constexpr frame routine_entry_name { { 0, 3 }, { 532, 44 } };

// ---- the line-up chooser --------------------------------------------------------------------

game_object& candidate_entry(game_object& parent)
{
    auto& entry = picture(parent, "visitor", "button", centre, candidate_size, taps::taken);
    auto& con = entry.add<node_visitor2con>();
    entry.add<engine::button>("visitorchoice", [&con] { con.visitorchoice(); });
    label(entry, "name", "", 24, candidate_name);
    return entry;
}

game_object& lineup_chooser(game_object& overview)
{
    auto& root = overview.add_child("charachoice");
    root.position = charachoice_at;
    auto& panel = picture(root, "panel", "panel", charachoice_panel_at, charachoice_panel_size, taps::taken);
    auto& list = scrolling_box(panel, "list", lineup_list, list_spacing, list_spacing);
    list.add<charachoicecon>().node_visitor2pre = candidate_entry;
    label(panel, "title", "だれにする？", 24, lineup_title, wood_dark);
    return root;
}

// ---- the routine chooser --------------------------------------------------------------------

game_object& routine_entry(game_object& parent)
{
    auto& entry = picture(parent, "neta", "button", centre, routine_entry_size, taps::taken);
    auto& con = entry.add<node_netacon>();
    entry.add<engine::button>("netabutton", [&con] { con.netabutton(); });
    label(entry, "name", "", 19, routine_entry_name);
    return entry;
}

game_object& routine_chooser(game_object& netajun)
{
    auto& root = netajun.add_child("netachoice");
    auto& panel = picture(root, "panel", "panel", netachoice_panel_at, netachoice_panel_size, taps::taken);
    auto& list = scrolling_box(panel, "list", routine_list, list_spacing, list_spacing);
    // The fixed element at position 0: the entries follow it.
    label(list, "heading", "ネタをえらんでね", 24, centre, routine_heading_size, link_green);
    list.add<netachoicecon>().node_netapre = routine_entry;
    close_button(panel, routine_chooser_close_at, routine_chooser_close_side, "netaclose", [&panel] {
        if (auto* root = panel.parent())
            root->scene().remove(*root);
    });
    return root;
}

// ---- the preview ----------------------------------------------------------------------------

game_object& preview_bubble(game_object& figure)
{
    auto& bubble = picture(figure, "bubble", "bubble", preview_bubble_box);
    label(bubble, "text", "", 28, preview_bubble_text);
    bubble.add<engine::animator>(&bubble_animations());
    bubble.add<textcon>();
    return bubble;
}

void preview_figure(game_object& box, const char* name)
{
    auto& figure = box.add_child(name);
    figure.size = figure_size;
    figure.add<engine::animator>();
    figure.add<choicecharacon>().serifpre = preview_bubble;
    figure.set_shown(false);
}

// ---- the overview's parts -------------------------------------------------------------------

choicebutton& slot_button(game_object& column_box, int act, float y, bool boke)
{
    auto& b = picture(column_box, "slot" + std::to_string(act), "button", { 0, y }, slot_size, taps::taken);
    // The label first: the button shows its comedian there.
    label(b, "name", "---------", 26, slot_name);
    label(b, "act", std::to_string(act + 1), 22, slot_act, faded_ink);
    auto& con = b.add<choicebutton>();
    con.boke = boke;
    con.charachoicepre = lineup_chooser;
    b.add<engine::button>("dejun", [&con] { con.dejun(); });
    return con;
}

std::vector<choicebutton*> build_board(game_object& overview)
{
    std::vector<choicebutton*> out;
    auto& board = overview.add_child("board");
    board.position = board_at;
    board.size = board_size;
    label(board, "boke_heading", "ボケ", 24, { -column_x, heading_y }, heading_size, link_green);
    label(board, "tsukkomi_heading", "ツッコミ", 24, { column_x, heading_y }, heading_size, link_green);
    for (bool boke : { true, false }) {
        // A column holds its five buttons only: a button's place in it is its act.
        auto& column_box = board.add_child(boke ? "bokes" : "tsukkomis");
        column_box.position = { boke ? -column_x : column_x, column_y };
        column_box.size = { slot_size.x, acts * slot_step };
        for (int act = 0; act < acts; ++act)
            out.push_back(&slot_button(column_box, act, slot_rows.y(static_cast<std::size_t>(act)), boke));
    }
    return out;
}

game_object& build_netajun(game_object& overview)
{
    auto& panel = picture(overview, "netajun", "frame", netajun_at, netajun_size);
    // The first text inside the panel is its title.
    label(panel, "title", slot_title(0), 24, netajun_title, wood_dark);
    auto& rows = panel.add_child("rows");
    rows.position = routine_rows_at;
    rows.size = { routine_row_size.x, routine_positions * routine_rows.pitch };
    for (int n = 0; n < routine_positions; ++n) {
        auto& row = picture(rows, "row" + std::to_string(n), "button",
            { 0, routine_rows.y(static_cast<std::size_t>(n)) }, routine_row_size, taps::taken);
        label(row, "name", "", 19, routine_row_name, ink, engine::text_align::left);
        label(row, "order", std::to_string(n + 1), 20, routine_row_order, faded_ink);
        auto& con = row.add<netajuncon>();
        con.netachoicepre = routine_chooser;
        row.add<engine::button>("netajunbutton", [&con] { con.netajunbutton(); });
    }
    return panel;
}

struct stage_parts {
    game_object* charabox;
    game_object* hint;
};

stage_parts build_stage(game_object& overview)
{
    auto& stage = picture(overview, "stage", "rehearsal_stage", stage_at, stage_size);
    stage.clip_children = true;
    auto& hint =
        label(stage, "hint", "ボケかツッコミの枠をタップすると\nここでネタ合わせが見られます", 22, stage_hint, cream);
    auto& box = stage.add_child("charabox");
    box.position = charabox_at;
    box.scale = { charabox_scale, charabox_scale };
    box.size = { stage_size.x / charabox_scale, stage_size.y / charabox_scale };
    preview_figure(box, "chara1");
    preview_figure(box, "chara2");
    box.set_shown(false);
    return { &box, &hint.object() };
}

}

void build_overview(game_object& overview, live_opening& opening)
{
    auto& con = overview.add<manzaichoicecon>();
    auto slots = build_board(overview);
    auto& netajun = build_netajun(overview);
    auto stage = build_stage(overview);

    auto& info = picture(overview, "info", "frame", info_at, info_size);
    con.manzaidata = &label(info, "manzaidata", "", 20, centre, info_text_size, ink, engine::text_align::left);
    push_button(overview, "openb", "button", openb_at, openb_size, "ライブ開始！", 27, "openbutton",
        [&opening] { opening.openbutton(); });
    con.charabox = stage.charabox;
    con.hint = stage.hint;

    for (auto* b : slots) {
        b->netajun = &netajun;
        b->charabox = stage.charabox;
    }
}

}
