#pragma once
// Small facts about bubbles and speakers on the canvas: the margin bubbles keep, the bubble
// picture with its tail turned, and whether a speaker is on the canvas or has left it. Where a
// bubble goes is bubble_layout's.

#include "engine/game_object.h"
#include "engine/scene.h"

#include <string>

namespace game {

// Margin left between a bubble and the edge of its room, and between two bubbles.
inline constexpr float bubble_margin = 8;

// The bubble picture with its tail at `fraction` of its width from the left (0.5 the middle):
// "bubble:0.30". The front-end reads the fraction; a plain "bubble" has it in the middle.
std::string bubble_picture(float fraction);

// Whether any part of the object's world rectangle lies on the canvas.
bool in_canvas(const engine::scene& scene, const engine::game_object& object);

// Whether the object has wholly left the canvas by its left edge.
bool past_left_edge(const engine::scene& scene, const engine::game_object& object);

}
