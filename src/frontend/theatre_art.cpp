/*
 * Paints the pictures of a small theatre with cairo: hall, stage, lighting, seats, guests,
 * reaction marks and a laugh meter. Each painter places its shapes as fractions of the sheet's w
 * and h, so a picture follows the size it is asked for, while outline widths go through line().
 * Painting runs from back to front, so the order of the blocks decides what covers what. The
 * helpers share nothing but the cairo context, whose current path, colour and line width carry
 * over from one call to the next; several of them rely on the path their caller has just left
 * there.
 */
#include "frontend/theatre_art.h"

#include "frontend/scenery_art.h"

#include <algorithm>
#include <cmath>

namespace frontend::art {

using namespace palette;

namespace {

constexpr colour hall_deep = hex(0x2B1A14);
constexpr colour hall_wall = hex(0x4A2A22);
constexpr colour carpet = hex(0x5C2428);
constexpr colour carpet_dark = hex(0x3A1518);
constexpr colour board = hex(0xB98352);
constexpr colour board_dark = hex(0x7A4E2E);
constexpr colour backwall = hex(0xE9D2A6);
constexpr colour night = hex(0x0E1230);

double line(const sheet& s, double px)
{
    // The floor of 0.6 keeps outlines visible on small sheets: a width of 1.2 at u = 0.4 would
    // come to 0.48 and is raised to 0.6.
    return std::max(0.6, px * s.u);
}

// A drape gathered at the top and tied back, hanging from x0 to x1 down to y1.
void drape(cairo_t* cr, double x0, double x1, double y0, double y1, bool left)
{
    int folds = 4;
    double fw = (x1 - x0) / folds;
    for (int i = 0; i < folds; ++i) {
        double x = x0 + i * fw;
        cairo_new_path(cr);
        cairo_move_to(cr, x, y0);
        // Each fold reaches half a unit into the next, so no hairline of background shows at the
        // seam.
        cairo_line_to(cr, x + fw + 0.5, y0);
        // The inner edge sweeps towards the tie-back.
        double inner = left ? (x1 - x0) * 0.35 * (i + 1) / folds : -(x1 - x0) * 0.35 * (folds - i) / folds;
        // The hem is shifted by a tenth of inner towards the outer side of the stage, most for the
        // fold nearest the middle. On a left drape 100 wide, inner runs 8.75, 17.5, 26.25, 35, so
        // the first hem moves 0.875 and the last 3.5. Because neighbouring shifts differ in this
        // direction, the folds overlap at the hem and leave no gap.
        cairo_curve_to(cr, x + fw, y0 + (y1 - y0) * 0.5, x + fw - inner * 0.2, y1, x + fw - inner * 0.1, y1);
        cairo_line_to(cr, x - inner * 0.1, y1);
        cairo_curve_to(cr, x - inner * 0.2, y1, x, y0 + (y1 - y0) * 0.5, x, y0);
        cairo_close_path(cr);
        // The gradient runs across one fold, dark at both edges and bright a little left of the
        // middle, which makes the flat shape look round.
        cairo_pattern_t* p = cairo_pattern_create_linear(x, 0, x + fw, 0);
        stop(p, 0, velvet_dark);
        stop(p, 0.4, hex(0xC2404A));
        stop(p, 0.6, velvet);
        stop(p, 1, velvet_dark);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        // The context holds its own reference to the source pattern, so this gives up only the one
        // made above; without it each fold would leak a pattern.
        cairo_pattern_destroy(p);
    }
}

// Leaves a closed heart as the current path and paints nothing; the caller fills and strokes it.
// The tip lies 0.9 r below the centre and the notch 0.4 r above it, the two sides being mirrored
// curves.
void heart(cairo_t* cr, double cx, double cy, double r)
{
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy + r * 0.9);
    cairo_curve_to(cr, cx - r * 1.3, cy - r * 0.1, cx - r * 0.7, cy - r * 1.1, cx, cy - r * 0.4);
    cairo_curve_to(cr, cx + r * 0.7, cy - r * 1.1, cx + r * 1.3, cy - r * 0.1, cx, cy + r * 0.9);
    cairo_close_path(cr);
}

// Shoulders and the back of a head, seen from a seat behind.
struct look {
    colour coat;
    colour hair;
    colour skin;
};

void shoulders(cairo_t* cr, const sheet& s, colour coat)
{
    double w = s.w, h = s.h;
    cairo_new_path(cr);
    cairo_move_to(cr, w * 0.04, h);
    cairo_curve_to(cr, w * 0.04, h * 0.66, w * 0.22, h * 0.58, w * 0.5, h * 0.58);
    cairo_curve_to(cr, w * 0.78, h * 0.58, w * 0.96, h * 0.66, w * 0.96, h);
    cairo_close_path(cr);
    // The stroke below needs the path to survive this fill, which is why it passes true as its
    // last argument where plain fills leave it out.
    fill_vertical(cr, h * 0.58, h, shade(coat, 1.15), shade(coat, 0.8), 1, true);
    set(cr, shade(coat, 0.55));
    cairo_set_line_width(cr, line(s, 1.2));
    cairo_stroke(cr);
}

// Draws ears, then the skull over their inner halves: an ear reaches out to 0.21 w and the skull
// to 0.26 w, so 0.05 w of it shows. The first arc needs an empty path, or cairo would join it to
// the old point with a line; the stroke that ends shoulders() leaves it empty.
void head(cairo_t* cr, const sheet& s, colour skin)
{
    double w = s.w, h = s.h;
    // Ears peek out at the sides.
    for (double ex : { w * 0.27, w * 0.73 }) {
        cairo_arc(cr, ex, h * 0.42, w * 0.06, 0, 2 * M_PI);
        set(cr, skin);
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    cairo_arc(cr, w * 0.5, h * 0.38, w * 0.24, 0, 2 * M_PI);
    set(cr, skin);
    cairo_fill(cr);
}

// Paints whatever path the caller has built, so it must follow directly after the hair is closed.
// The gradient spans the top 0.6 of the sheet for every hairstyle, not the extent of the path.
void outline_hair(cairo_t* cr, const sheet& s, colour hair)
{
    fill_vertical(cr, 0, s.h * 0.6, shade(hair, 1.3), hair, 1, true);
    set(cr, shade(hair, 0.6));
    cairo_set_line_width(cr, line(s, 1));
    cairo_stroke(cr);
}

}

// ---- the hall and the stage ---------------------------------------------------------------

void paint_theatre(cairo_t* cr, const sheet& s)
{
    double w = s.w, h = s.h;
    cairo_rectangle(cr, 0, 0, w, h);
    fill_vertical(cr, 0, h, hall_deep, hall_wall);
    // Wainscot of warm wood along the walls, and lamps that keep the hall cosy.
    cairo_rectangle(cr, 0, h * 0.36, w, h * 0.64);
    fill_vertical(cr, h * 0.36, h, hex(0x3A2219), hex(0x24140F));
    dice d(41);
    // Gives five lamps, at 0.06, 0.28, 0.5, 0.72 and 0.94 of the width, each with a strong glow
    // near the ceiling and a weaker one where the wood begins.
    for (double x = w * 0.06; x < w; x += w * 0.22) {
        glow(cr, x, h * 0.05, w * 0.12, honey, 0.35);
        glow(cr, x, h * 0.38, w * 0.09, honey, 0.18);
    }
    // Leaves in the wallpaper: the house's own motif.
    for (int i = 0; i < 26; ++i)
        draw_leaf(cr, d.range(0, w), d.range(h * 0.02, h * 0.34), w * 0.035, d.range(0, 6.28), hex(0x6A3E30), 0.35);
    // The carpet down the hall.
    cairo_rectangle(cr, 0, h * 0.42, w, h * 0.58);
    // The carpet covers the wood panel from 0.42 h down, so of the panel only the strip between
    // 0.36 h and 0.42 h stays in view.
    fill_vertical(cr, h * 0.42, h, carpet, carpet_dark);
    for (double y = h * 0.44; y < h; y += h * 0.05) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, w, y);
    }
    set(cr, hex(0x7A3036), 0.35);
    cairo_set_line_width(cr, line(s, 1));
    cairo_stroke(cr);
}

