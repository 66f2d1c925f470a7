// こんぶ (8_konbu): a straight man with long wavy kelp hair.

#include "frontend/figures/cast.h"

#include <cmath>

namespace frontend::figure {

namespace {

// Draws long kelp-like hair in two layers: five waving strands behind and a scalloped fringe with
// sheen in front. The strands are animated from the clock and calm down when he stops, while the
// fringe is fixed to the head. Both functions are hooks in the look table at the end, which uses
// the shared suit as it is for his clothes.
void hair_back(const rig& g)
{
    cairo_t* cr = g.p.cr;
    const pen& p = g.p;
    const look& l = g.l;
    double r = g.r;
    // Long wavy kelp hair that waves behind him.
    double w = g.q.kind == motion::stop ? 0.5 : 1.2;
    for (int i = 0; i < 5; ++i) {
        // Roots run from x = -0.95 r for strand 0 to 0.17 r for strand 4.
        double x0 = -r * (0.95 - i * 0.28);
        double ph = tau * g.q.clock + i * 1.3;
        cairo_move_to(cr, x0, -r * 0.4);
        // The root stays put while the later points lag by one radian each, so a wave seems to
        // travel along the strand. The tip swings 3 units in motion and 1.25 when stopped.
        cairo_curve_to(cr, x0 - 4 + w * 2 * std::sin(ph), r * 0.2, x0 + 4 + w * 2 * std::sin(ph + 1), r * 0.6,
            x0 - 2 + w * 2.5 * std::sin(ph + 2) - i * 0.8, r * 1.12 - i * 0.04 * r);
        p.use(ink);
        cairo_set_line_width(cr, 8.5);
        // Ink 8.5 wide under colour 5.6 wide leaves a 1.45 border; finishing one strand before the
        // next keeps the borders visible where they overlap.
        cairo_stroke_preserve(cr);
        p.line(i % 2 ? l.hair : shade(l.hair, 1.2), 5.6);
    }
}

void hair_front(const rig& g)
{
    cairo_t* cr = g.p.cr;
    const pen& p = g.p;
    const look& l = g.l;
    double r = g.r;
    // Wavy kelp fringe over the brow.
    cairo_new_path(cr);
    cairo_move_to(cr, -1.02 * r, 0.1 * r);
    // The arc passes over the crown from left to right, and the curves then return leftwards along
    // the brow.
    cairo_arc(cr, 0, -0.02 * r, 1.05 * r, pi * 0.95, pi * 2.07);
    cairo_curve_to(cr, 0.85 * r, -0.1 * r, 0.75 * r, -0.4 * r, 0.6 * r, -0.3 * r);
    cairo_curve_to(cr, 0.45 * r, -0.15 * r, 0.3 * r, -0.45 * r, 0.15 * r, -0.35 * r);
    cairo_curve_to(cr, 0.0, -0.2 * r, -0.2 * r, -0.45 * r, -0.35 * r, -0.3 * r);
    cairo_curve_to(cr, -0.5 * r, -0.1 * r, -0.5 * r, 0.1 * r, -0.6 * r, 0.2 * r);
    cairo_close_path(cr);
    p.inked(l.hair);
    for (double x : { -0.6, -0.15, 0.35 }) {
        cairo_move_to(cr, x * r, -0.85 * r);
        cairo_curve_to(cr, (x + 0.12) * r, -0.75 * r, (x - 0.06) * r, -0.62 * r, (x + 0.06) * r, -0.45 * r);
    }
    p.line(shade(l.hair, 1.45), 1.0);
}

}

const look konbu {
    .name = "8_konbu",
    .straight = true,
    .skin = hex(0xF8DEC2),
    .hair = hex(0x35603A),
    .top = hex(0xB49A6A),
    .trim = hex(0x2F5530),
    .bottom = hex(0x8F7A52),
    .shoe = hex(0x4A3323),
    .eyes = eye_kind::stern,
    .mouth = mouth_kind::line,
    .brows = brow_kind::thin,
    .bounce = 0.45,
    .slouch = -0.5,
    .cuffs = cuff_kind::shirt,
    .blush = false,
    .outfit = suit,
    .hair_back = hair_back,
    .hair_front = hair_front,
};

}
