#pragma once
// Shared pieces of the game's procedural art: the house palette (cream paper, warm woods, leafy
// greens, sunlight), colour arithmetic, and the Cairo shapes every picture is built from
// (rounded cards, soft shadows, leaves, stars, glows, tree canopies). Everything here paints in
// the Cairo context's current user space; sizes are in pixels unless a parameter says otherwise.

#include "frontend/picture_state.h"

#include <cairo.h>

#include <cstdint>

namespace frontend::art {

// What one picture is painted onto: its size in pixels, the pixels per canvas unit (so that
// strokes keep their weight at any window size) and the state of the button it sits on.
struct sheet {
    double w = 0;
    double h = 0;
    double u = 1;
    picture_state state = picture_state::normal;
    // A picture's one parameter, given after a colon in its name ("bubble:0.30"); negative when
    // the name has none.
    double param = -1;
};

struct colour {
    double r = 0, g = 0, b = 0;
};

constexpr colour hex(std::uint32_t v)
{
    return { ((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0 };
}

// The palette: one warm family, so that every picture sits with every other.
namespace palette {
inline constexpr colour paper = hex(0xFFF8E8);
inline constexpr colour paper_shade = hex(0xF3E2C0);
inline constexpr colour cream = hex(0xFBF0D8);
inline constexpr colour wood = hex(0x8B5A3C);
inline constexpr colour wood_dark = hex(0x5E3A24);
inline constexpr colour wood_mid = hex(0xA8744F);
inline constexpr colour wood_light = hex(0xC99A6B);
inline constexpr colour wood_pale = hex(0xE4C49A);
inline constexpr colour leaf = hex(0x6FA04F);
inline constexpr colour leaf_dark = hex(0x3F6B35);
inline constexpr colour leaf_deep = hex(0x2F5530);
inline constexpr colour leaf_light = hex(0x9CCB6E);
inline constexpr colour leaf_pale = hex(0xD4E8B0);
inline constexpr colour sun = hex(0xFFE49A);
inline constexpr colour sun_pale = hex(0xFFF6D8);
inline constexpr colour honey = hex(0xF4CF84);
inline constexpr colour ink = hex(0x4A3323);
inline constexpr colour sky = hex(0x9ED2E8);
inline constexpr colour sky_pale = hex(0xDDF0EC);
inline constexpr colour roof = hex(0x7E3F2E);
inline constexpr colour roof_dark = hex(0x5A2A20);
inline constexpr colour velvet = hex(0xA3282E);
inline constexpr colour velvet_dark = hex(0x6E1820);
inline constexpr colour gold = hex(0xF2C14E);
inline constexpr colour gold_dark = hex(0xB07E24);
inline constexpr colour white = hex(0xFFFFFF);
inline constexpr colour coral = hex(0xE98A6B);
}

colour mix(colour a, colour b, double t);
colour shade(colour c, double factor);   // multiplies: below 1 darkens

void set(cairo_t* cr, colour c, double alpha = 1);
void stop(cairo_pattern_t* p, double offset, colour c, double alpha = 1);
// Fills the current path with a vertical gradient from `top` at y0 to `bottom` at y1.
void fill_vertical(cairo_t* cr, double y0, double y1, colour top, colour bottom, double alpha = 1,
    bool preserve = false);

// Paths
void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double r);
void leaf_path(cairo_t* cr, double cx, double cy, double length, double width, double angle);
void star_path(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation);

// Strokes the current path in dashes `on` long and `off` apart, in a colour and width, and leaves
// the dash off again for what is drawn next (the stitched and dashed borders of cards and slots).
void stroke_dashed(cairo_t* cr, double on, double off, colour c, double alpha, double width);

// Painted shapes
// A soft shadow of a rounded rectangle, made of stacked translucent outlines (Cairo has no blur).
void soft_shadow(cairo_t* cr, double x, double y, double w, double h, double r, double spread, double alpha);
// A radial glow of light that fades to nothing at `radius`.
void glow(cairo_t* cr, double cx, double cy, double radius, colour c, double alpha);
// An elliptical glow (dapples of sunlight on the ground).
void glow_ellipse(cairo_t* cr, double cx, double cy, double rx, double ry, colour c, double alpha);
// A leaf with its midrib, lit from the upper left.
void draw_leaf(cairo_t* cr, double cx, double cy, double length, double angle, colour base, double alpha = 1);
// Two leaves and a berry: the house's small signature on its cards and signs.
void sprig(cairo_t* cr, double x, double y, double size, double angle);

// A small deterministic random source, so that a picture paints the same at every size.
struct dice {
    std::uint32_t state;
    explicit dice(std::uint32_t seed)
        : state(seed * 2654435761u + 12345u)
    {
    }
    double next();   // [0, 1)
    double range(double a, double b) { return a + (b - a) * next(); }
};

// A rounded tree crown of overlapping leaf clusters, darker underneath and lit from `light_x`.
void canopy(cairo_t* cr, dice& d, double cx, double cy, double rx, double ry, double light_x, double unit);

}
