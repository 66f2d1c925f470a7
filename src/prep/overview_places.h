#pragma once
// The places the live preparation's rules fix on the overview, in the overview's coordinates
// (and the preview box's, for the figures): where a line-up chooser opens, and where the preview
// figures walk in from. The components and the layout tests read them here; the rest of the
// overview's layout is the scene's (scene/prep_scene.cpp).

#include "engine/geometry.h"

#include <cstddef>

namespace game::overview_places {

// A line-up chooser opens over the straight men's column for a funny man's slot (its panel is
// offset that way in its template) and, moved to -350, over the funny men's for a straight man's.
inline constexpr float tsukkomi_chooser_x = -350;

// The overview's five fixed elements; a line-up chooser still open is its sixth child.
inline constexpr std::size_t fixed_elements = 5;

// The preview figures come in from beyond the box's edges, the funny man from the left.
inline constexpr engine::vec2 boke_enters_at { -400, 202.5f };
inline constexpr engine::vec2 tsukkomi_enters_at { 400, 202.5f };

}
