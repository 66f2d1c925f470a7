// ガンボ (4_ganbo): a straight man with a square head, a crew cut and a sticking plaster.

#include "frontend/figures/cast.h"

namespace frontend::figure {

namespace {

void outfit(const rig& g)
{
    cairo_t* cr = g.p.cr;
    double top = g.top;
    double cx = suit_centre;
    // The suit has to be painted first, since the hanky lies on top of the jacket.
    suit(g);
    // A folded hanky in the breast pocket.
    cairo_move_to(cr, cx + 5.5, top + 11);
    cairo_line_to(cr, cx + 7, top + 8.8);
    cairo_line_to(cr, cx + 8, top + 10.5);
    cairo_line_to(cr, cx + 9.5, top + 9);
    cairo_line_to(cr, cx + 9.8, top + 11);
    // Two peaks, at top + 8.8 and top + 9, rise from a base at top + 11. With the centre at 3.5
    // the hanky spans x = 9 to 13.3.
    cairo_close_path(cr);
    g.p.fill(paper);
}

void head_shape(const rig& g)
{
    cairo_t* cr = g.p.cr;
    double r = g.r;
    // Only builds the path and leaves the painting to the caller. The box reaches 0.98 r to either
    // side, and the crew cut in hair_front is drawn to nearly the same corners, so the two must
    // change together.
    rounded_rect(cr, -r * 0.98, -r, r * 1.96, r * 1.96, r * 0.72);
}

void face(const rig& g)
{
    cairo_t* cr = g.p.cr;
    const pen& p = g.p;
    double r = g.r;
    // A sticking plaster on the cheek: he has taken a few knocks.
    cairo_save(cr);
    cairo_translate(cr, 0.7 * r, 0.34 * r);
    // The plaster is drawn centred on the origin, so this turns it about its own middle, its right
    // end upwards.
    cairo_rotate(cr, -0.5);
    rounded_rect(cr, -0.17 * r, -0.06 * r, 0.34 * r, 0.12 * r, 0.05 * r);
    p.inked(hex(0xF2D2A6), 0.9);
    // The pad is as tall as the plaster and is filled afterwards, so it hides the inner half of
    // the outline along its top and bottom edges.
    cairo_rectangle(cr, -0.05 * r, -0.06 * r, 0.1 * r, 0.12 * r);
    p.fill(hex(0xE4B88A));
    cairo_restore(cr);
}

void hair_front(const rig& g)
{
    cairo_t* cr = g.p.cr;
    const pen& p = g.p;
    const look& l = g.l;
    double r = g.r;
    // A flat-top crew cut.
    cairo_new_path(cr);
    cairo_move_to(cr, -0.98 * r, -0.1 * r);
    cairo_line_to(cr, -1.0 * r, -0.95 * r);
    cairo_curve_to(cr, -0.9 * r, -1.12 * r, 0.9 * r, -1.12 * r, 1.0 * r, -0.95 * r);
    cairo_line_to(cr, 1.0 * r, -0.55 * r);
    cairo_line_to(cr, -0.5 * r, -0.6 * r);
    cairo_line_to(cr, -0.52 * r, -0.1 * r);
    cairo_close_path(cr);
    p.inked(l.hair);
    // Eight bristles, from x = -0.8 to 0.74 in steps of 0.22; the next would be at 0.96, past the
    // limit. All are stroked at once after the loop.
    for (double x = -0.8; x < 0.9; x += 0.22) {
        cairo_move_to(cr, x * r, -1.02 * r);
        cairo_line_to(cr, (x + 0.05) * r, -0.9 * r);
    }
    p.line(hex(0x5A524C), 1.0);
}

}

const look ganbo {
    .name = "4_ganbo",
    .straight = true,
    .skin = hex(0xEBB88A),
    .hair = hex(0x2E2A28),
    .top = hex(0x7A4E33),
    .trim = hex(0xC7372E),
    .bottom = hex(0x6A432C),
    .shoe = hex(0x3A2A20),
    .eyes = eye_kind::stern,
    .mouth = mouth_kind::line,
    .brows = brow_kind::thick,
    .shoulder_w = 13,
    .bounce = 0.45,
    .slouch = -0.6,
    .cuffs = cuff_kind::shirt,
    .blush = false,
    .outfit = outfit,
    .head_shape = head_shape,
    .face = face,
    .hair_front = hair_front,
};

}
