// ガッテンダ (16_gattenda): a festival man with spiky hair, a headband and a happi.

#include "frontend/figures/cast.h"

namespace frontend::figure {

namespace {

void outfit(const rig& g)
{
    cairo_t* cr = g.p.cr;
    const look& l = g.l;
    double top = g.top;
    const pen& p = g.p;
    trousers(g, -6);
    // Festival happi: white collar band down the front, an obi.
    cairo_move_to(cr, 0, top - 1);
    // The two collar bands close in from 9 units apart at the neck to 2 at y = -7. They end inside
    // the obi, which spans -9 to -5.5 and is painted afterwards to cover the ends.
    cairo_line_to(cr, 6, -7);
    cairo_move_to(cr, 9, top - 1);
    cairo_line_to(cr, 8, -7);
    p.line(l.trim, 3.2);
    band(g, -9, -5.5, hex(0x2F3A5E));
    // Waves 3 units wide, one every 6. Stopping 3 short of the edge keeps the last one inside the
    // body: with a half width of 15 they start at -14, -8, -2, 4 and 10, and the last ends at 13.
    for (double x = -half_width(g.body, -13) + 1; x < half_width(g.body, -13) - 3; x += 6) {
        cairo_move_to(cr, x, -13);
        cairo_curve_to(cr, x + 1, -15, x + 2, -15, x + 3, -13);
    }
    p.line(paper, 0.8, 0.9);
}

void hair_back(const rig& g)
{
    cairo_t* cr = g.p.cr;
    const pen& p = g.p;
    double r = g.r;
    // The headband's knot tails streaming behind.
    double s = g.q.sway;
    // Speed stretches and lifts the tails: their tips reach 1.55 r behind the head's centre when
    // running, but only about 1.21 r when standing.
    double flow = g.q.kind == motion::run ? 1 : g.q.kind == motion::walk ? 0.6 : 0.25;
    for (double k : { 0.0, 1.0 }) {
        cairo_move_to(cr, -r * 0.92, -r * 0.35);
        cairo_curve_to(cr, -r * 1.2, -r * (0.3 - 0.1 * k), -r * (1.25 + 0.3 * flow),
            -r * (0.2 * flow - 0.2 * k) + s * 2, -r * (1.1 + 0.45 * flow), r * (0.2 + 0.2 * k - 0.3 * flow) + s * 3);
        p.use(ink);
        cairo_set_line_width(cr, 5);
        // The path is kept for the second, narrower stroke: 2.4 of paper over 5 of ink leaves a
        // 1.3 unit outline on both sides.
        cairo_stroke_preserve(cr);
        p.line(paper, 2.4);
    }
}

void hair_front(const rig& g)
{
    cairo_t* cr = g.p.cr;
    const pen& p = g.p;
    const look& l = g.l;
    double r = g.r;
    // Spiky hair over a twisted festival headband.
    cairo_new_path(cr);
    cairo_move_to(cr, -1.0 * r, -0.2 * r);
    const double spikes[][2] = { { -1.2, -0.7 }, { -0.8, -0.8 }, { -0.75, -1.3 }, { -0.35, -1.0 }, { -0.1, -1.45 },
        { 0.15, -1.05 }, { 0.55, -1.38 }, { 0.6, -0.95 }, { 1.1, -1.05 }, { 0.95, -0.6 }, { 1.05, -0.35 } };
    // Points in units of r, tips and valleys in turn from the back of the head to the front.
    for (auto& k : spikes)
        cairo_line_to(cr, k[0] * r, k[1] * r);
    cairo_line_to(cr, 0.9 * r, -0.3 * r);
    cairo_line_to(cr, -0.9 * r, -0.3 * r);
    cairo_close_path(cr);
    // Round joins keep the outline from shooting out into long mitred points at the spikes.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    p.inked(l.hair);
    // The band spans -0.55 r to -0.29 r, so it hides the straight lower edge of the hair at -0.3 r
    // and must come after it.
    rounded_rect(cr, -1.04 * r, -0.55 * r, 2.08 * r, 0.26 * r, 0.1 * r);
    p.inked(paper);
    for (double x = -0.95; x < 1.0; x += 0.22) {
        cairo_move_to(cr, x * r, -0.3 * r);
        cairo_line_to(cr, (x + 0.12) * r, -0.54 * r);
    }
    p.line(red, 1.5);
    // The knot covers the point near -0.92 r where hair_back starts the two tails; move them
    // together.
    circle(cr, -0.92 * r, -0.42 * r, 0.14 * r);
    p.inked(paper, 1.2);
}

}

const look gattenda {
    .name = "16_gattenda",
    .skin = hex(0xF8CFA4),
    .hair = hex(0x2A2424),
    .top = hex(0xD2453A),
    .trim = paper,
    .bottom = hex(0x2F3A5E),
    .shoe = hex(0x2F3A5E),
    .eyes = eye_kind::big,
    .mouth = mouth_kind::toothy,
    .brows = brow_kind::fierce,
    .bounce = 1.3,
    .sleeves = sleeve_kind::short_sleeves,
    .cuffs = cuff_kind::hem,
    .outfit = outfit,
    .hair_back = hair_back,
    .hair_front = hair_front,
};

}
