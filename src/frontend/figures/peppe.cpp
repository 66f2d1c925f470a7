// ぺっぺー (6_peppe): a party boy with a striped party hat, braces and a blowout.

#include "frontend/figures/cast.h"

#include <cmath>

namespace frontend::figure {

namespace {

// Paints back to front: trousers, stripes, then braces over both. y grows downwards, so the body
// lies between the negative top and the waist at -8.
void outfit(const rig& g)
{
    cairo_t* cr = g.p.cr;
    const look& l = g.l;
    double top = g.top;
    const pen& p = g.p;
    trousers(g, -8);
    // Only a stripe's upper edge is tested: with top at -30 they start at -27, -22, -17 and -12,
    // and -7 ends the loop.
    for (double y = top + 3; y < -8; y += 5) {
        band(g, y, y + 2.2, l.trim);
    }
    // Braces.
    cairo_move_to(cr, -5, top);
    cairo_line_to(cr, -4, -8);
    cairo_move_to(cr, 8, top);
    cairo_line_to(cr, 7, -8);
    p.line(hex(0x3F6B35), 2.2);
    for (double x : { -4.0, 7.0 }) {
        circle(cr, x, -8.5, 1.2);
        p.fill(gold);
    }
}

void face(const rig& g)
{
    cairo_t* cr = g.p.cr;
    const pen& p = g.p;
    double r = g.r;
    if (!g.q.shout) {
        // A party blowout that unrolls with a "ぺー".
        double e =
            g.q.kind == motion::stop ? std::max(0.0, std::sin(tau * g.q.clock)) : 0.5 + 0.5 * std::sin(g.q.phase);
        double x0 = 0.3 * r, y0 = 0.47 * r, x1 = 0.5 * r;
        // e goes from 0, rolled in, to 1, so the tube measures 0.12 r to 0.97 r. On a stop the
        // sine's negative half is cut to 0 and the tube rests.
        double len = 0.12 * r + 0.85 * r * e;
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y0);
        p.use(ink);
        // The narrower stroke that follows leaves one outline of ink on each side; it needs the
        // preserved path.
        cairo_set_line_width(cr, 0.09 * r + 2 * outline);
        cairo_stroke_preserve(cr);
        p.line(paper, 0.09 * r);
        cairo_move_to(cr, x1, y0);
        cairo_line_to(cr, x1 + len, y0 - 0.05 * r * e);
        p.use(ink);
        cairo_set_line_width(cr, 0.15 * r + 2 * outline);
        cairo_stroke_preserve(cr);
        p.line(hex(0xF08AA0), 0.15 * r);
        double coil = 0.06 * r + 0.1 * r * (1 - e);
        // Taking off the radius and adding 0.075 r, half the tube's width, keeps the coil's lowest
        // point on the tube's lower edge while it shrinks from 0.16 r to 0.06 r.
        circle(cr, x1 + len, y0 - 0.05 * r * e - coil + 0.075 * r, coil);
        p.inked(gold, 1.2);
    }
    for (pt f : { pt { -0.22, 0.32 }, pt { -0.12, 0.38 }, pt { -0.26, 0.42 }, pt { 0.62, 0.33 }, pt { 0.7, 0.4 } }) {
        circle(cr, f.x * r, f.y * r, 0.022 * r);
        p.fill(hex(0xC8743A), 0.8);
    }
}

void hair_front(const rig& g)
{
    cairo_t* cr = g.p.cr;
    const pen& p = g.p;
    const look& l = g.l;
    double r = g.r;
    double s = g.q.sway;
    // Yellow tufts and a striped party hat.
    for (double side : { -1.0, 1.0 }) {
        double x = side < 0 ? -0.95 : 0.9;
        cairo_move_to(cr, x * r, -0.55 * r);
        cairo_line_to(cr, (x + side * 0.28) * r, -0.45 * r);
        cairo_line_to(cr, (x + side * 0.08) * r, -0.3 * r);
        cairo_line_to(cr, (x + side * 0.3) * r, -0.15 * r);
        cairo_line_to(cr, (x - side * 0.05) * r, -0.05 * r);
        cairo_close_path(cr);
    }
    p.inked(l.hair, 1.2);
    cairo_save(cr);
    // The hat is drawn in a frame whose origin is the middle of its brim, so it tilts about that
    // point, 0.18 radians plus a little sway.
    cairo_translate(cr, 0.05 * r, -0.78 * r);
    cairo_rotate(cr, 0.18 + 0.05 * s);
    cairo_new_path(cr);
    cairo_move_to(cr, -0.62 * r, 0);
    cairo_line_to(cr, 0, -1.05 * r);
    cairo_line_to(cr, 0.62 * r, 0);
    cairo_curve_to(cr, 0.3 * r, 0.12 * r, -0.3 * r, 0.12 * r, -0.62 * r, 0);
    cairo_close_path(cr);
    p.use(hex(0x4FA3A5));
    cairo_fill_preserve(cr);
    cairo_save(cr);
    // Clipping uses up the path, so the cone is built again for its outline. The clip is lifted
    // first, or the outer half of that outline would be cut off.
    cairo_clip(cr);
    for (double y = -0.95; y < 0.2; y += 0.3) {
        cairo_move_to(cr, -r, (y + 0.2) * r);
        cairo_line_to(cr, r, (y - 0.1) * r);
    }
    p.line(hex(0xF08AA0), 0.12 * r);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, -0.62 * r, 0);
    cairo_line_to(cr, 0, -1.05 * r);
    cairo_line_to(cr, 0.62 * r, 0);
    cairo_curve_to(cr, 0.3 * r, 0.12 * r, -0.3 * r, 0.12 * r, -0.62 * r, 0);
    cairo_close_path(cr);
    p.line(ink, outline);
    star(cr, 0, -1.08 * r, 0.17 * r, 0.11 * r, 7, 0);
    p.inked(gold, 1.1);
    cairo_restore(cr);
}

}

const look peppe {
    .name = "6_peppe",
    .skin = skin_warm,
    .hair = hex(0xF2C14E),
    .top = paper,
    .trim = hex(0xE5534B),
    .bottom = hex(0x4FA3A5),
    .shoe = hex(0x8B5A3C),
    .eyes = eye_kind::dots,
    .mouth = mouth_kind::pursed,
    .brows = brow_kind::thin,
    .bounce = 1.25,
    .outfit = outfit,
    .face = face,
    .hair_front = hair_front,
};

}
