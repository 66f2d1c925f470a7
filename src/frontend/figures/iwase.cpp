// ミッドナイト岩瀬 (17_iwase): a showman with a moon on his top hat, a sequinned tuxedo and a
// microphone.

#include "frontend/figures/cast.h"

#include <cmath>

namespace frontend::figure {

namespace {

// Draws a showman: the shirt front, lapels and twinkling sequins, the microphone in his hand, a
// moustache and a moonlit top hat. The drawing functions are local to this file and are reached
// through the pointers in the look table at the end, except the microphone, which goes through the
// hold hook. Each hook reads the pen, colours, sizes and pose from the rig it is given, builds a
// cairo path and hands it to the pen. Body parts are placed from the shoulder line, while the face
// and hat are measured in head radii around the origin.
void outfit(const rig& g)
{
    cairo_t* cr = g.p.cr;
    const look& l = g.l;
    double top = g.top;
    const pen& p = g.p;
    trousers(g, -5);
    // The shirt spans cx - 6 to cx + 7, so the real middle is cx + 0.5, which is x = 4; the tip,
    // buttons and bow tie use that.
    double cx = 3.5;
    // Sequinned tuxedo: white shirt, gold-edged lapels, bow tie.
    cairo_move_to(cr, cx - 6, top - 1);
    cairo_line_to(cr, cx + 7, top - 1);
    cairo_line_to(cr, cx + 0.5, top + 16);
    cairo_close_path(cr);
    p.fill(paper);
    for (double side : { -1.0, 1.0 }) {
        cairo_move_to(cr, cx + side * 7, top);
        cairo_line_to(cr, cx + 0.5, top + 16);
        p.line(l.trim, 1.6);
    }
    for (double y : { top + 8.0, top + 12.0 }) {
        circle(cr, cx + 0.5, y, 0.7);
        p.fill(ink);
    }
    // Two triangles share the knot point and go into one path, so the bow is inked in a single
    // pass.
    cairo_move_to(cr, cx + 0.5, top + 2.5);
    cairo_line_to(cr, cx - 3.5, top + 0.5);
    cairo_line_to(cr, cx - 3.5, top + 4.5);
    cairo_close_path(cr);
    cairo_move_to(cr, cx + 0.5, top + 2.5);
    cairo_line_to(cr, cx + 4.5, top + 0.5);
    cairo_line_to(cr, cx + 4.5, top + 4.5);
    cairo_close_path(cr);
    p.inked(l.trim, 0.8);
    // The sequins twinkle in turn.
    const pt sequins[] = { { -8, top + 6 }, { -5, top + 14 }, { 10, top + 12 }, { -10, top + 19 }, { 9, top + 20 },
        { -2, top + 21 } };
    int i = 0;
    for (pt s : sequins) {
        // The sine is mapped to 0..1, and the 1.9 step per sequin keeps them out of phase. At
        // clock 0.25 while not stopped, sequin 0 gets glint 1 and radius 1.2; at glint 0 the
        // radius is 0.7. The whole-number speed factor makes the twinkle repeat when the clock
        // advances by 1.
        double glint = 0.5 + 0.5 * std::sin(tau * g.q.clock * (g.q.kind == motion::stop ? 2 : 1) + i * 1.9);
        circle(cr, s.x, s.y, 0.7 + 0.5 * glint);
        p.fill(mix(l.trim, paper, glint), 0.55 + 0.45 * glint);
        ++i;
    }
}

void microphone(const pen& p, pt at, double a)
{
    cairo_t* cr = p.cr;
    cairo_save(cr);
    cairo_translate(cr, at.x, at.y);
    // Held upright against the forearm's swing, so that it points at his mouth.
    cairo_rotate(cr, -a + pi);
    rounded_rect(cr, -1.6, -3, 3.2, 9, 1.4);
    p.inked(hex(0x2A2630));
    // Drawn after the handle, the head covers its top 0.9 units.
    circle(cr, 0, -5.5, 3.4);
    p.inked(hex(0xD9DCE2));
    cairo_move_to(cr, -2.6, -5.5);
    cairo_line_to(cr, 2.6, -5.5);
    cairo_move_to(cr, 0, -8.6);
    cairo_line_to(cr, 0, -2.4);
    p.line(ink, 0.5, 0.5);
    cairo_restore(cr);
}

void hold(const rig& g, pt wrist, double a)
{
    microphone(g.p, wrist + dir(a) * 1.5, a);
}

void face(const rig& g)
{
    cairo_t* cr = g.p.cr;
    const pen& p = g.p;
    const look& l = g.l;
    double r = g.r;
    // A thin showman's moustache.
    cairo_move_to(cr, 0.1 * r, 0.36 * r);
    cairo_curve_to(cr, 0.2 * r, 0.32 * r, 0.34 * r, 0.32 * r, 0.44 * r, 0.35 * r);
    p.line(l.hair, 1.6);
}

void hair_front(const rig& g)
{
    cairo_t* cr = g.p.cr;
    const pen& p = g.p;
    const look& l = g.l;
    double r = g.r;
    double s = g.q.sway;
    // Slick sideburns, and a tall top hat with the moon on it, worn at an angle.
    slick_hair(g, l.hair);
    cairo_save(cr);
    // Moving before turning makes the hat tilt about the middle of its brim.
    cairo_translate(cr, 0.08 * r, -0.78 * r);
    cairo_rotate(cr, 0.16 + 0.04 * s);
    ellipse(cr, 0, 0, 1.0 * r, 0.2 * r);
    p.inked(hex(0x3A2258));
    // The crown comes after the brim and hides the brim's middle.
    cairo_new_path(cr);
    cairo_move_to(cr, -0.58 * r, 0.02 * r);
    cairo_line_to(cr, -0.62 * r, -1.0 * r);
    cairo_curve_to(cr, -0.3 * r, -1.1 * r, 0.3 * r, -1.1 * r, 0.62 * r, -1.0 * r);
    cairo_line_to(cr, 0.58 * r, 0.02 * r);
    cairo_curve_to(cr, 0.3 * r, 0.1 * r, -0.3 * r, 0.1 * r, -0.58 * r, 0.02 * r);
    cairo_close_path(cr);
    p.inked(hex(0x4B2D6B));
    cairo_rectangle(cr, -0.59 * r, -0.28 * r, 1.18 * r, 0.16 * r);
    p.fill(gold);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0.12 * r, -0.62 * r, 0.18 * r, 0, tau);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, 0.2 * r, -0.68 * r, 0.15 * r, tau, 0);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    p.fill(gold);
    // The fill rule stays on the context, so the default is put back before the star is filled.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    star(cr, -0.28 * r, -0.78 * r, 0.09 * r, 0.04 * r, 4, 0);
    p.fill(paper);
    cairo_restore(cr);
}

}

// Designated initialisers must keep the member order of look, and members left out take its
// defaults.
const look iwase {
    .name = "17_iwase",
    .skin = hex(0xF6D0AE),
    .hair = hex(0x231F2E),
    .top = hex(0x5B3A8A),
    .trim = hex(0xF2C14E),
    .bottom = hex(0x3A2660),
    .shoe = hex(0x231F2E),
    .eyes = eye_kind::wink,
    .mouth = mouth_kind::toothy,
    .brows = brow_kind::thin,
    .bounce = 1.0,
    .slouch = -0.3,
    .cuffs = cuff_kind::shirt,
    .outfit = outfit,
    .hold = hold,
    .face = face,
    .hair_front = hair_front,
};

}
