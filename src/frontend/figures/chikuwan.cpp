// ちくわん (5_chikuwan): a puppy with floppy ears and a wagging tail, a chikuwa worn as a hat.

#include "frontend/figures/cast.h"

#include <cmath>

namespace frontend::figure {

namespace {

void back(const rig& g)
{
    cairo_t* cr = g.p.cr;
    const pen& p = g.p;
    const look& l = g.l;
    // A happy tail: wags all the time, faster on the move.
    double wags = g.q.kind == motion::run ? 1 : 2;
    // The angle swings between -1.35 and -0.45 radians. The wag count has to stay whole: only then
    // does the sine end the clip where it began, at 0 for clock 0 and again for clock 1.
    double a = -0.9 + 0.45 * std::sin(tau * g.q.clock * wags);
    cairo_save(cr);
    // The origin moves to the tail's root, so that the rotation pivots there and not about the
    // figure's own origin.
    cairo_translate(cr, -l.body_w + 2, -6);
    cairo_rotate(cr, a);
    cairo_move_to(cr, 0, 2);
    cairo_curve_to(cr, -4, 0, -10, -3, -9, -9);
    cairo_curve_to(cr, -6, -6, -3, -4, 1, -2);
    cairo_close_path(cr);
    p.inked(l.hair);
    cairo_restore(cr);
}

void outfit(const rig& g)
{
    const look& l = g.l;
    double top = g.top;
    trousers(g, -6);
    // Chikuwa stripes: toasted bands on the sweater.
    for (double y : { top + 7.0, top + 15.0 }) {
        // Each band is 4 units high and the second starts 8 below the first, which leaves 4 units
        // of sweater between them. At 0.85 opacity a little of the sweater's colour comes through.
        band(g, y, y + 4, l.trim, 0.85);
    }
}

void hair_back(const rig& g)
{
    cairo_t* cr = g.p.cr;
    const pen& p = g.p;
    const look& l = g.l;
    double r = g.r;
    ellipse(cr, r * 0.78, r * 0.1, r * 0.2, r * 0.45, -0.2);
    p.inked(shade(l.hair, 0.85));
}

void face(const rig& g)
{
    cairo_t* cr = g.p.cr;
    const pen& p = g.p;
    double r = g.r;
    // A puppy's nose.
    ellipse(cr, 0.3 * r, 0.3 * r, 0.075 * r, 0.055 * r);
    p.fill(ink);
}

void hair_front(const rig& g)
{
    cairo_t* cr = g.p.cr;
    const pen& p = g.p;
    const look& l = g.l;
    double r = g.r;
    double s = g.q.sway;
    // Floppy ears, and a chikuwa worn as a hat: toasted band, hole on top.
    ellipse(cr, -0.85 * r, 0.12 * r, 0.24 * r, 0.5 * r, 0.25 + 0.1 * s);
    // The near ear tilts with the sway, from 0.15 radians at -1 to 0.35 at 1.
    p.inked(l.hair);
    cairo_save(cr);
    cairo_translate(cr, 0.05 * r, -0.88 * r);
    cairo_rotate(cr, 0.12);
    double w = 0.78 * r, top = -0.62 * r, bot = 0.22 * r;
    cairo_new_path(cr);
    cairo_move_to(cr, -w, top);
    cairo_line_to(cr, -w, bot);
    cairo_curve_to(cr, -w, bot + 0.22 * r, w, bot + 0.22 * r, w, bot);
    cairo_line_to(cr, w, top);
    cairo_close_path(cr);
    p.use(hex(0xF6E3B8));
    cairo_fill_preserve(cr);
    // This inner save is there for the clip alone: its restore lifts the clip while the hat's
    // shift and tilt stay in force.
    cairo_save(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, -w, top + 0.2 * r);
    cairo_curve_to(cr, -0.4 * w, top + 0.32 * r, 0.2 * w, top + 0.1 * r, w, top + 0.25 * r);
    cairo_line_to(cr, w, bot - 0.12 * r);
    cairo_curve_to(cr, 0.3 * w, bot, -0.3 * w, bot - 0.18 * r, -w, bot - 0.08 * r);
    cairo_close_path(cr);
    p.fill(hex(0xB8783E));
    for (pt c : { pt { -0.4, -0.2 }, pt { 0.3, -0.15 }, pt { 0.1, 0.05 }, pt { 0.6, 0.0 } }) {
        ellipse(cr, c.x * w, c.y * r, 0.1 * r, 0.06 * r);
    }
    p.fill(hex(0x8E5528));
    cairo_restore(cr);
    // cairo_clip consumed the path, so the sides and base are traced again. The stroke waits until
    // the clip is gone, or the outer half of the line would be cut off. The top is left open
    // because the ellipse drawn next covers it.
    cairo_new_path(cr);
    cairo_move_to(cr, -w, top);
    cairo_line_to(cr, -w, bot);
    cairo_curve_to(cr, -w, bot + 0.22 * r, w, bot + 0.22 * r, w, bot);
    cairo_line_to(cr, w, top);
    p.line(ink, outline);
    ellipse(cr, 0, top, w, 0.2 * r);
    p.inked(hex(0xF6E3B8));
    ellipse(cr, 0, top + 0.01 * r, w * 0.5, 0.1 * r);
    p.inked(hex(0x6E4124), 1.0);
    cairo_restore(cr);
}

}

// A const object at namespace scope has internal linkage by default; the extern declaration in
// cast.h is what lets the table in cast.cpp refer to this one.
const look chikuwan {
    .name = "5_chikuwan",
    .skin = skin_warm,
    .hair = hex(0xA8744F),
    .top = hex(0xF6E3B8),
    .trim = hex(0xB8783E),
    .bottom = hex(0x7E5636),
    .shoe = hex(0xE05C4A),
    .eyes = eye_kind::big,
    .mouth = mouth_kind::cat,
    .brows = brow_kind::none,
    .bounce = 1.15,
    .shorts = true,
    .soles = paper,
    .ears = false,
    .back = back,
    .outfit = outfit,
    .hair_back = hair_back,
    .face = face,
    .hair_front = hair_front,
};

}
