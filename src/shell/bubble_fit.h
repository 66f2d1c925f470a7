#pragma once
// Keeping a walker's speech bubble readable: a bubble that would open past either side of the
// canvas, or over a line another walker is still saying, is moved aside (it stays a child of
// its speaker, so it goes on travelling with him) and its tail turned back to where the bubble
// was meant to point; and whether a speaker is on the canvas or has left it.

#include "engine/game_object.h"
#include "engine/scene.h"

#include <string>
#include <vector>

namespace game {

// Margin left between a bubble and the canvas edge, and between two bubbles.
inline constexpr float bubble_margin = 8;

// The bubble picture with its tail at `fraction` of its width from the left (0.5 the middle):
// "bubble:0.30". The front-end reads the fraction; a plain "bubble" has it in the middle.
std::string bubble_picture(float fraction);

// Moves `bubble`, in its parent's space, so that its world rectangle at its open size (its
// template's size, unscaled by its own pop-in) lies within the canvas less the margin, both now
// and once its speaker has moved it `travel` units sideways (negative: to the left) over its
// life, and off every rectangle of `others`: the nearest place beside them that its tail can
// still point from, or else stacked above them. The tail keeps pointing where the bubble's
// centre was meant to be, as near as the bubble's width allows.
void place_bubble(engine::scene& scene, engine::game_object& bubble, const std::vector<engine::rect>& others = {},
    float travel = 0);

// The open-size world rectangles of the speech bubbles the siblings of `speaker` are showing
// (the other walkers' lines), for place_bubble.
std::vector<engine::rect> sibling_bubbles(const engine::scene& scene, const engine::game_object& speaker);

// Whether any part of the object's world rectangle lies on the canvas.
bool in_canvas(const engine::scene& scene, const engine::game_object& object);

// Whether the object has wholly left the canvas by its left edge.
bool past_left_edge(const engine::scene& scene, const engine::game_object& object);

}
