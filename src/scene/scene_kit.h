#pragma once
// Small building blocks every part of the scene uses: the game's palette, pictures, labels,
// buttons bound to operations, and panel headers. Positions and sizes are canvas pixels, local
// to the parent's centre.

#include "engine/game_object.h"
#include "engine/text.h"

#include <functional>
#include <string>

namespace game::kit {

inline constexpr engine::color white { 1, 1, 1, 1 };
inline constexpr engine::color ink { 0.29f, 0.2f, 0.14f, 1 };
inline constexpr engine::color wood_dark { 0.37f, 0.23f, 0.14f, 1 };
inline constexpr engine::color faded_ink { 0.45f, 0.36f, 0.27f, 1 };
inline constexpr engine::color link_green { 0.2f, 0.42f, 0.21f, 1 };

// An object showing a picture; with takes_taps it is a tap target (or, alone, an input blocker).
engine::game_object& picture(engine::game_object& parent, std::string name, std::string pic, engine::vec2 at,
    engine::vec2 size, engine::color tint = white, bool takes_taps = false);

engine::text& label(engine::game_object& parent, std::string name, std::string words, float font, engine::vec2 at,
    engine::vec2 box, engine::color colour = ink, engine::text_align align = engine::text_align::centre);

// A tappable picture bound to an operation, with its label as its child.
engine::game_object& push_button(engine::game_object& parent, std::string name, std::string pic, engine::vec2 at,
    engine::vec2 size, std::string words, float font, std::string operation, std::function<void()> on_click);

// A ribbon across the top of a panel, with its title.
void header(engine::game_object& panel, std::string words, float y);

}
