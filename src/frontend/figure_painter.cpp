/*
 * Paints one frame of a comedian with cairo, computed afresh from the look's data, a state name
 * and the time spent in that state. paint() finds the look, turns state and time into a pose, fits
 * the figure's view box into the given size and calls paint_figure, which works out the rig
 * (torso, shoulders, head) that the part painters read. Parts are painted strictly back to front,
 * so the order of calls decides what covers what. Side 0 is the near arm or leg and side 1 the far
 * one; y grows downwards, and the figure faces right. Each painter must leave the path empty and
 * the transform as it found it, since the next one draws on the same context.
 */
#include "frontend/figure_painter.h"

#include "frontend/figure_look.h"
#include "frontend/figure_rig.h"

#include <algorithm>
#include <cmath>

namespace frontend {

namespace {

using namespace figure;

// Compared exactly, so the view box and the public ratio have to change together. A caller that
// sizes by this ratio gets a figure with no spare margin on either axis.
static_assert(view_w / view_h == figure_painter::aspect);

// ---------------------------------------------------------------------------------------------
// Arms and legs

void paint_leg(const rig& g, int side)
{
    const look& l = g.l;
    const joint& j = g.q.leg[side];
    double dim = side == 1 ? 0.86 : 1;
    pt hip = g.q.hip + pt { side == 0 ? -3.0 : 3.0, 0 };
    pt knee = hip + dir(j.a) * thigh;
    // The knee's bend is taken off the thigh's angle, whereas an elbow's is added: a thigh at 0.3
    // with a bend of 0.5 gives a shin at -0.2.
    double shin_a = j.a - j.bend;
    pt ankle = knee + dir(shin_a) * shin;
    rgb trousers = shade(l.bottom, dim);
    if (l.shorts) {
        // The bare leg goes down whole and the trouser leg over the top three quarters of the
        // thigh, 2 units wider, so that the shorts stand away from the skin.
        limb(g.p, { hip, knee, ankle }, l.leg_w - 1.5, shade(l.skin, dim));
        limb(g.p, { hip, hip + dir(j.a) * (thigh * 0.75) }, l.leg_w + 0.5, trousers);
    } else {
        limb(g.p, { hip, knee, ankle }, l.leg_w, trousers);
    }
    // The foot: heel strikes with the toes up, pushes off with them down.
    double foot_rot = -0.5 * shin_a;
    // The foot turns by half the shin's angle the other way, so a shin at -0.2 tips it by 0.1. Its
    // centre lies 2.2 units ahead of the ankle along that turn. Bare feet take the `shoe` colour
    // too and are only smaller and flatter.
    disc(g.p, ankle.x + 2.2 * std::cos(foot_rot), ankle.y + 1.1 + 2.2 * std::sin(foot_rot), l.bare_feet ? 4.6 : 5.4,
        l.bare_feet ? 3.0 : 3.3, shade(l.shoe, dim), outline, foot_rot);
    if (!l.bare_feet && l.soles) {
        // Sneakers: a pale sole.
        cairo_move_to(g.p.cr, ankle.x - 2.5, ankle.y + 3.3);
        cairo_line_to(g.p.cr, ankle.x + 6.5, ankle.y + 3.3);
        g.p.line(shade(*l.soles, dim), 1.1);
    }
}

// Works in the upper body's frame, where the shoulders are given, so the arm leans with the torso.
// Which cuffs count depends on the sleeve: a hem shows only on short sleeves, a shirt or knitted
// cuff only on long ones, and bare arms ignore the setting.
void paint_arm(const rig& g, int side)
{
    const look& l = g.l;
    const joint& j = g.q.arm[side];
    double dim = side == 1 ? 0.86 : 1;
    pt s = g.shoulder[side];
    pt elbow = s + dir(j.a) * upper_arm;
    pt wrist = elbow + dir(j.a + j.bend) * forearm;
    rgb sleeve = shade(l.top, dim);
    if (l.sleeves == sleeve_kind::bare_arms) {
        limb(g.p, { s, elbow, wrist }, l.arm_w, shade(l.skin, dim));
    } else if (l.sleeves == sleeve_kind::short_sleeves) {
        limb(g.p, { s, elbow, wrist }, l.arm_w - 1.2, shade(l.skin, dim));
        // The sleeve covers the first 80% of the upper arm and is 1.8 units wider than the arm
        // inside it; the hem's band below lies over its last stretch, from 55% to 80%.
        limb(g.p, { s, s + dir(j.a) * (upper_arm * 0.8) }, l.arm_w + 0.6, sleeve);
        if (l.cuffs == cuff_kind::hem) {
            // A band round the short sleeve's hem.
            pt a = s + dir(j.a) * (upper_arm * 0.55);
            pt b = s + dir(j.a) * (upper_arm * 0.8);
            cairo_move_to(g.p.cr, a.x, a.y);
            cairo_line_to(g.p.cr, b.x, b.y);
            g.p.line(shade(l.cuff, dim), l.arm_w + 0.6);
        }
    } else {
        limb(g.p, { s, elbow, wrist }, l.arm_w, sleeve);
        if (l.cuffs == cuff_kind::shirt) {
            // A shirt cuff peeping out of the jacket's sleeve.
            pt c0 = elbow + dir(j.a + j.bend) * (forearm * 0.72);
            cairo_move_to(g.p.cr, c0.x, c0.y);
            cairo_line_to(g.p.cr, wrist.x, wrist.y);
            g.p.line(shade(l.cuff, dim), l.arm_w - 1.6);
        } else if (l.cuffs == cuff_kind::knit) {
            // Knitted cuffs.
            pt c0 = elbow + dir(j.a + j.bend) * (forearm * 0.7);
            cairo_move_to(g.p.cr, c0.x, c0.y);
            cairo_line_to(g.p.cr, wrist.x, wrist.y);
            g.p.line(shade(l.cuff, dim), l.arm_w - 0.4);
        }
    }
    double fore_a = j.a + j.bend;
    // Only the near hand holds anything. A look's own `hold` is called in every motion and takes
    // the place of the fan, which appears during the retort alone.
    if (side == 0) {
        if (l.hold)
            l.hold(g, wrist, fore_a);
        else if (l.straight && g.q.kind == motion::poke)
            harisen(g.p, wrist, fore_a);
    }
    // Comes last, so that the fingers close over the end of the sleeve and over whatever is held.
    hand(g.p, wrist, l.hand_r, shade(l.skin, dim));
}

void paint_torso(const rig& g)
{
    cairo_t* cr = g.p.cr;
    // The torso's path is traced again for the outline further down: filling uses the path up, and
    // the outline has to wait until the outfit and the shade are on, or they would paint over its
    // inner half.
    torso_path(cr, g.body);
    g.p.fill(g.l.top);
    if (g.l.outfit)
        g.l.outfit(g);
    else
        trousers(g, -6);
    // A sliver of shade down the back edge gives the body some roundness.
    const pt* c = g.body.side;
    // The strip follows the side's points with x negated, which is the figure's back, then returns
    // along the same curve moved inwards by d. A bw of 14 makes it 5.6 units wide, narrowing to
    // 0.6 of that at c[0].
    double d = 0.4 * g.body.bw;
    cairo_move_to(cr, -c[3].x, c[3].y);
    cairo_curve_to(cr, -c[2].x, c[2].y, -c[1].x, c[1].y, -c[0].x, c[0].y);
    cairo_line_to(cr, -c[0].x + d * 0.6, c[0].y - 1);
    cairo_curve_to(cr, -c[1].x + d, c[1].y, -c[2].x + d, c[2].y, -c[3].x + d, c[3].y + 1.2);
    cairo_close_path(cr);
    g.p.fill(ink, 0.13);
    torso_path(cr, g.body);
    g.p.use(ink);
    cairo_set_line_width(cr, outline);
    cairo_stroke(cr);

    // Scarves and collars sit over the torso's outline, under the chin.
    if (g.l.neck)
        g.l.neck(g);
}

// ---------------------------------------------------------------------------------------------
// The head: hair behind, face, hair and hats in front. Painted with its centre at the origin.

void eye_pair(const rig& g, double ey, double rx, double ry)
{
    double r = g.r;
    ellipse(g.p.cr, -0.06 * r, ey, rx, ry);
    ellipse(g.p.cr, 0.5 * r, ey, rx * 0.85, ry);
}

void paint_eyes(const rig& g)
{
    cairo_t* cr = g.p.cr;
    const pen& p = g.p;
    double r = g.r;
    double ey = g.l.eye_y * r;
    const double ex[2] = { -0.06 * r, 0.5 * r };
    // The local kind can be overruled by the pose while the look's own stays readable, which the
    // spectacles at the end rely on.
    eye_kind kind = g.l.eyes;
    if (g.q.shout && kind != eye_kind::shades)
        kind = eye_kind::big;   // the retort widens every pair of eyes

    // A positive lift arches the lids upwards (happy), a negative one lets them sag (squint) and
    // zero is the flat line of a blink. The curve reaches three quarters of the lift: 0.16 on a
    // head of radius 23 rises about 2.8 units.
    auto closed = [&](double lift) {
        for (int i = 0; i < 2; ++i) {
            double w = (i ? 0.85 : 1) * 0.1 * r;
            cairo_move_to(cr, ex[i] - w, ey);
            cairo_curve_to(cr, ex[i] - w * 0.5, ey - lift * r, ex[i] + w * 0.5, ey - lift * r, ex[i] + w, ey);
        }
        p.line(ink, 1.3);
    };
    auto glints = [&](double size) {
        for (int i = 0; i < 2; ++i) {
            circle(cr, ex[i] + 0.035 * r, ey - 0.045 * r, size * r);
            p.fill(hex(0xFFFFFF));
        }
    };

    // A blink wins over a shout, as it is tested after the eyes were widened. Sunglasses hide
    // both.
    if (g.q.blink && kind != eye_kind::shades)
        closed(0.0);
    else
        switch (kind) {
        case eye_kind::dots:
        // Tin eyes are the same dots without the glint, which leaves them dull.
        case eye_kind::tin:
            eye_pair(g, ey, 0.075 * r, 0.11 * r);
            p.fill(ink);
            if (kind == eye_kind::dots)
                glints(0.03);
            break;
        case eye_kind::big:
            eye_pair(g, ey, 0.1 * r, 0.145 * r);
            p.fill(ink);
            glints(0.045);
            // A second, smaller glint low on the other side makes the wide eyes look wet.
            for (int i = 0; i < 2; ++i) {
                circle(cr, ex[i] - 0.03 * r, ey + 0.06 * r, 0.018 * r);
                p.fill(hex(0xFFFFFF));
            }
            break;
        case eye_kind::happy:
            closed(0.16);
            break;
        case eye_kind::squint:
            closed(-0.08);
            break;
        case eye_kind::stern:
            eye_pair(g, ey, 0.065 * r, 0.085 * r);
            p.fill(ink);
            break;
        case eye_kind::droopy:
            // Half-shut and heavy, with tired rings beneath.
            for (int i = 0; i < 2; ++i) {
                // The lid is a nearly straight edge sloping slightly down to the right, and the
                // eye hangs below it as a curve.
                double w = (i ? 0.85 : 1) * 0.1 * r;
                cairo_move_to(cr, ex[i] - w, ey - 0.01 * r);
                cairo_line_to(cr, ex[i] + w, ey + 0.02 * r);
                cairo_curve_to(cr, ex[i] + w, ey + 0.14 * r, ex[i] - w, ey + 0.14 * r, ex[i] - w, ey - 0.01 * r);
                cairo_close_path(cr);
            }
            p.fill(ink);
            for (int i = 0; i < 2; ++i) {
                double w = (i ? 0.85 : 1) * 0.11 * r;
                cairo_move_to(cr, ex[i] - w, ey - 0.02 * r);
                cairo_line_to(cr, ex[i] + w, ey + 0.02 * r);
                cairo_move_to(cr, ex[i] - w * 0.8, ey + 0.2 * r);
                cairo_curve_to(cr, ex[i] - w * 0.3, ey + 0.25 * r, ex[i] + w * 0.3, ey + 0.25 * r, ex[i] + w * 0.8,
                    ey + 0.2 * r);
            }
            p.line(ink, 1.1, 0.6);
            break;
        case eye_kind::shades: {
            // Night-time sunglasses with a streak of shine.
            for (int i = 0; i < 2; ++i) {
                double w = (i ? 0.85 : 1) * 0.2 * r;
                rounded_rect(cr, ex[i] - w, ey - 0.13 * r, 2 * w, 0.24 * r, 0.07 * r);
            }
            p.inked(hex(0x1E2236), 1.2);
            // The bridge runs from lens edge to lens edge, the half widths being 0.2 for the near
            // lens and 0.85 * 0.2 = 0.17 for the far one. The second stroke is the arm, reaching
            // back to the ear near -0.62 of the radius.
            cairo_move_to(cr, ex[0] + 0.2 * r, ey - 0.06 * r);
            cairo_line_to(cr, ex[1] - 0.17 * r, ey - 0.06 * r);
            cairo_move_to(cr, ex[0] - 0.2 * r, ey - 0.08 * r);
            cairo_line_to(cr, -0.6 * r, ey - 0.14 * r);
            p.line(ink, 1.3);
            for (int i = 0; i < 2; ++i) {
                cairo_move_to(cr, ex[i] - 0.08 * r, ey + 0.06 * r);
                cairo_line_to(cr, ex[i] + 0.02 * r, ey - 0.09 * r);
            }
            p.line(hex(0x9AA4D8), 1.0, 0.8);
            break;
        }
        case eye_kind::glasses:
            eye_pair(g, ey, 0.07 * r, 0.1 * r);
            p.fill(ink);
            glints(0.025);
            break;
        case eye_kind::wink:
            // A showman's wink: the near eye open, the far one shut in a ">" .
            ellipse(cr, ex[0], ey, 0.085 * r, 0.125 * r);
            p.fill(ink);
            circle(cr, ex[0] + 0.03 * r, ey - 0.04 * r, 0.032 * r);
            p.fill(hex(0xFFFFFF));
            cairo_move_to(cr, ex[1] - 0.08 * r, ey - 0.09 * r);
            cairo_line_to(cr, ex[1] + 0.07 * r, ey);
            cairo_line_to(cr, ex[1] - 0.08 * r, ey + 0.08 * r);
            p.line(ink, 1.4);
            break;
        }
    // Asks the look rather than `kind`, so the spectacles stay on over a blink and over the
    // widened eyes of a shout.
    if (g.l.eyes == eye_kind::glasses) {
        for (int i = 0; i < 2; ++i) {
            double w = (i ? 0.85 : 1) * 0.2 * r;
            rounded_rect(cr, ex[i] - w, ey - 0.14 * r, 2 * w, 0.26 * r, 0.05 * r);
        }
        p.fill(hex(0xFFFFFF), 0.25);
        // The glass's fill has used the path up, so the frames are traced again; the bridge and
        // the arm join the same path and one stroke draws them all.
        for (int i = 0; i < 2; ++i) {
            double w = (i ? 0.85 : 1) * 0.2 * r;
            rounded_rect(cr, ex[i] - w, ey - 0.14 * r, 2 * w, 0.26 * r, 0.05 * r);
        }
        cairo_move_to(cr, ex[0] + 0.2 * r, ey - 0.04 * r);
        cairo_line_to(cr, ex[1] - 0.17 * r, ey - 0.04 * r);
        cairo_move_to(cr, ex[0] - 0.2 * r, ey - 0.06 * r);
        cairo_line_to(cr, -0.62 * r, ey - 0.1 * r);
        p.line(hex(0x2A2626), 1.5);
    }
}

rgb brow_colour(const look& l)
{
    return l.brow ? *l.brow : shade(l.hair, 0.8);
}

void paint_brows(const rig& g)
{
    cairo_t* cr = g.p.cr;
    const pen& p = g.p;
    double r = g.r;
    // The brows ride 0.26 of the radius above the eyes, so moving `eye_y` moves both: 0.1 puts
    // them at -0.16, about 3.7 units above the centre of a head of radius 23.
    double by = (g.l.eye_y - 0.26) * r;
    const double ex[2] = { -0.06 * r, 0.5 * r };
    brow_kind kind = g.l.brows;
    // A shout makes the brows fierce, but bushy ones keep their shape and a face without brows
    // gets none.
    if (g.q.shout && kind != brow_kind::bushy)
        kind = kind == brow_kind::none ? brow_kind::none : brow_kind::fierce;
    switch (kind) {
    case brow_kind::none:
        break;
    case brow_kind::thin:
        for (int i = 0; i < 2; ++i) {
            double w = (i ? 0.85 : 1) * 0.12 * r;
            cairo_move_to(cr, ex[i] - w, by + 0.02 * r);
            cairo_curve_to(cr, ex[i] - w * 0.3, by - 0.03 * r, ex[i] + w * 0.3, by - 0.03 * r, ex[i] + w,
                by + 0.01 * r);
        }
        p.line(brow_colour(g.l), 1.3);
        break;
    case brow_kind::thick:
        for (int i = 0; i < 2; ++i) {
            double w = (i ? 0.85 : 1) * 0.15 * r;
            cairo_move_to(cr, ex[i] - w, by + 0.02 * r);
            cairo_line_to(cr, ex[i] + w, by - 0.01 * r);
        }
        p.line(g.l.hair, 3.4);
        break;
    case brow_kind::fierce:
        for (int i = 0; i < 2; ++i) {
            double w = (i ? 0.85 : 1) * 0.13 * r;
            // The inner end is the right one for the near brow and the left one for the far brow,
            // hence the sign. Larger y is lower, so 0.07 at the inner ends against -0.03 at the
            // outer ones gives the scowl.
            double in = i == 0 ? 1 : -1;   // the inner ends come down
            cairo_move_to(cr, ex[i] - w, by + (in > 0 ? -0.03 : 0.07) * r);
            cairo_line_to(cr, ex[i] + w, by + (in > 0 ? 0.07 : -0.03) * r);
        }
        // Looks at the look's own brows again, so thick ones stay heavy when a shout has turned
        // them fierce.
        p.line(brow_colour(g.l), g.l.brows == brow_kind::thick ? 3.2 : 2.2);
        break;
    case brow_kind::worried:
        for (int i = 0; i < 2; ++i) {
            double w = (i ? 0.85 : 1) * 0.12 * r;
            double in = i == 0 ? 1 : -1;   // the inner ends go up
            cairo_move_to(cr, ex[i] - w, by + (in > 0 ? 0.05 : -0.04) * r);
            cairo_line_to(cr, ex[i] + w, by + (in > 0 ? -0.04 : 0.05) * r);
        }
        p.line(ink, 1.3);
        break;
    case brow_kind::bushy:
        // Long white brows drooping at the outer ends.
        for (int i = 0; i < 2; ++i) {
            double w = (i ? 0.85 : 1) * 0.1 * r, out = i == 0 ? -1 : 1;
            double y = by - 0.02 * r;
            // Four overlapping blobs from the inner end outwards, each lower than the last, down
            // to 0.14 of the radius at the tip.
            puff(p,
                { { ex[i] - out * w, y }, { ex[i], y + 0.02 * r }, { ex[i] + out * w, y + 0.07 * r },
                    { ex[i] + out * w * 1.8, y + 0.14 * r } },
                { 0.065 * r, 0.07 * r, 0.065 * r, 0.05 * r }, g.l.hair, 1.1);
        }
        break;
    }
}

void paint_mouth(const rig& g)
{
    cairo_t* cr = g.p.cr;
    const pen& p = g.p;
    double r = g.r;
    // The mouth sits at 0.26 of the radius, a little to the right of the midpoint between the eyes
    // (0.22), in keeping with the turned head.
    double mx = 0.26 * r, my = g.l.mouth_y * r;
    mouth_kind kind = g.l.mouth;
    // The shout replaces whatever mouth the look has and returns before the choice below.
    if (g.q.shout) {
        // "なんでやねん!": wide open, teeth on top.
        cairo_move_to(cr, mx - 0.2 * r, my - 0.06 * r);
        cairo_curve_to(cr, mx - 0.1 * r, my - 0.1 * r, mx + 0.14 * r, my - 0.1 * r, mx + 0.22 * r, my - 0.07 * r);
        cairo_curve_to(cr, mx + 0.2 * r, my + 0.22 * r, mx - 0.16 * r, my + 0.24 * r, mx - 0.2 * r, my - 0.06 * r);
        cairo_close_path(cr);
        p.inked(mouth_dark, 1.2);
        ellipse(cr, mx + 0.01 * r, my + 0.12 * r, 0.1 * r, 0.05 * r);
        p.fill(tongue);
        cairo_move_to(cr, mx - 0.16 * r, my - 0.05 * r);
        cairo_line_to(cr, mx + 0.18 * r, my - 0.06 * r);
        p.line(hex(0xFFFFFF), 1.4);
        return;
    }
    switch (kind) {
    case mouth_kind::grin:
    case mouth_kind::toothy:
        cairo_move_to(cr, mx - 0.19 * r, my - 0.04 * r);
        cairo_curve_to(cr, mx - 0.06 * r, my - 0.01 * r, mx + 0.08 * r, my - 0.01 * r, mx + 0.21 * r, my - 0.05 * r);
        cairo_curve_to(cr, mx + 0.16 * r, my + 0.2 * r, mx - 0.14 * r, my + 0.2 * r, mx - 0.19 * r, my - 0.04 * r);
        cairo_close_path(cr);
        p.inked(mouth_dark, 1.2);
        // Both open smiles share one outline; a toothy one gets a white row along the top edge, a
        // grin a tongue at the bottom.
        if (kind == mouth_kind::toothy) {
            cairo_move_to(cr, mx - 0.16 * r, my - 0.02 * r);
            cairo_line_to(cr, mx + 0.18 * r, my - 0.03 * r);
            p.line(hex(0xFFFFFF), 1.5);
        } else {
            ellipse(cr, mx + 0.01 * r, my + 0.1 * r, 0.09 * r, 0.045 * r);
            p.fill(tongue);
        }
        break;
    case mouth_kind::smile:
        cairo_move_to(cr, mx - 0.13 * r, my);
        cairo_curve_to(cr, mx - 0.05 * r, my + 0.09 * r, mx + 0.07 * r, my + 0.09 * r, mx + 0.15 * r, my);
        p.line(ink, 1.4);
        break;
    case mouth_kind::frown:
        cairo_move_to(cr, mx - 0.11 * r, my + 0.06 * r);
        cairo_curve_to(cr, mx - 0.05 * r, my, mx + 0.02 * r, my - 0.01 * r, mx + 0.05 * r, my + 0.03 * r);
        cairo_curve_to(cr, mx + 0.08 * r, my + 0.06 * r, mx + 0.11 * r, my + 0.05 * r, mx + 0.13 * r, my + 0.04 * r);
        p.line(ink, 1.3);
        break;
    case mouth_kind::line:
        cairo_move_to(cr, mx - 0.1 * r, my + 0.02 * r);
        cairo_line_to(cr, mx + 0.12 * r, my + 0.01 * r);
        p.line(ink, 1.4);
        break;
    case mouth_kind::cat:
        cairo_move_to(cr, mx - 0.14 * r, my);
        // Two small arcs that meet in a point just right of the mouth's centre.
        cairo_curve_to(cr, mx - 0.12 * r, my + 0.08 * r, mx - 0.02 * r, my + 0.08 * r, mx + 0.01 * r, my);
        cairo_curve_to(cr, mx + 0.04 * r, my + 0.08 * r, mx + 0.14 * r, my + 0.08 * r, mx + 0.16 * r, my);
        p.line(ink, 1.3);
        break;
    case mouth_kind::smirk:
        cairo_move_to(cr, mx - 0.1 * r, my + 0.03 * r);
        cairo_curve_to(cr, mx, my + 0.06 * r, mx + 0.1 * r, my + 0.04 * r, mx + 0.16 * r, my - 0.04 * r);
        p.line(ink, 1.4);
        break;
    case mouth_kind::pursed:
        ellipse(cr, mx + 0.02 * r, my + 0.02 * r, 0.06 * r, 0.055 * r);
        p.inked(mouth_dark, 1.1);
        break;
    }
}

// The cheeks come first so that eyes, brows and mouth stay on top of them, and the look's own
// `face` part last, so that a nose or moustache can cover any of these.
void paint_face(const rig& g)
{
    cairo_t* cr = g.p.cr;
    const pen& p = g.p;
    const look& l = g.l;
    double r = g.r;
    double ey = l.eye_y * r;
    // Cheeks under the eyes, the far one foreshortened.
    if (l.blush) {
        // Tin cheeks are round painted spots, nearly solid at 0.85, where the usual blush is a
        // flat, faint oval.
        bool tin = l.eyes == eye_kind::tin;
        ellipse(cr, -0.16 * r, ey + 0.27 * r, (tin ? 0.13 : 0.14) * r, (tin ? 0.13 : 0.08) * r);
        ellipse(cr, 0.64 * r, ey + 0.27 * r, (tin ? 0.1 : 0.1) * r, (tin ? 0.13 : 0.08) * r);
        p.fill(tin ? hex(0xE8706A) : blush_pink, tin ? 0.85 : 0.55);
    }
    paint_eyes(g);
    paint_brows(g);
    paint_mouth(g);
    if (l.face)
        l.face(g);
}

// There is one ear only, at the back of the turned head. It goes on after the head, so it covers
// the head's outline there, and before the hair in front, which may hide it.
void paint_ear(const rig& g)
{
    cairo_t* cr = g.p.cr;
    double r = g.r;
    const look& l = g.l;
    disc(g.p, -0.62 * r, 0.14 * r, 0.15 * r, 0.2 * r, l.skin, 1.2);
    cairo_move_to(cr, -0.6 * r, 0.05 * r);
    cairo_curve_to(cr, -0.7 * r, 0.1 * r, -0.68 * r, 0.22 * r, -0.58 * r, 0.24 * r);
    g.p.line(shade(l.skin, 0.75), 1.0);
}

void paint_head(const rig& g)
{
    cairo_t* cr = g.p.cr;
    cairo_save(cr);
    cairo_translate(cr, g.head.x, g.head.y);
    // The pose's tilt and the slouch add up; a slouch of 1 turns the head by a further 0.06
    // radians. Everything up to the restore shares this frame, so hair and hats turn with the
    // head.
    cairo_rotate(cr, g.q.head_tilt + 0.06 * g.l.slouch);
    if (g.l.hair_back)
        g.l.hair_back(g);
    // `head_w` stretches only the plain disc. A look with its own outline has to build its width
    // into the path, which is then filled and inked here.
    if (g.l.head_shape) {
        g.l.head_shape(g);
        g.p.inked(g.l.skin, outline + 0.2);
    } else {
        disc(g.p, 0, 0, g.r * g.l.head_w, g.r, g.l.skin, outline + 0.2);
    }
    // A little light on the brow.
    ellipse(cr, 0.3 * g.r, -0.45 * g.r, 0.32 * g.r, 0.2 * g.r, 0.3);
    g.p.fill(hex(0xFFFFFF), 0.16);
    if (g.l.ears)
        paint_ear(g);
    paint_face(g);
    if (g.l.hair_front)
        g.l.hair_front(g);
    cairo_restore(cr);
}

// ---------------------------------------------------------------------------------------------
// Around the figure: its shadow, dust, the retort's swoosh and smack, a gloomy cloud.

void paint_shadow(const pen& p, const pose& q)
{
    // The shadow shrinks as the figure leaves the ground: a lift of 4 leaves 0.8 of it, 16 units
    // either side. From a lift of 7 on it stays at 0.65, so a high jump never loses it.
    double k = 1 - std::min(0.35, q.lift * 0.05);
    ellipse(p.cr, 1, -2.6, 20 * k, 2.5 * k);
    p.fill(ink, 0.16);
}

void paint_dust(const pen& p, const pose& q)
{
    if (q.kind != motion::run)
        return;
    // A puff at each push-off, drifting back and fading.
    for (int i = 0; i < 3; ++i) {
        // The age runs from 0 to 1 once per half turn of the phase, and the three puffs are a
        // third apart. At phase 0 the ages are 0, 1/3 and 2/3, which puts them at x -10, -18.7 and
        // -27.3 with the cream at 0.9, 0.6 and 0.3.
        double age = std::fmod(q.phase / pi + i / 3.0, 1.0);
        double x = -10 - age * 20 - i * 2, y = -3.5 - age * 5;
        // A slightly larger disc of ink beneath each puff leaves a thin rim round it, fading along
        // with it.
        circle(p.cr, x, y, 2.2 + age * 3 + 0.9);
        p.fill(ink, 0.35 * (1 - age));
        circle(p.cr, x, y, 2.2 + age * 3);
        p.fill(cream, 0.9 * (1 - age));
    }
}

void paint_retort_effects(const rig& g)
{
    const pose& q = g.q;
    if (q.kind != motion::poke)
        return;
    cairo_t* cr = g.p.cr;
    const pen& p = g.p;
    // The distance from the shoulder to the tip of the blow, with 24 units more for the fan or 4
    // for a bare hand.
    double reach = upper_arm + forearm + (g.l.straight ? 24 : 4);
    // Swoosh: the path the hand has just come down.
    if (q.u > 0.26 && q.u < 0.62) {
        // The lines are strongest when they appear and gone by the time the window closes: at a
        // `u` of 0.44 half of their strength is left.
        double fade = 1 - (q.u - 0.26) / 0.36;
        double a = q.arm[0].a;
        for (int i = 0; i < 3; ++i) {
            double rad = reach * (0.7 + 0.15 * i);
            cairo_new_path(cr);
            for (int k = 0; k <= 8; ++k) {
                // Nine points from 0.15 to 1.03 radians past the upper arm's present angle, joined
                // by short straight lines that pass for an arc. The three arcs lie at 0.7, 0.85
                // and 1 times the reach.
                double aa = a + 0.15 + k * 0.11;
                pt pnt = g.shoulder[0] + dir(aa) * rad;
                if (k == 0)
                    cairo_move_to(cr, pnt.x, pnt.y);
                else
                    cairo_line_to(cr, pnt.x, pnt.y);
            }
            p.line(ink, 1.2, 0.45 * fade);
        }
    }
    // The smack where the blow lands.
    if (q.u > 0.36 && q.u < 0.8) {
        double k = (q.u - 0.36) / 0.44;
        // Bursts to full size in the first quarter of its time, at a `u` of 0.47, then shrinks
        // slowly to 0.55. The swoosh is still fading while it grows, so the two overlap.
        double size = (k < 0.25 ? k / 0.25 : 1 - (k - 0.25) * 0.6) * (g.l.straight ? 1.0 : 0.8);
        pt wrist = arm_point(g, 0, 1);
        // Follows the forearm's direction past the wrist, so the star sits at the end of the fan
        // or just beyond the fist.
        pt tip = wrist + dir(q.arm[0].a + q.arm[0].bend) * (g.l.straight ? 25 : 7);
        star(cr, tip.x, tip.y, 8 * size, 4 * size, 8, 0.2);
        p.inked(gold, 1.3);
        star(cr, tip.x, tip.y, 4 * size, 2 * size, 8, 0.2);
        p.fill(hex(0xFFF6D8));
        for (int i = 0; i < 5; ++i) {
            // Five short rays from -1.2 to 1.2 radians, fanning out to the right, the side the
            // figure faces.
            double a = -1.2 + i * 0.6;
            cairo_move_to(cr, tip.x + std::cos(a) * 9.5 * size, tip.y + std::sin(a) * 9.5 * size);
            cairo_line_to(cr, tip.x + std::cos(a) * 12.5 * size, tip.y + std::sin(a) * 12.5 * size);
        }
        p.line(ink, 1.3, 0.8);
    }
}

// ---------------------------------------------------------------------------------------------
// The whole figure, back to front

void paint_figure(const pen& p, const look& l, const pose& q)
{
    cairo_t* cr = p.cr;
    rig g { p, l, q, 0, {}, {}, {}, l.head_r };
    // Fills in the rig from the hip upwards, each step using the one before: the torso needs the
    // top, and so do the shoulders and head. Upwards is negative, so a body height of 27 with a
    // full breath puts the top at about -27.4.
    g.top = -l.body_h * (1 + 0.015 * q.breath);
    g.body = make_torso(l, g.top);
    double sy = g.top + 5;
    // The twist moves the near shoulder alone: with a shoulder width of 11 it goes from -8.25 at
    // rest to 1.1 at a twist of 1, which swings the arm across the chest.
    g.shoulder[0] = { (-0.75 + 0.85 * q.twist) * l.shoulder_w, sy };
    g.shoulder[1] = { 0.68 * l.shoulder_w, sy };
    // The head's centre is 0.8 of its radius above the torso's top, so the chin overlaps the torso
    // and no gap opens at the neck. Slouching brings it forward and down.
    g.head = { 1.5 + 3 * l.slouch, g.top - l.head_r * 0.8 + q.head_dy + 2.5 * l.slouch };

    // Shadow and dust belong to the ground, so they are painted before the move to the hip and
    // neither lean nor bob with the body.
    paint_shadow(p, q);
    paint_dust(p, q);

    cairo_save(cr);
    // From here the hip is the origin and the lean turns everything about it. This frame is
    // entered twice, because the legs, which must not lean, go between the far arm and the torso.
    cairo_translate(cr, q.hip.x, q.hip.y);
    cairo_rotate(cr, q.lean);
    if (l.back)
        l.back(g);
    paint_arm(g, 1);
    cairo_restore(cr);

    paint_leg(g, 1);
    paint_leg(g, 0);

    cairo_save(cr);
    cairo_translate(cr, q.hip.x, q.hip.y);
    cairo_rotate(cr, q.lean);
    paint_torso(g);
    // The head follows the torso and its collar, and the near arm follows the head, so a raised
    // hand passes in front of the face.
    paint_head(g);
    paint_arm(g, 0);
    paint_retort_effects(g);
    if (l.overhead)
        l.overhead(g);
    cairo_restore(cr);
}

}

// Tells beforehand whether paint() has a look for this name; for other names it draws nothing.
bool figure_painter::is_figure(std::string_view set_name)
{
    return find_look(set_name) != nullptr;
}

void figure_painter::paint(cairo_t* cr, std::string_view set_name, std::string_view state, float state_time,
    double width, double height, engine::color tint)
{
    const look* l = find_look(set_name);
    // Written as a negated comparison so that a size that is not a number is turned away along
    // with zero and negative ones.
    if (!l || !cr || !(width > 0) || !(height > 0))
        return;
    // A time that is infinite or not a number, or one before the state began, shows the state's
    // first moment.
    double t = std::isfinite(state_time) ? std::max(0.0f, state_time) : 0.0;
    pose q = make_pose(*l, motion_of(state), t);

    cairo_save(cr);
    // The fast rasteriser samples a quarter pixel to the left of the pixel centres; shifting by
    // that much in device space puts the figure where the default one would, so that a figure
    // and its mirror image (a negative x scale) land on the same pixels.
    cairo_matrix_t device;
    cairo_get_matrix(cr, &device);
    // Added to the matrix itself, as cairo_translate would pass through the caller's scale, and
    // under a mirroring one would shift the figure the wrong way.
    device.x0 += 0.25;
    cairo_set_matrix(cr, &device);
    // The smaller ratio keeps the proportions and fits the whole view box. The origin is the
    // middle of the bottom edge, so spare width is split between both sides and spare height stays
    // above the head.
    double k = std::min(width / view_w, height / view_h);
    cairo_translate(cr, width / 2, height);
    cairo_scale(cr, k, k);
    // Set once here for all the part painters, inside the save, so the caller's own settings come
    // back afterwards.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // The fast rasteriser and curves flattened to a third of a pixel look the same at these
    // sizes and paint in half the time.
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_FAST);
    cairo_set_tolerance(cr, 0.3);
    // cairo_save does not put the current path aside, so anything the caller left in it would
    // otherwise be filled together with the shadow.
    cairo_new_path(cr);
    paint_figure(pen { cr, tint }, *l, q);
    cairo_restore(cr);
}

}
