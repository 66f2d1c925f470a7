#pragma once
// The volume settings: two sliders, music and effects, in decibels. When it first runs it puts
// the stored volumes on the sliders and the sliders' values on the mixer; each slider change
// goes to the mixer and into the save store at once. The component sits on an object that is
// shown from start-up, so the stored volumes apply from the first frame, while the sliders
// themselves live in the (hidden) settings panel.

#include "engine/audio.h"
#include "engine/slider.h"
#include "state/game_component.h"

namespace game {

class volumecon final : public game_component {
public:
    // Set in the scene.
    engine::slider* bgms = nullptr;         // music volume
    engine::slider* ses = nullptr;          // effect volume
    engine::audio_mixer* mixer = nullptr;   // exposes "bgm" and "se"

    // Bound to the sliders' value changes (the design's Changebgm and Changese).
    void change_bgm();
    void change_se();
    // Bound to the settings panel's sound check: a click at the current effect volume.
    void seon();

protected:
    void start() override;
};

}
