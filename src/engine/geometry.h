#pragma once
// Plain value types of the canvas: points and sizes, rectangles and colours.
// The canvas is 720 x 1280 with its origin at the centre, x to the right and y up.

namespace engine {

struct vec2 {
    float x = 0;
    float y = 0;
    friend bool operator==(const vec2&, const vec2&) = default;
};

inline constexpr vec2 canvas_size { 720, 1280 };

// An axis-aligned rectangle given by its centre and its full width and height.
struct rect {
    vec2 centre;
    vec2 size;
    float left() const { return centre.x - size.x / 2; }
    float right() const { return centre.x + size.x / 2; }
    float bottom() const { return centre.y - size.y / 2; }
    float top() const { return centre.y + size.y / 2; }
    bool contains(vec2 p) const { return p.x >= left() && p.x <= right() && p.y >= bottom() && p.y <= top(); }
};

struct color {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(const color&, const color&) = default;
};

}
