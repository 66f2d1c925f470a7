/*
 * Fits the canvas into the drawable area once, in the constructor, and keeps the resulting
 * viewport and scale. The conversions only read those two, and to_canvas and the point form of
 * to_pixels undo each other.
 */
#include "frontend/letterbox.h"

#include <algorithm>
#include <cmath>

namespace frontend {

letterbox::letterbox(int pixel_width, int pixel_height, safe_insets safe)
{
    // A size of at least 1 keeps the scale above zero, which to_canvas divides by.
    pixel_width = std::max(pixel_width, 1);
    pixel_height = std::max(pixel_height, 1);
    m_bounds = { 0, 0, pixel_width, pixel_height };
    // Insets that leave no room are ignored rather than shrinking the canvas to nothing.
    int left = std::max(safe.left, 0), right = std::max(safe.right, 0);
    int top = std::max(safe.top, 0), bottom = std::max(safe.bottom, 0);
    // Both insets of an axis go together: 300 and 200 in a width of 1000 reach half of it, so both
    // become 0.
    if (left + right >= pixel_width / 2)
        left = right = 0;
    if (top + bottom >= pixel_height / 2)
        top = bottom = 0;
    int room_w = pixel_width - left - right, room_h = pixel_height - top - bottom;
    // A 1080 x 2400 area without insets gives min(1.5, 1.875) = 1.5, so the viewport is 1080 x
    // 1920 with y = 240.
    m_scale = std::min(room_w / engine::canvas_size.x, room_h / engine::canvas_size.y);
    m_viewport.w = std::max(1, static_cast<int>(std::lround(engine::canvas_size.x * m_scale)));
    m_viewport.h = std::max(1, static_cast<int>(std::lround(engine::canvas_size.y * m_scale)));
    m_viewport.x = left + (room_w - m_viewport.w) / 2;
    m_viewport.y = top + (room_h - m_viewport.h) / 2;
}

engine::vec2 letterbox::to_canvas(float px, float py) const
{
    // With that viewport, pixel (540, 1200) comes out as (0, 0), the canvas centre.
    return { (px - m_viewport.x) / m_scale - engine::canvas_size.x / 2,
        engine::canvas_size.y / 2 - (py - m_viewport.y) / m_scale };
}

engine::vec2 letterbox::to_pixels(engine::vec2 c) const
{
    return { m_viewport.x + (c.x + engine::canvas_size.x / 2) * m_scale,
        m_viewport.y + (engine::canvas_size.y / 2 - c.y) * m_scale };
}

pixel_rect letterbox::to_pixels(const engine::rect& r) const
{
    engine::vec2 top_left = to_pixels(engine::vec2 { r.left(), r.top() });
    engine::vec2 bottom_right = to_pixels(engine::vec2 { r.right(), r.bottom() });
    // Edges at 10.4 and 20.6 round to 10 and 21, a width of 11; a neighbour starting at 20.6 also
    // starts at 21.
    int x0 = static_cast<int>(std::lround(top_left.x));
    int y0 = static_cast<int>(std::lround(top_left.y));
    int x1 = static_cast<int>(std::lround(bottom_right.x));
    int y1 = static_cast<int>(std::lround(bottom_right.y));
    return { x0, y0, x1 - x0, y1 - y0 };
}

}
