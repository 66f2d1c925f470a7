// むにえる (7_munieru): a cook with a toque and a curled moustache, a sole dangling from his hand.

#include "frontend/figures/cast.h"

namespace frontend::figure {

namespace {

// Draws a cook: a double-breasted coat with a neckerchief, a flatfish hanging from his hand, a
// nose with a curled moustache, and a puffy toque. The functions are hooks in the look table at
// the end, except the fish, which the hold hook calls with the wrist position and arm angle. Sway
// from the rig swings the fish. Shapes are painted from back to front within each hook.
void outfit(const rig& g)
{
    cairo_t* cr = g.p.cr;
    const look& l = g.l;
    double top = g.top;
    const pen& p = g.p;
    trousers(g, -5);
    // Chef's double-breasted coat and neckerchief.
    for (double x : { -1.0, 6.5 })
        for (double y : { top + 9.0, top + 14.0, top + 19.0 }) {
            circle(cr, x, y, 0.95);
            p.fill(hex(0xB9A88E));
        }
    // The tip ends at top + 6.5, clear of the first row of buttons.
    cairo_move_to(cr, -3, top - 0.5);
    cairo_line_to(cr, 10, top - 0.5);
    cairo_line_to(cr, 3.5, top + 6.5);
    cairo_close_path(cr);
    p.inked(l.trim, 1.0);
}

void fish(const pen& p, pt at, double a, double sway)
{
    // A sole for the pan, dangling by its tail.
    cairo_t* cr = p.cr;
    cairo_save(cr);
    cairo_translate(cr, at.x, at.y);
    // Only 0.3 of the arm's angle is passed on, with the opposite sign: an arm at 1 radian turns
    // the fish by -0.3, before sway is added.
    cairo_rotate(cr, -a * 0.3 + 0.15 * sway);
    cairo_move_to(cr, 0, 1);
    cairo_line_to(cr, -3.5, -2.5);
    cairo_line_to(cr, 3.5, -2.5);
    cairo_close_path(cr);
    p.inked(hex(0x9DB3C4), 1.1);
    // The body starts at y = 0.5 and so overlaps the tail's point at y = 1. The eye at 14.5 puts
    // the head at the bottom.
    ellipse(cr, 0, 9, 4.2, 8.5);
    p.inked(hex(0xB9CCD8), 1.2);
    circle(cr, -0.6, 14.5, 0.9);
    p.fill(ink);
    cairo_move_to(cr, -3, 6);
    cairo_curve_to(cr, -1, 8, 1, 8, 3, 6);
    p.line(ink, 0.6, 0.4);
    cairo_restore(cr);
}

void hold(const rig& g, pt wrist, double a)
{
    // A poke leaves the hand empty.
    if (g.q.kind != motion::poke)
        fish(g.p, wrist + dir(a) * 2, a, g.q.sway);
}

void face(const rig& g)
{
    cairo_t* cr = g.p.cr;
    const pen& p = g.p;
    const look& l = g.l;
    double r = g.r;
    circle(cr, 0.32 * r, 0.26 * r, 0.1 * r);
    p.inked(hex(0xF6B8A0), 1.1);
    // A curled moustache.
    for (double side : { -1.0, 1.0 }) {
        cairo_move_to(cr, 0.28 * r, 0.36 * r);
        cairo_curve_to(cr, (0.28 + side * 0.12) * r, 0.42 * r, (0.28 + side * 0.26) * r, 0.38 * r,
            (0.28 + side * 0.27) * r, 0.3 * r);
        cairo_curve_to(cr, (0.28 + side * 0.29) * r, 0.24 * r, (0.28 + side * 0.22) * r, 0.22 * r,
            (0.28 + side * 0.2) * r, 0.28 * r);
    }
    p.line(l.hair, 2.4);
}

void hair_front(const rig& g)
{
    cairo_t* cr = g.p.cr;
    const pen& p = g.p;
    const look& l = g.l;
    double r = g.r;
    // Sideburns and a tall puffy toque.
    slick_hair(g, l.hair);
    puff(p, { { -0.45 * r, -1.4 * r }, { 0.45 * r, -1.42 * r }, { 0.02 * r, -1.58 * r } }, { 0.44 * r }, paper);
    // The band runs from -1.25 r to -0.63 r and is painted after the puffs, so it hides their
    // lower edges near -0.96 r.
    rounded_rect(cr, -0.7 * r, -1.25 * r, 1.4 * r, 0.62 * r, 0.08 * r);
    p.inked(paper);
    for (double x : { -0.35, 0.0, 0.35 }) {
        cairo_move_to(cr, x * r, -1.2 * r);
        cairo_line_to(cr, x * r, -0.7 * r);
    }
    p.line(hex(0xE4D6BC), 1.0);
}

}

const look munieru {
    .name = "7_munieru",
    .skin = skin_warm,
    .hair = hex(0x7A4A2C),
    .top = paper,
    .trim = hex(0xD2453A),
    .bottom = hex(0x5E4B40),
    .shoe = hex(0x3A2A20),
    .eyes = eye_kind::dots,
    .mouth = mouth_kind::smile,
    .brows = brow_kind::thick,
    .body_w = 15.5,
    .belly = 2.5,
    .bounce = 0.9,
    .outfit = outfit,
    .hold = hold,
    .face = face,
    .hair_front = hair_front,
};

}
