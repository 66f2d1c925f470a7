#include "shell/title_life.h"

#include "engine/game_object.h"

#include <algorithm>
#include <cmath>

namespace game {

void title_life::check_partners() const
{
    need(unlit_window, "unlit_window (the pane over a lit window)");
    for (auto& l : leaves)
        need(l, "a falling leaf");
}

float title_life::next_unit()
{
    // A small linear congruential sequence: the same leaves on every run.
    m_sequence = m_sequence * 1664525u + 1013904223u;
    return static_cast<float>(m_sequence >> 8) / static_cast<float>(1u << 24);
}

void title_life::new_path(std::size_t i, float y)
{
    auto& p = m_paths[i];
    const float half = engine::canvas_size.x / 2 - sway;
    p.x = -half + 2 * half * next_unit();
    p.phase = 6.2831853f * next_unit();
    p.speed = 0.7f + 0.6f * next_unit();
    leaves[i]->position = { p.x, y };
}

void title_life::awake()
{
    m_paths.assign(leaves.size(), {});
    // Spread over the height at first, so that they do not all come in together.
    for (std::size_t i = 0; i < leaves.size(); ++i)
        new_path(i, top - (top - bottom) * (static_cast<float>(i) + next_unit()) / static_cast<float>(leaves.size()));
}

void title_life::update()
{
    ++m_frames;
    for (std::size_t i = 0; i < leaves.size(); ++i) {
        auto* leaf = leaves[i].get();
        if (!leaf)
            continue;
        auto& p = m_paths[i];
        p.phase += 0.025f * p.speed;
        float y = leaf->position.y - fall_step * p.speed;
        if (y < bottom) {
            new_path(i, top);
            continue;
        }
        leaf->position = { p.x + sway * std::sin(p.phase), y };
        // Turning over as it falls: its width narrows, flips and widens again.
        float turn = std::cos(p.phase * 1.7f);
        leaf->scale.x = std::fabs(turn) < 0.15f ? (turn < 0 ? -0.15f : 0.15f) : turn;
    }
    // The light goes out for a while in every cycle, fading out and in.
    int at = static_cast<int>(m_frames % light_cycle);
    int out_from = light_cycle - light_out;
    float dark = 0;
    if (at >= out_from)
        dark = std::min({ 1.0f, static_cast<float>(at - out_from) / light_fade,
            static_cast<float>(light_cycle - at) / light_fade });
    unlit_window->colour.a = dark;
    unlit_window->visible = dark > 0;
}

}
