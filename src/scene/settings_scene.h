#pragma once
// The volume settings: a holder shown from start-up with the volume component, and the settings
// panel (hidden) with the two sliders, the sound check and the hint, and the two buttons that
// take the save to another device and back. The hub adds its own rows to the panel and binds its
// close button.

#include "engine/button.h"
#include "engine/game_object.h"

namespace game {

// The rows the hub adds to the panel, local to the panel's centre: the guide's switch between the
// sound check and the save's buttons, and the way out of the game alone on the last row, under
// the save's buttons and their word, so that it is not taken for one of the switches.
inline constexpr float settings_switch_row_y = -90;
inline constexpr float settings_last_row_y = -342;

struct settings_panel {
    engine::game_object* config = nullptr;
    engine::button* close = nullptr;   // the hub's settings switch, bound by whoever builds the hub
};

// Both children of the root, in this order: the holder "volume", then the panel "config".
settings_panel build_settings(engine::game_object& root);

}
