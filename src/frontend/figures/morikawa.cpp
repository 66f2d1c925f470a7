// 森川 (14_morikawa): a neat straight man in glasses, a leaf pin on his lapel.

#include "frontend/figures/cast.h"

namespace frontend::figure {

namespace {

// Draws a neat man in a suit with a small leaf pin and side-parted hair. The outfit hook paints
// the shared suit first and then the pin, since the reverse order would bury the pin under the
// cloth. The hair hook works in head radii around the origin, and both hooks are set in the look
// table at the end.
void outfit(const rig& g)
{
    cairo_t* cr = g.p.cr;
    double top = g.top;
    double cx = suit_centre;
    suit(g);
    // A leaf pin on the lapel: forest and river.
    cairo_save(cr);
    // Measured from suit_centre and the shoulder line, so the pin moves with them.
    cairo_translate(cr, cx + 6.2, top + 6.5);
    cairo_rotate(cr, 0.6);
    ellipse(cr, 0, 0, 1.4, 2.6);
    g.p.inked(leaf_light, 0.7);
    cairo_restore(cr);
}

void hair_front(const rig& g)
{
    cairo_t* cr = g.p.cr;
    const pen& p = g.p;
    const look& l = g.l;
    double r = g.r;
    // Neat side-parted hair.
    cairo_new_path(cr);
    cairo_move_to(cr, -1.0 * r, 0.1 * r);
    cairo_curve_to(cr, -1.12 * r, -0.9 * r, -0.3 * r, -1.15 * r, 0.25 * r, -1.1 * r);
    cairo_curve_to(cr, 0.85 * r, -1.05 * r, 1.1 * r, -0.6 * r, 1.02 * r, -0.25 * r);
    // The hairline rises to the parting at x = -0.2 r, y = -0.78 r, then drops down the other side
    // of the brow.
    cairo_curve_to(cr, 0.7 * r, -0.55 * r, 0.2 * r, -0.55 * r, -0.2 * r, -0.78 * r);
    cairo_curve_to(cr, -0.3 * r, -0.45 * r, -0.45 * r, -0.3 * r, -0.5 * r, 0.05 * r);
    cairo_close_path(cr);
    p.inked(l.hair);
    // The parting line starts just above that notch and carries it on to the crown.
    cairo_move_to(cr, -0.2 * r, -0.8 * r);
    cairo_curve_to(cr, -0.25 * r, -0.95 * r, -0.25 * r, -1.05 * r, -0.18 * r, -1.1 * r);
    p.line(ink, 1.0);
    cairo_move_to(cr, 0.1 * r, -0.95 * r);
    cairo_curve_to(cr, 0.4 * r, -0.98 * r, 0.65 * r, -0.85 * r, 0.8 * r, -0.65 * r);
    p.line(hex(0x5A5660), 1.2);
}

}

const look morikawa {
    .name = "14_morikawa",
    .straight = true,
    .skin = skin_warm,
    .hair = hex(0x2A2626),
    .top = hex(0x2F3F66),
    .trim = hex(0xC7372E),
    .bottom = hex(0x283656),
    .shoe = hex(0x3A2A20),
    .eyes = eye_kind::glasses,
    .mouth = mouth_kind::line,
    .brows = brow_kind::thin,
    .bounce = 0.4,
    .slouch = -0.7,
    .cuffs = cuff_kind::shirt,
    .blush = false,
    .outfit = outfit,
    .hair_front = hair_front,
};

}
