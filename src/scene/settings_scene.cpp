#include "scene/settings_scene.h"

#include "engine/audio.h"
#include "engine/scene.h"
#include "engine/slider.h"
#include "scene/scene_kit.h"
#include "shell/save_transfer.h"
#include "shell/volumecon.h"

#include <iostream>

namespace game {

namespace {

using namespace kit;

// The volume sliders run over the mixer's whole useful range, silence at the left.
constexpr float volume_min = engine::audio_mixer::silence_db;
constexpr float volume_max = 0;

engine::slider& volume_slider(engine::game_object& panel, std::string name, std::string words, float y)
{
    label(panel, name + "_label", std::move(words), 30, { -200, y }, { 160, 56 });
    // The picture is only the slider's hit area; the front-end draws the groove and knob itself.
    auto& o = hit_area(panel, std::move(name), { 70, y }, { 340, 56 });
    return o.add<engine::slider>(volume_min, volume_max, volume_min);
}

// Asks before a save brought from another device takes the place of the current one.
engine::object_template replace_dialog(save_transfer& transfer)
{
    return [&transfer](engine::game_object& parent) -> engine::game_object& {
        // Laid over the whole screen: the panel's parent is the root, whose centre is the canvas's.
        auto& dialog = blocker(parent, "replace", 0.45f, engine::canvas_size, { 0, -parent.position.y });
        auto& window = picture(dialog, "window", "popup", { 0, 20 }, { 600, 420 });
        label(window, "title", "セーブを読み込む", 34, { 0, 140 }, { 520, 60 }, wood_dark);
        label(window, "body", replace_question, 27, { 0, 30 }, { 520, 120 });
        push_button(window, "yes", "button", { -140, -110 }, { 240, 96 }, "はい", 32, "yes",
            [&transfer] { transfer.yes(); });
        push_button(window, "no", "button", { 140, -110 }, { 240, 96 }, "いいえ", 32, "no",
            [&transfer] { transfer.no(); });
        return dialog;
    };
}

}

settings_panel build_settings(engine::game_object& root)
{
    // Shown from start-up, unlike the panel that holds the sliders, so that the stored volumes
    // reach the mixer in the first frame.
    auto& holder = root.add_child("volume");
    auto& volume = holder.add<volumecon>();

    // The panel is the hub's, but not its child: the hub's own children keep the places the hub
    // counts on. Drawn over the hub.
    // From under the top bar down to the guide's window, which must stay in sight: the guide
    // tells how a save went.
    auto& config = panel(root, "config", { 0, 100 }, { 620, 820 }, "せってい", 360);
    config.set_shown(false);
    // The close button is the hub's settings switch: the same click and the same panel rules.
    auto& close = close_button(config, { 262, 356 }, 84, "conbutton", nullptr);
    // The two sliders with their hint just under them, the sound check, (from the hub) the
    // guide's switch and the way out on a row of their own, and the save's way to another device.
    constexpr row_stack rows { 225, 100 };
    auto& bgm = volume_slider(config, "bgms", "音楽", rows.y(0));
    auto& se = volume_slider(config, "ses", "効果音", rows.y(1));
    label(config, "hint", "つまみを左いっぱいにすると、音が消えます", 22, { 0, 75 }, { 560, 40 }, faded_ink);
    push_button(config, "seon", "button", { 0, -20 }, { 320, 90 }, "音をためす", 30, "seon",
        [&volume] { volume.seon(); });

    auto& transfer = config.add<save_transfer>();
    transfer.log = &std::cerr;
    transfer.confirmpre = replace_dialog(transfer);
    constexpr column_stack save_columns { -142, 284 };
    push_button(config, "saveout", "button", { save_columns.x(0), -245 }, { 270, 76 }, "セーブを書き出す", 25,
        "saveout", [&transfer] { transfer.saveout(); });
    push_button(config, "savein", "button", { save_columns.x(1), -245 }, { 270, 76 }, "セーブを読み込む", 25, "savein",
        [&transfer] { transfer.savein(); });
    label(config, "save_hint", "セーブを書き出して、ほかの端末で続きを遊べます", 21, { 0, -322 }, { 580, 40 },
        faded_ink);

    volume.bgms = &bgm;
    volume.ses = &se;
    volume.mixer = &root.scene().mixer();
    bgm.on_value_changed = [&volume] { volume.change_bgm(); };
    se.on_value_changed = [&volume] { volume.change_se(); };
    return { &config, close.get<engine::button>() };
}

}
