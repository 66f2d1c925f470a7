#pragma once
// The screens under the root, in their drawing order: the sound object, the hub, the volume
// settings and their panel, the opening, the live show and the title (each built in its own
// file), and (drawn over everything) the guide's message windows. Also the speech bubble
// template that every screen showing a spoken line instantiates.

#include "engine/game_object.h"
#include "state/globals.h"

namespace game {

// Screens drawn under the game state's notices.
void build_shell_screens(engine::game_object& root, globals& g);
// The guide's message windows, drawn over everything.
void build_shell_overlays(engine::game_object& root, globals& g);

// The speech bubble template (a textcon bubble with its text as its only child), named "bubble".
engine::game_object& speech_bubble(engine::game_object& parent);
// The guide's message window template, named "msgwaku(Clone)".
engine::game_object& guide_window(engine::game_object& parent);

}
