// NOX (10_nox): a night owl with a quiff, sunglasses and a leather jacket with a moon pin.

#include "frontend/figures/cast.h"

namespace frontend::figure {

namespace {

// Draws a night owl: a zipped jacket with a moon pin, a raised collar and a swept quiff. The
// collar has a hook of its own, separate from the rest of the jacket, and both take their place
// from the shoulder line. The quiff is measured in head radii around the origin. None of the three
// hooks reads the pose, so these parts do not move by themselves.
void outfit(const rig& g)
{
    cairo_t* cr = g.p.cr;
    const look& l = g.l;
    double top = g.top;
    const pen& p = g.p;
    trousers(g, -5);
    // Leather jacket: zip, collar and a crescent moon pin.
    cairo_move_to(cr, 4.5, top);
    cairo_line_to(cr, 4, -5);
    p.line(hex(0x8E93B0), 0.9);
    // Starting a sub-path stops cairo from drawing a line to the circle from an earlier point.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 8.5, top + 9, 2.6, 0, tau);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, 9.6, top + 8.2, 2.1, tau, 0);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    p.fill(l.trim);
    // No save and restore surrounds this hook, so without this line later fills on the context
    // would keep the even-odd rule.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void neck(const rig& g)
{
    cairo_t* cr = g.p.cr;
    const pen& p = g.p;
    const look& l = g.l;
    double top = g.top;
    for (double side : { -1.0, 1.0 }) {
        // The wings mirror about x = 3.5 and their tips rise 5 units above the shoulder line.
        cairo_move_to(cr, 3.5 + side * 2, top + 1);
        cairo_line_to(cr, 3.5 + side * 10, top - 5);
        cairo_line_to(cr, 3.5 + side * 11, top + 3);
        cairo_close_path(cr);
        // A lighter shade of the jacket colour sets the collar off from the cloth.
        p.inked(shade(l.top, 1.15), 1.1);
    }
}

void hair_front(const rig& g)
{
    cairo_t* cr = g.p.cr;
    const pen& p = g.p;
    const look& l = g.l;
    double r = g.r;
    // A swept quiff with a blue night sheen.
    cairo_new_path(cr);
    cairo_move_to(cr, -0.98 * r, 0.15 * r);
    cairo_curve_to(cr, -1.15 * r, -0.7 * r, -0.5 * r, -1.2 * r, 0.3 * r, -1.25 * r);
    // The quiff juts out past the head to x = 1.15 r before the hairline turns back over the brow.
    cairo_curve_to(cr, 0.8 * r, -1.28 * r, 1.25 * r, -1.05 * r, 1.15 * r, -0.85 * r);
    cairo_curve_to(cr, 0.9 * r, -0.9 * r, 0.8 * r, -0.7 * r, 0.85 * r, -0.45 * r);
    cairo_curve_to(cr, 0.4 * r, -0.7 * r, -0.1 * r, -0.55 * r, -0.45 * r, -0.4 * r);
    cairo_line_to(cr, -0.5 * r, 0.1 * r);
    cairo_close_path(cr);
    p.inked(l.hair);
    cairo_move_to(cr, -0.5 * r, -0.85 * r);
    cairo_curve_to(cr, 0.0, -1.1 * r, 0.5 * r, -1.1 * r, 0.95 * r, -1.0 * r);
    p.line(hex(0x5C6AAE), 1.8);
}

}

// Brows are set to none, as his eyes are drawn as shades.
const look nox {
    .name = "10_nox",
    .skin = hex(0xF4D2B4),
    .hair = hex(0x232842),
    .top = hex(0x2E3560),
    .trim = hex(0xE8C04A),
    .bottom = hex(0x252A40),
    .shoe = paper,
    .eyes = eye_kind::shades,
    .mouth = mouth_kind::smirk,
    .brows = brow_kind::none,
    .bounce = 0.7,
    .slouch = -0.3,
    .soles = hex(0x8E93B0),
    .blush = false,
    .outfit = outfit,
    .neck = neck,
    .hair_front = hair_front,
};

}
