#include "frontend/figure_painter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>

namespace frontend {

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr double tau = 2 * pi;

// ---------------------------------------------------------------------------------------------
// Colours and the few shapes everything is built from

struct rgb {
    double r = 0, g = 0, b = 0;
};

constexpr rgb hex(std::uint32_t v)
{
    return { ((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0 };
}

rgb mix(rgb a, rgb b, double t) { return { a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t }; }
rgb shade(rgb c, double f) { return { std::min(1.0, c.r * f), std::min(1.0, c.g * f), std::min(1.0, c.b * f) }; }

// The house's warm family: the outline is a dark brown, never black, so that figures sit on the
// cream and wood of the rest of the game.
constexpr rgb ink = hex(0x4A3323);
constexpr rgb paper = hex(0xFFF8EA);
constexpr rgb cream = hex(0xFBF0D8);
constexpr rgb mouth_dark = hex(0x7E3328);
constexpr rgb tongue = hex(0xE9857A);
constexpr rgb blush_pink = hex(0xF2937E);
constexpr rgb gold = hex(0xF2C14E);
constexpr rgb gold_dark = hex(0xC08A2A);
constexpr rgb leaf = hex(0x6FA04F);
constexpr rgb leaf_dark = hex(0x3F6B35);
constexpr rgb leaf_light = hex(0x9CCB6E);
constexpr rgb red = hex(0xD2453A);

constexpr double outline = 1.5;   // outline width, in figure units

// The figure's own units: it is designed in a box of view_w x view_h with its feet at y = 0
// (y grows downwards, as in Cairo), and that box is fitted into the caller's box.
constexpr double view_w = 96;
constexpr double view_h = 134;
static_assert(view_w / view_h == figure_painter::aspect);

struct pt {
    double x = 0, y = 0;
};
pt operator+(pt a, pt b) { return { a.x + b.x, a.y + b.y }; }
pt operator*(pt a, double k) { return { a.x * k, a.y * k }; }
// A limb's direction: angle 0 hangs straight down, positive swings forward (to the right).
pt dir(double a) { return { std::sin(a), std::cos(a) }; }

struct pen {
    cairo_t* cr;
    engine::color tint;

    void use(rgb c, double a = 1) const { cairo_set_source_rgba(cr, c.r * tint.r, c.g * tint.g, c.b * tint.b, a); }
    void fill(rgb c, double a = 1) const
    {
        use(c, a);
        cairo_fill(cr);
    }
    // Fills the current path and outlines it: the figure's chunky look.
    void inked(rgb c, double w = outline) const
    {
        use(c);
        cairo_fill_preserve(cr);
        use(ink);
        cairo_set_line_width(cr, w);
        cairo_stroke(cr);
    }
    void line(rgb c, double w, double a = 1) const
    {
        use(c, a);
        cairo_set_line_width(cr, w);
        cairo_stroke(cr);
    }
};

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry, double rot = 0)
{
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
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, tau);
    cairo_close_path(cr);
}

void rrect(cairo_t* cr, double x, double y, double w, double h, double r)
{
    r = std::min({ r, w / 2, h / 2 });
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -pi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, pi / 2);
    cairo_arc(cr, x + r, y + h - r, r, pi / 2, pi);
    cairo_arc(cr, x + r, y + r, r, pi, 3 * pi / 2);
    cairo_close_path(cr);
}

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

// A limb as a thick round-capped stroke over a wider one of ink.
void limb(const pen& p, std::initializer_list<pt> pts, double w, rgb c)
{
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

// An outlined ellipse as two fills, ink under colour: the same look as a fill and a stroke at
// half the cost.
void disc(const pen& p, double cx, double cy, double rx, double ry, rgb c, double w = outline, double rot = 0)
{
    ellipse(p.cr, cx, cy, rx + w / 2, ry + w / 2, rot);
    p.fill(ink);
    ellipse(p.cr, cx, cy, rx - w / 2, ry - w / 2, rot);
    p.fill(c);
}

// Overlapping discs painted as one shape with a single outline (clouds, pompoms, toques):
// all the discs a little larger in ink, then all of them in colour.
void puff(const pen& p, std::initializer_list<pt> centres, std::initializer_list<double> radii, rgb c,
    double w = outline)
{
    for (int pass = 0; pass < 2; ++pass) {
        auto r = radii.begin();
        for (pt q : centres) {
            circle(p.cr, q.x, q.y, *r + (pass == 0 ? w : 0));
            if (r + 1 != radii.end())
                ++r;
        }
        p.fill(pass == 0 ? ink : c);
    }
}

double clamp01(double x) { return std::clamp(x, 0.0, 1.0); }
double smooth(double x)
{
    x = clamp01(x);
    return x * x * (3 - 2 * x);
}

struct key {
    double u, v;
};
// A value eased between keyframes; before the first and after the last it holds.
double keyed(std::initializer_list<key> keys, double u)
{
    const key* prev = keys.begin();
    if (u <= prev->u)
        return prev->v;
    for (const key* k = keys.begin() + 1; k != keys.end(); ++k) {
        if (u <= k->u)
            return prev->v + (k->v - prev->v) * smooth((u - prev->u) / (k->u - prev->u));
        prev = k;
    }
    return prev->v;
}

// ---------------------------------------------------------------------------------------------
// Who is who

enum who {
    poporo = 1, marutan, nukumo, ganbo, chikuwan, peppe, munieru, konbu, poteko, nox,
    hatakenonushi, dokkoi, nejimaki, morikawa, ishiishi, gattenda, iwase, kame, mikan
};

enum class eye_kind { dots, big, happy, droopy, shades, glasses, squint, tin, wink, stern };
enum class mouth_kind { grin, smile, frown, line, cat, toothy, smirk, pursed };
enum class brow_kind { none, thin, thick, fierce, worried, bushy };

struct look {
    int id = 0;
    std::string_view name;
    bool straight = false;   // a straight man: suit and tie, upright, a paper fan for the retort
    rgb skin, hair, top, trim, bottom, shoe;
    eye_kind eyes = eye_kind::dots;
    mouth_kind mouth = mouth_kind::smile;
    brow_kind brows = brow_kind::thin;
    double head_r = 23;
    double body_w = 14;       // half width at the hips
    double shoulder_w = 11;   // half width at the shoulders
    double body_h = 27;
    double belly = 0;         // how far the sides bulge out
    double leg_w = 8;
    double arm_w = 6.5;
    double bounce = 1;        // how much the figure bobs and swings
    double slouch = 0;        // head and shoulders forward; negative stands proud
    bool short_sleeves = false;
    bool shorts = false;
    bool bare_feet = false;
    bool blush = true;
    double eye_y = 0.1;       // eye height, in head radii below the head's centre
};

constexpr rgb skin_warm = hex(0xFFD8B0);

// The cast by animation set: colours, build and manner. What makes each one themselves beyond
// that (hats, tails, keys, radishes) is drawn by id in the painting functions below.
const look cast[] = {
    { .id = poporo, .name = "1_poporo", .skin = skin_warm, .hair = hex(0xC8743A), .top = hex(0xE0643C),
        .trim = hex(0xF2C14E), .bottom = hex(0x8B5A3C), .shoe = hex(0xF6EEDC), .eyes = eye_kind::big,
        .mouth = mouth_kind::grin, .brows = brow_kind::thin, .bounce = 1.35, .shorts = true },
    { .id = marutan, .name = "2_marutan", .skin = hex(0xF6DCC2), .hair = hex(0x3C3F55), .top = hex(0x6F7FA0),
        .trim = hex(0x55617E), .bottom = hex(0x585B6B), .shoe = hex(0x4A4A58), .eyes = eye_kind::droopy,
        .mouth = mouth_kind::frown, .brows = brow_kind::worried, .head_r = 24, .body_w = 19, .shoulder_w = 13,
        .body_h = 25, .belly = 5, .bounce = 0.5, .slouch = 1, .blush = false, .eye_y = 0.16 },
    { .id = nukumo, .name = "3_nukumo", .skin = skin_warm, .hair = hex(0x9A6A45), .top = hex(0xF3E2C0),
        .trim = hex(0xE98A6B), .bottom = hex(0x8DBA68), .shoe = hex(0xA8744F), .eyes = eye_kind::happy,
        .mouth = mouth_kind::smile, .brows = brow_kind::thin, .body_w = 15, .belly = 1.5, .bounce = 0.9 },
    { .id = ganbo, .name = "4_ganbo", .straight = true, .skin = hex(0xEBB88A), .hair = hex(0x2E2A28),
        .top = hex(0x7A4E33), .trim = hex(0xC7372E), .bottom = hex(0x6A432C), .shoe = hex(0x3A2A20),
        .eyes = eye_kind::stern, .mouth = mouth_kind::line, .brows = brow_kind::thick, .shoulder_w = 13,
        .bounce = 0.45, .slouch = -0.6, .blush = false },
    { .id = chikuwan, .name = "5_chikuwan", .skin = skin_warm, .hair = hex(0xA8744F), .top = hex(0xF6E3B8),
        .trim = hex(0xB8783E), .bottom = hex(0x7E5636), .shoe = hex(0xE05C4A), .eyes = eye_kind::big,
        .mouth = mouth_kind::cat, .brows = brow_kind::none, .bounce = 1.15, .shorts = true },
    { .id = peppe, .name = "6_peppe", .skin = skin_warm, .hair = hex(0xF2C14E), .top = paper, .trim = hex(0xE5534B),
        .bottom = hex(0x4FA3A5), .shoe = hex(0x8B5A3C), .eyes = eye_kind::dots, .mouth = mouth_kind::pursed,
        .brows = brow_kind::thin, .bounce = 1.25 },
    { .id = munieru, .name = "7_munieru", .skin = skin_warm, .hair = hex(0x7A4A2C), .top = paper,
        .trim = hex(0xD2453A), .bottom = hex(0x5E4B40), .shoe = hex(0x3A2A20), .eyes = eye_kind::dots,
        .mouth = mouth_kind::smile, .brows = brow_kind::thick, .body_w = 15.5, .belly = 2.5, .bounce = 0.9 },
    { .id = konbu, .name = "8_konbu", .straight = true, .skin = hex(0xF8DEC2), .hair = hex(0x35603A),
        .top = hex(0xB49A6A), .trim = hex(0x2F5530), .bottom = hex(0x8F7A52), .shoe = hex(0x4A3323),
        .eyes = eye_kind::stern, .mouth = mouth_kind::line, .brows = brow_kind::thin, .bounce = 0.45,
        .slouch = -0.5, .blush = false },
    { .id = poteko, .name = "9_poteko", .skin = hex(0xE8C48E), .hair = hex(0x8B5A3C), .top = hex(0xC9A26B),
        .trim = hex(0x6FA04F), .bottom = hex(0xC9A26B), .shoe = hex(0x8B5A3C), .eyes = eye_kind::big,
        .mouth = mouth_kind::smile, .brows = brow_kind::none, .body_w = 15, .belly = 2, .bounce = 1.1 },
    { .id = nox, .name = "10_nox", .skin = hex(0xF4D2B4), .hair = hex(0x232842), .top = hex(0x2E3560),
        .trim = hex(0xE8C04A), .bottom = hex(0x252A40), .shoe = paper, .eyes = eye_kind::shades,
        .mouth = mouth_kind::smirk, .brows = brow_kind::none, .bounce = 0.7, .slouch = -0.3, .blush = false },
    { .id = hatakenonushi, .name = "11_hatakenonushi", .skin = hex(0xE8B384), .hair = hex(0xF4F1EA),
        .top = hex(0x3F5A8A), .trim = paper, .bottom = hex(0x8B6A48), .shoe = hex(0xD8B873),
        .eyes = eye_kind::squint, .mouth = mouth_kind::smile, .brows = brow_kind::bushy, .bounce = 0.7,
        .slouch = 0.8 },
    { .id = dokkoi, .name = "12_dokkoi", .skin = hex(0xF6C9A0), .hair = hex(0x2A2424), .top = hex(0xF6C9A0),
        .trim = hex(0x2F3A5E), .bottom = hex(0xF6C9A0), .shoe = hex(0xF6C9A0), .eyes = eye_kind::dots,
        .mouth = mouth_kind::grin, .brows = brow_kind::fierce, .head_r = 22, .body_w = 22, .shoulder_w = 16,
        .body_h = 28, .belly = 6, .leg_w = 11, .arm_w = 8.5, .bounce = 0.8, .short_sleeves = true, .bare_feet = true },
    { .id = nejimaki, .name = "13_nejimaki", .straight = true, .skin = hex(0xFBE0C4), .hair = hex(0x33302E),
        .top = hex(0x6D82A0), .trim = hex(0xD2453A), .bottom = hex(0x56677F), .shoe = hex(0x3A2A20),
        .eyes = eye_kind::tin, .mouth = mouth_kind::line, .brows = brow_kind::thin, .bounce = 0.35,
        .slouch = -0.6 },
    { .id = morikawa, .name = "14_morikawa", .straight = true, .skin = skin_warm, .hair = hex(0x2A2626),
        .top = hex(0x2F3F66), .trim = hex(0xC7372E), .bottom = hex(0x283656), .shoe = hex(0x3A2A20),
        .eyes = eye_kind::glasses, .mouth = mouth_kind::line, .brows = brow_kind::thin, .bounce = 0.4,
        .slouch = -0.7, .blush = false },
    { .id = ishiishi, .name = "15_ishiishi", .skin = hex(0xB5AFA4), .hair = hex(0x7FA65A), .top = hex(0x8C8478),
        .trim = hex(0xC9A26B), .bottom = hex(0x6E675E), .shoe = hex(0x5A544C), .eyes = eye_kind::stern,
        .mouth = mouth_kind::line, .brows = brow_kind::none, .body_w = 15, .shoulder_w = 13, .leg_w = 9,
        .arm_w = 7.5, .bounce = 0.3, .blush = false },
    { .id = gattenda, .name = "16_gattenda", .skin = hex(0xF8CFA4), .hair = hex(0x2A2424), .top = hex(0xD2453A),
        .trim = paper, .bottom = hex(0x2F3A5E), .shoe = hex(0x2F3A5E), .eyes = eye_kind::big,
        .mouth = mouth_kind::toothy, .brows = brow_kind::fierce, .bounce = 1.3, .short_sleeves = true },
    { .id = iwase, .name = "17_iwase", .skin = hex(0xF6D0AE), .hair = hex(0x231F2E), .top = hex(0x5B3A8A),
        .trim = hex(0xF2C14E), .bottom = hex(0x3A2660), .shoe = hex(0x231F2E), .eyes = eye_kind::wink,
        .mouth = mouth_kind::toothy, .brows = brow_kind::thin, .bounce = 1.0, .slouch = -0.3 },
    { .id = kame, .name = "18_kame", .skin = skin_warm, .hair = hex(0x6A4430), .top = hex(0xF6EEDC),
        .trim = hex(0x5F9A45), .bottom = hex(0xF6EEDC), .shoe = skin_warm, .eyes = eye_kind::big,
        .mouth = mouth_kind::smirk, .brows = brow_kind::fierce, .bounce = 1.1, .bare_feet = true },
    { .id = mikan, .name = "19_mikan", .straight = true, .skin = hex(0xFFF6EA), .hair = hex(0xF39A2B),
        .top = hex(0xE88A3A), .trim = hex(0x4F8A3A), .bottom = hex(0xC46F2A), .shoe = hex(0x5E3A24),
        .eyes = eye_kind::dots, .mouth = mouth_kind::line, .brows = brow_kind::thin, .head_r = 24,
        .bounce = 0.45, .slouch = -0.5 },
};

const look* find_look(std::string_view name)
{
    for (const look& l : cast)
        if (l.name == name)
            return &l;
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Poses

enum class motion { stop, walk, run, poke };

struct joint {
    double a = 0;      // from straight down, positive forward
    double bend = 0;   // knee (shin swings back) or elbow (forearm swings forward)
};

struct pose {
    motion kind = motion::stop;
    // How far through its clip, 0 to 1. Everything that moves by itself (tails, keys, rain,
    // sequins) turns a whole number of times per clip, so that a looping clip has no seam.
    double clock = 0;
    double phase = 0;     // gait angle while walking or running
    double u = 0;         // progress of the retort, 0 to 1
    pt hip;
    double lean = 0;      // the upper body's tilt about the hips, positive forward
    double breath = 0;    // -1 to 1
    double head_dy = 0;
    double head_tilt = 0;
    double lift = 0;      // how far the figure is off the ground
    joint leg[2];         // 0 the near leg, 1 the far one
    joint arm[2];
    double sway = 0;      // -1 to 1: for things that dangle and flutter
    double twist = 0;     // 0 to 1: the near shoulder turning forward into a retort
    bool blink = false;
    bool shout = false;
};

constexpr double thigh = 9.5, shin = 9.5;
constexpr double upper_arm = 8.5, forearm = 8;


motion motion_of(std::string_view state)
{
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
        double legs = (run ? 0.8 : 0.42) * (0.8 + 0.2 * b) * (l.straight ? 0.85 : 1);
        double knee = run ? 1.5 : 0.6;
        double arms = (run ? 1.0 : 0.5) * (0.65 + 0.35 * b) * tidy;
        double elbow = run ? 1.45 : 0.35;
        if (l.id == kame && run)
            legs *= 1.15;   // a kicker's stride
        p.leg[0] = { legs * std::sin(ph), knee * std::max(0.0, std::cos(ph)) };
        p.leg[1] = { -legs * std::sin(ph), knee * std::max(0.0, -std::cos(ph)) };
        p.arm[0] = { -0.02 - arms * std::sin(ph), elbow };
        p.arm[1] = { 0.06 + arms * std::sin(ph), elbow };
        p.lean = (run ? 0.2 : 0.06) * tidy + 0.05 * l.slouch;
        // Two steps per cycle: the body rises over each passing leg.
        double up = std::abs(std::cos(ph));
        p.lift = (run ? 3.2 : 1.4) * b * up;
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
        p.shout = u > 0.22;
        break;
    }
    }

    // The lower foot stands on the ground; the hips sit on the legs.
    double reach = 0;
    for (const joint& j : p.leg)
        reach = std::max(reach, thigh * std::cos(j.a) + shin * std::cos(j.a - j.bend));
    // The ankles stand high enough for the soles and the legs' round ends to stop at the ground.
    double ankle = -std::max(5.15, l.leg_w / 2 + outline) - 0.35;
    p.hip = { 0, ankle - reach - p.lift };
    return p;
}