// Builds the whole set in one opaque picture, from the back wall forwards. The curtains come last
// because they hang in front of the boards, and the pelmet after them because it hides their upper
// ends.
void paint_stage(cairo_t* cr, const sheet& s)
{
    double w = s.w, h = s.h;
    double floor_top = h * 0.7;
    // Back wall: a warm panel with sunlight through leaves, the house's sign.
    cairo_rectangle(cr, 0, 0, w, floor_top);
    fill_vertical(cr, 0, floor_top, hex(0xF3E0B8), backwall);
    dice d(7);
    for (int i = 0; i < 9; ++i)
        glow_ellipse(cr, d.range(w * 0.15, w * 0.85), d.range(h * 0.15, floor_top * 0.9), w * 0.08, h * 0.05, sun_pale,
            0.5);
    for (int i = 0; i < 14; ++i) {
        // A first draw picks the side, a second the place in it: below 0.5 the leaf falls between
        // 0.12 w and 0.3 w, otherwise between 0.7 w and 0.88 w. The middle of the wall stays free
        // of leaves.
        double x = d.range(0, 1) < 0.5 ? d.range(w * 0.12, w * 0.3) : d.range(w * 0.7, w * 0.88);
        draw_leaf(cr, x, d.range(h * 0.1, h * 0.3), w * 0.04, d.range(0, 6.28), leaf, 0.5);
    }
    // A centre microphone stand for the duo.
    cairo_set_line_width(cr, line(s, 3));
    set(cr, hex(0x5A5A60));
    cairo_move_to(cr, w * 0.5, floor_top + h * 0.12);
    cairo_line_to(cr, w * 0.5, floor_top - h * 0.2);
    cairo_stroke(cr);
    // The microphone spans 0.44 h to 0.51 h and so overlaps the stand's top at 0.5 h. Its corner
    // radius is half its width, which rounds the ends fully.
    rounded_rect(cr, w * 0.5 - w * 0.012, floor_top - h * 0.26, w * 0.024, h * 0.07, w * 0.012);
    set(cr, hex(0x3A3A40));
    cairo_fill(cr);
    glow_ellipse(cr, w * 0.5, floor_top + h * 0.12, w * 0.05, h * 0.012, ink, 0.5);
    // The boards.
    cairo_rectangle(cr, 0, floor_top, w, h - floor_top);
    fill_vertical(cr, floor_top, h, hex(0xD2A06A), board);
    set(cr, board_dark, 0.6);
    cairo_set_line_width(cr, line(s, 1));
    // Four lines cut the floor into five equal boards, at 0.76, 0.82, 0.88 and 0.94 of the height.
    for (int i = 1; i < 5; ++i) {
        double y = floor_top + (h - floor_top) * i / 5.0;
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, w, y);
    }
    cairo_stroke(cr);
    // The stage's front edge.
    cairo_rectangle(cr, 0, h - h * 0.035, w, h * 0.035);
    fill_vertical(cr, h - h * 0.035, h, wood_dark, hex(0x3A2216));
    // Curtains at both sides and the pelmet over them.
    drape(cr, 0, w * 0.13, 0, h * 0.86, true);
    drape(cr, w * 0.87, w, 0, h * 0.86, false);
    double ph = h * 0.13;
    // The pelmet reuses the full curtain on a sheet only 0.13 * 1.4 = 0.182 h tall. The clip cuts
    // off what would reach below that, and the restore lifts it again for later drawing. Passing u
    // on unchanged keeps the outlines as thick as on the rest of the stage.
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, w, ph * 1.4);
    cairo_clip(cr);
    paint_curtain(cr, sheet { w, ph * 1.4, s.u, s.state });
    cairo_restore(cr);
}

