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

// The settings panel, from under the hub's top bar down to the guide's window, which must stay in
// sight (the guide tells how a save went): the ribbon and the close button at the top, the two
// volume sliders with their hint, the sound check, the hub's switch row (settings_switch_row_y),
// the save's two buttons side by side with a word under them, and the hub's last row
// (settings_last_row_y), well inside the panel's border.
constexpr frame panel_box { { 0, 100 }, { 620, 820 } };
constexpr float panel_title_y = 360;
constexpr engine::vec2 close_at { 262, 356 };
constexpr float close_side = 84;
constexpr row_stack slider_rows { 232, 90 };
constexpr float slider_label_x = -200, slider_x = 70;
constexpr engine::vec2 slider_label_size { 160, 56 };
// The picture is only the slider's hit area; the front-end draws the groove and knob itself.
constexpr engine::vec2 slider_size { 340, 56 };
constexpr frame slider_hint { { 0, 86 }, { 560, 40 } };
constexpr frame sound_check { { 0, 10 }, { 320, 90 } };
constexpr column_stack save_buttons = column_stack::centred(2, 284);
constexpr float save_buttons_y = -192;
constexpr engine::vec2 save_button_size { 270, 76 };
constexpr frame save_hint { { 0, -260 }, { 580, 40 } };

// The question before a loaded save takes the current one's place: a window over the whole
// screen, its title, the question and the two answers side by side.
constexpr frame question_window { { 0, 20 }, { 600, 420 } };
constexpr frame question_title { { 0, 140 }, { 520, 60 } };
constexpr frame question_body { { 0, 30 }, { 520, 120 } };
constexpr column_stack answers = column_stack::centred(2, 280);
constexpr float answers_y = -110;
constexpr engine::vec2 answer_size { 240, 96 };

// The volume sliders run over the mixer's whole useful range, silence at the left.
constexpr float volume_min = engine::audio_mixer::silence_db;
constexpr float volume_max = 0;

engine::slider& volume_slider(engine::game_object& panel, std::string name, std::string words, std::size_t row)
{
    label(panel, name + "_label", std::move(words), 30, slider_rows.row(row, slider_label_size, slider_label_x));
    const frame f = slider_rows.row(row, slider_size, slider_x);
    auto& o = hit_area(panel, std::move(name), f.at, f.size);
    return o.add<engine::slider>(volume_min, volume_max, volume_min);
}

// Asks before a save brought from another device takes the place of the current one.
engine::object_template replace_dialog(save_transfer& transfer)
{
    return [&transfer](engine::game_object& parent) -> engine::game_object& {
        // Over the whole screen: the panel sits off the canvas's centre, the veil does not.
        auto& dialog = blocker(parent, "replace", 0.45f, engine::canvas_size, { 0, -parent.position.y });
        auto& window = picture(dialog, "window", "popup", question_window);
        label(window, "title", "セーブを読み込む", 34, question_title, wood_dark);
        label(window, "body", replace_question, 27, question_body);
        push_button(window, "yes", "button", answers.column(0, answer_size, answers_y), "はい", 32, "yes",
            [&transfer] { transfer.yes(); });
        cancels(dialog,
            push_button(window, "no", "button", answers.column(1, answer_size, answers_y), "いいえ", 32, "no",
                [&transfer] { transfer.no(); }));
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
    auto& config = panel(root, "config", panel_box, "せってい", panel_title_y);
    config.set_shown(false);
    // The close button is the hub's settings switch: the same click and the same panel rules.
    auto& close = close_button(config, close_at, close_side, "conbutton", nullptr);
    auto& bgm = volume_slider(config, "bgms", "音楽", 0);
    auto& se = volume_slider(config, "ses", "効果音", 1);
    label(config, "hint", "つまみを左いっぱいにすると、音が消えます", 22, slider_hint, faded_ink);
    push_button(config, "seon", "button", sound_check, "音をためす", 30, "seon", [&volume] { volume.seon(); });

    auto& transfer = config.add<save_transfer>();
    transfer.log = &std::cerr;
    transfer.confirmpre = replace_dialog(transfer);
    push_button(config, "saveout", "button", save_buttons.column(0, save_button_size, save_buttons_y),
        "セーブを書き出す", 25, "saveout", [&transfer] { transfer.saveout(); });
    push_button(config, "savein", "button", save_buttons.column(1, save_button_size, save_buttons_y),
        "セーブを読み込む", 25, "savein", [&transfer] { transfer.savein(); });
    label(config, "save_hint", "セーブを書き出して、ほかの端末で続きを遊べます", 21, save_hint, faded_ink);

    volume.bgms = &bgm;
    volume.ses = &se;
    volume.mixer = &root.scene().mixer();
    bgm.on_value_changed = [&volume] { volume.change_bgm(); };
    se.on_value_changed = [&volume] { volume.change_se(); };
    return { &config, close.get<engine::button>() };
}

}
