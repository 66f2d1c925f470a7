// 畑の主 (11_hatakenonushi): an old farmer with a white beard and a straw hat, a radish in his
// hand.

#include "frontend/figures/cast.h"

namespace frontend::figure {

namespace {

void outfit(const rig& g)
{
    cairo_t* cr = g.p.cr;
    double top = g.top;
    const pen& p = g.p;
    trousers(g, -5);
    // Indigo work jacket with white stitching and a tie belt.
    cairo_move_to(cr, -2, top);
    cairo_line_to(cr, 9, -5);
    p.line(paper, 2.4);
    const double stitch[] = { 0.9, 2.2 };
    // Cairo reads the dash pattern when it strokes, so it must still be set at the line call after
    // the loop. It is then cleared, because it would otherwise carry over to later strokes.
    cairo_set_dash(cr, stitch, 2, 0);
    // The number of rows follows the torso's height: with a top of -28 they fall at -21, -16 and
    // -11, and -6 is already excluded.
    for (double y = top + 7; y < -6; y += 5) {
        // Measured afresh for each row, because the sides bulge; the 1.2 keeps the stitches off
        // the body's outline.
        double w = half_width(g.body, y) - 1.2;
        cairo_move_to(cr, -w, y);
        cairo_line_to(cr, w, y);
    }
    p.line(paper, 0.7, 0.7);
    cairo_set_dash(cr, nullptr, 0, 0);
    band(g, -8, -5, hex(0x8B5A3C));
}

void radish(const pen& p, pt at, double a)
{
    // Held by its leaves, the root hanging on along the forearm.
    cairo_t* cr = p.cr;
    cairo_save(cr);
    cairo_translate(cr, at.x, at.y);
    // The radish is designed with its root along +y. Turning by -a sends that axis to (sin a, cos
    // a), the direction dir(a) gives, so 0 hangs straight down and a positive angle swings it to
    // the right.
    cairo_rotate(cr, -a);
    for (double k : { -0.55, 0.0, 0.5 }) {
        cairo_save(cr);
        cairo_rotate(cr, k);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, -5, -6, -4, -13, 0, -16);
        cairo_curve_to(cr, 4, -13, 5, -6, 0, 0);
        // Comparing with 0.0 is exact here, as k comes straight from the literals in the list.
        // Only the middle leaf gets the darker green.
        p.inked(k == 0.0 ? leaf : leaf_light, 1.1);
        cairo_restore(cr);
    }
    cairo_move_to(cr, -5, 3);
    cairo_curve_to(cr, -6.5, 12, -3, 22, 0.5, 28);
    cairo_curve_to(cr, 3, 22, 6.5, 12, 5, 3);
    cairo_curve_to(cr, 3, 1, -3, 1, -5, 3);
    p.inked(hex(0xFBF7EE));
    cairo_move_to(cr, -4.6, 4);
    cairo_curve_to(cr, -2, 6.5, 2, 6.5, 4.6, 4);
    cairo_curve_to(cr, 2, 3.2, -2, 3.2, -4.6, 4);
    p.fill(leaf_light, 0.9);
    for (double y : { 11.0, 16.0, 20.0 }) {
        // The marks shorten towards the tip as the root narrows: from -1.95 to -0.5 at y = 11, but
        // only from -1.5 at y = 20.
        cairo_move_to(cr, -2.5 + y * 0.05, y);
        cairo_line_to(cr, -0.5, y + 0.6);
    }
    p.line(ink, 0.6, 0.5);
    cairo_restore(cr);
}

void hold(const rig& g, pt wrist, double a)
{
    // The wrist becomes the radish's origin, the point where the leaves meet, with the root on the
    // far side of it.
    radish(g.p, wrist, a);
}

void hair_front(const rig& g)
{
    cairo_t* cr = g.p.cr;
    const pen& p = g.p;
    const look& l = g.l;
    double r = g.r;
    double s = g.q.sway;
    // White side hair, a long beard and a wide straw hat.
    puff(p, { { -0.9 * r, -0.2 * r }, { -0.98 * r, 0.05 * r }, { -0.88 * r, 0.3 * r } }, { 0.15 * r }, l.hair, 1.2);
    cairo_new_path(cr);
    cairo_move_to(cr, -0.35 * r, 0.2 * r);
    // Only the beard's tip and the control point values written with s could move; here that is
    // the tip alone, by 0.04 r either way, so the beard stays fixed to the face.
    cairo_curve_to(cr, -0.5 * r, 0.7 * r, -0.1 * r, 1.2 * r, (0.3 + 0.04 * s) * r, 1.45 * r);
    cairo_curve_to(cr, 0.45 * r, 1.2 * r, 0.95 * r, 0.9 * r, 0.85 * r, 0.25 * r);
    cairo_curve_to(cr, 0.65 * r, 0.45 * r, 0.5 * r, 0.62 * r, 0.27 * r, 0.62 * r);
    cairo_curve_to(cr, 0.0, 0.62 * r, -0.1 * r, 0.4 * r, -0.35 * r, 0.2 * r);
    cairo_close_path(cr);
    p.inked(l.hair);
    cairo_move_to(cr, 0.1 * r, 0.8 * r);
    cairo_line_to(cr, 0.25 * r, 1.1 * r);
    cairo_move_to(cr, 0.45 * r, 0.8 * r);
    cairo_line_to(cr, 0.4 * r, 1.05 * r);
    p.line(hex(0xD8D2C4), 1.0);
    // The moustache over the beard, under which he smiles.
    cairo_move_to(cr, 0.0, 0.5 * r);
    cairo_curve_to(cr, 0.15 * r, 0.35 * r, 0.4 * r, 0.35 * r, 0.6 * r, 0.48 * r);
    p.line(ink, 0.14 * r);
    // The first stroke consumed the path, so the same curve is traced again for a narrower stroke
    // in the hair colour, which leaves ink showing along both sides.
    cairo_move_to(cr, 0.0, 0.5 * r);
    cairo_curve_to(cr, 0.15 * r, 0.35 * r, 0.4 * r, 0.35 * r, 0.6 * r, 0.48 * r);
    p.line(l.hair, 0.14 * r - 2 * outline);
    cairo_save(cr);
    cairo_translate(cr, 0.05 * r, -0.62 * r);
    cairo_rotate(cr, -0.08);
    // Painted from back to front: the brim, then the crown over its middle, then the red band over
    // the crown's foot. The hat comes after the hair and so covers its top.
    ellipse(cr, 0, 0, 1.28 * r, 0.3 * r);
    p.inked(hex(0xE8C46A));
    cairo_new_path(cr);
    cairo_move_to(cr, -0.62 * r, 0.02 * r);
    cairo_curve_to(cr, -0.68 * r, -0.75 * r, 0.68 * r, -0.75 * r, 0.62 * r, 0.02 * r);
    cairo_curve_to(cr, 0.3 * r, 0.1 * r, -0.3 * r, 0.1 * r, -0.62 * r, 0.02 * r);
    cairo_close_path(cr);
    p.inked(hex(0xF0D27C));
    cairo_move_to(cr, -0.62 * r, -0.1 * r);
    cairo_curve_to(cr, -0.3 * r, -0.02 * r, 0.3 * r, -0.02 * r, 0.62 * r, -0.1 * r);
    p.line(red, 0.14 * r);
    // The marks start at 0.8 r or more from the middle, clear of the crown's 0.62 r, so they fall
    // on the brim. Their lower ends lie 5% further out, which makes them fan.
    for (double x : { -1.05, -0.8, 0.8, 1.05 }) {
        cairo_move_to(cr, x * r, -0.08 * r);
        cairo_line_to(cr, x * 1.05 * r, 0.1 * r);
    }
    p.line(hex(0xB89440), 0.8);
    cairo_restore(cr);
}

}

// One hair colour serves the side hair, the beard and the moustache. The hold hook is what puts
// the radish in his hand.
const look hatakenonushi {
    .name = "11_hatakenonushi",
    .skin = hex(0xE8B384),
    .hair = hex(0xF4F1EA),
    .top = hex(0x3F5A8A),
    .trim = paper,
    .bottom = hex(0x8B6A48),
    .shoe = hex(0xD8B873),
    .eyes = eye_kind::squint,
    .mouth = mouth_kind::smile,
    .brows = brow_kind::bushy,
    .bounce = 0.7,
    .slouch = 0.8,
    .mouth_y = 0.5,   // a little lower, under the moustache
    .outfit = outfit,
    .hold = hold,
    .hair_front = hair_front,
};

}