// The torso's outline: a rounded top over the shoulders, sides that bulge with the belly, a gently
// curved hem. The right side is one cubic from the shoulder down to the hem; the left mirrors it.
struct torso_shape {
    pt side[4];
    double top = 0;
    double bot = 2.5;
    double sw = 0;   // half widths at the shoulders and the hips
    double bw = 0;
};

// ---------------------------------------------------------------------------------------------
// The figure's frame while painting: where the upper body and the head are. The figure is seen
// three-quarters from the front, facing right: the near arm and leg hang on the left of the body
// and are painted over it; the far ones, on the right, are painted behind it and a shade darker.

struct rig {
    const pen& p;
    const look& l;
    const pose& q;
    double top = 0;        // the torso's top, in the upper body's frame
    torso_shape body;
    pt shoulder[2];        // 0 near, 1 far
    pt head;               // the head's centre, in the upper body's frame
    double r = 23;         // head radius
};

pt arm_point(const rig& g, int side, double along_forearm)
{
    const joint& j = g.q.arm[side];
    pt elbow = g.shoulder[side] + dir(j.a) * upper_arm;
    return elbow + dir(j.a + j.bend) * (forearm * along_forearm);
}


// ---------------------------------------------------------------------------------------------
// Hands and what they hold

void harisen(const pen& p, pt at, double a, double scale = 1)
{
    // The straight man's pleated paper fan, held by its taped handle.
    cairo_t* cr = p.cr;
    cairo_save(cr);
    cairo_translate(cr, at.x, at.y);
    cairo_rotate(cr, -a);
    cairo_scale(cr, scale, scale);
    cairo_new_path(cr);
    cairo_move_to(cr, -2.2, 5);
    cairo_line_to(cr, -8.5, 25);
    cairo_curve_to(cr, -4, 27.5, 4, 27.5, 8.5, 25);
    cairo_line_to(cr, 2.2, 5);
    cairo_close_path(cr);
    p.inked(paper);
    for (double k : { -0.6, -0.2, 0.2, 0.6 }) {
        cairo_move_to(cr, k * 2.2, 5.5);
        cairo_line_to(cr, k * 8.5, 25.8);
    }
    p.line(ink, 0.7, 0.45);
    rrect(cr, -2.6, -3, 5.2, 9, 1.5);
    p.inked(red);
    cairo_restore(cr);
}

void hand(const pen& p, pt at, double r, rgb skin) { disc(p, at.x, at.y, r, r, skin); }

void radish(const pen& p, pt at, double a)
{
    // Held by its leaves, the root hanging on along the forearm.
    cairo_t* cr = p.cr;
    cairo_save(cr);
    cairo_translate(cr, at.x, at.y);
    cairo_rotate(cr, -a);
    for (double k : { -0.55, 0.0, 0.5 }) {
        cairo_save(cr);
        cairo_rotate(cr, k);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, -5, -6, -4, -13, 0, -16);
        cairo_curve_to(cr, 4, -13, 5, -6, 0, 0);
        p.inked(k == 0.0 ? leaf : leaf_light, 1.1);
        cairo_restore(cr);
    }
    cairo_move_to(cr, -5, 3);
    cairo_curve_to(cr, -6.5, 12, -3, 22, 0.5, 28);
    cairo_curve_to(cr, 3, 22, 6.5, 12, 5, 3);
    cairo_curve_to(cr, 3, 1, -3, 1, -5, 3);
    p.inked(hex(0xFBF7EE));
    cairo_move_to(cr, -4.6, 4);
    cairo_curve_to(cr, -2, 6.5, 2, 6.5, 4.6, 4);
    cairo_curve_to(cr, 2, 3.2, -2, 3.2, -4.6, 4);
    p.fill(leaf_light, 0.9);
    for (double y : { 11.0, 16.0, 20.0 }) {
        cairo_move_to(cr, -2.5 + y * 0.05, y);
        cairo_line_to(cr, -0.5, y + 0.6);
    }
    p.line(ink, 0.6, 0.5);
    cairo_restore(cr);
}

void microphone(const pen& p, pt at, double a)
{
    cairo_t* cr = p.cr;
    cairo_save(cr);
    cairo_translate(cr, at.x, at.y);
    // Held upright against the forearm's swing, so that it points at his mouth.
    cairo_rotate(cr, -a + pi);
    rrect(cr, -1.6, -3, 3.2, 9, 1.4);
    p.inked(hex(0x2A2630));
    circle(cr, 0, -5.5, 3.4);
    p.inked(hex(0xD9DCE2));
    cairo_move_to(cr, -2.6, -5.5);
    cairo_line_to(cr, 2.6, -5.5);
    cairo_move_to(cr, 0, -8.6);
    cairo_line_to(cr, 0, -2.4);
    p.line(ink, 0.5, 0.5);
    cairo_restore(cr);
}