// Adds only translucent light and shadow, with no opaque ground, so it has to be drawn over a
// stage that is already there. The shadow goes on last and dims the outer parts of the beams as
// well.
void paint_stage_lit(cairo_t* cr, const sheet& s)
{
    double w = s.w, h = s.h;
    // Two spotlights from above meet where the duo stands.
    for (double cx : { w * 0.4, w * 0.6 }) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx - w * 0.03, 0);
        cairo_line_to(cr, cx + w * 0.03, 0);
        // Each beam widens from 0.03 w to 0.22 w on either side of its centre. At the bottom they
        // cover 0.18 to 0.62 and 0.38 to 0.82 of the width, so the middle, 0.38 to 0.62, is lit
        // twice.
        cairo_line_to(cr, cx + w * 0.22, h * 0.94);
        cairo_line_to(cr, cx - w * 0.22, h * 0.94);
        cairo_close_path(cr);
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
        stop(p, 0, sun_pale, 0.45);
        stop(p, 1, sun, 0.12);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
    glow_ellipse(cr, w * 0.5, h * 0.86, w * 0.34, h * 0.08, sun_pale, 0.55);
    // The corners fall into shadow.
    cairo_rectangle(cr, 0, 0, w, h);
    // Both circles share a centre. Cairo extends the end colours of a radial gradient, so
    // everything within 0.3 h stays clear and everything beyond 0.7 w keeps the full shade.
    cairo_pattern_t* v = cairo_pattern_create_radial(w * 0.5, h * 0.6, h * 0.3, w * 0.5, h * 0.6, w * 0.7);
    stop(v, 0, night, 0);
    stop(v, 1, night, 0.35);
    cairo_set_source(cr, v);
    cairo_fill(cr);
    cairo_pattern_destroy(v);
}

