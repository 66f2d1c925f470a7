#include "scene/live_panel_scene.h"

#include "engine/animator.h"
#include "scene/prep_scene.h"
#include "scene/scene_kit.h"
#include "screens/live_opening.h"
#include "screens/live_proposal.h"
#include "shell/bubble_layout.h"
#include "shell/shell_animations.h"
#include "shell/textcon.h"

namespace game {

using engine::game_object;
using engine::vec2;
using namespace kit;

namespace {

// The proposal window, in the upper part of the proposal page, its text inset and a little low.
constexpr frame proposal_window_box { { 0, 130 }, { 620, 440 } };
constexpr frame proposal_text_box { { 0, -14 }, { 566, 380 } };

// The proposal page: a star by the window's corner, then the two ways on, one under the other.
constexpr frame proposal_star { { -282, 350 }, square(48) };
constexpr frame open_button { { 0, -175 }, { 440, 96 } };
constexpr frame skip_button { { 0, -282 }, { 440, 80 } };

// The confirmation over the two choices, wholly, leaving the proposal in sight above it: its
// question over the two answers side by side.
constexpr frame agree_window { { 0, -244 }, { 580, 250 } };
constexpr frame agree_question { { 0, 22 }, { 520, 84 } };
constexpr column_stack agree_answers = column_stack::centred(2, 270);
constexpr float agree_answers_y = -62;
constexpr vec2 agree_answer_size { 220, 76 };

}

game_object& proposal_window(game_object& parent)
{
    // The guide's own window kind, so it speaks without a talk sound like her other messages.
    auto& window = picture(parent, std::string(msgwaku_name), "popup", proposal_window_box);
    auto& text = label(window, "text", "", 25, proposal_text_box, ink, engine::text_align::left);
    // The window's title on its ribbon, a child of its text: a bubble has no other child.
    ribbon_title(text.object(), "今月のライブ",
        popup_ribbon(proposal_window_box.size).moved({ 0, -proposal_text_box.at.y }));
    window.add<engine::animator>(&msgwindow_animations());
    window.add<textcon>();
    // It keeps its size: every proposal fits it as it is.
    window.add<bubble_layout>().fixed_width = true;
    return window;
}

live_panel build_live_panel(game_object& hub, live_proposal& proposal, live_opening& opening)
{
    live_panel out;
    // The same place as the apartment panel, above the guide's message window.
    auto& manzai = panel(hub, "manzai", hub_panel_at, hub_panel_size, "お笑いライブ", hub_panel_title_y);
    manzai.set_shown(false);

    // The proposal: the guide's offer (its window comes and goes under this panel) and the two
    // ways on from it.
    auto& op = manzai.add_child("manzaiop");
    op.position = live_page_at;
    op.size = live_page_size;
    picture(op, "star", "star", proposal_star);
    push_button(op, "open", "button", open_button, "ライブを開く！", 36, "manzaiopen",
        [&proposal] { proposal.manzaiopen(); });
    push_button(op, "skip", "button", skip_button, "今月は見送る", 30, "manzaiclose",
        [&proposal] { proposal.manzaiclose(); });

    // The overview: the line-up, routines, preview and start button.
    auto& choice = manzai.add_child("manzaichoice");
    choice.position = live_page_at;
    choice.size = live_page_size;
    choice.set_shown(false);
    build_overview(choice, opening);

    // The confirmation dims the live panel only: the hub's main buttons still leave it.
    auto& agree = blocker(manzai, "manzaiagree", 0.4f, hub_panel_size);
    agree.set_shown(false);
    auto& ask = picture(agree, "window", "popup", agree_window);
    ribbon_title(ask, "確認", popup_ribbon(agree_window.size));
    label(ask, "ask", "今月はライブを開かずに\n次の月へ進みますか？", 28, agree_question);
    push_button(ask, "yes", "button", agree_answers.column(0, agree_answer_size, agree_answers_y), "はい", 30,
        "agreeyes", [&proposal] { proposal.agreeyes(); });
    cancels(ask,
        push_button(ask, "no", "button", agree_answers.column(1, agree_answer_size, agree_answers_y), "いいえ", 30,
            "agreeno", [&proposal] { proposal.agreeno(); }));

    out.manzai = &manzai;
    out.manzaiop = &op;
    out.manzaichoice = &choice;
    out.manzaiagree = &agree;
    return out;
}

}
