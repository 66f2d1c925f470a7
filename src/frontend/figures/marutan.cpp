// まるたん (2_marutan): round, slow and gloomy, with a bowl cut, a striped jumper and his own
// small rain cloud.

#include "frontend/figures/cast.h"

#include <cmath>

namespace frontend::figure {

namespace {

// Draws a gloomy figure: a striped jumper, a bowl cut in a back and a front layer, and a small
// rain cloud that follows his head. The functions are hooks in the look table at the end and take
// their sizes and colours from the rig. The hair is drawn around the origin in head radii, but the
// cloud is placed from the head's position. Only the cloud and its drops are driven by the clock
// here.
void outfit(const rig& g)
{
    const look& l = g.l;
    double top = g.top;
    trousers(g, -4);
    band(g, top + 10, top + 13.5, l.trim);
}

void hair_back(const rig& g)
{
    cairo_t* cr = g.p.cr;
    const pen& p = g.p;
    const look& l = g.l;
    double r = g.r;
    // The bowl cut falls low at the back.
    cairo_new_path(cr);
    // The arc starts low on the left, near y = 0.67 r, and ends on the right near 0.05 r, so the
    // hair hangs lower on one side.
    cairo_arc(cr, 0, -0.02 * r, r * 1.08, pi * 0.78, pi * 2.02);
    cairo_line_to(cr, r * 0.7, r * 0.1);
    cairo_close_path(cr);
    p.inked(l.hair);
}

void hair_front(const rig& g)
{
    cairo_t* cr = g.p.cr;
    const pen& p = g.p;
    const look& l = g.l;
    double r = g.r;
    cairo_new_path(cr);
    cairo_move_to(cr, -0.78 * r, 0.3 * r);
    cairo_curve_to(cr, -1.25 * r, -0.6 * r, -0.6 * r, -1.14 * r, 0.1 * r, -1.08 * r);
    cairo_curve_to(cr, 0.7 * r, -1.05 * r, 1.08 * r, -0.6 * r, 1.02 * r, -0.2 * r);
    cairo_line_to(cr, -0.35 * r, -0.2 * r);
    cairo_line_to(cr, -0.45 * r, 0.32 * r);
    cairo_close_path(cr);
    p.inked(l.hair);
    // Gloom falling over his brow.
    for (int i = 0; i < 5; ++i) {
        // The five lines run from x = -0.05 r to 0.67 r. Odd ones start 0.1 r lower, and they stop
        // at -0.3 r, just above the fringe edge at -0.2 r.
        double x = (-0.05 + i * 0.18) * r;
        cairo_move_to(cr, x, (-0.78 + (i % 2) * 0.1) * r);
        cairo_line_to(cr, x, -0.3 * r);
    }
    p.line(hex(0x9A92CC), 1.1, 0.8);
}

void overhead(const rig& g)
{
    // まるたん carries his own small rain cloud.
    cairo_t* cr = g.p.cr;
    const pen& p = g.p;
    double cx = g.head.x - 2 + 1.5 * std::sin(tau * g.q.clock), cy = g.head.y - g.r * 1.58;
    for (int i = 0; i < 3; ++i) {
        // The remainder turns the clock into an endless fall from 0 to 1. At clock 0.8 while
        // moving, drop 1 gets 0.8 + 0.37 = 1.17, so 0.17.
        double fall = std::fmod(g.q.clock * (g.q.kind == motion::stop ? 2 : 1) + i * 0.37, 1.0);
        double x = cx - 5 + i * 5, y = cy + 5 + fall * 9;
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + 1.4, y + 2, x + 1.2, y + 3.2, x, y + 3.2);
        cairo_curve_to(cr, x - 1.2, y + 3.2, x - 1.4, y + 2, x, y);
        // The drop fades out as it falls, which hides its jump back to the top.
        p.use(hex(0x8DB6D8), 1 - fall);
        cairo_fill(cr);
    }
    // Painted after the drops so that the cloud lies over them; here the centres have a radius
    // each.
    puff(p, { { cx - 6, cy + 1 }, { cx, cy - 2.5 }, { cx + 6, cy + 0.5 }, { cx + 1, cy + 2.5 } },
        { 4.2, 5.2, 4.4, 4.4 }, hex(0xB8BCCB), 1.2);
    cairo_move_to(cr, cx - 5, cy - 1);
    cairo_curve_to(cr, cx - 3, cy - 4, cx + 1, cy - 5, cx + 3, cy - 3);
    p.line(hex(0xDCDFE8), 1.2);
}

}

// The cuff colour is a separate copy of trim, so recolouring the stripe means changing both.
const look marutan {
    .name = "2_marutan",
    .skin = hex(0xF6DCC2),
    .hair = hex(0x3C3F55),
    .top = hex(0x6F7FA0),
    .trim = hex(0x55617E),
    .bottom = hex(0x585B6B),
    .shoe = hex(0x4A4A58),
    .eyes = eye_kind::droopy,
    .mouth = mouth_kind::frown,
    .brows = brow_kind::worried,
    .head_r = 24,
    .body_w = 19,
    .shoulder_w = 13,
    .body_h = 25,
    .belly = 5,
    .bounce = 0.5,
    .slouch = 1,
    .cuffs = cuff_kind::knit,
    .cuff = hex(0x55617E),   // his knitted cuffs match his jumper's stripe
    .blush = false,
    .eye_y = 0.16,
    .outfit = outfit,
    .hair_back = hair_back,
    .hair_front = hair_front,
    .overhead = overhead,
};

}
