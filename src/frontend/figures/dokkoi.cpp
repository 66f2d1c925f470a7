// ドッコイ (12_dokkoi): a sumo wrestler with a topknot, a bare chest and a mawashi.

#include "frontend/figures/cast.h"

namespace frontend::figure {

namespace {

void outfit(const rig& g)
{
    cairo_t* cr = g.p.cr;
    const look& l = g.l;
    double top = g.top;
    const pen& p = g.p;
    // Bare chest, belly, and the mawashi with its hanging cords.
    cairo_move_to(cr, -2, top + 9);
    cairo_curve_to(cr, 1, top + 11, 3, top + 11, 5, top + 9);
    cairo_move_to(cr, 8, top + 9);
    cairo_curve_to(cr, 10, top + 11, 12, top + 11, 14, top + 9);
    // Both chest arcs are gathered in one path and stroked together. They sit mostly right of x =
    // 0 because the figure is turned three-quarters to the right.
    p.line(ink, 0.8, 0.5);
    circle(cr, 5.5, -12, 0.9);
    p.fill(ink, 0.6);
    // The lower height of 10 lies beyond the default hem of 2.5, so the cloth runs all the way
    // down from -8.
    band(g, -8, 10, l.trim);
    cairo_move_to(cr, -half_width(g.body, -8), -8);
    cairo_line_to(cr, half_width(g.body, -8), -8);
    p.line(ink, 1.0, 0.7);
    // Six cords, at x = -3, 0, 3, 6, 9 and 12. Their upper ends are fixed and only the lower ones
    // follow the sway, by at most 0.3 units.
    for (double x = -3; x <= 12; x += 3) {
        cairo_move_to(cr, x, -6);
        cairo_line_to(cr, x + 0.3 * g.q.sway, 3);
    }
    // A factor above 1 lightens: the red channel of the trim goes from 47 to about 70, and shade
    // caps each channel at full.
    p.line(shade(l.trim, 1.5), 1.4);
}

void hair_front(const rig& g)
{
    cairo_t* cr = g.p.cr;
    const pen& p = g.p;
    const look& l = g.l;
    double r = g.r;
    double s = g.q.sway;
    // Slicked hair and a topknot.
    cairo_new_path(cr);
    cairo_move_to(cr, -1.02 * r, 0.0);
    cairo_curve_to(cr, -1.1 * r, -1.05 * r, 0.95 * r, -1.15 * r, 1.04 * r, -0.35 * r);
    cairo_curve_to(cr, 0.6 * r, -0.55 * r, -0.3 * r, -0.6 * r, -0.55 * r, -0.35 * r);
    cairo_line_to(cr, -0.6 * r, 0.15 * r);
    cairo_close_path(cr);
    p.inked(l.hair);
    cairo_save(cr);
    // The topknot gets its own frame with the origin on the crown, so that it rocks about its base
    // by up to 0.1 radians.
    cairo_translate(cr, -0.05 * r, -0.98 * r);
    cairo_rotate(cr, 0.1 * s);
    cairo_move_to(cr, -0.18 * r, 0.02 * r);
    cairo_curve_to(cr, -0.15 * r, -0.2 * r, 0.25 * r, -0.35 * r, 0.55 * r, -0.28 * r);
    cairo_curve_to(cr, 0.5 * r, -0.12 * r, 0.6 * r, -0.05 * r, 0.62 * r, 0.0);
    cairo_curve_to(cr, 0.3 * r, -0.08 * r, 0.1 * r, 0.05 * r, -0.18 * r, 0.02 * r);
    cairo_close_path(cr);
    p.inked(l.hair, 1.2);
    cairo_restore(cr);
    // The sheen is drawn after the restore and therefore stays still on the head while the topknot
    // rocks.
    cairo_move_to(cr, -0.4 * r, -0.75 * r);
    cairo_curve_to(cr, 0.0, -0.95 * r, 0.4 * r, -0.9 * r, 0.7 * r, -0.7 * r);
    p.line(hex(0x5A5060), 1.2);
}

}

// Top, bottom and shoe repeat the skin colour, which is what makes him look undressed; change all
// four together. The trim colours the mawashi and its cords.
const look dokkoi {
    .name = "12_dokkoi",
    .skin = hex(0xF6C9A0),
    .hair = hex(0x2A2424),
    .top = hex(0xF6C9A0),
    .trim = hex(0x2F3A5E),
    .bottom = hex(0xF6C9A0),
    .shoe = hex(0xF6C9A0),
    .eyes = eye_kind::dots,
    .mouth = mouth_kind::grin,
    .brows = brow_kind::fierce,
    .head_r = 22,
    .body_w = 22,
    .shoulder_w = 16,
    .body_h = 28,
    .belly = 6,
    .leg_w = 11,
    .arm_w = 8.5,
    .bounce = 0.8,
    .sleeves = sleeve_kind::bare_arms,
    .bare_feet = true,
    .head_w = 1.06,   // a face as broad as the rest of him
    .hand_r = 4.8,
    .outfit = outfit,
    .hair_front = hair_front,
};

}