void fish(const pen& p, pt at, double a, double sway)
{
    // A sole for the pan, dangling by its tail.
    cairo_t* cr = p.cr;
    cairo_save(cr);
    cairo_translate(cr, at.x, at.y);
    cairo_rotate(cr, -a * 0.3 + 0.15 * sway);
    cairo_move_to(cr, 0, 1);
    cairo_line_to(cr, -3.5, -2.5);
    cairo_line_to(cr, 3.5, -2.5);
    cairo_close_path(cr);
    p.inked(hex(0x9DB3C4), 1.1);
    ellipse(cr, 0, 9, 4.2, 8.5);
    p.inked(hex(0xB9CCD8), 1.2);
    circle(cr, -0.6, 14.5, 0.9);
    p.fill(ink);
    cairo_move_to(cr, -3, 6);
    cairo_curve_to(cr, -1, 8, 1, 8, 3, 6);
    p.line(ink, 0.6, 0.4);
    cairo_restore(cr);
}

// ---------------------------------------------------------------------------------------------
// Arms and legs

void paint_leg(const rig& g, int side)
{
    const look& l = g.l;
    const joint& j = g.q.leg[side];
    double dim = side == 1 ? 0.86 : 1;
    pt hip = g.q.hip + pt { side == 0 ? -3.0 : 3.0, 0 };
    pt knee = hip + dir(j.a) * thigh;
    double shin_a = j.a - j.bend;
    pt ankle = knee + dir(shin_a) * shin;
    rgb trousers = shade(l.bottom, dim);
    if (l.shorts) {
        limb(g.p, { hip, knee, ankle }, l.leg_w - 1.5, shade(l.skin, dim));
        limb(g.p, { hip, hip + dir(j.a) * (thigh * 0.75) }, l.leg_w + 0.5, trousers);
    } else {
        limb(g.p, { hip, knee, ankle }, l.leg_w, trousers);
    }
    // The foot: heel strikes with the toes up, pushes off with them down.
    double foot_rot = -0.5 * shin_a;
    disc(g.p, ankle.x + 2.2 * std::cos(foot_rot), ankle.y + 1.1 + 2.2 * std::sin(foot_rot), l.bare_feet ? 4.6 : 5.4,
        l.bare_feet ? 3.0 : 3.3, shade(l.shoe, dim), outline, foot_rot);
    if (!l.bare_feet && (l.id == poporo || l.id == nox || l.id == chikuwan)) {
        // Sneakers: a pale sole.
        cairo_move_to(g.p.cr, ankle.x - 2.5, ankle.y + 3.3);
        cairo_line_to(g.p.cr, ankle.x + 6.5, ankle.y + 3.3);
        g.p.line(shade(l.id == nox ? hex(0x8E93B0) : paper, dim), 1.1);
    }
}

void paint_arm(const rig& g, int side)
{
    const look& l = g.l;
    const joint& j = g.q.arm[side];
    double dim = side == 1 ? 0.86 : 1;
    pt s = g.shoulder[side];
    pt elbow = s + dir(j.a) * upper_arm;
    pt wrist = elbow + dir(j.a + j.bend) * forearm;
    rgb sleeve = shade(l.top, dim);
    if (l.id == dokkoi) {
        limb(g.p, { s, elbow, wrist }, l.arm_w, shade(l.skin, dim));
    } else if (l.short_sleeves) {
        limb(g.p, { s, elbow, wrist }, l.arm_w - 1.2, shade(l.skin, dim));
        limb(g.p, { s, s + dir(j.a) * (upper_arm * 0.8) }, l.arm_w + 0.6, sleeve);
        if (l.id == gattenda) {
            // The happi's white sleeve hem.
            pt a = s + dir(j.a) * (upper_arm * 0.55);
            pt b = s + dir(j.a) * (upper_arm * 0.8);
            cairo_move_to(g.p.cr, a.x, a.y);
            cairo_line_to(g.p.cr, b.x, b.y);
            g.p.line(shade(paper, dim), l.arm_w + 0.6);
        }
    } else {
        limb(g.p, { s, elbow, wrist }, l.arm_w, sleeve);
        if (l.straight || l.id == iwase) {
            // A shirt cuff peeping out of the jacket's sleeve.
            pt c0 = elbow + dir(j.a + j.bend) * (forearm * 0.72);
            cairo_move_to(g.p.cr, c0.x, c0.y);
            cairo_line_to(g.p.cr, wrist.x, wrist.y);
            g.p.line(shade(paper, dim), l.arm_w - 1.6);
        } else if (l.id == nukumo || l.id == marutan) {
            // Knitted cuffs.
            pt c0 = elbow + dir(j.a + j.bend) * (forearm * 0.7);
            cairo_move_to(g.p.cr, c0.x, c0.y);
            cairo_line_to(g.p.cr, wrist.x, wrist.y);
            g.p.line(shade(l.id == nukumo ? hex(0xE4C49A) : l.trim, dim), l.arm_w - 0.4);
        }
    }
    double fore_a = j.a + j.bend;
    if (side == 0) {
        if (l.id == hatakenonushi)
            radish(g.p, wrist, fore_a);
        else if (l.id == iwase)
            microphone(g.p, wrist + dir(fore_a) * 1.5, fore_a);
        else if (l.id == munieru && g.q.kind != motion::poke)
            fish(g.p, wrist + dir(fore_a) * 2, fore_a, g.q.sway);
        else if (l.straight && g.q.kind == motion::poke)
            harisen(g.p, wrist, fore_a);
    }
    hand(g.p, wrist, l.id == dokkoi ? 4.8 : 4.1, shade(l.skin, dim));
}

// ---------------------------------------------------------------------------------------------
// The torso and its outfit

pt lerp(pt a, pt b, double t) { return { a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t }; }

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
    split(c, t1, head, nullptr);
    split(head, t1 > 0 ? t0 / t1 : 0, nullptr, out);
}

torso_shape make_torso(const look& l, double top)
{
    torso_shape s;
    s.top = top;
    s.sw = l.shoulder_w;
    s.bw = l.body_w;
    double h = s.bot - top;
    s.side[0] = { s.sw, top + 6 };
    s.side[1] = { s.sw + l.belly + 1.5, top + h * 0.45 };
    s.side[2] = { s.bw + l.belly * 0.6, s.bot - 5 };
    s.side[3] = { s.bw - 2.5, s.bot };
    return s;
}

