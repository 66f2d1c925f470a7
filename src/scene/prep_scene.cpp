#include "scene/prep_scene.h"

#include "engine/animator.h"
#include "engine/button.h"
#include "engine/image.h"
#include "engine/text_fit.h"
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
#include "shell/bubble_layout.h"
#include "shell/empty_look.h"
#include "shell/shell_animations.h"
#include "shell/textcon.h"

#include <string>
#include <vector>

namespace game {

namespace {

using engine::game_object;
using engine::vec2;
using namespace kit;

// The overview is 640 x 760; from the top, a gap apart: the board, the routine panel, the stage,
// and the information beside the start button. Each part keeps its contents inside its frame's
// border.
constexpr float part_gap = 6;
constexpr float page_top = live_page_size.y / 2 - 3;
constexpr float board_height = 282;
constexpr float netajun_height = 178;
constexpr float stage_height = 180;
constexpr float foot_height = 96;
constexpr float board_y = page_top - board_height / 2;
constexpr float netajun_y = board_y - board_height / 2 - part_gap - netajun_height / 2;
constexpr float stage_y = netajun_y - netajun_height / 2 - part_gap - stage_height / 2;
constexpr float foot_y = stage_y - stage_height / 2 - part_gap - foot_height / 2;
static_assert(foot_y - foot_height / 2 >= -live_page_size.y / 2, "the overview's parts fit its page");

constexpr vec2 board_at { 0, board_y };
constexpr vec2 board_size { 640, board_height };
constexpr float column_x = 162;
constexpr vec2 slot_size { 300, 46 };
constexpr float slot_gap = 5;
constexpr float slot_step = slot_size.y + slot_gap;
// The five slots at the foot of the board, each column's heading over them.
constexpr float column_y = -board_height / 2 + 2 + (acts * slot_step - slot_gap) / 2;
constexpr row_stack slot_rows = row_stack::spaced(2 * slot_step, slot_size.y, slot_gap);   // act 3 in the middle
// Each column's heading over it; a slot button's comedian in the middle, its act number at its
// left end.
constexpr float heading_y = board_height / 2 - 14;
constexpr vec2 heading_size { 200, 30 };
constexpr frame slot_name { { 14, 3 }, { 240, 38 } };
constexpr frame slot_act { { -126, 3 }, { 30, 36 } };

constexpr vec2 netajun_at { 0, netajun_y };
constexpr vec2 netajun_size { 620, netajun_height };
constexpr vec2 routine_row_size { 590, 40 };
constexpr row_stack routine_rows = row_stack::spaced(44, routine_row_size.y, 4);   // the second row in the middle
// The routine panel's title over its three rows, the rows clear of the frame's border; a row's
// routine after its order number.
constexpr frame netajun_title { { 0, netajun_height / 2 - 25 }, { 400, 30 } };
constexpr vec2 routine_rows_at { 0, -netajun_height / 2 + 10 + (3 * routine_rows.pitch - 4) / 2 };
constexpr frame routine_row_name { { 18, 3 }, { 530, 36 } };
constexpr frame routine_row_order { { -274, 3 }, { 26, 34 } };

constexpr vec2 stage_at { 0, stage_y };
constexpr vec2 stage_size { 620, stage_height };
// The box sits low and small on the stage, so that its figures stand on the floor at the
// positions the walk-in uses.
constexpr vec2 charabox_at { 0, -stage_height / 2 - 73 };
constexpr float charabox_scale = 0.7f;
constexpr vec2 figure_size { 120, 215 };
// What the empty stage says, a little above its middle.
constexpr frame stage_hint { { 0, 8 }, { 520, 80 } };
// A preview bubble beside the speaker's head, towards the middle of the stage (the little stage
// has no room over his head), its tail on him; its place here is only where it is made (the
// figures are in a box at 0.7, so these are its units).
constexpr frame preview_bubble_box { { 0, 150 }, { 440, 190 } };
constexpr frame preview_bubble_text { { 0, 16 }, { 400, 134 } };
constexpr float preview_smallest_font = 22;
constexpr float preview_lean = 2.3f;        // the funny man's to his right, the straight man's to his left
constexpr float preview_below_head = -46;   // the tail's tip at his cheek

// The information and the start button side by side at the foot; the information's lines
// inside its frame's border.
constexpr vec2 info_at { -105, foot_y };
constexpr vec2 info_size { 410, foot_height };
constexpr vec2 openb_at { 213, foot_y };
constexpr vec2 openb_size { 194, 84 };
constexpr frame info_text = content_box(info_size, 10);

// A chooser's root is an anchor under the board, so that none of its entries lies over a slot
// button (a tap meant for a slot never picks somebody); its panel is offset so that the funny
// man's chooser opens on the right and, moved to -350, the straight man's on the left, its top
// a gap under the board.
constexpr vec2 charachoice_panel_size { 300, 372 };
constexpr vec2 charachoice_at { 0, board_y - board_height / 2 - part_gap - charachoice_panel_size.y / 2 };
constexpr vec2 charachoice_panel_at { 175, 0 };
constexpr vec2 netachoice_panel_at { 0, 128 };
constexpr vec2 netachoice_panel_size { 600, 440 };

// The choosers' lists: a little space between entries and around them; the list under the
// chooser's title, an entry's text a little above its middle (the lists place the entries).
constexpr float list_spacing = 6;
// The chooser's title inside the panel's border, the list under it; when nobody can be offered
// the chooser says why where the candidates would be, under the first entry.
constexpr frame lineup_title { { 0, charachoice_panel_size.y / 2 - 34 }, { 240, 34 } };
constexpr frame lineup_list { { 0, -22 }, { 276, 300 } };
constexpr frame lineup_note { { 0, 14 }, { 256, 40 } };
constexpr vec2 candidate_size { 250, 46 };
constexpr frame candidate_name { { 0, 3 }, { 226, 38 } };
constexpr frame routine_list { { 0, -18 }, { 576, 386 } };
constexpr vec2 routine_heading_size { 520, 40 };
constexpr vec2 routine_chooser_close_at { 268, 196 };
constexpr float routine_chooser_close_side = 52;
constexpr vec2 routine_entry_size { 540, 50 };
constexpr frame routine_entry_name { { 0, 3 }, { 516, 44 } };

// An empty slot or routine row reads as an empty place rather than as a button.
void empty_place(game_object& button, const char* placeholder)
{
    auto& look = button.add<empty_look>();
    look.placeholder = placeholder;
    look.empty_picture = "button_empty";
    look.empty_ink = faded_ink;
}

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
    auto& list = scrolling_box_with_bar(panel, "list", lineup_list, list_spacing, list_spacing);
    auto& chooser = list.add<charachoicecon>();
    chooser.node_visitor2pre = candidate_entry;
    label(panel, "title", "だれにする？", 24, lineup_title, wood_dark);
    auto& note = label(panel, "note", "", 19, lineup_note, faded_ink);
    note.object().add<engine::text_fit>(16);
    chooser.note = &note;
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
    auto& list = scrolling_box_with_bar(panel, "list", routine_list, list_spacing, list_spacing);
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

game_object& preview_bubble(game_object& figure, game_object& stage, float lean)
{
    auto& bubble = picture(figure, "bubble", "bubble", preview_bubble_box);
    label(bubble, "text", "", 28, preview_bubble_text);
    bubble.add<engine::animator>(&bubble_animations());
    bubble.add<textcon>();
    auto& layout = bubble.add<bubble_layout>();
    layout.parent_speaks = true;
    layout.figure_aspect = figure_aspect;
    layout.smallest_font = preview_smallest_font;
    layout.room = bubble_room::region;
    layout.region = &stage;
    layout.lean = lean;
    layout.above_head = preview_below_head;
    return bubble;
}

void preview_figure(game_object& box, game_object& stage, const char* name, float lean)
{
    auto& figure = box.add_child(name);
    figure.size = figure_size;
    figure.add<engine::animator>();
    figure.add<choicecharacon>().serifpre = [&stage, lean](game_object& parent) -> game_object& {
        return preview_bubble(parent, stage, lean);
    };
    figure.set_shown(false);
}

// ---- the overview's parts -------------------------------------------------------------------

choicebutton& slot_button(game_object& column_box, int act, float y, bool boke)
{
    auto& b = picture(column_box, "slot" + std::to_string(act), "button", { 0, y }, slot_size, taps::taken);
    // The label first: the button shows its comedian there. Nobody there: a sunk, dashed place.
    label(b, "name", choicebutton::empty_slot, 26, slot_name);
    empty_place(b, choicebutton::empty_slot);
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
        empty_place(row, netajuncon::no_routine);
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
    preview_figure(box, stage, "chara1", preview_lean);
    preview_figure(box, stage, "chara2", -preview_lean);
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
    con.manzaidata = &label(info, "manzaidata", "", 19, info_text, ink, engine::text_align::left);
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
