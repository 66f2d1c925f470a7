// ねじまき (13_nejimaki): a tin-toy straight man with painted hair and a wind-up key in his
// back.

#include "frontend/figures/cast.h"

#include <cmath>

namespace frontend::figure {

namespace {

// Draws a tin toy: a turning wind-up key at his back, a riveted suit and glossy painted hair. The
// key is the one animated part and gets its angle from the clock. The outfit hook paints the
// shared suit before the rivets so that they stay on top. All three hooks are set in the look
// table at the end.
void back(const rig& g)
{
    cairo_t* cr = g.p.cr;
    const pen& p = g.p;
    const look& l = g.l;
    double top = g.top;
    // The wind-up key in his back turns as he goes.
    double turn = std::cos(tau * g.q.clock);
    double bx = -l.shoulder_w - 1, by = top + 11;
    cairo_move_to(cr, bx + 3, by);
    cairo_line_to(cr, bx - 6, by);
    p.use(ink);
    cairo_set_line_width(cr, 4.6);
    cairo_stroke_preserve(cr);
    p.line(gold_dark, 2.2);
    // The cosine fakes a key turning about its shaft. At clock 0 the value is 7.7, at 0.25 it is
    // 1.2, and at 0.5 it is 7.7 again with the darker face. The 1.2 floor also keeps the scale
    // below from reaching zero, which cairo rejects.
    double hw = 1.2 + 6.5 * std::abs(turn);
    // The colour changes when the key is edge-on, where the switch shows least.
    rgb face = turn > 0 ? gold : shade(gold, 0.8);
    for (double side : { -1.0, 1.0 }) {
        cairo_save(cr);
        cairo_translate(cr, bx - 8, by + side * 4.2);
        cairo_scale(cr, hw / 6.5, 1);
        ellipse(cr, 0, 0, 6.5 * 0.55, 4.2);
        // Restoring before inking keeps the squeezed path but not the squeezed scale, so the
        // outline has an even width.
        cairo_restore(cr);
        p.inked(face, 1.2);
    }
    // The hub covers the point where the two wings meet.
    circle(cr, bx - 8, by, 2);
    p.inked(gold_dark, 1.0);
}

void outfit(const rig& g)
{
    cairo_t* cr = g.p.cr;
    const look& l = g.l;
    double top = g.top;
    suit(g);
    // Tin-toy rivets down the side seam.
    for (double y : { top + 8, top + 14, top + 20 }) {
        circle(cr, -l.shoulder_w + 3.5, y, 0.8);
        g.p.fill(gold);
    }
}

void hair_front(const rig& g)
{
    cairo_t* cr = g.p.cr;
    const pen& p = g.p;
    const look& l = g.l;
    double r = g.r;
    // Painted tin-toy hair: a glossy centre-parted cap.
    cairo_new_path(cr);
    cairo_move_to(cr, -1.0 * r, 0.02 * r);
    cairo_curve_to(cr, -1.1 * r, -1.12 * r, 1.1 * r, -1.12 * r, 1.0 * r, -0.2 * r);
    // The small notch up to -0.7 r at x = 0.16 r marks the parting.
    cairo_curve_to(cr, 0.75 * r, -0.45 * r, 0.45 * r, -0.52 * r, 0.24 * r, -0.5 * r);
    cairo_line_to(cr, 0.16 * r, -0.7 * r);
    cairo_line_to(cr, 0.08 * r, -0.5 * r);
    cairo_curve_to(cr, -0.15 * r, -0.5 * r, -0.4 * r, -0.45 * r, -0.5 * r, -0.38 * r);
    cairo_line_to(cr, -0.52 * r, 0.02 * r);
    cairo_close_path(cr);
    p.inked(l.hair);
    // The two gloss strokes leave a gap from x = 0 to 0.4 r around the parting.
    cairo_move_to(cr, -0.62 * r, -0.7 * r);
    cairo_curve_to(cr, -0.45 * r, -0.88 * r, -0.2 * r, -0.95 * r, 0.0, -0.95 * r);
    cairo_move_to(cr, 0.4 * r, -0.92 * r);
    cairo_curve_to(cr, 0.55 * r, -0.88 * r, 0.7 * r, -0.78 * r, 0.8 * r, -0.62 * r);
    p.line(hex(0xA8A6B6), 2.0, 0.9);
}

}

const look nejimaki {
    .name = "13_nejimaki",
    .straight = true,
    .skin = hex(0xFBE0C4),
    .hair = hex(0x33302E),
    .top = hex(0x6D82A0),
    .trim = hex(0xD2453A),
    .bottom = hex(0x56677F),
    .shoe = hex(0x3A2A20),
    .eyes = eye_kind::tin,
    .mouth = mouth_kind::line,
    .brows = brow_kind::thin,
    .bounce = 0.35,
    .slouch = -0.6,
    .cuffs = cuff_kind::shirt,
    .back = back,
    .outfit = outfit,
    .hair_front = hair_front,
};

}