// Veils the sheet at 0.72 opacity, so what lies beneath still shows faintly. The bluish glow
// follows the veil; drawn before it, it would be nearly lost.
void paint_stage_dark(cairo_t* cr, const sheet& s)
{
    double w = s.w, h = s.h;
    cairo_rectangle(cr, 0, 0, w, h);
    set(cr, night, 0.72);
    cairo_fill(cr);
    // Only a faint line of light under the curtain's pelmet.
    glow_ellipse(cr, w * 0.5, h * 0.9, w * 0.4, h * 0.05, hex(0x4050A0), 0.25);
}

void paint_theatre_floor(cairo_t* cr, const sheet& s)
{
    double w = s.w, h = s.h;
    // Steps of the raked floor under each line of seats, darker towards the back.
    int steps = 8;
    for (int i = 0; i < steps; ++i) {
        double y0 = h * i / steps, y1 = h * (i + 1) / steps;
        cairo_rectangle(cr, 0, y0, w, y1 - y0);
        // The 8.0 repeats the value of steps and has to change with it. With eight steps the blend
        // runs from 0 at the top to 0.875 at the bottom.
        fill_vertical(cr, y0, y1, mix(carpet, carpet_dark, i / 8.0), shade(mix(carpet, carpet_dark, i / 8.0), 0.8));
        // This dark lip lies inside its own step, so the next step, which starts at y1, does not
        // paint over it.
        cairo_rectangle(cr, 0, y1 - h * 0.008, w, h * 0.008);
        set(cr, hex(0x2A1012), 0.6);
        cairo_fill(cr);
    }
    // The aisle down the middle, with its little guide lights.
    cairo_rectangle(cr, w * 0.475, 0, w * 0.05, h);
    set(cr, hex(0x8A4A3A), 0.5);
    cairo_fill(cr);
    // The lights sit nine tenths down each step, from 0.1125 h to 0.9875 h. They come after the
    // aisle strip, which would otherwise tint them.
    for (int i = 0; i < steps; ++i)
        glow(cr, w * 0.5, h * (i + 0.9) / steps, w * 0.02, honey, 0.6);
}

