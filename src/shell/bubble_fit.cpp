#include "shell/bubble_fit.h"

#include <cmath>

namespace game {

void keep_in_canvas(engine::scene& scene, engine::game_object& bubble)
{
    if (!bubble.parent())
        return;
    // At its open size: a bubble is made small and pops open to its template's size, so its
    // rectangle now would understate what the player will see.
    auto r = scene.world_rect(bubble);
    auto ps = scene.world_scale(*bubble.parent());
    r.size = { std::fabs(bubble.size.x * ps.x), std::fabs(bubble.size.y * ps.y) };
    float half = engine::canvas_size.x / 2 - bubble_margin;
    float shift = 0;
    if (r.size.x >= 2 * half)
        shift = -r.centre.x;
    else if (r.right() > half)
        shift = half - r.right();
    else if (r.left() < -half)
        shift = -half - r.left();
    // A world shift in the parent's space: a mirrored parent turns it round.
    if (shift != 0 && ps.x != 0)
        bubble.position.x += shift / ps.x;
}

bool in_canvas(const engine::scene& scene, const engine::game_object& object)
{
    auto r = scene.world_rect(object);
    float half_w = engine::canvas_size.x / 2, half_h = engine::canvas_size.y / 2;
    return r.right() > -half_w && r.left() < half_w && r.top() > -half_h && r.bottom() < half_h;
}

bool past_left_edge(const engine::scene& scene, const engine::game_object& object)
{
    return scene.world_rect(object).right() <= -engine::canvas_size.x / 2;
}

}
