#include "scene/settings_scene.h"

#include "engine/audio.h"
#include "engine/scene.h"
#include "engine/slider.h"
#include "scene/scene_kit.h"
#include "shell/volumecon.h"

namespace game {

namespace {

using namespace kit;

// The settings panel's places are still written inline: the panel gains its save buttons next, and
// is to be laid out with scene_kit's frames then, as the other screens are.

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

}

settings_panel build_settings(engine::game_object& root)
{
    // Shown from start-up, unlike the panel that holds the sliders, so that the stored volumes
    // reach the mixer in the first frame.
    auto& holder = root.add_child("volume");
    auto& volume = holder.add<volumecon>();

    // The panel is the hub's, but not its child: the hub's own children keep the places the hub
    // counts on. Drawn over the hub.
    auto& config = panel(root, "config", { 0, 40 }, { 620, 700 }, "せってい", 300);
    config.set_shown(false);
    // The close button is the hub's settings switch: the same click and the same panel rules.
    auto& close = close_button(config, { 262, 296 }, 84, "conbutton", nullptr);
    // The two sliders with their hint just under them, the sound check, and (from the hub) the
    // guide's switch and the way out on a row of their own.
    constexpr row_stack rows { 170, 105 };
    auto& bgm = volume_slider(config, "bgms", "音楽", rows.y(0));
    auto& se = volume_slider(config, "ses", "効果音", rows.y(1));
    label(config, "hint", "つまみを左いっぱいにすると、音が消えます", 22, { 0, 10 }, { 560, 40 }, faded_ink);
    push_button(config, "seon", "button", { 0, -85 }, { 320, 90 }, "音をためす", 30, "seon",
        [&volume] { volume.seon(); });

    volume.bgms = &bgm;
    volume.ses = &se;
    volume.mixer = &root.scene().mixer();
    bgm.on_value_changed = [&volume] { volume.change_bgm(); };
    se.on_value_changed = [&volume] { volume.change_se(); };
    return { &config, close.get<engine::button>() };
}

}
