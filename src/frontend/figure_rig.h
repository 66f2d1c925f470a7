#pragma once
// The rig every comedian's figure is drawn on: the house's colours, a pen that tints and inks,
// the few shapes everything is built from, the pose an animator's state and time give, the
// torso's outline and the bands cut from it, and the frame of one figure while it is painted.
// Each comedian's own look (figure_look.h, one file per comedian in src/frontend/figures/) draws
// its hair, hats, outfit and details with these; figure_painter.cpp puts the body together.
//
// Units: a figure is designed in a box of view_w x view_h with its feet at y = 0 and y growing
// downwards, as in Cairo; the painter fits that box into the caller's.

#include "engine/geometry.h"
#include "frontend/art_tools.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace frontend::figure {

struct look;

constexpr double pi = 3.14159265358979323846;
constexpr double tau = 2 * pi;

// ---------------------------------------------------------------------------------------------
// Colours

struct rgb {
    double r = 0, g = 0, b = 0;
};

constexpr rgb hex(std::uint32_t v)
{
    return { ((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0 };
}

inline rgb mix(rgb a, rgb b, double t)
{
    return { a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t };
}
inline rgb shade(rgb c, double f)
{
    return { std::min(1.0, c.r * f), std::min(1.0, c.g * f), std::min(1.0, c.b * f) };
}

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
constexpr rgb skin_warm = hex(0xFFD8B0);

constexpr double outline = 1.5;   // outline width, in figure units

constexpr double view_w = 96;
constexpr double view_h = 134;

// ---------------------------------------------------------------------------------------------
// Points and the pen

struct pt {
    double x = 0, y = 0;
};
inline pt operator+(pt a, pt b)
{
    return { a.x + b.x, a.y + b.y };
}
inline pt operator*(pt a, double k)
{
    return { a.x * k, a.y * k };
}
// A limb's direction: angle 0 hangs straight down, positive swings forward (to the right).
inline pt dir(double a)
{
    return { std::sin(a), std::cos(a) };
}

// Every colour goes through the pen, which multiplies it by the stage lights' tint.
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

// ---------------------------------------------------------------------------------------------
// Shapes: paths in the current user space; limb, disc and puff also paint.

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry, double rot = 0);
void circle(cairo_t* cr, double cx, double cy, double r);
// Rounded rectangles are the house's own: art::rounded_rect.
using art::rounded_rect;
// A star of `points` points between the outer and inner radii, its first point turned by rot.
void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rot);
// A limb as a thick round-capped stroke over a wider one of ink.
void limb(const pen& p, std::initializer_list<pt> pts, double w, rgb c);
// An outlined ellipse as two fills, ink under colour: the same look as a fill and a stroke at
// half the cost.
void disc(const pen& p, double cx, double cy, double rx, double ry, rgb c, double w = outline, double rot = 0);
// Overlapping discs painted as one shape with a single outline (clouds, pompoms, toques): all
// the discs a little larger in ink, then all of them in colour. The last radius serves the
// remaining centres.
void puff(const pen& p, std::initializer_list<pt> centres, std::initializer_list<double> radii, rgb c,
    double w = outline);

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
    double phase = 0;   // gait angle while walking or running
    double u = 0;       // progress of the retort, 0 to 1
    pt hip;
    double lean = 0;     // the upper body's tilt about the hips, positive forward
    double breath = 0;   // -1 to 1
    double head_dy = 0;
    double head_tilt = 0;
    double lift = 0;   // how far the figure is off the ground
    joint leg[2];      // 0 the near leg, 1 the far one
    joint arm[2];
    double sway = 0;    // -1 to 1: for things that dangle and flutter
    double twist = 0;   // 0 to 1: the near shoulder turning forward into a retort
    bool blink = false;
    bool shout = false;
};

constexpr double thigh = 9.5, shin = 9.5;
constexpr double upper_arm = 8.5, forearm = 8;

// The animator's state by name; any other state stands.
motion motion_of(std::string_view state);
// The pose `t` seconds into a clip of `kind`, for this comedian's build and manner.
pose make_pose(const look& l, motion kind, double t);

// ---------------------------------------------------------------------------------------------
// The torso

// The torso's outline: a rounded top over the shoulders, sides that bulge with the belly, a gently
// curved hem. The right side is one cubic from the shoulder down to the hem; the left mirrors it.
struct torso_shape {
    pt side[4];
    double top = 0;
    double bot = 2.5;
    double sw = 0;   // half widths at the shoulders and the hips
    double bw = 0;
};

torso_shape make_torso(const look& l, double top);
// The torso's half width at height y.
double half_width(const torso_shape& s, double y);
void torso_path(cairo_t* cr, const torso_shape& s);
// The torso between two heights (from below the shoulders down, at most to the hem): the
// stripes, belts and trousers of an outfit, shaped to the body so that nothing needs clipping.
void band_path(cairo_t* cr, const torso_shape& s, double y0, double y1);

// ---------------------------------------------------------------------------------------------
// The figure's frame while painting: where the upper body and the head are. The figure is seen
// three-quarters from the front, facing right: the near arm and leg hang on the left of the body
// and are painted over it; the far ones, on the right, are painted behind it and a shade darker.

struct rig {
    const pen& p;
    const look& l;
    const pose& q;
    double top = 0;   // the torso's top, in the upper body's frame
    torso_shape body;
    pt shoulder[2];   // 0 near, 1 far
    pt head;          // the head's centre, in the upper body's frame
    double r = 23;    // head radius
};

// A point on an arm's forearm, from the elbow (0) to the wrist (1).
pt arm_point(const rig& g, int side, double along_forearm);

// ---------------------------------------------------------------------------------------------
// Pieces more than one outfit shares

void band(const rig& g, double y0, double y1, rgb c, double alpha = 1);
// Trousers from height `from` down, with their waistline.
void trousers(const rig& g, double from);
// The middle of the suit's front, where shirt, tie and buttons line up.
constexpr double suit_centre = 3.5;
// The straight man's uniform: jacket, shirt, tie, lapels, buttons.
void suit(const rig& g);
// Hair combed flat under a hat: covers the crown and the back of the head above the ear, with a
// sideburn in front of the ear.
void slick_hair(const rig& g, rgb c);
// The straight man's pleated paper fan, held by its taped handle.
void harisen(const pen& p, pt at, double a, double scale = 1);
void hand(const pen& p, pt at, double r, rgb skin);

}
