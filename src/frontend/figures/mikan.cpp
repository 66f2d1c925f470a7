// みかんもち (19_mikan): a straight man of soft mochi with a mandarin on his head.

#include "frontend/figures/cast.h"

namespace frontend::figure {

namespace {

// Shapes a soft, wide head and sets a mandarin with stem and leaf on top of it. The head function
// only builds a closed path and leaves it current for its caller to paint, so it must not fill or
// clear it. The fruit is painted in full by the front hair hook and uses the hair colour for its
// skin. Both are wired up in the look table at the end.
void head_shape(const rig& g)
{
    cairo_t* cr = g.p.cr;
    double r = g.r;
    // Soft mochi: wider, settled at the bottom.
    cairo_new_path(cr);
    cairo_move_to(cr, -r * 1.08, r * 0.2);
    // Four mirrored curves make the outline widest, 1.08 r, at 0.2 r below the centre, so the
    // weight sits low.
    cairo_curve_to(cr, -r * 1.1, -r * 0.75, -r * 0.5, -r * 0.95, 0, -r * 0.95);
    cairo_curve_to(cr, r * 0.5, -r * 0.95, r * 1.1, -r * 0.75, r * 1.08, r * 0.2);
    cairo_curve_to(cr, r * 1.06, r * 0.85, r * 0.6, r * 0.95, 0, r * 0.95);
    cairo_curve_to(cr, -r * 0.6, r * 0.95, -r * 1.06, r * 0.85, -r * 1.08, r * 0.2);
    cairo_close_path(cr);
}

void hair_front(const rig& g)
{
    cairo_t* cr = g.p.cr;
    const pen& p = g.p;
    const look& l = g.l;
    double r = g.r;
    double s = g.q.sway;
    // A mandarin sitting on the mochi, leaf and all.
    double a = 0.06 * s;
    cairo_save(cr);
    // The fruit's lower edge lies at -0.7 r and the head's top at -0.95 r, so it overlaps the head
    // by 0.25 r and does not float.
    cairo_translate(cr, 0.02 * r, -1.15 * r);
    cairo_rotate(cr, a);
    ellipse(cr, 0, 0, 0.55 * r, 0.45 * r);
    p.inked(l.hair);
    for (pt d : { pt { -0.25, -0.1 }, pt { 0.1, 0.15 }, pt { 0.3, -0.15 }, pt { -0.1, -0.25 }, pt { -0.3, 0.15 } }) {
        circle(cr, d.x * r, d.y * r, 0.025 * r);
        p.fill(shade(l.hair, 0.82));
    }
    ellipse(cr, -0.12 * r, -0.2 * r, 0.16 * r, 0.08 * r, -0.3);
    p.fill(hex(0xFFD08A), 0.8);
    circle(cr, 0.02 * r, -0.44 * r, 0.05 * r);
    p.fill(leaf_dark);
    ellipse(cr, 0.22 * r, -0.52 * r, 0.2 * r, 0.08 * r, -0.35);
    p.inked(leaf, 1.1);
    // Undoes the shift and tilt, which would otherwise carry over to later drawing.
    cairo_restore(cr);
}

}

const look mikan {
    .name = "19_mikan",
    .straight = true,
    .skin = hex(0xFFF6EA),
    .hair = hex(0xF39A2B),
    .top = hex(0xE88A3A),
    .trim = hex(0x4F8A3A),
    .bottom = hex(0xC46F2A),
    .shoe = hex(0x5E3A24),
    .eyes = eye_kind::dots,
    .mouth = mouth_kind::line,
    .brows = brow_kind::thin,
    .head_r = 24,
    .bounce = 0.45,
    .slouch = -0.5,
    .cuffs = cuff_kind::shirt,
    .brow = hex(0x8B5A3C),   // his "hair" is the mandarin: brown brows
    .ears = false,
    .outfit = suit,
    .head_shape = head_shape,
    .hair_front = hair_front,
};

}
