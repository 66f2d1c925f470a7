#pragma once
// The scene's objects for the presentation and shell: the sound manager and volume settings, the
// title screen with its credits and privacy dialog, and (drawn over everything) the guide's
// message windows.

#include "engine/game_object.h"
#include "state/globals.h"

namespace game {

// Screens drawn under the game state's notices.
void build_shell_screens(engine::game_object& root, globals& g);
// The guide's message windows, drawn over everything.
void build_shell_overlays(engine::game_object& root, globals& g);

}