// One seat seen from behind, its layers painted from the upholstery outwards. The brass plate is
// left blank: no number is drawn here.
void paint_seat_back(cairo_t* cr, const sheet& s)
{
    double w = s.w, h = s.h;
    rounded_rect(cr, w * 0.06, h * 0.08, w * 0.88, h * 0.84, h * 0.35);
    fill_vertical(cr, h * 0.08, h * 0.92, hex(0xC8424A), velvet_dark, 1, true);
    set(cr, hex(0x4A0E14));
    cairo_set_line_width(cr, line(s, 1.2));
    cairo_stroke(cr);
    // Piping along the top of the back.
    cairo_move_to(cr, w * 0.18, h * 0.3);
    cairo_line_to(cr, w * 0.82, h * 0.3);
    set(cr, hex(0xE87078), 0.5);
    cairo_set_line_width(cr, line(s, 1));
    cairo_stroke(cr);
    // A small brass number plate.
    rounded_rect(cr, w * 0.42, h * 0.52, w * 0.16, h * 0.26, h * 0.06);
    set(cr, gold, 0.9);
    cairo_fill(cr);
}

// ---- the guests -----------------------------------------------------------------------------

void paint_guest_a(cairo_t* cr, const sheet& s)
{
    // Short dark hair, a green jacket.
    double w = s.w, h = s.h;
    shoulders(cr, s, hex(0x4E8A5A));
    head(cr, s, hex(0xF2C9A0));
    cairo_new_path(cr);
    // Cairo's angles grow clockwise on a downward y axis, so this arc starts just below the left
    // side, passes over the top and ends just below the right. At 0.255 w it is larger than the
    // skull's 0.24 w and hides it, while the ears still stick out.
    cairo_arc(cr, w * 0.5, h * 0.36, w * 0.255, M_PI * 0.95, M_PI * 2.05);
    cairo_curve_to(cr, w * 0.76, h * 0.5, w * 0.7, h * 0.58, w * 0.5, h * 0.6);
    cairo_curve_to(cr, w * 0.3, h * 0.58, w * 0.24, h * 0.5, w * 0.245, h * 0.38);
    cairo_close_path(cr);
    outline_hair(cr, s, hex(0x2E2420));
    // The crown's whorl.
    cairo_new_path(cr);
    cairo_arc(cr, w * 0.52, h * 0.26, w * 0.05, 0, M_PI * 1.5);
    set(cr, hex(0x5A4A40));
    cairo_set_line_width(cr, line(s, 1));
    cairo_stroke(cr);
}

void paint_guest_b(cairo_t* cr, const sheet& s)
{
    // Long chestnut hair with a red ribbon, a cream cardigan.
    double w = s.w, h = s.h;
    shoulders(cr, s, hex(0xE9D8B4));
    head(cr, s, hex(0xF4D0AC));
    cairo_new_path(cr);
    cairo_move_to(cr, w * 0.24, h * 0.38);
    // The arc begins at 0.36 h, and cairo links it to the point set at 0.38 h with a short
    // straight line, so hair and arc form one outline.
    cairo_arc(cr, w * 0.5, h * 0.36, w * 0.26, M_PI, M_PI * 2);
    // The hair falls to 0.9 h, well below the shoulder line at 0.58 h, so it has to be painted
    // after the coat.
    cairo_curve_to(cr, w * 0.78, h * 0.6, w * 0.74, h * 0.82, w * 0.66, h * 0.9);
    cairo_line_to(cr, w * 0.34, h * 0.9);
    cairo_curve_to(cr, w * 0.26, h * 0.82, w * 0.22, h * 0.6, w * 0.24, h * 0.38);
    cairo_close_path(cr);
    outline_hair(cr, s, hex(0x8A4E2A));
    // The ribbon.
    double rx = w * 0.5, ry = h * 0.2;
    for (double side : { -1.0, 1.0 }) {
        cairo_new_path(cr);
        cairo_move_to(cr, rx, ry);
        cairo_line_to(cr, rx + side * w * 0.14, ry - h * 0.07);
        cairo_line_to(cr, rx + side * w * 0.14, ry + h * 0.07);
        cairo_close_path(cr);
        set(cr, hex(0xD8404A));
        cairo_fill(cr);
    }
    // The knot goes on after both loops, since it covers the point where they meet.
    cairo_arc(cr, rx, ry, w * 0.035, 0, 2 * M_PI);
    set(cr, hex(0xB02A34));
    cairo_fill(cr);
}

