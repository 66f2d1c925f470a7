/*
 * Turns an animation state and a time into joint angles, and supplies the shapes that figures are
 * assembled from. motion_of picks the motion, make_pose works out the angles and the hip height,
 * and the clothing and arm helpers read the results through a rig. make_torso lays out one side
 * curve that torso_path, band_path and half_width all use, so clothes meet the body's edge
 * exactly. Limb angles are measured from straight down, positive towards the side the figure
 * faces, and y grows downwards. ellipse, circle, star and the two torso path functions only build
 * a path and leave the painting to their caller.
 */
#include "frontend/figure_rig.h"

#include "frontend/figure_look.h"

namespace frontend::figure {

namespace {

double clamp01(double x)
{
    return std::clamp(x, 0.0, 1.0);
}
// Cubic ease with zero slope at both ends: 0.25 gives about 0.16, 0.5 gives 0.5. Motion through
// keyframes therefore comes to rest at each key instead of turning sharply.
double smooth(double x)
{
    x = clamp01(x);
    return x * x * (3 - 2 * x);
}

// A keyframe: value v at time u.
struct key {
    double u, v;
};
// A value eased between keyframes; before the first and after the last it holds.
double keyed(std::initializer_list<key> keys, double u)
{
    // The list needs at least one key, in rising order of u. Two keys at the same u make a jump
    // and no division by zero, because the segment between them is never chosen.
    const key* prev = keys.begin();
    if (u <= prev->u)
        return prev->v;
    for (const key* k = keys.begin() + 1; k != keys.end(); ++k) {
        // With keys {0, 0.15} and {0.2, 3.35}, u = 0.1 is halfway, smooth gives 0.5 and the result
        // is 1.75.
        if (u <= k->u)
            return prev->v + (k->v - prev->v) * smooth((u - prev->u) / (k->u - prev->u));
        prev = k;
    }
    return prev->v;
}

pt lerp(pt a, pt b, double t)
{
    return { a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t };
}

// Evaluates a cubic by repeated interpolation; c must point to four control points.
pt cubic_at(const pt* c, double t)
{
    pt a = lerp(c[0], c[1], t), b = lerp(c[1], c[2], t), d = lerp(c[2], c[3], t);
    return lerp(lerp(a, b, t), lerp(b, d, t), t);
}

// The piece of a cubic between t0 and t1, by de Casteljau.
void cubic_piece(const pt* c, double t0, double t1, pt* out)
{
    auto split = [](const pt* q, double t, pt* left, pt* right) {
        pt a = lerp(q[0], q[1], t), b = lerp(q[1], q[2], t), d = lerp(q[2], q[3], t);
        pt ab = lerp(a, b, t), bd = lerp(b, d, t), m = lerp(ab, bd, t);
        if (left) {
            left[0] = q[0], left[1] = a, left[2] = ab, left[3] = m;
        }
        if (right) {
            right[0] = m, right[1] = bd, right[2] = d, right[3] = q[3];
        }
    };
    pt head[4];
    // Cut off the tail first, then the start. The second cut works on the shortened curve, so t0
    // has to be rescaled: for 0.25 to 0.5 the head is cut at 0.25 / 0.5 = 0.5. A t1 of 0 would
    // divide by zero and is caught.
    split(c, t1, head, nullptr);
    split(head, t1 > 0 ? t0 / t1 : 0, nullptr, out);
}

// Adds an open line to the current path without painting it; an empty list adds nothing.
void polyline(cairo_t* cr, std::initializer_list<pt> pts)
{
    bool first = true;
    for (pt q : pts) {
        if (first)
            cairo_move_to(cr, q.x, q.y);
        else
            cairo_line_to(cr, q.x, q.y);
        first = false;
    }
}

// Where the side passes height y (the side only ever goes down).
double side_t(const torso_shape& s, double y)
{
    // Bisection, as the curve gives y from t and not the reverse. Eighteen halvings leave t within
    // about 0.000002. A y above or below the side ends up next to 0 or 1.
    double lo = 0, hi = 1;
    for (int i = 0; i < 18; ++i) {
        double mid = (lo + hi) / 2;
        (cubic_at(s.side, mid).y < y ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

}

// ---------------------------------------------------------------------------------------------
// Shapes

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry, double rot)
{
    // The unit circle is stretched by the transform, which is restored before anyone strokes the
    // path, so the line keeps an even width. Both radii must be non-zero, since Cairo rejects a
    // scale of zero and puts the context in an error state.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    if (rot != 0)
        cairo_rotate(cr, rot);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, tau);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void circle(cairo_t* cr, double cx, double cy, double r)
{
    // Without a new sub-path, Cairo would join the previous point to the start of the arc with a
    // line. This also lets several circles share one path, as puff needs.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, tau);
    cairo_close_path(cr);
}

void limb(const pen& p, std::initializer_list<pt> pts, double w, rgb c)
{
    // One path is stroked twice: wide in ink, then narrower in colour on top, which leaves a rim
    // of `outline` on each side. The first stroke must preserve the path for the second.
    cairo_new_path(p.cr);
    polyline(p.cr, pts);
    p.use(ink);
    cairo_set_line_width(p.cr, w + 2 * outline);
    cairo_stroke_preserve(p.cr);
    p.use(c);
    cairo_set_line_width(p.cr, w);
    cairo_stroke(p.cr);
}

void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rot)
{
    // Corners alternate between the outer and inner radius, pi / points apart: five points give
    // ten corners, 36 degrees apart. With rot 0 the first tip points straight up.
    for (int i = 0; i < points * 2; ++i) {
        double a = rot + i * pi / points;
        double r = (i % 2) ? inner : outer;
        if (i == 0)
            cairo_move_to(cr, cx + r * std::sin(a), cy - r * std::cos(a));
        else
            cairo_line_to(cr, cx + r * std::sin(a), cy - r * std::cos(a));
    }
    cairo_close_path(cr);
}

// The rim comes from two fills and is centred on the given radius: radius 5 with w 1 puts ink out
// to 5.5 and colour out to 4.5. Both radii must be larger than w / 2.
void disc(const pen& p, double cx, double cy, double rx, double ry, rgb c, double w, double rot)
{
    ellipse(p.cr, cx, cy, rx + w / 2, ry + w / 2, rot);
    p.fill(ink);
    ellipse(p.cr, cx, cy, rx - w / 2, ry - w / 2, rot);
    p.fill(c);
}

void puff(const pen& p, std::initializer_list<pt> centres, std::initializer_list<double> radii, rgb c, double w)
{
    // All the ink goes down before any colour, so overlapping circles merge into one cloud with an
    // outline only around the outside.
    for (int pass = 0; pass < 2; ++pass) {
        auto r = radii.begin();
        for (pt q : centres) {
            circle(p.cr, q.x, q.y, *r + (pass == 0 ? w : 0));
            // The last radius repeats when there are more centres than radii: radii {4, 3} over
            // four centres give 4, 3, 3, 3. There must be at least one radius.
            if (r + 1 != radii.end())
                ++r;
        }
        p.fill(pass == 0 ? ink : c);
    }
}

// ---------------------------------------------------------------------------------------------
// Poses

motion motion_of(std::string_view state)
{
    // Names must match exactly; anything else falls through to standing.
    if (state == "walk")
        return motion::walk;
    if (state == "run")
        return motion::run;
    if (state == "poke")
        return motion::poke;
    return motion::stop;
}

pose make_pose(const look& l, motion kind, double t)
{
    pose p;
    p.kind = kind;
    double b = l.bounce;
    double tidy = l.straight ? 0.55 : 1;   // straight men move more economically

    switch (kind) {
    case motion::stop: {
        // One breath lasts 1.6 seconds. Breath, head, arms, lean and sway all follow the same
        // sine, so they stay in step and the loop closes without a jump.
        t = std::fmod(t, 1.6);
        p.clock = t / 1.6;
        double s = std::sin(tau * p.clock);
        p.breath = s;
        p.head_dy = -0.25 * s;
        p.leg[0] = { 0.05, 0 };
        p.leg[1] = { -0.06, 0 };
        if (l.straight) {
            p.arm[0] = { -0.03 + 0.015 * s, 0.1 };
            p.arm[1] = { 0.05 - 0.015 * s, 0.1 };
        } else {
            p.arm[0] = { -0.1 - 0.035 * s * b, 0.35 };
            p.arm[1] = { 0.14 + 0.035 * s * b, 0.35 };
        }
        p.lean = 0.04 * l.slouch + 0.012 * s;
        p.head_tilt = 0.02 * s * b;
        p.sway = s;
        // The eyes shut once per breath, for 0.11 seconds.
        p.blink = t > 1.04 && t < 1.15;
        break;
    }
    case motion::walk:
    case motion::run: {
        bool run = kind == motion::run;
        double period = run ? 0.4 : 0.8;
        p.clock = std::fmod(t, period) / period;
        double ph = tau * p.clock;
        p.phase = ph;
        // Swing grows with bounce and is cut for straight men: walking with bounce 1, a straight
        // man's legs reach 0.42 * 1 * 0.85 = 0.357 radians each way.
        double legs = (run ? 0.8 : 0.42) * (0.8 + 0.2 * b) * (l.straight ? 0.85 : 1);
        double knee = run ? 1.5 : 0.6;
        double arms = (run ? 1.0 : 0.5) * (0.65 + 0.35 * b) * tidy;
        double elbow = run ? 1.45 : 0.35;
        if (run)
            legs *= l.stride;
        // The legs swing in opposition. A knee bends only while its cosine term is positive, which
        // is while that leg travels forward, so the foot clears the ground and the other leg stays
        // straight. Each arm swings against the leg of the same index.
        p.leg[0] = { legs * std::sin(ph), knee * std::max(0.0, std::cos(ph)) };
        p.leg[1] = { -legs * std::sin(ph), knee * std::max(0.0, -std::cos(ph)) };
        p.arm[0] = { -0.02 - arms * std::sin(ph), elbow };
        p.arm[1] = { 0.06 + arms * std::sin(ph), elbow };
        p.lean = (run ? 0.2 : 0.06) * tidy + 0.05 * l.slouch;
        // Two steps per cycle: the body rises over each passing leg.
        double up = std::abs(std::cos(ph));
        p.lift = (run ? 3.2 : 1.4) * b * up;
        // Head and sway run at twice the phase to match the two steps. The head moves down while
        // the body is near its highest, which softens the bob.
        p.head_dy = 0.9 * b * std::cos(2 * ph + 0.6);
        p.head_tilt = 0.025 * b * std::sin(2 * ph);
        p.sway = std::sin(2 * ph - 0.9);
        p.blink = !run && p.clock > 0.55 && p.clock < 0.66;
        break;
    }
    case motion::poke: {
        // Wind up, slap through fast, hold it a moment, ease back towards standing.
        double u = clamp01(t / 0.35);
        p.u = u;
        p.clock = u;
        // The arm rises just past vertical (3.35, where straight up is about 3.14) by u = 0.2,
        // then drops to about horizontal (1.5) by 0.42. Most other tracks have keys at these same
        // two times, so wind-up and impact line up across the body; retime them together.
        p.arm[0] = { keyed({ { 0, 0.15 }, { 0.2, 3.35 }, { 0.42, 1.5 }, { 0.72, 1.58 }, { 1, 0.7 } }, u),
            keyed({ { 0, 0.4 }, { 0.2, 0.8 }, { 0.42, 0.02 }, { 0.72, 0.08 }, { 1, 0.5 } }, u) };
        p.arm[1] = { keyed({ { 0, -0.1 }, { 0.2, 0.35 }, { 0.42, -0.75 }, { 1, -0.25 } }, u), 0.5 };
        p.lean = keyed({ { 0, 0 }, { 0.2, -0.12 }, { 0.42, 0.26 }, { 0.72, 0.22 }, { 1, 0.06 } }, u);
        p.leg[0] = { keyed({ { 0, 0.05 }, { 0.2, 0.02 }, { 0.42, -0.32 }, { 1, -0.12 } }, u), 0 };
        p.leg[1] = { keyed({ { 0, -0.06 }, { 0.2, 0.1 }, { 0.42, 0.48 }, { 1, 0.22 } }, u),
            keyed({ { 0, 0 }, { 0.2, 0.5 }, { 0.42, 0.1 }, { 1, 0 } }, u) };
        p.head_tilt = keyed({ { 0, 0 }, { 0.2, -0.12 }, { 0.42, 0.1 }, { 1, 0.03 } }, u);
        p.head_dy = keyed({ { 0, 0 }, { 0.2, -1.5 }, { 0.42, 1 }, { 1, 0 } }, u);
        p.sway = keyed({ { 0, 0 }, { 0.2, -1 }, { 0.45, 1 }, { 0.7, -0.5 }, { 1, 0 } }, u);
        p.twist = keyed({ { 0, 0 }, { 0.2, 0.3 }, { 0.42, 1 }, { 0.72, 0.9 }, { 1, 0.2 } }, u);
        // The mouth opens just after the wind-up peaks and stays so to the end.
        p.shout = u > 0.22;
        break;
    }
    }

    // The lower foot stands on the ground; the hips sit on the legs.
    double reach = 0;
    // Height from hip to ankle for each leg; the knee folds backwards, hence the minus. The longer
    // reach sets the hips, so neither foot goes through the ground.
    for (const joint& j : p.leg)
        reach = std::max(reach, thigh * std::cos(j.a) + shin * std::cos(j.a - j.bend));
    // The ankles stand high enough for the soles and the legs' round ends to stop at the ground.
    double ankle = -std::max(5.15, l.leg_w / 2 + outline) - 0.35;
    // Ground is y = 0 and up is negative, so lift is subtracted.
    p.hip = { 0, ankle - reach - p.lift };
    return p;
}

// ---------------------------------------------------------------------------------------------
// The torso and the frame

torso_shape make_torso(const look& l, double top)
{
    torso_shape s;
    s.top = top;
    s.sw = l.shoulder_w;
    s.bw = l.body_w;
    double h = s.bot - top;
    // The side starts 6 below the top, leaving room for the shoulder curve. side_t needs the curve
    // to keep descending, which is certain while the four heights are in order, that is for h
    // above about 13.4. Belly pushes out only the two middle points, so shoulder and hem widths
    // stay put.
    s.side[0] = { s.sw, top + 6 };
    s.side[1] = { s.sw + l.belly + 1.5, top + h * 0.45 };
    s.side[2] = { s.bw + l.belly * 0.6, s.bot - 5 };
    s.side[3] = { s.bw - 2.5, s.bot };
    return s;
}

double half_width(const torso_shape& s, double y)
{
    // Above the start of the side the shoulder width holds, and below the hem the hem width, so
    // both ends join the curve without a step.
    if (y <= s.side[0].y)
        return s.sw;
    if (y >= s.bot)
        return s.side[3].x;
    return cubic_at(s.side, side_t(s, y)).x;
}

void torso_path(cairo_t* cr, const torso_shape& s)
{
    const pt* c = s.side;
    cairo_new_path(cr);
    cairo_move_to(cr, -c[0].x, c[0].y);
    // Runs over the shoulders, down the right side, along a slightly sagging hem and up the left.
    // The left reuses the right's points mirrored and in reverse order, which keeps the body
    // symmetrical.
    cairo_curve_to(cr, -s.sw, s.top - 0.8, s.sw, s.top - 0.8, c[0].x, c[0].y);
    cairo_curve_to(cr, c[1].x, c[1].y, c[2].x, c[2].y, c[3].x, c[3].y);
    cairo_curve_to(cr, s.bw * 0.4, s.bot + 1.6, -s.bw * 0.4, s.bot + 1.6, -c[3].x, c[3].y);
    cairo_curve_to(cr, -c[2].x, c[2].y, -c[1].x, c[1].y, -c[0].x, c[0].y);
    cairo_close_path(cr);
}

void band_path(cairo_t* cr, const torso_shape& s, double y0, double y1)
{
    // The side curve doesn't exist above this height, so a band can't cover the shoulders. y1 must
    // lie below the clamped y0.
    y0 = std::max(y0, s.side[0].y);
    bool to_hem = y1 >= s.bot;
    pt c[4];
    cubic_piece(s.side, side_t(s, y0), to_hem ? 1 : side_t(s, y1), c);
    cairo_new_path(cr);
    cairo_move_to(cr, c[0].x, c[0].y);
    cairo_curve_to(cr, c[1].x, c[1].y, c[2].x, c[2].y, c[3].x, c[3].y);
    // A band that reaches the bottom follows the same hem curve as torso_path, so no strip of the
    // body shows beneath it; keep the two in step.
    if (to_hem)
        cairo_curve_to(cr, s.bw * 0.4, s.bot + 1.6, -s.bw * 0.4, s.bot + 1.6, -c[3].x, c[3].y);
    else
        cairo_line_to(cr, -c[3].x, c[3].y);
    cairo_curve_to(cr, -c[2].x, c[2].y, -c[1].x, c[1].y, -c[0].x, c[0].y);
    cairo_close_path(cr);
}

// 0 is the elbow and 1 the end of the forearm; larger values go on past it. The elbow bends
// forward, so its bend is added, where the knee's is subtracted.
pt arm_point(const rig& g, int side, double along_forearm)
{
    const joint& j = g.q.arm[side];
    pt elbow = g.shoulder[side] + dir(j.a) * upper_arm;
    return elbow + dir(j.a + j.bend) * (forearm * along_forearm);
}

// ---------------------------------------------------------------------------------------------
// Shared pieces

void band(const rig& g, double y0, double y1, rgb c, double alpha)
{
    band_path(g.p.cr, g.body, y0, y1);
    g.p.fill(c, alpha);
}

void trousers(const rig& g, double from)
{
    band(g, from, 10, g.l.bottom);
    // The waist line takes its width from the same side curve as the band, so it ends on the
    // body's edge.
    double w = half_width(g.body, from);
    cairo_move_to(g.p.cr, -w, from);
    cairo_line_to(g.p.cr, w, from);
    g.p.line(ink, 1.0, 0.7);
}

// Leaves the jacket itself unpainted, so it belongs on a torso already filled. Pieces go from back
// to front: trousers, shirt, lapels, tie, buttons. Each one starts with a bare move, counting on
// the paint call before it to have used up the path.
void suit(const rig& g)
{
    cairo_t* cr = g.p.cr;
    const look& l = g.l;
    double top = g.top;
    double cx = suit_centre;
    trousers(g, -5);
    // Shirt opening.
    cairo_move_to(cr, cx - 6, top - 1);
    cairo_line_to(cr, cx + 7, top - 1);
    cairo_line_to(cr, cx + 0.5, top + 15);
    cairo_close_path(cr);
    g.p.fill(paper);
    // Lapels.
    rgb lapel = shade(l.top, 0.8);
    cairo_move_to(cr, cx - 6.5, top + 0.5);
    cairo_line_to(cr, cx - 2, top + 6);
    cairo_line_to(cr, cx - 3.5, top + 7.5);
    // Both lapels end half a unit below the tip of the shirt opening, which covers its point.
    cairo_line_to(cr, cx + 0.5, top + 15.5);
    cairo_line_to(cr, cx - 8, top + 3);
    cairo_close_path(cr);
    g.p.fill(lapel);
    cairo_move_to(cr, cx + 7.5, top + 0.5);
    cairo_line_to(cr, cx + 3.5, top + 6);
    cairo_line_to(cr, cx + 5, top + 7.5);
    cairo_line_to(cr, cx + 0.5, top + 15.5);
    cairo_line_to(cr, cx + 9, top + 3);
    cairo_close_path(cr);
    g.p.fill(lapel);
    // Tie: knot and blade.
    cairo_move_to(cr, cx - 1.8, top + 1.6);
    cairo_line_to(cr, cx + 2.2, top + 1.6);
    cairo_line_to(cr, cx + 1.3, top + 4.2);
    cairo_line_to(cr, cx - 0.9, top + 4.2);
    cairo_close_path(cr);
    g.p.inked(shade(l.trim, 0.9), 0.9);
    cairo_move_to(cr, cx - 0.9, top + 4.2);
    cairo_line_to(cr, cx + 1.3, top + 4.2);
    cairo_line_to(cr, cx + 2.6, top + 13);
    cairo_line_to(cr, cx + 0.2, top + 15.5);
    cairo_line_to(cr, cx - 2.2, top + 13);
    cairo_close_path(cr);
    g.p.inked(l.trim, 0.9);
    // Buttons.
    for (double y : { top + 18.5, top + 22.5 }) {
        circle(cr, cx + 1, y, 0.95);
        g.p.fill(shade(l.top, 0.6));
    }
}

// Every coordinate is a multiple of the head radius around the origin, so the hair fits any head
// size, but the origin must be at the head's centre.
void slick_hair(const rig& g, rgb c)
{
    cairo_t* cr = g.p.cr;
    double r = g.r;
    cairo_new_path(cr);
    cairo_move_to(cr, -0.98 * r, -0.02 * r);
    cairo_curve_to(cr, -1.1 * r, -0.9 * r, -0.3 * r, -1.12 * r, 0.2 * r, -1.08 * r);
    cairo_curve_to(cr, 0.8 * r, -1.02 * r, 1.05 * r, -0.7 * r, 1.0 * r, -0.42 * r);
    cairo_curve_to(cr, 0.6 * r, -0.6 * r, 0.0, -0.56 * r, -0.3 * r, -0.5 * r);
    cairo_line_to(cr, -0.33 * r, 0.12 * r);
    cairo_line_to(cr, -0.45 * r, 0.1 * r);
    cairo_line_to(cr, -0.47 * r, -0.1 * r);
    cairo_curve_to(cr, -0.65 * r, -0.14 * r, -0.8 * r, -0.12 * r, -0.98 * r, -0.02 * r);
    cairo_close_path(cr);
    g.p.inked(c);
}

void harisen(const pen& p, pt at, double a, double scale)
{
    cairo_t* cr = p.cr;
    cairo_save(cr);
    cairo_translate(cr, at.x, at.y);
    // The fan is drawn hanging straight down. Cairo's positive rotation would turn it backwards,
    // so the angle is negated to match the limbs: 1.5 points it almost level ahead.
    cairo_rotate(cr, -a);
    cairo_scale(cr, scale, scale);
    cairo_new_path(cr);
    cairo_move_to(cr, -2.2, 5);
    cairo_line_to(cr, -8.5, 25);
    cairo_curve_to(cr, -4, 27.5, 4, 27.5, 8.5, 25);
    cairo_line_to(cr, 2.2, 5);
    cairo_close_path(cr);
    p.inked(paper);
    // The creases use the blade's own half-widths, 2.2 at the grip and 8.5 at the rim, so they
    // spread in line with its edges.
    for (double k : { -0.6, -0.2, 0.2, 0.6 }) {
        cairo_move_to(cr, k * 2.2, 5.5);
        cairo_line_to(cr, k * 8.5, 25.8);
    }
    p.line(ink, 0.7, 0.45);
    // The grip comes last and overlaps the blade's narrow end by one unit, hiding the join.
    rounded_rect(cr, -2.6, -3, 5.2, 9, 1.5);
    p.inked(red);
    cairo_restore(cr);
}

void hand(const pen& p, pt at, double r, rgb skin)
{
    disc(p, at.x, at.y, r, r, skin);
}

}
