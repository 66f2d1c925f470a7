// かめキック (18_kame): a kicker in a gi with a black belt, his shell on his back.

#include "frontend/figures/cast.h"

namespace frontend::figure {

namespace {

// Draws a martial-arts kicker: a patterned shell, the crossed front and belt of his gi, and spiky
// hair under a headband with loose tails. The three functions are hooks in the look table at the
// end and share nothing but the rig passed in. Sway moves the belt and headband tails, and the
// kind of motion decides how far the headband tails stream. Within a hook the order of painting
// matters, since later shapes hide the loose ends of earlier ones.
void back(const rig& g)
{
    cairo_t* cr = g.p.cr;
    const pen& p = g.p;
    const look& l = g.l;
    double top = g.top;
    // His shell, worn on his back.
    cairo_save(cr);
    // The position follows shoulder_w, so a broader figure carries the shell further out.
    cairo_translate(cr, -l.shoulder_w + 1, top + 14);
    cairo_rotate(cr, -0.12);
    ellipse(cr, 0, 0, 10, 15);
    p.inked(hex(0xE8D8A8), 1.6);
    // The plate sits 1.2 units off centre, which leaves a rim of 0.5 on the outer side and 2.9 on
    // the other.
    ellipse(cr, -1.2, 0, 8.3, 13.2);
    p.inked(l.trim, 1.1);
    // One closed hexagon and five spokes form a single stroke. The corner at x = -7.5 has no
    // spoke, as the plate ends only 2 units beyond it.
    cairo_move_to(cr, -4.5, -6);
    cairo_line_to(cr, 1, -8);
    cairo_line_to(cr, 4, -2);
    cairo_line_to(cr, 1.5, 4);
    cairo_line_to(cr, -4.5, 5);
    cairo_line_to(cr, -7.5, -0.5);
    cairo_close_path(cr);
    cairo_move_to(cr, 1, -8);
    cairo_line_to(cr, 1, -13);
    cairo_move_to(cr, 4, -2);
    cairo_line_to(cr, 7, -3);
    cairo_move_to(cr, 1.5, 4);
    cairo_line_to(cr, 3.5, 10);
    cairo_move_to(cr, -4.5, 5);
    cairo_line_to(cr, -6, 11);
    cairo_move_to(cr, -4.5, -6);
    cairo_line_to(cr, -6.5, -11);
    p.line(shade(l.trim, 0.62), 1.2);
    cairo_restore(cr);
}

void outfit(const rig& g)
{
    cairo_t* cr = g.p.cr;
    const look& l = g.l;
    double top = g.top;
    const pen& p = g.p;
    trousers(g, -6);
    // A training gi: crossed front and a black belt with its tails.
    cairo_move_to(cr, -3, top);
    cairo_line_to(cr, 8, -9);
    cairo_move_to(cr, 10, top);
    cairo_line_to(cr, 5, top + 8);
    p.line(shade(l.top, 0.75), 1.2);
    // The belt is drawn after the crossed front and covers the end of the long fold at y = -9.
    band(g, -9.5, -6, hex(0x2A2424));
    cairo_move_to(cr, 5, -7);
    // Only the lower ends take the sway, so the tails swing from the knot.
    cairo_line_to(cr, 4 + g.q.sway, -1);
    cairo_move_to(cr, 6.5, -7);
    cairo_line_to(cr, 8.5 + g.q.sway, -1.5);
    p.line(hex(0x2A2424), 1.6);
}

void hair_front(const rig& g)
{
    cairo_t* cr = g.p.cr;
    const pen& p = g.p;
    const look& l = g.l;
    double r = g.r;
    double s = g.q.sway;
    // Short spiky hair and a green headband, tails flying.
    cairo_new_path(cr);
    cairo_move_to(cr, -1.0 * r, -0.1 * r);
    const double spikes[][2] = { { -1.12, -0.6 }, { -0.75, -0.85 }, { -0.6, -1.2 }, { -0.2, -1.0 }, { 0.1, -1.25 },
        { 0.35, -0.98 }, { 0.8, -1.05 }, { 0.9, -0.7 }, { 1.05, -0.45 } };
    for (auto& k : spikes)
        cairo_line_to(cr, k[0] * r, k[1] * r);
    cairo_line_to(cr, 0.95 * r, -0.3 * r);
    cairo_line_to(cr, -0.5 * r, -0.35 * r);
    cairo_line_to(cr, -0.52 * r, 0.0);
    cairo_close_path(cr);
    // Cairo's default mitre joins would push the outline out beyond the sharp tips.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    p.inked(l.hair);
    // Running gives 1 and standing 0.2, so the tails end at x = -1.5 r or -1.18 r, and higher up
    // when running.
    double flow = g.q.kind == motion::run ? 1 : g.q.kind == motion::walk ? 0.6 : 0.2;
    for (double k : { 0.0, 1.0 }) {
        cairo_move_to(cr, -0.95 * r, -0.45 * r);
        cairo_curve_to(cr, -1.2 * r, -0.4 * r, -1.3 * r, (-0.3 + 0.2 * k) * r + s * 2, -(1.1 + 0.4 * flow) * r,
            (0.2 + 0.15 * k - 0.35 * flow) * r + s * 3);
        p.use(ink);
        cairo_set_line_width(cr, 4.6);
        // The path is kept for a second, narrower stroke, leaving 1.2 units of ink on either side.
        cairo_stroke_preserve(cr);
        p.line(l.trim, 2.2);
    }
    // Comes last to hide the roots of the tails.
    rounded_rect(cr, -1.03 * r, -0.58 * r, 2.06 * r, 0.24 * r, 0.1 * r);
    p.inked(l.trim);
}

}

// The shoe colour repeats the skin colour because his feet are bare.
const look kame {
    .name = "18_kame",
    .skin = skin_warm,
    .hair = hex(0x6A4430),
    .top = hex(0xF6EEDC),
    .trim = hex(0x5F9A45),
    .bottom = hex(0xF6EEDC),
    .shoe = skin_warm,
    .eyes = eye_kind::big,
    .mouth = mouth_kind::smirk,
    .brows = brow_kind::fierce,
    .bounce = 1.1,
    .bare_feet = true,
    .stride = 1.15,   // a kicker's long stride
    .back = back,
    .outfit = outfit,
    .hair_front = hair_front,
};

}
