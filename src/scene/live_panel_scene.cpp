#include "scene/live_panel_scene.h"

#include "engine/animator.h"
#include "scene/prep_scene.h"
#include "scene/scene_kit.h"
#include "screens/buttoncon.h"
#include "shell/shell_animations.h"
#include "shell/textcon.h"

namespace game {

using engine::game_object;
using namespace kit;

game_object& proposal_window(game_object& parent)
{
    // The guide's own window kind, so it speaks without a talk sound like her other messages.
    auto& window = picture(parent, std::string(msgwaku_name), "popup", { 0, 130 }, { 620, 440 });
    label(window, "text", "", 25, { 0, -14 }, { 566, 380 }, ink, engine::text_align::left);
    window.add<engine::animator>(&msgwindow_animations());
    window.add<textcon>();
    return window;
}

live_panel build_live_panel(game_object& hub, buttoncon& hubcon)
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
    picture(op, "star", "star", { -282, 350 }, { 48, 48 });
    push_button(op, "open", "button", { 0, -175 }, { 440, 96 }, "ライブを開く！", 36, "manzaiopen",
        [&hubcon] { hubcon.manzaiopen(); });
    push_button(op, "skip", "button", { 0, -282 }, { 440, 80 }, "今月は見送る", 30, "manzaiclose",
        [&hubcon] { hubcon.manzaiclose(); });

    // The overview: the line-up, routines, preview and start button.
    auto& choice = manzai.add_child("manzaichoice");
    choice.position = live_page_at;
    choice.size = live_page_size;
    choice.set_shown(false);
    build_overview(choice, hubcon);

    // The confirmation dims the live panel only: the hub's main buttons still leave it.
    auto& agree = blocker(manzai, "manzaiagree", 0.4f, hub_panel_size);
    agree.set_shown(false);
    // Over the two choices, wholly, leaving the proposal in sight above it.
    auto& ask = picture(agree, "window", "popup", { 0, -244 }, { 580, 250 });
    label(ask, "ask", "今月はライブを開かずに\n次の月へ進みますか？", 28, { 0, 22 }, { 520, 84 });
    push_button(ask, "yes", "button", { -135, -62 }, { 220, 76 }, "はい", 30, "agreeyes",
        [&hubcon] { hubcon.agreeyes(); });
    cancels(ask, push_button(ask, "no", "button", { 135, -62 }, { 220, 76 }, "いいえ", 30, "agreeno", [&hubcon] {
        hubcon.agreeno();
    }));

    out.manzai = &manzai;
    out.manzaiop = &op;
    out.manzaichoice = &choice;
    out.manzaiagree = &agree;
    return out;
}

}
