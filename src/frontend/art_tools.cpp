/*
 * Helpers that build paths, fills and small ornaments on a caller's cairo context. The path
 * functions only add a shape, leaving the caller to fill, stroke or clip it; the others paint at
 * once and leave their source colour, and sometimes a line width, set on the context. Larger
 * ornaments are built from the smaller ones: canopy() and sprig() call draw_leaf(), which uses
 * leaf_path() for both its outline and its clip. Transforms and clips are wrapped in save and
 * restore, so they do not leak to the caller.
 */
#include "frontend/art_tools.h"

#include <algorithm>
#include <cmath>

namespace frontend::art {

using namespace palette;

// t is not clamped: 0 gives a, 1 gives b, and values outside that range go beyond them.
colour mix(colour a, colour b, double t)
{
    return { a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t };
}

colour shade(colour c, double f)
{
    return { std::clamp(c.r * f, 0.0, 1.0), std::clamp(c.g * f, 0.0, 1.0), std::clamp(c.b * f, 0.0, 1.0) };
}

void set(cairo_t* cr, colour c, double alpha)
{
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void stroke_dashed(cairo_t* cr, double on, double off, colour c, double alpha, double width)
{
    const double dash[] = { on, off };
    cairo_set_dash(cr, dash, 2, 0);
    set(cr, c, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    // The dash pattern is context state; left on, it would break up later strokes too.
    cairo_set_dash(cr, nullptr, 0, 0);
}

void stop(cairo_pattern_t* p, double offset, colour c, double alpha)
{
    cairo_pattern_add_color_stop_rgba(p, offset, c.r, c.g, c.b, alpha);
}

// Above y0 and below y1 the end colours continue, so the path may be taller than the gradient.
// With preserve the path stays current for a following stroke.
void fill_vertical(cairo_t* cr, double y0, double y1, colour top, colour bottom, double alpha, bool preserve)
{
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    stop(p, 0, top, alpha);
    stop(p, 1, bottom, alpha);
    cairo_set_source(cr, p);
    if (preserve)
        cairo_fill_preserve(cr);
    else
        cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double r)
{
    // Caps the radius at half the shorter side so the corners cannot overlap: 40 x 10 with r = 8
    // gets 5. A negative size gives 0.
    r = std::max(0.0, std::min({ r, w / 2, h / 2 }));
    // Without a new sub-path the first arc would be joined by a line to the current point.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void leaf_path(cairo_t* cr, double cx, double cy, double length, double width, double angle)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    double l = length / 2, w = width / 2;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -l, 0);
    // The curve does not reach its control points: at 1.25 and 1.15 half widths they bulge the
    // blade to about 0.9 of w.
    cairo_curve_to(cr, -l * 0.45, -w * 1.25, l * 0.35, -w * 1.15, l, 0);
    cairo_curve_to(cr, l * 0.35, w * 1.15, -l * 0.45, w * 1.25, -l, 0);
    cairo_close_path(cr);
    // Points already added keep their place when the transform is restored, so the caller can fill
    // or stroke with its own pen scale.
    cairo_restore(cr);
}

void star_path(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation)
{
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // Outer and inner corners alternate, half a point apart: five points make ten corners 36
        // degrees apart. The quarter turn back puts the first tip at the top, since y grows
        // downwards.
        double a = rotation - M_PI / 2 + i * M_PI / points;
        double r = i % 2 == 0 ? outer : inner;
        if (i == 0)
            cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void soft_shadow(cairo_t* cr, double x, double y, double w, double h, double r, double spread, double alpha)
{
    constexpr int steps = 6;
    // The rectangles shrink from the full spread inwards and overlap, so the shadow darkens
    // towards the box. Alpha 0.3 lays six coats of 0.05, which add up to about 0.265 where all
    // overlap.
    for (int i = steps; i >= 1; --i) {
        double g = spread * i / steps;
        rounded_rect(cr, x - g, y - g, w + 2 * g, h + 2 * g, r + g);
        cairo_set_source_rgba(cr, 0.23, 0.14, 0.08, alpha / steps);
        cairo_fill(cr);
    }
}

void glow(cairo_t* cr, double cx, double cy, double radius, colour c, double alpha)
{
    if (radius <= 0)
        return;
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    stop(p, 0, c, alpha);
    // Falls faster than a straight fade, which would still have 0.6 of the alpha here, and so
    // keeps the bright core small.
    stop(p, 0.4, c, alpha * 0.45);
    stop(p, 1, c, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void glow_ellipse(cairo_t* cr, double cx, double cy, double rx, double ry, colour c, double alpha)
{
    if (rx <= 0 || ry <= 0)
        return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Squashes a circle of radius rx into the ellipse: rx 100 and ry 40 scale y by 0.4. The check
    // above avoids a division by zero and a zero scale, which cairo treats as an error.
    cairo_scale(cr, 1, ry / rx);
    glow(cr, 0, 0, rx, c, alpha);
    cairo_restore(cr);
}

void draw_leaf(cairo_t* cr, double cx, double cy, double length, double angle, colour base, double alpha)
{
    double width = length * 0.52;
    leaf_path(cr, cx, cy, length, width, angle);
    double dx = std::cos(angle) * length / 2, dy = std::sin(angle) * length / 2;
    // The gradient runs mostly across the blade. At angle 0 and length 20 it goes from (cx - 3, cy
    // + 10) to (cx, cy - 10), pale to dark, and it turns with the leaf.
    cairo_pattern_t* p = cairo_pattern_create_linear(cx - dy - dx * 0.3, cy + dx - dy * 0.3, cx + dy, cy - dx);
    stop(p, 0, mix(base, palette::leaf_pale, 0.35), alpha);
    stop(p, 1, shade(base, 0.78), alpha);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    set(cr, shade(base, 0.6), alpha * 0.8);
    // The lower limit keeps the outline visible on tiny leaves.
    cairo_set_line_width(cr, std::max(0.6, length * 0.035));
    cairo_stroke(cr);
    // Midrib and a few veins, kept inside the blade.
    cairo_save(cr);
    leaf_path(cr, cx, cy, length, width, angle);
    // The fill and stroke above used up or left a path of their own, so the blade is built again
    // for this clip, which lasts until the restore.
    cairo_clip(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    double l = length / 2;
    set(cr, mix(base, palette::leaf_pale, 0.7), alpha * 0.85);
    cairo_set_line_width(cr, std::max(0.5, length * 0.03));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, -l * 0.92, 0);
    cairo_curve_to(cr, -l * 0.3, -l * 0.04, l * 0.3, -l * 0.03, l * 0.85, 0);
    cairo_stroke(cr);
    cairo_set_line_width(cr, std::max(0.4, length * 0.018));
    for (int i = -2; i <= 2; ++i) {
        if (i == 0)
            continue;
        // Vein pairs start at 0.28 and 0.56 of the half length on both sides of the middle and
        // slant towards the tip.
        double x = i * l * 0.28;
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x + l * 0.22, -width * 0.3);
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x + l * 0.22, width * 0.3);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    // A fresh save without the clip, because the stalk reaches 1.18 half lengths back, outside the
    // blade.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    // The stalk.
    set(cr, shade(base, 0.55), alpha);
    cairo_set_line_width(cr, std::max(0.6, length * 0.045));
    cairo_move_to(cr, -l * 0.95, 0);
    cairo_line_to(cr, -l * 1.18, l * 0.06);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// A sprig of two leaves, a small signature of the house on its cards.
void sprig(cairo_t* cr, double x, double y, double size, double angle)
{
    // Each leaf is centred along its own direction from (x, y). This one's blade reaches back 0.5
    // - 0.42 = 0.08 of size past that point, which the dot of radius 0.09, drawn last, covers.
    draw_leaf(cr, x + std::cos(angle - 0.5) * size * 0.42, y + std::sin(angle - 0.5) * size * 0.42, size, angle - 0.5,
        leaf);
    draw_leaf(cr, x + std::cos(angle + 0.45) * size * 0.34, y + std::sin(angle + 0.45) * size * 0.34, size * 0.78,
        angle + 0.45, leaf_light);
    cairo_arc(cr, x, y, size * 0.09, 0, 2 * M_PI);
    set(cr, hex(0xE98A6B));
    cairo_fill(cr);
}

double dice::next()
{
    state = state * 1664525u + 1013904223u;
    // Drops the low eight bits, the least random ones in a generator of this kind. With a 32-bit
    // state, 24 bits remain, and dividing by 2^24 gives a value from 0 up to but not including 1.
    return (state >> 8) / 16777216.0;
}

// The shape depends on the state of d and on the order of the draws, so adding or moving one
// changes the foliage that follows.
void canopy(cairo_t* cr, dice& d, double cx, double cy, double rx, double ry, double light_x, double unit)
{
    // Layers of leaf clumps, dark to light: the shaded underside first, then the body, then the
    // sunlit clumps on the side the light comes from. Each clump is a few small discs, so the
    // crown's edge is scalloped like foliage rather than round like a balloon.
    struct pass {
        colour c;
        int count;
        // size is a share of the smaller radius and lift a share of ry; toward_light counts in
        // half rx, so 0.45 with rx = 100 shifts a clump by 22.5.
        double size, lift, toward_light, spread;
    };
    const pass passes[] = {
        { leaf_deep, 34, 0.2, -0.05, 0.0, 1.0 },
        { hex(0x365F33), 34, 0.17, 0.05, 0.06, 0.95 },
        { leaf_dark, 40, 0.14, 0.14, 0.12, 0.9 },
        { leaf, 40, 0.11, 0.24, 0.22, 0.8 },
        { leaf_light, 30, 0.08, 0.33, 0.34, 0.68 },
        { mix(leaf_light, sun, 0.5), 16, 0.055, 0.42, 0.45, 0.55 },
    };
    double dir = light_x >= cx ? 1 : -1;
    double base = std::min(rx, ry);
    for (auto& ps : passes) {
        for (int i = 0; i < ps.count; ++i) {
            double a = d.range(0, 2 * M_PI);
            // The square root spreads the clumps evenly over the area; a plain random radius would
            // crowd them at the centre.
            double rr = std::sqrt(d.next()) * ps.spread;
            double x = cx + std::cos(a) * rx * rr + dir * ps.toward_light * rx * 0.5;
            double y = cy + std::sin(a) * ry * rr - ps.lift * ry;
            double r = base * ps.size * d.range(0.75, 1.2);
            for (int k = 0; k < 5; ++k) {
                double ka = k * 2 * M_PI / 5 + d.range(0, 1);
                // Keeps the discs apart as sub-paths of one path, so the clump is filled in one go
                // with one colour and no lines between them.
                cairo_new_sub_path(cr);
                cairo_arc(cr, x + std::cos(ka) * r * 0.55, y + std::sin(ka) * r * 0.45, r * d.range(0.5, 0.68), 0,
                    2 * M_PI);
            }
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, y, r * 0.6, 0, 2 * M_PI);
            set(cr, mix(ps.c, sun_pale, d.range(0, 0.08)));
            cairo_fill(cr);
        }
    }
    // Single leaves at the rim break up the outline further.
    for (int i = 0; i < 40; ++i) {
        double a = d.range(0, 2 * M_PI);
        double x = cx + std::cos(a) * rx * d.range(0.85, 1.02);
        double y = cy + std::sin(a) * ry * d.range(0.8, 0.98);
        // Leaves point roughly outwards, up to 0.6 radians to either side, and are at least 4 long
        // however small unit is.
        draw_leaf(cr, x, y, std::max(4.0, unit * d.range(12, 20)), a + d.range(-0.6, 0.6),
            d.next() < 0.5 ? leaf : leaf_dark);
    }
}

}
