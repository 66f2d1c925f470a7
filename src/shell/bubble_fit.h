#pragma once
// Keeping a walker's speech bubble readable: a bubble that would open past either side of the
// canvas is slid back in (it stays a child of its speaker, so it goes on travelling with him),
// and a speaker wholly out of the canvas is out of sight.

#include "engine/game_object.h"
#include "engine/scene.h"

namespace game {

// Margin left between a bubble and the canvas edge.
inline constexpr float bubble_margin = 8;

// Slides `bubble` sideways, in its parent's space, until its world rectangle at its open size
// (its template's size, unscaled by its own pop-in) lies within the canvas less the margin. A
// bubble wider than that is centred on the canvas.
void keep_in_canvas(engine::scene& scene, engine::game_object& bubble);

// Whether any part of the object's world rectangle lies on the canvas.
bool in_canvas(const engine::scene& scene, const engine::game_object& object);

// Whether the object has wholly left the canvas by its left edge.
bool past_left_edge(const engine::scene& scene, const engine::game_object& object);

}
