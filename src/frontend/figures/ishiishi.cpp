// 石石 (15_ishiishi): a stone with moss on his crown, belted with straw rope.

#include "frontend/figures/cast.h"

namespace frontend::figure {

namespace {

void outfit(const rig& g)
{
    cairo_t* cr = g.p.cr;
    const look& l = g.l;
    const pen& p = g.p;
    trousers(g, -5);
    // A plain tunic belted with straw rope.
    band(g, -8.5, -5.5, l.trim);
    // Slanting strokes make the twist of the rope. The width is taken at -7, halfway down the
    // belt, and each stroke leans 1.5 to the right, so the limit keeps its lower end within that
    // width. A half width of 15 gives twelve strokes, the last from 11.9 to 13.4.
    for (double x = -half_width(g.body, -7) + 0.5; x < half_width(g.body, -7) - 1.5; x += 2.4) {
        cairo_move_to(cr, x, -8.5);
        cairo_line_to(cr, x + 1.5, -5.5);
    }
    p.line(ink, 0.5, 0.5);
}

void head_shape(const rig& g)
{
    cairo_t* cr = g.p.cr;
    double r = g.r;
    // A stone: a rounded, slightly lopsided block.
    cairo_new_path(cr);
    // Traced clockwise from the upper left and ending exactly where it began. The right shoulder
    // of the block is further out and lower than the left, which gives the lopsided look. The path
    // is left for the caller to paint.
    cairo_move_to(cr, -r * 0.7, -r * 0.95);
    cairo_curve_to(cr, -r * 0.2, -r * 1.12, r * 0.55, -r * 1.05, r * 0.9, -r * 0.72);
    cairo_curve_to(cr, r * 1.15, -r * 0.4, r * 1.1, r * 0.5, r * 0.9, r * 0.82);
    cairo_curve_to(cr, r * 0.6, r * 1.05, -r * 0.5, r * 1.05, -r * 0.85, r * 0.8);
    cairo_curve_to(cr, -r * 1.12, r * 0.5, -r * 1.1, -r * 0.6, -r * 0.7, -r * 0.95);
    cairo_close_path(cr);
}

void face(const rig& g)
{
    cairo_t* cr = g.p.cr;
    const pen& p = g.p;
    const look& l = g.l;
    double r = g.r;
    cairo_move_to(cr, 0.72 * r, -0.62 * r);
    cairo_line_to(cr, 0.58 * r, -0.42 * r);
    cairo_line_to(cr, 0.68 * r, -0.3 * r);
    cairo_line_to(cr, 0.55 * r, -0.15 * r);
    p.line(ink, 1.0, 0.55);
    // Specks placed in units of r, so they keep their places if the head's size changes. Their
    // colour is derived from the skin and follows it.
    for (pt f : { pt { -0.5, -0.5 }, pt { -0.3, 0.6 }, pt { 0.75, 0.55 }, pt { 0.1, -0.6 }, pt { -0.75, 0.1 } }) {
        circle(cr, f.x * r, f.y * r, 0.03 * r);
        p.fill(shade(l.skin, 0.7));
    }
}

void hair_front(const rig& g)
{
    cairo_t* cr = g.p.cr;
    const pen& p = g.p;
    const look& l = g.l;
    double r = g.r;
    // Moss on the stone's crown.
    cairo_new_path(cr);
    cairo_move_to(cr, -0.6 * r, -0.92 * r);
    // Six tufts, each starting where the last one ended: the first runs from x = -0.6 to -0.36,
    // the sixth from 0.6 to 0.84. The 0.24 inside the curve must match the step.
    for (int i = 0; i < 6; ++i) {
        double x0 = -0.6 + i * 0.24;
        cairo_curve_to(cr, (x0 + 0.02) * r, -1.18 * r, (x0 + 0.22) * r, -1.18 * r, (x0 + 0.24) * r, -0.95 * r);
    }
    // The lower edge runs back below the top of the stone, so the moss covers the stone's outline
    // there.
    cairo_curve_to(cr, 0.6 * r, -0.75 * r, 0.2 * r, -0.8 * r, 0.0, -0.72 * r);
    cairo_curve_to(cr, -0.3 * r, -0.8 * r, -0.5 * r, -0.78 * r, -0.6 * r, -0.92 * r);
    cairo_close_path(cr);
    p.inked(l.hair, 1.2);
}

}

// The skin colours the stone and the hair colours the moss; the trim is the straw of the rope.
const look ishiishi {
    .name = "15_ishiishi",
    .skin = hex(0xB5AFA4),
    .hair = hex(0x7FA65A),
    .top = hex(0x8C8478),
    .trim = hex(0xC9A26B),
    .bottom = hex(0x6E675E),
    .shoe = hex(0x5A544C),
    .eyes = eye_kind::stern,
    .mouth = mouth_kind::line,
    .brows = brow_kind::none,
    .body_w = 15,
    .shoulder_w = 13,
    .leg_w = 9,
    .arm_w = 7.5,
    .bounce = 0.3,
    .blush = false,
    .ears = false,
    .outfit = outfit,
    .head_shape = head_shape,
    .face = face,
    .hair_front = hair_front,
};

}
