#pragma once
// Builds the one scene of the game: every panel, template, layout and reference, wired to the
// game's components. What a scene file would hold in a bigger engine.

#include "engine/scene.h"
#include "state/globals.h"

#include <string_view>

namespace game {

// Names the driver looks for to list the shown info popups and guide windows.
inline constexpr std::string_view popup_object_name = "infopop(Clone)";
inline constexpr std::string_view guide_window_name = "msgwaku(Clone)";

void build_scene(engine::scene& scene, globals& g);

}