void paint_guest_c(cairo_t* cr, const sheet& s)
{
    // An older fan: grey hair round a bald crown, a navy coat, a flat cap pushed back.
    double w = s.w, h = s.h;
    shoulders(cr, s, hex(0x34467A));
    head(cr, s, hex(0xEBC39A));
    cairo_new_path(cr);
    // Runs through the bottom of the circle instead of the top, so only the lower part of the head
    // gets hair. The closing chord is its upper edge, and bare skin shows between it and the cap's
    // brim at 0.3 h.
    cairo_arc(cr, w * 0.5, h * 0.38, w * 0.255, M_PI * 0.05, M_PI * 0.95);
    cairo_close_path(cr);
    outline_hair(cr, s, hex(0xB8B4AE));
    // The cap.
    cairo_new_path(cr);
    cairo_arc(cr, w * 0.5, h * 0.3, w * 0.25, M_PI, M_PI * 2);
    cairo_close_path(cr);
    fill_vertical(cr, h * 0.05, h * 0.3, hex(0x9A7A5A), hex(0x6E5438), 1, true);
    set(cr, hex(0x4A3824));
    cairo_set_line_width(cr, line(s, 1));
    cairo_stroke(cr);
    cairo_move_to(cr, w * 0.28, h * 0.3);
    cairo_line_to(cr, w * 0.72, h * 0.3);
    // The brim retraces the cap's lower edge in the colour still set from its outline, only twice
    // as thick.
    cairo_set_line_width(cr, line(s, 2));
    cairo_stroke(cr);
}

// ---- reaction marks -------------------------------------------------------------------------

void paint_fx_sweat(cairo_t* cr, const sheet& s)
{
    // A cold drop by the head and a little gloom line above it.
    double w = s.w, h = s.h, cx = w * 0.82, cy = h * 0.36, r = w * 0.07;
    // The drop has its tip 2.2 r above the centre and its base r below. Since r comes from the
    // width alone and is used on both axes, the drop keeps its proportions on a sheet of another
    // shape.
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy - r * 2.2);
    cairo_curve_to(cr, cx + r * 1.2, cy - r * 0.4, cx + r, cy + r, cx, cy + r);
    cairo_curve_to(cr, cx - r, cy + r, cx - r * 1.2, cy - r * 0.4, cx, cy - r * 2.2);
    cairo_close_path(cr);
    fill_vertical(cr, cy - r * 2.2, cy + r, hex(0xCFEFFF), hex(0x4AA6E8), 1, true);
    set(cr, hex(0x2A6AA8));
    cairo_set_line_width(cr, line(s, 1));
    cairo_stroke(cr);
    cairo_set_line_width(cr, line(s, 1.6));
    set(cr, hex(0x6A78C8));
    for (int i = 0; i < 3; ++i) {
        double x = w * (0.36 + i * 0.1);
        cairo_move_to(cr, x, h * 0.04);
        cairo_line_to(cr, x, h * 0.16);
    }
    cairo_stroke(cr);
}

