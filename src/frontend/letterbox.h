#pragma once
// The mapping between the window's pixels and the 720 x 1280 canvas: the canvas is scaled to the
// largest size that fits the window's safe area (the window less what a phone's notch, rounded
// corners or home bar cover) and centred in it, with bars on the remaining sides. Canvas
// coordinates have their origin at the canvas centre with y up; pixels have theirs at the
// top-left corner of the window's drawable area with y down. Pure arithmetic, no SDL.

#include "engine/geometry.h"

namespace frontend {

struct pixel_rect {
    int x = 0, y = 0, w = 0, h = 0;
    friend bool operator==(const pixel_rect&, const pixel_rect&) = default;
};

// How far in from each edge of the drawable area the safe area begins, in pixels.
struct safe_insets {
    int top = 0, right = 0, bottom = 0, left = 0;
    friend bool operator==(const safe_insets&, const safe_insets&) = default;
};

class letterbox {
public:
    letterbox() = default;
    // Fits the canvas into a drawable area of the given size in pixels, inside its safe area.
    letterbox(int pixel_width, int pixel_height, safe_insets safe = {});

    // Where the canvas lands, in pixels, and how many pixels one canvas unit spans.
    const pixel_rect& viewport() const { return m_viewport; }
    float scale() const { return m_scale; }
    // The whole drawable area, bars included.
    const pixel_rect& bounds() const { return m_bounds; }

    engine::vec2 to_canvas(float px, float py) const;
    engine::vec2 to_pixels(engine::vec2 canvas) const;
    // A canvas rectangle's pixel rectangle, edges rounded to whole pixels (so that neighbouring
    // rectangles share their edges exactly).
    pixel_rect to_pixels(const engine::rect& canvas) const;

private:
    pixel_rect m_viewport { 0, 0, 720, 1280 };
    pixel_rect m_bounds { 0, 0, 720, 1280 };
    float m_scale = 1;
};

}
