// ぽぽろ (1_poporo): a bouncy boy in a hoodie, shorts and sneakers, under a beanie with a pompom.

#include "frontend/figures/cast.h"

#include <cmath>

namespace frontend::figure {

namespace {

// The pocket spans x -5 to 12 and the drawstrings start at 1 and 6, so both are centred on 3.5;
// move them together.
void outfit(const rig& g)
{
    cairo_t* cr = g.p.cr;
    const look& l = g.l;
    double top = g.top;
    const pen& p = g.p;
    trousers(g, -7);
    // Hoodie: big front pocket and drawstrings.
    rounded_rect(cr, -5, top + 13, 17, 8, 3);
    p.inked(shade(l.top, 0.88), 1.0);
    cairo_move_to(cr, 1, top + 1);
    cairo_line_to(cr, 0.5, top + 8);
    cairo_move_to(cr, 6, top + 1);
    cairo_line_to(cr, 6.5, top + 8);
    p.line(paper, 1.2);
}

void hair_front(const rig& g)
{
    cairo_t* cr = g.p.cr;
    const pen& p = g.p;
    const look& l = g.l;
    double r = g.r;
    double s = g.q.sway;
    // Tufts under a ribbed beanie with a bouncing pompom.
    for (pt c : { pt { -0.98, -0.28 }, pt { 0.97, -0.25 }, pt { 0.55, -0.28 } }) {
        ellipse(cr, c.x * r, c.y * r, 0.17 * r, 0.13 * r, 0.5);
    }
    p.inked(l.hair, 1.2);
    cairo_new_path(cr);
    cairo_move_to(cr, -1.04 * r, -0.3 * r);
    // With both handles at -1.35 r the crown peaks at about -1.09 r, so the pompom at -1.2 r
    // overlaps it.
    cairo_curve_to(cr, -1.08 * r, -1.35 * r, 1.08 * r, -1.35 * r, 1.04 * r, -0.3 * r);
    cairo_close_path(cr);
    p.inked(l.trim);
    // The cuff, from -0.5 r to -0.2 r, hides the crown's straight lower edge at -0.3 r.
    rounded_rect(cr, -1.08 * r, -0.5 * r, 2.16 * r, 0.3 * r, 0.12 * r);
    p.inked(shade(l.trim, 0.85));
    for (double x = -0.85; x < 0.95; x += 0.2) {
        cairo_move_to(cr, x * r, -0.46 * r);
        cairo_line_to(cr, x * r, -0.24 * r);
    }
    p.line(shade(l.trim, 0.65), 0.8);
    // The sideways shift follows the sign of the sway, while the dip uses its size, so both swings
    // lower the pompom alike: s of 1 or -1 gives x 0.11 r or -0.01 r and y -1.16 r.
    double bx = (0.05 + 0.06 * s) * r, by = (-1.2 + 0.04 * std::abs(s)) * r;
    double pr = 0.13 * r;
    puff(p, { { bx - pr, by }, { bx + pr, by }, { bx, by - pr }, { bx, by + pr * 0.6 }, { bx, by } }, { pr * 1.25 },
        hex(0xE9735B));
    circle(cr, bx + pr * 0.5, by - pr * 0.7, pr * 0.45);
    p.fill(hex(0xFFFFFF), 0.3);
}

}

// No face or head_shape is named, so those members keep their defaults.
const look poporo {
    .name = "1_poporo",
    .skin = skin_warm,
    .hair = hex(0xC8743A),
    .top = hex(0xE0643C),
    .trim = hex(0xF2C14E),
    .bottom = hex(0x8B5A3C),
    .shoe = hex(0xF6EEDC),
    .eyes = eye_kind::big,
    .mouth = mouth_kind::grin,
    .brows = brow_kind::thin,
    .bounce = 1.35,
    .shorts = true,
    .soles = paper,
    .outfit = outfit,
    .hair_front = hair_front,
};

}