// Where the side passes height y (the side only ever goes down).
double side_t(const torso_shape& s, double y)
{
    double lo = 0, hi = 1;
    for (int i = 0; i < 18; ++i) {
        double mid = (lo + hi) / 2;
        (cubic_at(s.side, mid).y < y ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

double half_width(const torso_shape& s, double y)
{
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
    cairo_curve_to(cr, -s.sw, s.top - 0.8, s.sw, s.top - 0.8, c[0].x, c[0].y);
    cairo_curve_to(cr, c[1].x, c[1].y, c[2].x, c[2].y, c[3].x, c[3].y);
    cairo_curve_to(cr, s.bw * 0.4, s.bot + 1.6, -s.bw * 0.4, s.bot + 1.6, -c[3].x, c[3].y);
    cairo_curve_to(cr, -c[2].x, c[2].y, -c[1].x, c[1].y, -c[0].x, c[0].y);
    cairo_close_path(cr);
}

// The torso between two heights (from below the shoulders down, at most to the hem): the
// stripes, belts and trousers of an outfit, shaped to the body so that nothing needs clipping.
void band_path(cairo_t* cr, const torso_shape& s, double y0, double y1)
{
    y0 = std::max(y0, s.side[0].y);
    bool to_hem = y1 >= s.bot;
    pt c[4];
    cubic_piece(s.side, side_t(s, y0), to_hem ? 1 : side_t(s, y1), c);
    cairo_new_path(cr);
    cairo_move_to(cr, c[0].x, c[0].y);
    cairo_curve_to(cr, c[1].x, c[1].y, c[2].x, c[2].y, c[3].x, c[3].y);
    if (to_hem)
        cairo_curve_to(cr, s.bw * 0.4, s.bot + 1.6, -s.bw * 0.4, s.bot + 1.6, -c[3].x, c[3].y);
    else
        cairo_line_to(cr, -c[3].x, c[3].y);
    cairo_curve_to(cr, -c[2].x, c[2].y, -c[1].x, c[1].y, -c[0].x, c[0].y);
    cairo_close_path(cr);
}

void band(const rig& g, double y0, double y1, rgb c, double alpha = 1)
{
    band_path(g.p.cr, g.body, y0, y1);
    g.p.fill(c, alpha);
}

void trousers(const rig& g, double from)
{
    band(g, from, 10, g.l.bottom);
    double w = half_width(g.body, from);
    cairo_move_to(g.p.cr, -w, from);
    cairo_line_to(g.p.cr, w, from);
    g.p.line(ink, 1.0, 0.7);
}

void suit(const rig& g)
{
    // The straight man's uniform: jacket, shirt, tie, lapels, buttons.
    cairo_t* cr = g.p.cr;
    const look& l = g.l;
    double top = g.top;
    double cx = 3.5;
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
    if (l.id == morikawa) {
        // A leaf pin on the lapel: forest and river.
        cairo_save(cr);
        cairo_translate(cr, cx + 6.2, top + 6.5);
        cairo_rotate(cr, 0.6);
        ellipse(cr, 0, 0, 1.4, 2.6);
        g.p.inked(leaf_light, 0.7);
        cairo_restore(cr);
    }
    if (l.id == nejimaki) {
        // Tin-toy rivets down the side seam.
        for (double y : { top + 8, top + 14, top + 20 }) {
            circle(cr, -l.shoulder_w + 3.5, y, 0.8);
            g.p.fill(gold);
        }
    }
    if (l.id == ganbo) {
        // A folded hanky in the breast pocket.
        cairo_move_to(cr, cx + 5.5, top + 11);
        cairo_line_to(cr, cx + 7, top + 8.8);
        cairo_line_to(cr, cx + 8, top + 10.5);
        cairo_line_to(cr, cx + 9.5, top + 9);
        cairo_line_to(cr, cx + 9.8, top + 11);
        cairo_close_path(cr);
        g.p.fill(paper);
    }
}

void torso_outfit(const rig& g)
{
    cairo_t* cr = g.p.cr;
    const look& l = g.l;
    double top = g.top;
    const pen& p = g.p;
    if (l.straight) {
        suit(g);
        return;
    }
    switch (l.id) {
    case poporo:
        trousers(g, -7);
        // Hoodie: big front pocket and drawstrings.
        rrect(cr, -5, top + 13, 17, 8, 3);
        p.inked(shade(l.top, 0.88), 1.0);
        cairo_move_to(cr, 1, top + 1);
        cairo_line_to(cr, 0.5, top + 8);
        cairo_move_to(cr, 6, top + 1);
        cairo_line_to(cr, 6.5, top + 8);
        p.line(paper, 1.2);
        break;
    case marutan:
        trousers(g, -4);
        band(g, top + 10, top + 13.5, l.trim);
        break;
    case nukumo:
        trousers(g, -6);
        // Knitted cardigan over a warm top: open front, buttons, ribbing.
        cairo_move_to(cr, 0, top);
        cairo_line_to(cr, 9, top);
        cairo_line_to(cr, 6, -6);
        cairo_line_to(cr, 2, -6);
        cairo_close_path(cr);
        p.fill(hex(0xE98A6B));
        for (double y : { top + 9.0, top + 15.0 }) {
            circle(cr, 7.6, y, 1.1);
            p.fill(hex(0x8B5A3C));
        }
        band(g, -9, -6, hex(0xE4C49A));
        break;
    case chikuwan:
        trousers(g, -6);
        // Chikuwa stripes: toasted bands on the sweater.
        for (double y : { top + 7.0, top + 15.0 }) {
            band(g, y, y + 4, l.trim, 0.85);
        }
        break;
    case peppe:
        trousers(g, -8);
        for (double y = top + 3; y < -8; y += 5) {
            band(g, y, y + 2.2, l.trim);
        }
        // Braces.
        cairo_move_to(cr, -5, top);
        cairo_line_to(cr, -4, -8);
        cairo_move_to(cr, 8, top);
        cairo_line_to(cr, 7, -8);
        p.line(hex(0x3F6B35), 2.2);
        for (double x : { -4.0, 7.0 }) {
            circle(cr, x, -8.5, 1.2);
            p.fill(gold);
        }
        break;
    case munieru:
        trousers(g, -5);
        // Chef's double-breasted coat and neckerchief.
        for (double x : { -1.0, 6.5 })
            for (double y : { top + 9.0, top + 14.0, top + 19.0 }) {
                circle(cr, x, y, 0.95);
                p.fill(hex(0xB9A88E));
            }
        cairo_move_to(cr, -3, top - 0.5);
        cairo_line_to(cr, 10, top - 0.5);
        cairo_line_to(cr, 3.5, top + 6.5);
        cairo_close_path(cr);
        p.inked(l.trim, 1.0);
        break;
    case poteko: {
        // A potato-sack pinafore: weave and a stitched patch, over a green top.
        ellipse(cr, 3, top + 1.5, 7.5, 3.5);
        p.inked(l.trim, 1.0);
        for (double x = -g.body.sw + 2; x < g.body.sw - 1.5; x += 3.2) {
            cairo_move_to(cr, x, top + 7);
            cairo_line_to(cr, x + 0.6, 1.5);
        }
        p.line(shade(l.top, 0.82), 0.6);
        rrect(cr, -7, top + 13, 7, 6, 1);
        p.inked(hex(0xE4C49A), 0.8);
        const double stitch[] = { 1.0, 1.0 };
        cairo_set_dash(cr, stitch, 2, 0);
        rrect(cr, -6.2, top + 13.8, 5.4, 4.4, 0.8);
        p.line(ink, 0.5, 0.6);
        cairo_set_dash(cr, nullptr, 0, 0);
        break;
    }
    case nox:
        trousers(g, -5);
        // Leather jacket: zip, collar and a crescent moon pin.
        cairo_move_to(cr, 4.5, top);
        cairo_line_to(cr, 4, -5);
        p.line(hex(0x8E93B0), 0.9);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 8.5, top + 9, 2.6, 0, tau);
        cairo_new_sub_path(cr);
        cairo_arc_negative(cr, 9.6, top + 8.2, 2.1, tau, 0);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        p.fill(l.trim);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        break;
    case hatakenonushi: {
        trousers(g, -5);
        // Indigo work jacket with white stitching and a tie belt.
        cairo_move_to(cr, -2, top);
        cairo_line_to(cr, 9, -5);
        p.line(paper, 2.4);
        const double stitch[] = { 0.9, 2.2 };
        cairo_set_dash(cr, stitch, 2, 0);
        for (double y = top + 7; y < -6; y += 5) {
            double w = half_width(g.body, y) - 1.2;
            cairo_move_to(cr, -w, y);
            cairo_line_to(cr, w, y);
        }
        p.line(paper, 0.7, 0.7);
        cairo_set_dash(cr, nullptr, 0, 0);
        band(g, -8, -5, hex(0x8B5A3C));
        break;
    }
    case dokkoi: {
        // Bare chest, belly, and the mawashi with its hanging cords.
        cairo_move_to(cr, -2, top + 9);
        cairo_curve_to(cr, 1, top + 11, 3, top + 11, 5, top + 9);
        cairo_move_to(cr, 8, top + 9);
        cairo_curve_to(cr, 10, top + 11, 12, top + 11, 14, top + 9);
        p.line(ink, 0.8, 0.5);
        circle(cr, 5.5, -12, 0.9);
        p.fill(ink, 0.6);
        band(g, -8, 10, l.trim);
        cairo_move_to(cr, -half_width(g.body, -8), -8);
        cairo_line_to(cr, half_width(g.body, -8), -8);
        p.line(ink, 1.0, 0.7);
        for (double x = -3; x <= 12; x += 3) {
            cairo_move_to(cr, x, -6);
            cairo_line_to(cr, x + 0.3 * g.q.sway, 3);
        }
        p.line(shade(l.trim, 1.5), 1.4);
        break;
    }
    case ishiishi:
        trousers(g, -5);
        // A plain tunic belted with straw rope.
        band(g, -8.5, -5.5, l.trim);
        for (double x = -half_width(g.body, -7) + 0.5; x < half_width(g.body, -7) - 1.5; x += 2.4) {
            cairo_move_to(cr, x, -8.5);
            cairo_line_to(cr, x + 1.5, -5.5);
        }
        p.line(ink, 0.5, 0.5);
        break;
    case gattenda:
        trousers(g, -6);
        // Festival happi: white collar band down the front, an obi.
        cairo_move_to(cr, 0, top - 1);
        cairo_line_to(cr, 6, -7);
        cairo_move_to(cr, 9, top - 1);
        cairo_line_to(cr, 8, -7);
        p.line(l.trim, 3.2);
        band(g, -9, -5.5, hex(0x2F3A5E));
        for (double x = -half_width(g.body, -13) + 1; x < half_width(g.body, -13) - 3; x += 6) {
            cairo_move_to(cr, x, -13);
            cairo_curve_to(cr, x + 1, -15, x + 2, -15, x + 3, -13);
        }
        p.line(paper, 0.8, 0.9);
        break;
    case iwase: {
        trousers(g, -5);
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
            double glint = 0.5 + 0.5 * std::sin(tau * g.q.clock * (g.q.kind == motion::stop ? 2 : 1) + i * 1.9);
            circle(cr, s.x, s.y, 0.7 + 0.5 * glint);
            p.fill(mix(l.trim, paper, glint), 0.55 + 0.45 * glint);
            ++i;
        }
        break;
    }
    case kame:
        trousers(g, -6);
        // A training gi: crossed front and a black belt with its tails.
        cairo_move_to(cr, -3, top);
        cairo_line_to(cr, 8, -9);
        cairo_move_to(cr, 10, top);
        cairo_line_to(cr, 5, top + 8);
        p.line(shade(l.top, 0.75), 1.2);
        band(g, -9.5, -6, hex(0x2A2424));
        cairo_move_to(cr, 5, -7);
        cairo_line_to(cr, 4 + g.q.sway, -1);
        cairo_move_to(cr, 6.5, -7);
        cairo_line_to(cr, 8.5 + g.q.sway, -1.5);
        p.line(hex(0x2A2424), 1.6);
        break;
    default:
        trousers(g, -6);
        break;
    }
}

void paint_torso(const rig& g)
{
    cairo_t* cr = g.p.cr;
    torso_path(cr, g.body);
    g.p.fill(g.l.top);
    torso_outfit(g);
    // A sliver of shade down the back edge gives the body some roundness.
    const pt* c = g.body.side;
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
    const pen& p = g.p;
    double top = g.top;
    if (g.l.id == nukumo) {
        rrect(cr, -10, top + 1, 22, 6.5, 3.2);
        p.inked(g.l.trim);
        double s = g.q.sway;
        cairo_move_to(cr, 5, top + 2);
        cairo_curve_to(cr, 6 + s, top + 8, 4 - s, top + 12, 5 + s * 0.5, top + 16);
        cairo_line_to(cr, 10 + s * 0.5, top + 16);
        cairo_curve_to(cr, 9 - s, top + 12, 11 + s, top + 8, 10, top + 2);
        cairo_close_path(cr);
        p.inked(g.l.trim);
        for (double y : { top + 7.0, top + 11.0 }) {
            cairo_move_to(cr, 5.2, y);
            cairo_line_to(cr, 10, y);
        }
        p.line(gold, 1.4);
        for (double x = 5.5; x <= 10; x += 1.5) {
            cairo_move_to(cr, x + s * 0.5, top + 16);
            cairo_line_to(cr, x + s * 0.8, top + 18.5);
        }
        p.line(g.l.trim, 1.0);
    } else if (g.l.id == nox) {
        for (double side : { -1.0, 1.0 }) {
            cairo_move_to(cr, 3.5 + side * 2, top + 1);
            cairo_line_to(cr, 3.5 + side * 10, top - 5);
            cairo_line_to(cr, 3.5 + side * 11, top + 3);
            cairo_close_path(cr);
            p.inked(shade(g.l.top, 1.15), 1.1);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Behind the body

void paint_back(const rig& g)
{
    cairo_t* cr = g.p.cr;
    const pen& p = g.p;
    const look& l = g.l;
    double top = g.top;
    switch (l.id) {
    case nukumo: {
        // The scarf's other end streams out behind when she moves.
        double flow = g.q.kind == motion::stop ? 0.15 : g.q.kind == motion::run ? 1 : 0.55;
        double s = g.q.sway;
        cairo_move_to(cr, -6, top + 1);
        cairo_curve_to(cr, -10, top + 4 + 6 * (1 - flow), -14 * flow - 6, top + 6 + s * 2, -18 * flow - 6, top + 4 + 10 * (1 - flow) + s * 3);
        cairo_line_to(cr, -18 * flow - 5, top + 9 + 10 * (1 - flow) + s * 3);
        cairo_curve_to(cr, -12 * flow - 5, top + 10 + s, -8, top + 9, -4, top + 6);
        cairo_close_path(cr);
        p.inked(shade(l.trim, 0.9));
        break;
    }
    case chikuwan: {
        // A happy tail: wags all the time, faster on the move.
        double wags = g.q.kind == motion::run ? 1 : 2;
        double a = -0.9 + 0.45 * std::sin(tau * g.q.clock * wags);
        cairo_save(cr);
        cairo_translate(cr, -l.body_w + 2, -6);
        cairo_rotate(cr, a);
        cairo_move_to(cr, 0, 2);
        cairo_curve_to(cr, -4, 0, -10, -3, -9, -9);
        cairo_curve_to(cr, -6, -6, -3, -4, 1, -2);
        cairo_close_path(cr);
        p.inked(l.hair);
        cairo_restore(cr);
        break;
    }
    case nejimaki: {
        // The wind-up key in his back turns as he goes.
        double turn = std::cos(tau * g.q.clock);
        double bx = -l.shoulder_w - 1, by = top + 11;
        cairo_move_to(cr, bx + 3, by);
        cairo_line_to(cr, bx - 6, by);
        p.use(ink);
        cairo_set_line_width(cr, 4.6);
        cairo_stroke_preserve(cr);
        p.line(gold_dark, 2.2);
        double hw = 1.2 + 6.5 * std::abs(turn);
        rgb face = turn > 0 ? gold : shade(gold, 0.8);
        for (double side : { -1.0, 1.0 }) {
            cairo_save(cr);
            cairo_translate(cr, bx - 8, by + side * 4.2);
            cairo_scale(cr, hw / 6.5, 1);
            ellipse(cr, 0, 0, 6.5 * 0.55, 4.2);
            cairo_restore(cr);
            p.inked(face, 1.2);
        }
        circle(cr, bx - 8, by, 2);
        p.inked(gold_dark, 1.0);
        break;
    }
    case kame: {
        // His shell, worn on his back.
        cairo_save(cr);
        cairo_translate(cr, -l.shoulder_w + 1, top + 14);
        cairo_rotate(cr, -0.12);
        ellipse(cr, 0, 0, 10, 15);
        p.inked(hex(0xE8D8A8), 1.6);
        ellipse(cr, -1.2, 0, 8.3, 13.2);
        p.inked(l.trim, 1.1);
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
        break;
    }
    default:
        break;
    }
}

// ---------------------------------------------------------------------------------------------
// The head: hair behind, face, hair and hats in front. Painted with its centre at the origin.

// The heads that are not plain discs.
void head_shape(const rig& g)
{
    cairo_t* cr = g.p.cr;
    double r = g.r;
    switch (g.l.id) {
    case ganbo:
        rrect(cr, -r * 0.98, -r, r * 1.96, r * 1.96, r * 0.72);
        break;
    case poteko: {
        // A potato: lumpy, a little wider than tall.
        const double lumps[] = { 1.0, 0.94, 1.03, 0.97, 1.05, 0.95, 1.02, 0.96 };
        cairo_new_path(cr);
        for (int i = 0; i <= 8; ++i) {
            double a0 = (i - 1) * tau / 8, a1 = i * tau / 8;
            double r0 = r * lumps[(i + 7) % 8], r1 = r * lumps[i % 8];
            pt e1 { 1.08 * r1 * std::cos(a1), 0.95 * r1 * std::sin(a1) };
            if (i == 0) {
                cairo_move_to(cr, e1.x, e1.y);
                continue;
            }
            double k = 0.36;
            pt c0 { 1.08 * r0 * (std::cos(a0) - k * std::sin(a0)), 0.95 * r0 * (std::sin(a0) + k * std::cos(a0)) };
            pt c1 { 1.08 * r1 * (std::cos(a1) + k * std::sin(a1)), 0.95 * r1 * (std::sin(a1) - k * std::cos(a1)) };
            cairo_curve_to(cr, c0.x, c0.y, c1.x, c1.y, e1.x, e1.y);
        }
        cairo_close_path(cr);
        break;
    }
    case ishiishi:
        // A stone: a rounded, slightly lopsided block.
        cairo_new_path(cr);
        cairo_move_to(cr, -r * 0.7, -r * 0.95);
        cairo_curve_to(cr, -r * 0.2, -r * 1.12, r * 0.55, -r * 1.05, r * 0.9, -r * 0.72);
        cairo_curve_to(cr, r * 1.15, -r * 0.4, r * 1.1, r * 0.5, r * 0.9, r * 0.82);
        cairo_curve_to(cr, r * 0.6, r * 1.05, -r * 0.5, r * 1.05, -r * 0.85, r * 0.8);
        cairo_curve_to(cr, -r * 1.12, r * 0.5, -r * 1.1, -r * 0.6, -r * 0.7, -r * 0.95);
        cairo_close_path(cr);
        break;
    case mikan:
        // Soft mochi: wider, settled at the bottom.
        cairo_new_path(cr);
        cairo_move_to(cr, -r * 1.08, r * 0.2);
        cairo_curve_to(cr, -r * 1.1, -r * 0.75, -r * 0.5, -r * 0.95, 0, -r * 0.95);
        cairo_curve_to(cr, r * 0.5, -r * 0.95, r * 1.1, -r * 0.75, r * 1.08, r * 0.2);
        cairo_curve_to(cr, r * 1.06, r * 0.85, r * 0.6, r * 0.95, 0, r * 0.95);
        cairo_curve_to(cr, -r * 0.6, r * 0.95, -r * 1.06, r * 0.85, -r * 1.08, r * 0.2);
        cairo_close_path(cr);
        break;
    default:
        break;
    }
}

void hair_back(const rig& g)
{
    cairo_t* cr = g.p.cr;
    const pen& p = g.p;
    const look& l = g.l;
    double r = g.r;
    switch (l.id) {
    case marutan:
        // The bowl cut falls low at the back.
        cairo_new_path(cr);
        cairo_arc(cr, 0, -0.02 * r, r * 1.08, pi * 0.78, pi * 2.02);
        cairo_line_to(cr, r * 0.7, r * 0.1);
        cairo_close_path(cr);
        p.inked(l.hair);
        break;
    case nukumo:
        puff(p, { { -0.75 * r, -0.3 * r }, { -0.8 * r, 0.25 * r }, { -0.45 * r, -0.75 * r }, { 0.15 * r, -0.92 * r },
                    { 0.7 * r, -0.6 * r }, { -0.6 * r, 0.7 * r } },
            { 0.45 * r }, l.hair);
        break;
    case konbu: {
        // Long wavy kelp hair that waves behind him.
        double w = g.q.kind == motion::stop ? 0.5 : 1.2;
        for (int i = 0; i < 5; ++i) {
            double x0 = -r * (0.95 - i * 0.28);
            double ph = tau * g.q.clock + i * 1.3;
            cairo_move_to(cr, x0, -r * 0.4);
            cairo_curve_to(cr, x0 - 4 + w * 2 * std::sin(ph), r * 0.2, x0 + 4 + w * 2 * std::sin(ph + 1), r * 0.6,
                x0 - 2 + w * 2.5 * std::sin(ph + 2) - i * 0.8, r * 1.12 - i * 0.04 * r);
            p.use(ink);
            cairo_set_line_width(cr, 8.5);
            cairo_stroke_preserve(cr);
            p.line(i % 2 ? l.hair : shade(l.hair, 1.2), 5.6);
        }
        break;
    }
    case chikuwan:
        ellipse(cr, r * 0.78, r * 0.1, r * 0.2, r * 0.45, -0.2);
        p.inked(shade(l.hair, 0.85));
        break;
    case morikawa:
    case nejimaki:
    case ganbo:
        break;
    case gattenda: {
        // The headband's knot tails streaming behind.
        double s = g.q.sway;
        double flow = g.q.kind == motion::run ? 1 : g.q.kind == motion::walk ? 0.6 : 0.25;
        for (double k : { 0.0, 1.0 }) {
            cairo_move_to(cr, -r * 0.92, -r * 0.35);
            cairo_curve_to(cr, -r * 1.2, -r * (0.3 - 0.1 * k), -r * (1.25 + 0.3 * flow), -r * (0.2 * flow - 0.2 * k) + s * 2,
                -r * (1.1 + 0.45 * flow), r * (0.2 + 0.2 * k - 0.3 * flow) + s * 3);
            p.use(ink);
            cairo_set_line_width(cr, 5);
            cairo_stroke_preserve(cr);
            p.line(paper, 2.4);
        }
        break;
    }
    default:
        break;
    }
}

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
    eye_kind kind = g.l.eyes;
    if (g.q.shout && kind != eye_kind::shades)
        kind = eye_kind::big;   // the retort widens every pair of eyes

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

    if (g.q.blink && kind != eye_kind::shades)
        closed(0.0);
    else switch (kind) {
    case eye_kind::dots:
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
            cairo_curve_to(cr, ex[i] - w * 0.3, ey + 0.25 * r, ex[i] + w * 0.3, ey + 0.25 * r, ex[i] + w * 0.8, ey + 0.2 * r);
        }
        p.line(ink, 1.1, 0.6);
        break;
    case eye_kind::shades: {
        // Night-time sunglasses with a streak of shine.
        for (int i = 0; i < 2; ++i) {
            double w = (i ? 0.85 : 1) * 0.2 * r;
            rrect(cr, ex[i] - w, ey - 0.13 * r, 2 * w, 0.24 * r, 0.07 * r);
        }
        p.inked(hex(0x1E2236), 1.2);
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
    if (g.l.eyes == eye_kind::glasses) {
        for (int i = 0; i < 2; ++i) {
            double w = (i ? 0.85 : 1) * 0.2 * r;
            rrect(cr, ex[i] - w, ey - 0.14 * r, 2 * w, 0.26 * r, 0.05 * r);
        }
        p.fill(hex(0xFFFFFF), 0.25);
        for (int i = 0; i < 2; ++i) {
            double w = (i ? 0.85 : 1) * 0.2 * r;
            rrect(cr, ex[i] - w, ey - 0.14 * r, 2 * w, 0.26 * r, 0.05 * r);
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
    if (l.id == mikan)
        return hex(0x8B5A3C);   // his "hair" is a mandarin
    return shade(l.hair, 0.8);
}

void paint_brows(const rig& g)
{
    cairo_t* cr = g.p.cr;
    const pen& p = g.p;
    double r = g.r;
    double by = (g.l.eye_y - 0.26) * r;
    const double ex[2] = { -0.06 * r, 0.5 * r };
    brow_kind kind = g.l.brows;
    if (g.q.shout && kind != brow_kind::bushy)
        kind = kind == brow_kind::none ? brow_kind::none : brow_kind::fierce;
    switch (kind) {
    case brow_kind::none:
        break;
    case brow_kind::thin:
        for (int i = 0; i < 2; ++i) {
            double w = (i ? 0.85 : 1) * 0.12 * r;
            cairo_move_to(cr, ex[i] - w, by + 0.02 * r);
            cairo_curve_to(cr, ex[i] - w * 0.3, by - 0.03 * r, ex[i] + w * 0.3, by - 0.03 * r, ex[i] + w, by + 0.01 * r);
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
            double in = i == 0 ? 1 : -1;   // the inner ends come down
            cairo_move_to(cr, ex[i] - w, by + (in > 0 ? -0.03 : 0.07) * r);
            cairo_line_to(cr, ex[i] + w, by + (in > 0 ? 0.07 : -0.03) * r);
        }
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
            puff(p, { { ex[i] - out * w, y }, { ex[i], y + 0.02 * r }, { ex[i] + out * w, y + 0.07 * r },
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
    double mx = 0.26 * r, my = 0.45 * r;
    if (g.l.id == hatakenonushi)
        my = 0.5 * r;
    mouth_kind kind = g.l.mouth;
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

void paint_face(const rig& g)
{
    cairo_t* cr = g.p.cr;
    const pen& p = g.p;
    const look& l = g.l;
    double r = g.r;
    double ey = l.eye_y * r;
    // Cheeks under the eyes, the far one foreshortened.
    if (l.blush) {
        bool tin = l.eyes == eye_kind::tin;
        ellipse(cr, -0.16 * r, ey + 0.27 * r, (tin ? 0.13 : 0.14) * r, (tin ? 0.13 : 0.08) * r);
        ellipse(cr, 0.64 * r, ey + 0.27 * r, (tin ? 0.1 : 0.1) * r, (tin ? 0.13 : 0.08) * r);
        p.fill(tin ? hex(0xE8706A) : blush_pink, tin ? 0.85 : 0.55);
    }
    paint_eyes(g);
    paint_brows(g);
    paint_mouth(g);
    switch (l.id) {
    case chikuwan:
        // A puppy's nose.
        ellipse(cr, 0.3 * r, 0.3 * r, 0.075 * r, 0.055 * r);
        p.fill(ink);
        break;
    case munieru:
        circle(cr, 0.32 * r, 0.26 * r, 0.1 * r);
        p.inked(hex(0xF6B8A0), 1.1);
        // A curled moustache.
        for (double side : { -1.0, 1.0 }) {
            cairo_move_to(cr, 0.28 * r, 0.36 * r);
            cairo_curve_to(cr, (0.28 + side * 0.12) * r, 0.42 * r, (0.28 + side * 0.26) * r, 0.38 * r,
                (0.28 + side * 0.27) * r, 0.3 * r);
            cairo_curve_to(cr, (0.28 + side * 0.29) * r, 0.24 * r, (0.28 + side * 0.22) * r, 0.22 * r,
                (0.28 + side * 0.2) * r, 0.28 * r);
        }
        p.line(l.hair, 2.4);
        break;
    case ganbo: {
        // A sticking plaster on the cheek: he has taken a few knocks.
        cairo_save(cr);
        cairo_translate(cr, 0.7 * r, 0.34 * r);
        cairo_rotate(cr, -0.5);
        rrect(cr, -0.17 * r, -0.06 * r, 0.34 * r, 0.12 * r, 0.05 * r);
        p.inked(hex(0xF2D2A6), 0.9);
        cairo_rectangle(cr, -0.05 * r, -0.06 * r, 0.1 * r, 0.12 * r);
        p.fill(hex(0xE4B88A));
        cairo_restore(cr);
        break;
    }
    case peppe: {
        if (!g.q.shout) {
            // A party blowout that unrolls with a "ぺー".
            double e = g.q.kind == motion::stop ? std::max(0.0, std::sin(tau * g.q.clock))
                                                : 0.5 + 0.5 * std::sin(g.q.phase);
            double x0 = 0.3 * r, y0 = 0.47 * r, x1 = 0.5 * r;
            double len = 0.12 * r + 0.85 * r * e;
            cairo_move_to(cr, x0, y0);
            cairo_line_to(cr, x1, y0);
            p.use(ink);
            cairo_set_line_width(cr, 0.09 * r + 2 * outline);
            cairo_stroke_preserve(cr);
            p.line(paper, 0.09 * r);
            cairo_move_to(cr, x1, y0);
            cairo_line_to(cr, x1 + len, y0 - 0.05 * r * e);
            p.use(ink);
            cairo_set_line_width(cr, 0.15 * r + 2 * outline);
            cairo_stroke_preserve(cr);
            p.line(hex(0xF08AA0), 0.15 * r);
            double coil = 0.06 * r + 0.1 * r * (1 - e);
            circle(cr, x1 + len, y0 - 0.05 * r * e - coil + 0.075 * r, coil);
            p.inked(gold, 1.2);
        }
        for (pt f : { pt { -0.22, 0.32 }, pt { -0.12, 0.38 }, pt { -0.26, 0.42 }, pt { 0.62, 0.33 }, pt { 0.7, 0.4 } }) {
            circle(cr, f.x * r, f.y * r, 0.022 * r);
            p.fill(hex(0xC8743A), 0.8);
        }
        break;
    }
    case poteko:
        // The potato's own "eyes".
        for (pt f : { pt { -0.55, -0.35 }, pt { 0.75, -0.3 }, pt { -0.7, 0.45 } }) {
            cairo_move_to(cr, (f.x - 0.05) * r, f.y * r);
            cairo_curve_to(cr, f.x * r, (f.y + 0.04) * r, f.x * r, (f.y + 0.04) * r, (f.x + 0.05) * r, f.y * r);
        }
        p.line(hex(0x8B5A3C), 1.1, 0.7);
        break;
    case ishiishi:
        cairo_move_to(cr, 0.72 * r, -0.62 * r);
        cairo_line_to(cr, 0.58 * r, -0.42 * r);
        cairo_line_to(cr, 0.68 * r, -0.3 * r);
        cairo_line_to(cr, 0.55 * r, -0.15 * r);
        p.line(ink, 1.0, 0.55);
        for (pt f : { pt { -0.5, -0.5 }, pt { -0.3, 0.6 }, pt { 0.75, 0.55 }, pt { 0.1, -0.6 }, pt { -0.75, 0.1 } }) {
            circle(cr, f.x * r, f.y * r, 0.03 * r);
            p.fill(shade(l.skin, 0.7));
        }
        break;
    case iwase:
        // A thin showman's moustache.
        cairo_move_to(cr, 0.1 * r, 0.36 * r);
        cairo_curve_to(cr, 0.2 * r, 0.32 * r, 0.34 * r, 0.32 * r, 0.44 * r, 0.35 * r);
        p.line(l.hair, 1.6);
        break;
    default:
        break;
    }
}

void paint_ear(const rig& g)
{
    cairo_t* cr = g.p.cr;
    double r = g.r;
    const look& l = g.l;
    if (l.id == poteko || l.id == ishiishi || l.id == mikan || l.id == chikuwan)
        return;
    disc(g.p, -0.62 * r, 0.14 * r, 0.15 * r, 0.2 * r, l.skin, 1.2);
    cairo_move_to(cr, -0.6 * r, 0.05 * r);
    cairo_curve_to(cr, -0.7 * r, 0.1 * r, -0.68 * r, 0.22 * r, -0.58 * r, 0.24 * r);
    g.p.line(shade(l.skin, 0.75), 1.0);
}

// Hair combed flat under a hat: covers the crown and the back of the head above the ear, with a
// sideburn in front of the ear.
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

void hair_front(const rig& g)
{
    cairo_t* cr = g.p.cr;
    const pen& p = g.p;
    const look& l = g.l;
    double r = g.r;
    double s = g.q.sway;
    switch (l.id) {
    case poporo: {
        // Tufts under a ribbed beanie with a bouncing pompom.
        for (pt c : { pt { -0.98, -0.28 }, pt { 0.97, -0.25 }, pt { 0.55, -0.28 } }) {
            ellipse(cr, c.x * r, c.y * r, 0.17 * r, 0.13 * r, 0.5);
        }
        p.inked(l.hair, 1.2);
        cairo_new_path(cr);
        cairo_move_to(cr, -1.04 * r, -0.3 * r);
        cairo_curve_to(cr, -1.08 * r, -1.35 * r, 1.08 * r, -1.35 * r, 1.04 * r, -0.3 * r);
        cairo_close_path(cr);
        p.inked(l.trim);
        rrect(cr, -1.08 * r, -0.5 * r, 2.16 * r, 0.3 * r, 0.12 * r);
        p.inked(shade(l.trim, 0.85));
        for (double x = -0.85; x < 0.95; x += 0.2) {
            cairo_move_to(cr, x * r, -0.46 * r);
            cairo_line_to(cr, x * r, -0.24 * r);
        }
        p.line(shade(l.trim, 0.65), 0.8);
        double bx = (0.05 + 0.06 * s) * r, by = (-1.2 + 0.04 * std::abs(s)) * r;
        double pr = 0.13 * r;
        puff(p, { { bx - pr, by }, { bx + pr, by }, { bx, by - pr }, { bx, by + pr * 0.6 }, { bx, by } }, { pr * 1.25 },
            hex(0xE9735B));
        circle(cr, bx + pr * 0.5, by - pr * 0.7, pr * 0.45);
        p.fill(hex(0xFFFFFF), 0.3);
        break;
    }
    case marutan:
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
            double x = (-0.05 + i * 0.18) * r;
            cairo_move_to(cr, x, (-0.78 + (i % 2) * 0.1) * r);
            cairo_line_to(cr, x, -0.3 * r);
        }
        p.line(hex(0x9A92CC), 1.1, 0.8);
        break;
    case nukumo:
        cairo_new_path(cr);
        cairo_move_to(cr, -0.9 * r, -0.1 * r);
        cairo_curve_to(cr, -1.0 * r, -1.0 * r, 0.9 * r, -1.15 * r, 1.0 * r, -0.25 * r);
        cairo_curve_to(cr, 0.8 * r, -0.45 * r, 0.6 * r, -0.3 * r, 0.5 * r, -0.45 * r);
        cairo_curve_to(cr, 0.35 * r, -0.2 * r, 0.05 * r, -0.3 * r, 0.0, -0.5 * r);
        cairo_curve_to(cr, -0.2 * r, -0.2 * r, -0.5 * r, -0.3 * r, -0.55 * r, -0.45 * r);
        cairo_curve_to(cr, -0.6 * r, -0.2 * r, -0.8 * r, -0.15 * r, -0.9 * r, -0.1 * r);
        cairo_close_path(cr);
        p.inked(l.hair);
        // A little hairpin leaf.
        cairo_save(cr);
        cairo_translate(cr, -0.55 * r, -0.7 * r);
        cairo_rotate(cr, -0.7);
        ellipse(cr, 0, 0, 0.1 * r, 0.2 * r);
        p.inked(leaf_light, 1.0);
        cairo_restore(cr);
        break;
    case ganbo:
        // A flat-top crew cut.
        cairo_new_path(cr);
        cairo_move_to(cr, -0.98 * r, -0.1 * r);
        cairo_line_to(cr, -1.0 * r, -0.95 * r);
        cairo_curve_to(cr, -0.9 * r, -1.12 * r, 0.9 * r, -1.12 * r, 1.0 * r, -0.95 * r);
        cairo_line_to(cr, 1.0 * r, -0.55 * r);
        cairo_line_to(cr, -0.5 * r, -0.6 * r);
        cairo_line_to(cr, -0.52 * r, -0.1 * r);
        cairo_close_path(cr);
        p.inked(l.hair);
        for (double x = -0.8; x < 0.9; x += 0.22) {
            cairo_move_to(cr, x * r, -1.02 * r);
            cairo_line_to(cr, (x + 0.05) * r, -0.9 * r);
        }
        p.line(hex(0x5A524C), 1.0);
        break;
    case chikuwan: {
        // Floppy ears, and a chikuwa worn as a hat: toasted band, hole on top.
        ellipse(cr, -0.85 * r, 0.12 * r, 0.24 * r, 0.5 * r, 0.25 + 0.1 * s);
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
        break;
    }
    case peppe: {
        // Yellow tufts and a striped party hat.
        for (double side : { -1.0, 1.0 }) {
            double x = side < 0 ? -0.95 : 0.9;
            cairo_move_to(cr, x * r, -0.55 * r);
            cairo_line_to(cr, (x + side * 0.28) * r, -0.45 * r);
            cairo_line_to(cr, (x + side * 0.08) * r, -0.3 * r);
            cairo_line_to(cr, (x + side * 0.3) * r, -0.15 * r);
            cairo_line_to(cr, (x - side * 0.05) * r, -0.05 * r);
            cairo_close_path(cr);
        }
        p.inked(l.hair, 1.2);
        cairo_save(cr);
        cairo_translate(cr, 0.05 * r, -0.78 * r);
        cairo_rotate(cr, 0.18 + 0.05 * s);
        cairo_new_path(cr);
        cairo_move_to(cr, -0.62 * r, 0);
        cairo_line_to(cr, 0, -1.05 * r);
        cairo_line_to(cr, 0.62 * r, 0);
        cairo_curve_to(cr, 0.3 * r, 0.12 * r, -0.3 * r, 0.12 * r, -0.62 * r, 0);
        cairo_close_path(cr);
        p.use(hex(0x4FA3A5));
        cairo_fill_preserve(cr);
        cairo_save(cr);
        cairo_clip(cr);
        for (double y = -0.95; y < 0.2; y += 0.3) {
            cairo_move_to(cr, -r, (y + 0.2) * r);
            cairo_line_to(cr, r, (y - 0.1) * r);
        }
        p.line(hex(0xF08AA0), 0.12 * r);
        cairo_restore(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, -0.62 * r, 0);
        cairo_line_to(cr, 0, -1.05 * r);
        cairo_line_to(cr, 0.62 * r, 0);
        cairo_curve_to(cr, 0.3 * r, 0.12 * r, -0.3 * r, 0.12 * r, -0.62 * r, 0);
        cairo_close_path(cr);
        p.line(ink, outline);
        star(cr, 0, -1.08 * r, 0.17 * r, 0.11 * r, 7, 0);
        p.inked(gold, 1.1);
        cairo_restore(cr);
        break;
    }
    case munieru: {
        // Sideburns and a tall puffy toque.
        slick_hair(g, l.hair);
        puff(p, { { -0.45 * r, -1.4 * r }, { 0.45 * r, -1.42 * r }, { 0.02 * r, -1.58 * r } }, { 0.44 * r }, paper);
        rrect(cr, -0.7 * r, -1.25 * r, 1.4 * r, 0.62 * r, 0.08 * r);
        p.inked(paper);
        for (double x : { -0.35, 0.0, 0.35 }) {
            cairo_move_to(cr, x * r, -1.2 * r);
            cairo_line_to(cr, x * r, -0.7 * r);
        }
        p.line(hex(0xE4D6BC), 1.0);
        break;
    }
    case konbu:
        // Wavy kelp fringe over the brow.
        cairo_new_path(cr);
        cairo_move_to(cr, -1.02 * r, 0.1 * r);
        cairo_arc(cr, 0, -0.02 * r, 1.05 * r, pi * 0.95, pi * 2.07);
        cairo_curve_to(cr, 0.85 * r, -0.1 * r, 0.75 * r, -0.4 * r, 0.6 * r, -0.3 * r);
        cairo_curve_to(cr, 0.45 * r, -0.15 * r, 0.3 * r, -0.45 * r, 0.15 * r, -0.35 * r);
        cairo_curve_to(cr, 0.0, -0.2 * r, -0.2 * r, -0.45 * r, -0.35 * r, -0.3 * r);
        cairo_curve_to(cr, -0.5 * r, -0.1 * r, -0.5 * r, 0.1 * r, -0.6 * r, 0.2 * r);
        cairo_close_path(cr);
        p.inked(l.hair);
        for (double x : { -0.6, -0.15, 0.35 }) {
            cairo_move_to(cr, x * r, -0.85 * r);
            cairo_curve_to(cr, (x + 0.12) * r, -0.75 * r, (x - 0.06) * r, -0.62 * r, (x + 0.06) * r, -0.45 * r);
        }
        p.line(shade(l.hair, 1.45), 1.0);
        break;
    case poteko: {
        // A sprout on top with a ribbon at its foot.
        double a = 0.12 * s;
        cairo_save(cr);
        cairo_translate(cr, 0.05 * r, -0.92 * r);
        cairo_rotate(cr, a);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, 0.02 * r, -0.15 * r, -0.02 * r, -0.3 * r, 0.02 * r, -0.42 * r);
        p.line(leaf_dark, 2.0);
        for (double side : { -1.0, 1.0 }) {
            ellipse(cr, side * 0.2 * r, -0.45 * r, 0.2 * r, 0.1 * r, side * -0.35);
            p.inked(leaf, 1.1);
        }
        cairo_restore(cr);
        for (double side : { -1.0, 1.0 }) {
            cairo_move_to(cr, 0.05 * r, -0.9 * r);
            cairo_line_to(cr, (0.05 + side * 0.28) * r, -1.0 * r);
            cairo_line_to(cr, (0.05 + side * 0.26) * r, -0.76 * r);
            cairo_close_path(cr);
        }
        p.inked(hex(0xE98A6B), 1.1);
        circle(cr, 0.05 * r, -0.88 * r, 0.07 * r);
        p.inked(hex(0xD2453A), 1.0);
        break;
    }
    case nox:
        // A swept quiff with a blue night sheen.
        cairo_new_path(cr);
        cairo_move_to(cr, -0.98 * r, 0.15 * r);
        cairo_curve_to(cr, -1.15 * r, -0.7 * r, -0.5 * r, -1.2 * r, 0.3 * r, -1.25 * r);
        cairo_curve_to(cr, 0.8 * r, -1.28 * r, 1.25 * r, -1.05 * r, 1.15 * r, -0.85 * r);
        cairo_curve_to(cr, 0.9 * r, -0.9 * r, 0.8 * r, -0.7 * r, 0.85 * r, -0.45 * r);
        cairo_curve_to(cr, 0.4 * r, -0.7 * r, -0.1 * r, -0.55 * r, -0.45 * r, -0.4 * r);
        cairo_line_to(cr, -0.5 * r, 0.1 * r);
        cairo_close_path(cr);
        p.inked(l.hair);
        cairo_move_to(cr, -0.5 * r, -0.85 * r);
        cairo_curve_to(cr, 0.0, -1.1 * r, 0.5 * r, -1.1 * r, 0.95 * r, -1.0 * r);
        p.line(hex(0x5C6AAE), 1.8);
        break;
    case hatakenonushi: {
        // White side hair, a long beard and a wide straw hat.
        puff(p, { { -0.9 * r, -0.2 * r }, { -0.98 * r, 0.05 * r }, { -0.88 * r, 0.3 * r } }, { 0.15 * r }, l.hair, 1.2);
        cairo_new_path(cr);
        cairo_move_to(cr, -0.35 * r, 0.2 * r);
        cairo_curve_to(cr, -0.5 * r, 0.7 * r, -0.1 * r, 1.2 * r, (0.3 + 0.04 * s) * r, 1.45 * r);
        cairo_curve_to(cr, 0.45 * r, 1.2 * r, 0.95 * r, 0.9 * r, 0.85 * r, 0.25 * r);
        cairo_curve_to(cr, 0.65 * r, 0.45 * r, 0.5 * r, 0.62 * r, 0.27 * r, 0.62 * r);
        cairo_curve_to(cr, 0.0, 0.62 * r, -0.1 * r, 0.4 * r, -0.35 * r, 0.2 * r);
        cairo_close_path(cr);
        p.inked(l.hair);
        cairo_move_to(cr, 0.1 * r, 0.8 * r);
        cairo_line_to(cr, 0.25 * r, 1.1 * r);
        cairo_move_to(cr, 0.45 * r, 0.8 * r);
        cairo_line_to(cr, 0.4 * r, 1.05 * r);
        p.line(hex(0xD8D2C4), 1.0);
        // The moustache over the beard, under which he smiles.
        cairo_move_to(cr, 0.0, 0.5 * r);
        cairo_curve_to(cr, 0.15 * r, 0.35 * r, 0.4 * r, 0.35 * r, 0.6 * r, 0.48 * r);
        p.line(ink, 0.14 * r);
        cairo_move_to(cr, 0.0, 0.5 * r);
        cairo_curve_to(cr, 0.15 * r, 0.35 * r, 0.4 * r, 0.35 * r, 0.6 * r, 0.48 * r);
        p.line(l.hair, 0.14 * r - 2 * outline);
        cairo_save(cr);
        cairo_translate(cr, 0.05 * r, -0.62 * r);
        cairo_rotate(cr, -0.08);
        ellipse(cr, 0, 0, 1.28 * r, 0.3 * r);
        p.inked(hex(0xE8C46A));
        cairo_new_path(cr);
        cairo_move_to(cr, -0.62 * r, 0.02 * r);
        cairo_curve_to(cr, -0.68 * r, -0.75 * r, 0.68 * r, -0.75 * r, 0.62 * r, 0.02 * r);
        cairo_curve_to(cr, 0.3 * r, 0.1 * r, -0.3 * r, 0.1 * r, -0.62 * r, 0.02 * r);
        cairo_close_path(cr);
        p.inked(hex(0xF0D27C));
        cairo_move_to(cr, -0.62 * r, -0.1 * r);
        cairo_curve_to(cr, -0.3 * r, -0.02 * r, 0.3 * r, -0.02 * r, 0.62 * r, -0.1 * r);
        p.line(red, 0.14 * r);
        for (double x : { -1.05, -0.8, 0.8, 1.05 }) {
            cairo_move_to(cr, x * r, -0.08 * r);
            cairo_line_to(cr, x * 1.05 * r, 0.1 * r);
        }
        p.line(hex(0xB89440), 0.8);
        cairo_restore(cr);
        break;
    }
    case dokkoi:
        // Slicked hair and a topknot.
        cairo_new_path(cr);
        cairo_move_to(cr, -1.02 * r, 0.0);
        cairo_curve_to(cr, -1.1 * r, -1.05 * r, 0.95 * r, -1.15 * r, 1.04 * r, -0.35 * r);
        cairo_curve_to(cr, 0.6 * r, -0.55 * r, -0.3 * r, -0.6 * r, -0.55 * r, -0.35 * r);
        cairo_line_to(cr, -0.6 * r, 0.15 * r);
        cairo_close_path(cr);
        p.inked(l.hair);
        cairo_save(cr);
        cairo_translate(cr, -0.05 * r, -0.98 * r);
        cairo_rotate(cr, 0.1 * s);
        cairo_move_to(cr, -0.18 * r, 0.02 * r);
        cairo_curve_to(cr, -0.15 * r, -0.2 * r, 0.25 * r, -0.35 * r, 0.55 * r, -0.28 * r);
        cairo_curve_to(cr, 0.5 * r, -0.12 * r, 0.6 * r, -0.05 * r, 0.62 * r, 0.0);
        cairo_curve_to(cr, 0.3 * r, -0.08 * r, 0.1 * r, 0.05 * r, -0.18 * r, 0.02 * r);
        cairo_close_path(cr);
        p.inked(l.hair, 1.2);
        cairo_restore(cr);
        cairo_move_to(cr, -0.4 * r, -0.75 * r);
        cairo_curve_to(cr, 0.0, -0.95 * r, 0.4 * r, -0.9 * r, 0.7 * r, -0.7 * r);
        p.line(hex(0x5A5060), 1.2);
        break;
    case nejimaki:
        // Painted tin-toy hair: a glossy centre-parted cap.
        cairo_new_path(cr);
        cairo_move_to(cr, -1.0 * r, 0.02 * r);
        cairo_curve_to(cr, -1.1 * r, -1.12 * r, 1.1 * r, -1.12 * r, 1.0 * r, -0.2 * r);
        cairo_curve_to(cr, 0.75 * r, -0.45 * r, 0.45 * r, -0.52 * r, 0.24 * r, -0.5 * r);
        cairo_line_to(cr, 0.16 * r, -0.7 * r);
        cairo_line_to(cr, 0.08 * r, -0.5 * r);
        cairo_curve_to(cr, -0.15 * r, -0.5 * r, -0.4 * r, -0.45 * r, -0.5 * r, -0.38 * r);
        cairo_line_to(cr, -0.52 * r, 0.02 * r);
        cairo_close_path(cr);
        p.inked(l.hair);
        cairo_move_to(cr, -0.62 * r, -0.7 * r);
        cairo_curve_to(cr, -0.45 * r, -0.88 * r, -0.2 * r, -0.95 * r, 0.0, -0.95 * r);
        cairo_move_to(cr, 0.4 * r, -0.92 * r);
        cairo_curve_to(cr, 0.55 * r, -0.88 * r, 0.7 * r, -0.78 * r, 0.8 * r, -0.62 * r);
        p.line(hex(0xA8A6B6), 2.0, 0.9);
        break;
    case morikawa: {
        // Neat side-parted hair.
        cairo_new_path(cr);
        cairo_move_to(cr, -1.0 * r, 0.1 * r);
        cairo_curve_to(cr, -1.12 * r, -0.9 * r, -0.3 * r, -1.15 * r, 0.25 * r, -1.1 * r);
        cairo_curve_to(cr, 0.85 * r, -1.05 * r, 1.1 * r, -0.6 * r, 1.02 * r, -0.25 * r);
        cairo_curve_to(cr, 0.7 * r, -0.55 * r, 0.2 * r, -0.55 * r, -0.2 * r, -0.78 * r);
        cairo_curve_to(cr, -0.3 * r, -0.45 * r, -0.45 * r, -0.3 * r, -0.5 * r, 0.05 * r);
        cairo_close_path(cr);
        p.inked(l.hair);
        cairo_move_to(cr, -0.2 * r, -0.8 * r);
        cairo_curve_to(cr, -0.25 * r, -0.95 * r, -0.25 * r, -1.05 * r, -0.18 * r, -1.1 * r);
        p.line(ink, 1.0);
        cairo_move_to(cr, 0.1 * r, -0.95 * r);
        cairo_curve_to(cr, 0.4 * r, -0.98 * r, 0.65 * r, -0.85 * r, 0.8 * r, -0.65 * r);
        p.line(hex(0x5A5660), 1.2);
        break;
    }
    case ishiishi:
        // Moss on the stone's crown.
        cairo_new_path(cr);
        cairo_move_to(cr, -0.6 * r, -0.92 * r);
        for (int i = 0; i < 6; ++i) {
            double x0 = -0.6 + i * 0.24;
            cairo_curve_to(cr, (x0 + 0.02) * r, -1.18 * r, (x0 + 0.22) * r, -1.18 * r, (x0 + 0.24) * r, -0.95 * r);
        }
        cairo_curve_to(cr, 0.6 * r, -0.75 * r, 0.2 * r, -0.8 * r, 0.0, -0.72 * r);
        cairo_curve_to(cr, -0.3 * r, -0.8 * r, -0.5 * r, -0.78 * r, -0.6 * r, -0.92 * r);
        cairo_close_path(cr);
        p.inked(l.hair, 1.2);
        break;
    case gattenda: {
        // Spiky hair over a twisted festival headband.
        cairo_new_path(cr);
        cairo_move_to(cr, -1.0 * r, -0.2 * r);
        const double spikes[][2] = { { -1.2, -0.7 }, { -0.8, -0.8 }, { -0.75, -1.3 }, { -0.35, -1.0 }, { -0.1, -1.45 },
            { 0.15, -1.05 }, { 0.55, -1.38 }, { 0.6, -0.95 }, { 1.1, -1.05 }, { 0.95, -0.6 }, { 1.05, -0.35 } };
        for (auto& k : spikes)
            cairo_line_to(cr, k[0] * r, k[1] * r);
        cairo_line_to(cr, 0.9 * r, -0.3 * r);
        cairo_line_to(cr, -0.9 * r, -0.3 * r);
        cairo_close_path(cr);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        p.inked(l.hair);
        rrect(cr, -1.04 * r, -0.55 * r, 2.08 * r, 0.26 * r, 0.1 * r);
        p.inked(paper);
        for (double x = -0.95; x < 1.0; x += 0.22) {
            cairo_move_to(cr, x * r, -0.3 * r);
            cairo_line_to(cr, (x + 0.12) * r, -0.54 * r);
        }
        p.line(red, 1.5);
        circle(cr, -0.92 * r, -0.42 * r, 0.14 * r);
        p.inked(paper, 1.2);
        break;
    }
    case iwase: {
        // Slick sideburns, and a tall top hat with the moon on it, worn at an angle.
        slick_hair(g, l.hair);
        cairo_save(cr);
        cairo_translate(cr, 0.08 * r, -0.78 * r);
        cairo_rotate(cr, 0.16 + 0.04 * s);
        ellipse(cr, 0, 0, 1.0 * r, 0.2 * r);
        p.inked(hex(0x3A2258));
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
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        star(cr, -0.28 * r, -0.78 * r, 0.09 * r, 0.04 * r, 4, 0);
        p.fill(paper);
        cairo_restore(cr);
        break;
    }
    case kame: {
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
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        p.inked(l.hair);
        double flow = g.q.kind == motion::run ? 1 : g.q.kind == motion::walk ? 0.6 : 0.2;
        for (double k : { 0.0, 1.0 }) {
            cairo_move_to(cr, -0.95 * r, -0.45 * r);
            cairo_curve_to(cr, -1.2 * r, -0.4 * r, -1.3 * r, (-0.3 + 0.2 * k) * r + s * 2,
                -(1.1 + 0.4 * flow) * r, (0.2 + 0.15 * k - 0.35 * flow) * r + s * 3);
            p.use(ink);
            cairo_set_line_width(cr, 4.6);
            cairo_stroke_preserve(cr);
            p.line(l.trim, 2.2);
        }
        rrect(cr, -1.03 * r, -0.58 * r, 2.06 * r, 0.24 * r, 0.1 * r);
        p.inked(l.trim);
        break;
    }
    case mikan: {
        // A mandarin sitting on the mochi, leaf and all.
        double a = 0.06 * s;
        cairo_save(cr);
        cairo_translate(cr, 0.02 * r, -1.15 * r);
        cairo_rotate(cr, a);
        ellipse(cr, 0, 0, 0.55 * r, 0.45 * r);
        p.inked(l.hair);
        for (pt d : { pt { -0.25, -0.1 }, pt { 0.1, 0.15 }, pt { 0.3, -0.15 }, pt { -0.1, -0.25 }, pt { -0.3, 0.15 } }) {
            circle(cr, d.x * r, d.y * r, 0.025 * r);
            p.fill(shade(l.hair, 0.82));
        }
        ellipse(cr, -0.12 * r, -0.2 * r, 0.16 * r, 0.08 * r, -0.3);
        p.fill(hex(0xFFD08A), 0.8);
        circle(cr, 0.02 * r, -0.44 * r, 0.05 * r);
        p.fill(leaf_dark);
        ellipse(cr, 0.22 * r, -0.52 * r, 0.2 * r, 0.08 * r, -0.35);
        p.inked(leaf, 1.1);
        cairo_restore(cr);
        break;
    }
    default:
        break;
    }
}

void paint_head(const rig& g)
{
    cairo_t* cr = g.p.cr;
    cairo_save(cr);
    cairo_translate(cr, g.head.x, g.head.y);
    cairo_rotate(cr, g.q.head_tilt + 0.06 * g.l.slouch);
    hair_back(g);
    if (g.l.id == poteko || g.l.id == ishiishi || g.l.id == mikan || g.l.id == ganbo) {
        head_shape(g);
        g.p.inked(g.l.skin, outline + 0.2);
    } else {
        disc(g.p, 0, 0, g.r * (g.l.id == dokkoi ? 1.06 : 1), g.r, g.l.skin, outline + 0.2);
    }
    // A little light on the brow.
    ellipse(cr, 0.3 * g.r, -0.45 * g.r, 0.32 * g.r, 0.2 * g.r, 0.3);
    g.p.fill(hex(0xFFFFFF), 0.16);
    paint_ear(g);
    paint_face(g);
    hair_front(g);
    cairo_restore(cr);
}

// ---------------------------------------------------------------------------------------------
// Around the figure: its shadow, dust, the retort's swoosh and smack, a gloomy cloud.

void paint_shadow(const pen& p, const pose& q)
{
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
        double age = std::fmod(q.phase / pi + i / 3.0, 1.0);
        double x = -10 - age * 20 - i * 2, y = -3.5 - age * 5;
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
    double reach = upper_arm + forearm + (g.l.straight ? 24 : 4);
    // Swoosh: the path the hand has just come down.
    if (q.u > 0.26 && q.u < 0.62) {
        double fade = 1 - (q.u - 0.26) / 0.36;
        double a = q.arm[0].a;
        for (int i = 0; i < 3; ++i) {
            double rad = reach * (0.7 + 0.15 * i);
            cairo_new_path(cr);
            for (int k = 0; k <= 8; ++k) {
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
        double size = (k < 0.25 ? k / 0.25 : 1 - (k - 0.25) * 0.6) * (g.l.straight ? 1.0 : 0.8);
        pt wrist = arm_point(g, 0, 1);
        pt tip = wrist + dir(q.arm[0].a + q.arm[0].bend) * (g.l.straight ? 25 : 7);
        star(cr, tip.x, tip.y, 8 * size, 4 * size, 8, 0.2);
        p.inked(gold, 1.3);
        star(cr, tip.x, tip.y, 4 * size, 2 * size, 8, 0.2);
        p.fill(hex(0xFFF6D8));
        for (int i = 0; i < 5; ++i) {
            double a = -1.2 + i * 0.6;
            cairo_move_to(cr, tip.x + std::cos(a) * 9.5 * size, tip.y + std::sin(a) * 9.5 * size);
            cairo_line_to(cr, tip.x + std::cos(a) * 12.5 * size, tip.y + std::sin(a) * 12.5 * size);
        }
        p.line(ink, 1.3, 0.8);
    }
}

void paint_overhead(const rig& g)
{
    // まるたん carries his own small rain cloud.
    if (g.l.id != marutan)
        return;
    cairo_t* cr = g.p.cr;
    const pen& p = g.p;
    double cx = g.head.x - 2 + 1.5 * std::sin(tau * g.q.clock), cy = g.head.y - g.r * 1.58;
    for (int i = 0; i < 3; ++i) {
        double fall = std::fmod(g.q.clock * (g.q.kind == motion::stop ? 2 : 1) + i * 0.37, 1.0);
        double x = cx - 5 + i * 5, y = cy + 5 + fall * 9;
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + 1.4, y + 2, x + 1.2, y + 3.2, x, y + 3.2);
        cairo_curve_to(cr, x - 1.2, y + 3.2, x - 1.4, y + 2, x, y);
        p.use(hex(0x8DB6D8), 1 - fall);
        cairo_fill(cr);
    }
    puff(p, { { cx - 6, cy + 1 }, { cx, cy - 2.5 }, { cx + 6, cy + 0.5 }, { cx + 1, cy + 2.5 } }, { 4.2, 5.2, 4.4, 4.4 },
        hex(0xB8BCCB), 1.2);
    cairo_move_to(cr, cx - 5, cy - 1);
    cairo_curve_to(cr, cx - 3, cy - 4, cx + 1, cy - 5, cx + 3, cy - 3);
    p.line(hex(0xDCDFE8), 1.2);
}

// ---------------------------------------------------------------------------------------------

void paint_figure(const pen& p, const look& l, const pose& q)
{
    cairo_t* cr = p.cr;
    rig g { p, l, q, 0, {}, {}, {}, l.head_r };
    g.top = -l.body_h * (1 + 0.015 * q.breath);
    g.body = make_torso(l, g.top);
    double sy = g.top + 5;
    g.shoulder[0] = { (-0.75 + 0.85 * q.twist) * l.shoulder_w, sy };
    g.shoulder[1] = { 0.68 * l.shoulder_w, sy };
    g.head = { 1.5 + 3 * l.slouch, g.top - l.head_r * 0.8 + q.head_dy + 2.5 * l.slouch };

    paint_shadow(p, q);
    paint_dust(p, q);

    cairo_save(cr);
    cairo_translate(cr, q.hip.x, q.hip.y);
    cairo_rotate(cr, q.lean);
    paint_back(g);
    paint_arm(g, 1);
    cairo_restore(cr);

    paint_leg(g, 1);
    paint_leg(g, 0);

    cairo_save(cr);
    cairo_translate(cr, q.hip.x, q.hip.y);
    cairo_rotate(cr, q.lean);
    paint_torso(g);
    paint_head(g);
    paint_arm(g, 0);
    paint_retort_effects(g);
    paint_overhead(g);
    cairo_restore(cr);
}

}

bool figure_painter::is_figure(std::string_view set_name) { return find_look(set_name) != nullptr; }

void figure_painter::paint(cairo_t* cr, std::string_view set_name, std::string_view state, float state_time,
    double width, double height, engine::color tint)
{
    const look* l = find_look(set_name);
    if (!l || !cr || !(width > 0) || !(height > 0))
        return;
    double t = std::isfinite(state_time) ? std::max(0.0f, state_time) : 0.0;
    pose q = make_pose(*l, motion_of(state), t);

    cairo_save(cr);
    // The fast rasteriser samples a quarter pixel to the left of the pixel centres; shifting by
    // that much in device space puts the figure where the default one would, so that a figure
    // and its mirror image (a negative x scale) land on the same pixels.
    cairo_matrix_t device;
    cairo_get_matrix(cr, &device);
    device.x0 += 0.25;
    cairo_set_matrix(cr, &device);
    double k = std::min(width / view_w, height / view_h);
    cairo_translate(cr, width / 2, height);
    cairo_scale(cr, k, k);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // The fast rasteriser and curves flattened to a third of a pixel look the same at these
    // sizes and paint in half the time.
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_FAST);
    cairo_set_tolerance(cr, 0.3);
    cairo_new_path(cr);
    paint_figure(pen { cr, tint }, *l, q);
    cairo_restore(cr);
}

}
