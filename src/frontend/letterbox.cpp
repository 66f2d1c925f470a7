#include "frontend/letterbox.h"

#include <algorithm>
#include <cmath>

namespace frontend {

letterbox::letterbox(int pixel_width, int pixel_height)
{
    pixel_width = std::max(pixel_width, 1);
    pixel_height = std::max(pixel_height, 1);
    m_scale = std::min(pixel_width / engine::canvas_size.x, pixel_height / engine::canvas_size.y);
    m_viewport.w = std::max(1, static_cast<int>(std::lround(engine::canvas_size.x * m_scale)));
    m_viewport.h = std::max(1, static_cast<int>(std::lround(engine::canvas_size.y * m_scale)));
    m_viewport.x = (pixel_width - m_viewport.w) / 2;
    m_viewport.y = (pixel_height - m_viewport.h) / 2;
}

engine::vec2 letterbox::to_canvas(float px, float py) const
{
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
    int x0 = static_cast<int>(std::lround(top_left.x));
    int y0 = static_cast<int>(std::lround(top_left.y));
    int x1 = static_cast<int>(std::lround(bottom_right.x));
    int y1 = static_cast<int>(std::lround(bottom_right.y));
    return { x0, y0, x1 - x0, y1 - y0 };
}

}
