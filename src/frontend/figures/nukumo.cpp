// ぬくも (3_nukumo): warm and smiling, with curly hair and a leaf pin, a cardigan and a long
// scarf.

#include "frontend/figures/cast.h"

namespace frontend::figure {

namespace {

// Draws a warmly dressed figure: a long scarf, a knitted cardigan, and curly hair with a leaf pin.
// The scarf is split over two hooks, one for the end that streams behind and one for the wrap and
// the end hanging in front, and both use the same sway so that they move together. The hair is
// also split, into curls at the back and a fringe in front. The look table at the end ties the
// hooks to the figure.
void back(const rig& g)
{
    cairo_t* cr = g.p.cr;
    const pen& p = g.p;
    const look& l = g.l;
    double top = g.top;
    // The scarf's other end streams out behind when she moves.
    double flow = g.q.kind == motion::stop ? 0.15 : g.q.kind == motion::run ? 1 : 0.55;
    double s = g.q.sway;
    cairo_move_to(cr, -6, top + 1);
    cairo_curve_to(cr, -10, top + 4 + 6 * (1 - flow), -14 * flow - 6, top + 6 + s * 2, -18 * flow - 6,
        top + 4 + 10 * (1 - flow) + s * 3);
    // Drops 5 units from the tip to form the scarf's cut end, with the same sway so that its width
    // holds.
    cairo_line_to(cr, -18 * flow - 5, top + 9 + 10 * (1 - flow) + s * 3);
    cairo_curve_to(cr, -12 * flow - 5, top + 10 + s, -8, top + 9, -4, top + 6);
    cairo_close_path(cr);
    p.inked(shade(l.trim, 0.9));
}

void outfit(const rig& g)
{
    cairo_t* cr = g.p.cr;
    double top = g.top;
    const pen& p = g.p;
    trousers(g, -6);
    // Knitted cardigan over a warm top: open front, buttons, ribbing.
    cairo_move_to(cr, 0, top);
    cairo_line_to(cr, 9, top);
    cairo_line_to(cr, 6, -6);
    cairo_line_to(cr, 2, -6);
    cairo_close_path(cr);
    p.fill(hex(0xE98A6B));
    for (double y : { top + 9.0, top + 15.0 }) {
        circle(cr, 7.6, y, 1.1);
        p.fill(hex(0x8B5A3C));
    }
    // The ribbing overlaps the lowest 3 units of the cardigan's body and is painted last there.
    band(g, -9, -6, hex(0xE4C49A));
}

void neck(const rig& g)
{
    cairo_t* cr = g.p.cr;
    const pen& p = g.p;
    const look& l = g.l;
    double top = g.top;
    rounded_rect(cr, -10, top + 1, 22, 6.5, 3.2);
    p.inked(l.trim);
    double s = g.q.sway;
    // The hanging end begins inside the wrap, so no gap shows at the neck.
    cairo_move_to(cr, 5, top + 2);
    // Opposite signs of sway on the two control points bend the cloth into an S, while the hem
    // moves by half the sway.
    cairo_curve_to(cr, 6 + s, top + 8, 4 - s, top + 12, 5 + s * 0.5, top + 16);
    cairo_line_to(cr, 10 + s * 0.5, top + 16);
    cairo_curve_to(cr, 9 - s, top + 12, 11 + s, top + 8, 10, top + 2);
    cairo_close_path(cr);
    p.inked(l.trim);
    for (double y : { top + 7.0, top + 11.0 }) {
        cairo_move_to(cr, 5.2, y);
        cairo_line_to(cr, 10, y);
    }
    p.line(gold, 1.4);
    // Steps of 1.5 are exact in a double, so x = 10 is reached and four threads are drawn. Their
    // tops follow the hem at 0.5 of the sway and their ends swing further at 0.8.
    for (double x = 5.5; x <= 10; x += 1.5) {
        cairo_move_to(cr, x + s * 0.5, top + 16);
        cairo_line_to(cr, x + s * 0.8, top + 18.5);
    }
    p.line(l.trim, 1.0);
}

void hair_back(const rig& g)
{
    const pen& p = g.p;
    const look& l = g.l;
    double r = g.r;
    puff(p,
        { { -0.75 * r, -0.3 * r }, { -0.8 * r, 0.25 * r }, { -0.45 * r, -0.75 * r }, { 0.15 * r, -0.92 * r },
            { 0.7 * r, -0.6 * r }, { -0.6 * r, 0.7 * r } },
        { 0.45 * r }, l.hair);
}

void hair_front(const rig& g)
{
    cairo_t* cr = g.p.cr;
    const pen& p = g.p;
    const look& l = g.l;
    double r = g.r;
    cairo_new_path(cr);
    cairo_move_to(cr, -0.9 * r, -0.1 * r);
    cairo_curve_to(cr, -1.0 * r, -1.0 * r, 0.9 * r, -1.15 * r, 1.0 * r, -0.25 * r);
    // From here the curves run back from right to left as scallops, which makes the fringe look
    // curly.
    cairo_curve_to(cr, 0.8 * r, -0.45 * r, 0.6 * r, -0.3 * r, 0.5 * r, -0.45 * r);
    cairo_curve_to(cr, 0.35 * r, -0.2 * r, 0.05 * r, -0.3 * r, 0.0, -0.5 * r);
    cairo_curve_to(cr, -0.2 * r, -0.2 * r, -0.5 * r, -0.3 * r, -0.55 * r, -0.45 * r);
    cairo_curve_to(cr, -0.6 * r, -0.2 * r, -0.8 * r, -0.15 * r, -0.9 * r, -0.1 * r);
    cairo_close_path(cr);
    p.inked(l.hair);
    // A little hairpin leaf.
    cairo_save(cr);
    // The pin is placed after the fringe is inked, so it lies on top of the hair.
    cairo_translate(cr, -0.55 * r, -0.7 * r);
    cairo_rotate(cr, -0.7);
    ellipse(cr, 0, 0, 0.1 * r, 0.2 * r);
    p.inked(leaf_light, 1.0);
    cairo_restore(cr);
}

}

// The cuff colour repeats the ribbing colour written out in outfit, so the two must be changed
// together.
const look nukumo {
    .name = "3_nukumo",
    .skin = skin_warm,
    .hair = hex(0x9A6A45),
    .top = hex(0xF3E2C0),
    .trim = hex(0xE98A6B),
    .bottom = hex(0x8DBA68),
    .shoe = hex(0xA8744F),
    .eyes = eye_kind::happy,
    .mouth = mouth_kind::smile,
    .brows = brow_kind::thin,
    .body_w = 15,
    .belly = 1.5,
    .bounce = 0.9,
    .cuffs = cuff_kind::knit,
    .cuff = hex(0xE4C49A),
    .back = back,
    .outfit = outfit,
    .neck = neck,
    .hair_back = hair_back,
    .hair_front = hair_front,
};

}
