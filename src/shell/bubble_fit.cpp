/*
 * Formats the bubble picture's name and tests world rectangles against a canvas centred on the
 * origin.
 */
#include "shell/bubble_fit.h"

#include <cstdio>

namespace game {

std::string bubble_picture(float fraction)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "bubble:%.2f", static_cast<double>(fraction));
    return buf;
}

bool in_canvas(const engine::scene& scene, const engine::game_object& object)
{
    // Strict comparisons: a rectangle merely touching an edge counts as outside, matching the <=
    // in past_left_edge.
    auto r = scene.world_rect(object);
    float half_w = engine::canvas_size.x / 2, half_h = engine::canvas_size.y / 2;
    return r.right() > -half_w && r.left() < half_w && r.top() > -half_h && r.bottom() < half_h;
}

bool past_left_edge(const engine::scene& scene, const engine::game_object& object)
{
    return scene.world_rect(object).right() <= -engine::canvas_size.x / 2;
}

}
