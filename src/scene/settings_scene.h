#pragma once
// The volume settings: a holder shown from start-up with the volume component, and the settings
// panel (hidden) with the two sliders, the sound check and the hint, and the two buttons that
// take the save to another device and back. The hub adds its own row to the panel and binds its
// close button.

#include "engine/button.h"
#include "engine/game_object.h"

namespace game {

struct settings_panel {
    engine::game_object* config = nullptr;
    engine::button* close = nullptr;   // the hub's settings switch, bound by whoever builds the hub
};

// Both children of the root, in this order: the holder "volume", then the panel "config".
settings_panel build_settings(engine::game_object& root);

}
