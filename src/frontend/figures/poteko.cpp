// ぽてこ (9_poteko): a potato with a sprout on top, in a sack pinafore.

#include "frontend/figures/cast.h"

#include <cmath>

namespace frontend::figure {

namespace {

void outfit(const rig& g)
{
    cairo_t* cr = g.p.cr;
    const look& l = g.l;
    double top = g.top;
    const pen& p = g.p;
    // A potato-sack pinafore: weave and a stitched patch, over a green top.
    ellipse(cr, 3, top + 1.5, 7.5, 3.5);
    p.inked(l.trim, 1.0);
    // Threads keep a fixed 3.2 spacing whatever the width, so a broader body gets more of them:
    // with sw at 15 there are nine, from -13 to 12.6.
    for (double x = -g.body.sw + 2; x < g.body.sw - 1.5; x += 3.2) {
        cairo_move_to(cr, x, top + 7);
        cairo_line_to(cr, x + 0.6, 1.5);
    }
    p.line(shade(l.top, 0.82), 0.6);
    rounded_rect(cr, -7, top + 13, 7, 6, 1);
    p.inked(hex(0xE4C49A), 0.8);
    const double stitch[] = { 1.0, 1.0 };
    cairo_set_dash(cr, stitch, 2, 0);
    rounded_rect(cr, -6.2, top + 13.8, 5.4, 4.4, 0.8);
    p.line(ink, 0.5, 0.6);
    // Dashing stays set on the cairo context, so it is switched off here or later strokes would be
    // dashed too.
    cairo_set_dash(cr, nullptr, 0, 0);
}

// Only lays the closed outline and leaves it as the current path, without painting. Eight points,
// 45 degrees apart, are each pushed in or out by their lump and joined by curves.
void head_shape(const rig& g)
{
    cairo_t* cr = g.p.cr;
    double r = g.r;
    // A potato: lumpy, a little wider than tall.
    const double lumps[] = { 1.0, 0.94, 1.03, 0.97, 1.05, 0.95, 1.02, 0.96 };
    cairo_new_path(cr);
    for (int i = 0; i <= 8; ++i) {
        double a0 = (i - 1) * tau / 8, a1 = i * tau / 8;
        // Adding 7 instead of subtracting 1 keeps the index from going negative at i = 0. At i = 8
        // the remainder is 0 again, so the last curve ends on the starting point.
        double r0 = r * lumps[(i + 7) % 8], r1 = r * lumps[i % 8];
        pt e1 { 1.08 * r1 * std::cos(a1), 0.95 * r1 * std::sin(a1) };
        if (i == 0) {
            cairo_move_to(cr, e1.x, e1.y);
            continue;
        }
        double k = 0.36;
        // The handles lie along the tangent on either side of a point and share its radius, so
        // neighbouring curves meet without a corner. A k of about 0.265 would give round arcs;
        // 0.36 makes them fuller.
        pt c0 { 1.08 * r0 * (std::cos(a0) - k * std::sin(a0)), 0.95 * r0 * (std::sin(a0) + k * std::cos(a0)) };
        pt c1 { 1.08 * r1 * (std::cos(a1) + k * std::sin(a1)), 0.95 * r1 * (std::sin(a1) - k * std::cos(a1)) };
        cairo_curve_to(cr, c0.x, c0.y, c1.x, c1.y, e1.x, e1.y);
    }
    cairo_close_path(cr);
}

void face(const rig& g)
{
    cairo_t* cr = g.p.cr;
    const pen& p = g.p;
    double r = g.r;
    // The potato's own "eyes".
    for (pt f : { pt { -0.55, -0.35 }, pt { 0.75, -0.3 }, pt { -0.7, 0.45 } }) {
        cairo_move_to(cr, (f.x - 0.05) * r, f.y * r);
        cairo_curve_to(cr, f.x * r, (f.y + 0.04) * r, f.x * r, (f.y + 0.04) * r, (f.x + 0.05) * r, f.y * r);
    }
    p.line(hex(0x8B5A3C), 1.1, 0.7);
}

void hair_front(const rig& g)
{
    cairo_t* cr = g.p.cr;
    const pen& p = g.p;
    double r = g.r;
    double s = g.q.sway;
    // A sprout on top with a ribbon at its foot.
    double a = 0.12 * s;
    cairo_save(cr);
    // Turning about the foot lets the sprout sway while its base stays under the ribbon, which is
    // drawn after the restore and so stays still.
    cairo_translate(cr, 0.05 * r, -0.92 * r);
    cairo_rotate(cr, a);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, 0.02 * r, -0.15 * r, -0.02 * r, -0.3 * r, 0.02 * r, -0.42 * r);
    p.line(leaf_dark, 2.0);
    for (double side : { -1.0, 1.0 }) {
        ellipse(cr, side * 0.2 * r, -0.45 * r, 0.2 * r, 0.1 * r, side * -0.35);
        p.inked(leaf, 1.1);
    }
    cairo_restore(cr);
    for (double side : { -1.0, 1.0 }) {
        cairo_move_to(cr, 0.05 * r, -0.9 * r);
        cairo_line_to(cr, (0.05 + side * 0.28) * r, -1.0 * r);
        cairo_line_to(cr, (0.05 + side * 0.26) * r, -0.76 * r);
        cairo_close_path(cr);
    }
    p.inked(hex(0xE98A6B), 1.1);
    circle(cr, 0.05 * r, -0.88 * r, 0.07 * r);
    p.inked(hex(0xD2453A), 1.0);
}

}

const look poteko {
    .name = "9_poteko",
    .skin = hex(0xE8C48E),
    .hair = hex(0x8B5A3C),
    .top = hex(0xC9A26B),
    .trim = hex(0x6FA04F),
    .bottom = hex(0xC9A26B),
    .shoe = hex(0x8B5A3C),
    .eyes = eye_kind::big,
    .mouth = mouth_kind::smile,
    .brows = brow_kind::none,
    .body_w = 15,
    .belly = 2,
    .bounce = 1.1,
    .ears = false,
    .outfit = outfit,
    .head_shape = head_shape,
    .face = face,
    .hair_front = hair_front,
};

}