namespace {

// Laughter over one side of the head: a burst of light on the left, a bouncing note on the
// right, so that a laughing row reads at a glance.
void laugh_marks(cairo_t* cr, const sheet& s, double side)
{
    double w = s.w, h = s.h;
    // A side of -1 puts the mark at 0.2 w and 1 puts it at 0.8 w. The sign also picks the picture:
    // the star returns early, and the note is drawn for anything not negative.
    double cx = w * 0.5 + side * w * 0.3, cy = h * 0.2;
    if (side < 0) {
        star_path(cr, cx, cy, w * 0.13, w * 0.05, 5, -M_PI / 2);
        set(cr, hex(0x8A4A10));
        cairo_set_line_width(cr, line(s, 2.4));
        // Stroked before it is filled, unlike the guests: the fill then covers the inner half of
        // the line, and only the outer half remains as a border round the full shape.
        cairo_stroke_preserve(cr);
        fill_vertical(cr, cy - w * 0.13, cy + w * 0.13, sun_pale, gold);
        return;
    }
    // A quaver: its head, stem and flag.
    double r = w * 0.06;
    // The stretch applies only while the arc is added, giving a head 1.25 r by r. A path keeps its
    // points across the restore, and the later stroke is not distorted by the scale.
    cairo_save(cr);
    cairo_translate(cr, cx - r * 0.6, cy + h * 0.12);
    cairo_scale(cr, 1.25, 1);
    cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
    cairo_restore(cr);
    // The stem stands 1.15 r right of the head's centre, just inside the head's edge at 1.25 r, so
    // the two join without a gap.
    double sx = cx - r * 0.6 + r * 1.15, top = cy - h * 0.16;
    cairo_rectangle(cr, sx - w * 0.012, top, w * 0.024, cy + h * 0.12 - top);
    cairo_move_to(cr, sx, top);
    cairo_curve_to(cr, sx + w * 0.12, top + h * 0.06, sx + w * 0.1, top + h * 0.14, sx + w * 0.05, top + h * 0.2);
    cairo_line_to(cr, sx, top + h * 0.1);
    cairo_close_path(cr);
    set(cr, hex(0xFFF2C0));
    cairo_set_line_width(cr, line(s, 3));
    // Head, stem and flag are one path. Filling after the stroke hides the outlines where the
    // parts overlap, so the note reads as a single shape.
    cairo_stroke_preserve(cr);
    set(cr, hex(0xE8604A));
    cairo_fill(cr);
}

}

void paint_fx_laugh_left(cairo_t* cr, const sheet& s)
{
    laugh_marks(cr, s, -1);
}
void paint_fx_laugh_right(cairo_t* cr, const sheet& s)
{
    laugh_marks(cr, s, 1);
}

void paint_fx_hearts(cairo_t* cr, const sheet& s)
{
    double w = s.w, h = s.h;
    // Each row holds x as a fraction of the width, y as a fraction of the height and the heart's
    // size as a fraction of the width.
    const double spots[][3] = { { 0.34, 0.18, 0.09 }, { 0.6, 0.1, 0.12 }, { 0.78, 0.3, 0.07 } };
    for (auto& p : spots) {
        heart(cr, w * p[0], h * p[1], w * p[2]);
        fill_vertical(cr, h * (p[1] - p[2]), h * (p[1] + p[2]), hex(0xFF9AB0), hex(0xE8406A), 1, true);
        set(cr, hex(0xA82048));
        cairo_set_line_width(cr, line(s, 1));
        cairo_stroke(cr);
    }
}

void paint_fx_zzz(cairo_t* cr, const sheet& s)
{
    // One "Z" by the head; a sleeping guest's three marks float theirs up one after another.
    double w = s.w, h = s.h, x = w * 0.8, y = h * 0.34, r = w * 0.065;
    // Cairo's default mitre joins would draw the two sharp corners of the letter out into spikes.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(cr, x - r, y);
    cairo_line_to(cr, x + r, y);
    cairo_line_to(cr, x - r, y + r * 1.6);
    cairo_line_to(cr, x + r, y + r * 1.6);
    set(cr, night, 0.8);
    cairo_set_line_width(cr, line(s, 3.6));
    // The same path is stroked twice, so it must be preserved here. The dark line of 3.6 under the
    // pale one of 2 leaves a rim of 0.8 on each side at u = 1.
    cairo_stroke_preserve(cr);
    set(cr, hex(0xC8D4FF));
    cairo_set_line_width(cr, line(s, 2));
    cairo_stroke(cr);
}

