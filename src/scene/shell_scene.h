#pragma once
// The screens under the root, in their drawing order: the sound object, the hub, the volume
// settings and their panel, the opening, the live show and the title (each built in its own
// file), and (drawn over everything) the guide's message windows. Also the speech bubble
// template that every screen showing a spoken line instantiates.

#include "engine/game_object.h"
#include "scene/scene_kit.h"
#include "state/globals.h"

namespace game {

// Screens drawn under the game state's notices.
void build_shell_screens(engine::game_object& root, globals& g);
// The guide's message windows, drawn over everything.
void build_shell_overlays(engine::game_object& root, globals& g);

// The speech bubble template (a textcon bubble with its text as its only child), named "bubble".
engine::game_object& speech_bubble(engine::game_object& parent);
// A speech bubble of `size` whose text fills `text` at `font`: the walkers' larger lines.
engine::game_object& sized_bubble(engine::game_object& parent, engine::vec2 size, const kit::frame& text, float font);
// The walkers' four-line bubble: 4 lines of 12 characters.
inline constexpr engine::vec2 four_line_bubble { 320, 185 };
inline constexpr kit::frame four_line_text { { 0, 14 }, { 292, 136 } };
// The guide's message window template, named "msgwaku(Clone)".
engine::game_object& guide_window(engine::game_object& parent);

}