// ---- the laugh meter ------------------------------------------------------------------------

void paint_meter_frame(cairo_t* cr, const sheet& s)
{
    // The face is measured by the height, except for its distance from the left, so it stays round
    // on a long, flat frame.
    double w = s.w, h = s.h;
    soft_shadow(cr, w * 0.01, h * 0.08, w * 0.98, h * 0.86, h * 0.3, h * 0.08, 0.4);
    rounded_rect(cr, w * 0.01, h * 0.06, w * 0.98, h * 0.84, h * 0.3);
    fill_vertical(cr, h * 0.06, h * 0.9, hex(0x5A3624), hex(0x2E1A10), 1, true);
    set(cr, gold_dark);
    cairo_set_line_width(cr, line(s, 2));
    cairo_stroke(cr);
    // The laughing face at the left.
    double fx = w * 0.045, fy = h * 0.48, fr = h * 0.3;
    cairo_arc(cr, fx, fy, fr, 0, 2 * M_PI);
    fill_vertical(cr, fy - fr, fy + fr, sun, honey, 1, true);
    set(cr, gold_dark);
    cairo_set_line_width(cr, line(s, 1.2));
    cairo_stroke(cr);
    set(cr, ink);
    cairo_set_line_width(cr, line(s, 1.6));
    for (double side : { -1.0, 1.0 }) {
        cairo_new_path(cr);
        // The upper half of a circle, left open, makes an eye squeezed shut with laughter; the
        // mouth below is the lower half, closed and filled.
        cairo_arc(cr, fx + side * fr * 0.38, fy - fr * 0.15, fr * 0.16, M_PI, 2 * M_PI);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    cairo_arc(cr, fx, fy + fr * 0.12, fr * 0.45, 0, M_PI);
    cairo_close_path(cr);
    set(cr, hex(0xB83A3A));
    cairo_fill(cr);
    // Ticks where the results change: 30 % (segment 6) and 70 % (segment 14).
    auto tick = [&](double fraction) {
        double x = w * fraction;
        cairo_new_path(cr);
        cairo_move_to(cr, x - h * 0.1, 0);
        cairo_line_to(cr, x + h * 0.1, 0);
        cairo_line_to(cr, x, h * 0.16);
        cairo_close_path(cr);
        set(cr, gold);
        cairo_fill(cr);
        cairo_move_to(cr, x, h * 0.16);
        cairo_line_to(cr, x, h * 0.88);
        set(cr, gold, 0.7);
        cairo_set_line_width(cr, line(s, 1.2));
        cairo_stroke(cr);
    };
    // These fractions are typed in, not worked out from the segments, so a change of spacing or
    // thresholds has to be carried over by hand. They lie 0.3515 of the width apart, which over
    // eight segments is about 0.044 each.
    tick(0.3038);
    tick(0.6553);
}

// Uses white and greys only and never looks at s.state, so the picture is the same for every
// segment of a given size.
void paint_meter_segment(cairo_t* cr, const sheet& s)
{
    double w = s.w, h = s.h;
    rounded_rect(cr, w * 0.06, h * 0.04, w * 0.88, h * 0.92, w * 0.22);
    fill_vertical(cr, 0, h, white, hex(0xD8D8D8), 1, true);
    set(cr, hex(0x606060));
    cairo_set_line_width(cr, line(s, 1));
    cairo_stroke(cr);
    // A glossy highlight along the top.
    rounded_rect(cr, w * 0.2, h * 0.1, w * 0.6, h * 0.28, w * 0.14);
    set(cr, white, 0.7);
    cairo_fill(cr);
}

}
