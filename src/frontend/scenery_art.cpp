/*
 * Draws the backdrops, the house and its rooms, the curtain, seat and rehearsal stage, and the app
 * icons with Cairo. Everything is laid down from back to front, so the order of calls decides what
 * covers what. The backdrops work on a fixed 720 x 1280 grid stretched to the sheet; the other
 * pictures take shares of the sheet's size and use its unit for line widths and small details,
 * with lower limits so that thin lines survive at small sizes. Scattered details come from dice
 * with fixed seeds, and where several calls share one dice, adding or moving a draw shifts
 * everything after it.
 */
#include "frontend/scenery_art.h"

#include "frontend/icon_art.h"

#include <algorithm>
#include <cmath>

namespace frontend::art {

using namespace palette;

namespace {

// The helpers that use these sizes expect to_design_space to have been applied first.
constexpr double design_w = 720, design_h = 1280;

// Backdrops are drawn on the canvas grid and stretched to their box.
void to_design_space(cairo_t* cr, const sheet& s)
{
    // The axes scale separately: a 1440 x 1280 sheet doubles x and leaves y alone.
    cairo_scale(cr, s.w / design_w, s.h / design_h);
}

// Fills the whole canvas although the gradient ends at the horizon; below it the last colour
// carries on, where the callers paint their ground.
void sky_gradient(cairo_t* cr, double horizon, colour top, colour middle, colour low)
{
    cairo_rectangle(cr, 0, 0, design_w, design_h);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, horizon);
    stop(p, 0, top);
    stop(p, 0.6, middle);
    stop(p, 1, low);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// Fills everything from a wavy top edge down to the bottom of the canvas, so farther ranges have
// to be drawn before nearer ones. The outline starts and ends beyond the sides, so its ends stay
// out of sight.
void hills(cairo_t* cr, double base, double height, colour c, double alpha, std::uint32_t seed)
{
    dice d(seed);
    cairo_new_path(cr);
    cairo_move_to(cr, -10, design_h);
    cairo_line_to(cr, -10, base);
    double x = -10;
    while (x < design_w + 10) {
        // For a base of 640 and a height of 80, the curve's handles lie between 560 and 608 and
        // its ends between 616 and 640, so each hump rises and comes back down close to the base.
        double step = d.range(140, 240);
        double peak = base - height * d.range(0.4, 1.0);
        cairo_curve_to(cr, x + step * 0.3, peak, x + step * 0.7, peak, x + step, base - height * d.range(0.0, 0.3));
        x += step;
    }
    cairo_line_to(cr, design_w + 10, design_h);
    cairo_close_path(cr);
    set(cr, c, alpha);
    cairo_fill(cr);
}

void cloud(cairo_t* cr, double cx, double cy, double size, double alpha)
{
    // Each row is an offset in x and y and a radius, in shares of the size: at 110 the first puff
    // sits 60.5 left of and 11 below the centre, with radius 35.2.
    const double puffs[][3] = { { -0.55, 0.1, 0.32 }, { -0.2, -0.12, 0.42 }, { 0.22, -0.05, 0.38 },
        { 0.55, 0.12, 0.28 }, { 0, 0.15, 0.34 } };
    for (auto& p : puffs) {
        cairo_arc(cr, cx + p[0] * size, cy + p[1] * size, p[2] * size, 0, 2 * M_PI);
        // Without a new sub-path the next arc would be tied to this one by a straight line. All
        // the puffs are filled together, so a faint cloud shows no darker overlaps.
        cairo_new_sub_path(cr);
    }
    fill_vertical(cr, cy - size * 0.5, cy + size * 0.45, white, hex(0xEAF2F4), alpha);
}

// Crowns are circles set 0.6 to 0.95 of the size apart, and a low band joins them at the foot, so
// gaps between small crowns do not reach the ground. One fill for all keeps the alpha even.
void tree_line(cairo_t* cr, double base, double size, colour c, double alpha, std::uint32_t seed)
{
    dice d(seed);
    for (double x = -20; x < design_w + 20; x += size * d.range(0.6, 0.95)) {
        double r = size * d.range(0.45, 0.7);
        cairo_arc(cr, x, base - r * d.range(0.5, 0.9), r, 0, 2 * M_PI);
        cairo_new_sub_path(cr);
    }
    cairo_rectangle(cr, -20, base - size * 0.3, design_w + 40, size * 0.4);
    set(cr, c, alpha);
    cairo_fill(cr);
}

// A tapering trunk from its foot (x0, y0), w0 wide, up to its top (x1, y1), w1 wide. y0 must lie
// below y1, as the bark divides by the difference.
void trunk(cairo_t* cr, double x0, double y0, double x1, double y1, double w0, double w1)
{
    double bend = (x1 - x0) * 0.3;
    cairo_new_path(cr);
    cairo_move_to(cr, x0 - w0 / 2, y0);
    cairo_curve_to(cr, x0 - w0 / 2 + bend, (y0 + y1) / 2, x1 - w1 / 2, y1 + (y0 - y1) * 0.2, x1 - w1 / 2, y1);
    cairo_line_to(cr, x1 + w1 / 2, y1);
    cairo_curve_to(cr, x1 + w1 / 2, y1 + (y0 - y1) * 0.2, x0 + w0 / 2 + bend, (y0 + y1) / 2, x0 + w0 / 2, y0);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(x0 - w0, 0, x0 + w0, 0);
    stop(p, 0, hex(0x4A3020));
    stop(p, 0.45, hex(0x7A5236));
    stop(p, 1, hex(0x3E2818));
    cairo_set_source(cr, p);
    // The outline is kept because the bark is clipped to it.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    // Bark: a few long, wavering furrows.
    cairo_save(cr);
    cairo_clip(cr);
    // The seed comes from the trunk's position, so trunks differ without a seed argument: x0 = 40
    // and y1 = 200 give 480.
    dice d(static_cast<std::uint32_t>(x0 * 7 + y1));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 9; ++i) {
        double t = d.range(-0.4, 0.4);
        // A furrow runs 60 to 200 units down from a random height and may pass the foot; the clip
        // cuts it off there.
        double ys = d.range(y1, y0), ye = ys + d.range(60, 200);
        // The fraction is 0 at the top and 1 at the foot, so the furrow gets the whole lean of the
        // trunk at the top and none at the foot.
        cairo_move_to(cr, x0 + t * w0 + (x1 - x0) * (1 - (ys - y1) / (y0 - y1)), ys);
        cairo_curve_to(cr, x0 + t * w0 + d.range(-6, 6), ys + 40, x0 + t * w0 + d.range(-6, 6), ye - 40,
            x0 + t * w0 + (x1 - x0) * (1 - (ye - y1) / (y0 - y1)), ye);
        cairo_set_source_rgba(cr, 0.2, 0.12, 0.06, 0.35);
        cairo_set_line_width(cr, d.range(2, 4));
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// Draws from the caller's dice, so the count also changes what later calls on the same dice get.
void grass_tufts(cairo_t* cr, dice& d, double y0, double y1, int count, double size, colour c)
{
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < count; ++i) {
        double x = d.range(-10, design_w + 10), y = d.range(y0, y1);
        double h = size * d.range(0.6, 1.2);
        // Five blades fan out from almost one root: at size 70 the outermost starts 11.2 units
        // from the middle and ends 56 out. They are stroked together and so share one colour.
        for (int b = -2; b <= 2; ++b) {
            cairo_move_to(cr, x + b * size * 0.08, y);
            cairo_curve_to(cr, x + b * size * 0.12, y - h * 0.5, x + b * size * 0.3, y - h * 0.8, x + b * size * 0.4,
                y - h);
        }
        set(cr, d.next() < 0.5 ? c : shade(c, 0.82), 0.95);
        cairo_set_line_width(cr, size * 0.07);
        cairo_stroke(cr);
    }
}

void flowers(cairo_t* cr, dice& d, double y0, double y1, int count, double size)
{
    const colour petals[] = { white, hex(0xFFE38A), hex(0xF7B7A3) };
    for (int i = 0; i < count; ++i) {
        double x = d.range(0, design_w), y = d.range(y0, y1);
        // Petal colours go round by index, which spreads the three evenly without using up a draw.
        colour c = petals[i % 3];
        for (int k = 0; k < 5; ++k) {
            // Five petals 72 degrees apart; the yellow centre comes afterwards and covers where
            // they meet.
            double a = k * 2 * M_PI / 5;
            cairo_arc(cr, x + std::cos(a) * size * 0.35, y + std::sin(a) * size * 0.35, size * 0.3, 0, 2 * M_PI);
            cairo_new_sub_path(cr);
        }
        set(cr, c, 0.95);
        cairo_fill(cr);
        cairo_arc(cr, x, y, size * 0.2, 0, 2 * M_PI);
        set(cr, hex(0xF0A830));
        cairo_fill(cr);
    }
}

// Shafts of light fanning down from a source hidden in the leaves; each fades in a little way
// from the source (so the point they meet at is never seen) and fades out along its length.
void sunbeams(cairo_t* cr, double sx, double sy, double from, double to, int count, double alpha, std::uint32_t seed)
{
    dice d(seed);
    for (int i = 0; i < count; ++i) {
        // Each beam gets its own slice of the fan and is shifted only within the middle of it, so
        // beams stay in order. Nine beams over 54 degrees have slices of 6 degrees.
        double a = from + (to - from) * (i + d.range(0.2, 0.8)) / count;
        double spread = d.range(0.02, 0.05);
        double len = 1500;
        cairo_new_path(cr);
        cairo_move_to(cr, sx, sy);
        cairo_line_to(cr, sx + std::cos(a - spread) * len, sy + std::sin(a - spread) * len);
        cairo_line_to(cr, sx + std::cos(a + spread) * len, sy + std::sin(a + spread) * len);
        cairo_close_path(cr);
        // The gradient ends at 1200 units, before the triangle does at 1500, so its far edge is
        // already invisible.
        cairo_pattern_t* p = cairo_pattern_create_radial(sx, sy, 0, sx, sy, len * 0.8);
        double peak = alpha * d.range(0.7, 1.1);
        stop(p, 0, sun_pale, 0);
        // Clear up to 144 units from the source, brightest at 360, and faded out at 1200.
        stop(p, 0.12, sun_pale, 0);
        stop(p, 0.3, sun_pale, peak);
        stop(p, 1, sun_pale, 0);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
}

// A bough from a trunk out to a clump of leaves.
void bough(cairo_t* cr, double x0, double y0, double x1, double y1, double w)
{
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0 - w / 2);
    // Both edges are lifted by a fifth of the span, so the bough arches whether it grows left or
    // right, and it thins from w at the trunk to 0.3 w at the tip.
    cairo_curve_to(cr, (x0 + x1) / 2, y0 - w / 2 - std::fabs(x1 - x0) * 0.2, x1, y1 - w * 0.2, x1, y1 - w * 0.15);
    cairo_line_to(cr, x1, y1 + w * 0.15);
    cairo_curve_to(cr, x1, y1 + w * 0.2, (x0 + x1) / 2, y0 + w / 2 - std::fabs(x1 - x0) * 0.2, x0, y0 + w / 2);
    cairo_close_path(cr);
    set(cr, hex(0x5A3B26));
    cairo_fill(cr);
}

void dapples(cairo_t* cr, dice& d, double x0, double x1, double y0, double y1, int count, double size, double alpha)
{
    for (int i = 0; i < count; ++i) {
        double y = d.range(y0, y1);
        // Runs from 0 at the far edge to 1 at the near one and makes near patches larger, by a
        // factor from 0.6 to 1.4. The lower limit on the divisor covers an empty range.
        double depth = (y - y0) / std::max(1.0, y1 - y0);
        double r = size * d.range(0.5, 1.2) * (0.6 + depth * 0.8);
        glow_ellipse(cr, d.range(x0, x1), y, r, r * 0.38, sun_pale, alpha);
    }
}

// Like the grass, this uses the caller's dice. The tones go round by index, with the light one
// listed twice so that it comes up twice as often.
void drifting_leaves(cairo_t* cr, dice& d, int count, double y0, double y1)
{
    const colour tones[] = { leaf_light, leaf, hex(0xC5D96A), hex(0xE9A450), leaf_light };
    for (int i = 0; i < count; ++i) {
        double len = d.range(14, 30);
        draw_leaf(cr, d.range(20, design_w - 20), d.range(y0, y1), len, d.range(0, 2 * M_PI), tones[i % 5],
            d.range(0.75, 1));
    }
}

// A lit window pane with its frame and a cross of glazing bars.
void lit_window(cairo_t* cr, double x, double y, double w, double h, double u, colour frame)
{
    // The glow comes before the pane, so it spills over the wall around it without blurring the
    // glass.
    glow(cr, x + w / 2, y + h / 2, std::max(w, h) * 1.1, sun, 0.35);
    cairo_rectangle(cr, x, y, w, h);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
    stop(p, 0, hex(0xFFF1C0));
    stop(p, 1, hex(0xFFC766));
    cairo_set_source(cr, p);
    // The pane's rectangle is kept so that the frame can be stroked along it.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    set(cr, frame);
    cairo_set_line_width(cr, std::max(0.8, 2 * u));
    cairo_stroke(cr);
    cairo_move_to(cr, x + w / 2, y);
    cairo_line_to(cr, x + w / 2, y + h);
    cairo_move_to(cr, x, y + h * 0.45);
    cairo_line_to(cr, x + w, y + h * 0.45);
    // The glazing bars are thinner than the frame but have a lower limit as well, so they stay
    // visible in small houses.
    cairo_set_line_width(cr, std::max(0.6, 1.2 * u));
    cairo_stroke(cr);
}

// The house seen from the lane: two storeys of weathered wood, an outside stair and a corridor
// along the upper floor, warm light in the windows.
void apartment_silhouette(cairo_t* cr, double x, double y, double w, double h, double haze)
{
    // The haze moves the house's colours towards this cream. The window glass and the sign's bulbs
    // do not go through tone, so the lights stay at full strength in the distance.
    colour hz = hex(0xF6E7C8);
    auto tone = [&](colour c) { return mix(c, hz, haze); };
    // Fine details are sized as if the house were 420 wide; at a width of 380 this unit is about
    // 0.9. It is separate from the sheet's own unit.
    double u = w / 420;
    double roof_h = h * 0.18, wall_top = y + roof_h, base = y + h;
    // Outside stair on the right, behind the house's edge.
    cairo_new_path(cr);
    // Drawn before the walls, which cover its inner edge. The stair reaches 10 % of the width
    // beyond the right side of the box given, so callers need room there.
    cairo_move_to(cr, x + w * 0.92, wall_top + h * 0.36);
    cairo_line_to(cr, x + w * 1.1, base - h * 0.02);
    cairo_line_to(cr, x + w * 1.04, base - h * 0.02);
    cairo_line_to(cr, x + w * 0.9, wall_top + h * 0.42);
    cairo_close_path(cr);
    set(cr, tone(wood_dark));
    cairo_fill(cr);
    for (int i = 0; i < 7; ++i) {
        // Seven treads follow the slope of the stair, the last at 6/7 of the way down; all are
        // collected in one path and stroked once.
        double t = i / 7.0;
        cairo_move_to(cr, x + w * (0.92 + 0.18 * t), wall_top + h * 0.36 + (base - wall_top - h * 0.38) * t);
        cairo_line_to(cr, x + w * (0.86 + 0.18 * t), wall_top + h * 0.36 + (base - wall_top - h * 0.38) * t);
    }
    set(cr, tone(wood_pale));
    cairo_set_line_width(cr, 2 * u);
    cairo_stroke(cr);
    // Walls with their boards.
    cairo_rectangle(cr, x + w * 0.03, wall_top, w * 0.94, base - wall_top);
    fill_vertical(cr, wall_top, base, tone(wood_mid), tone(wood), 1);
    cairo_set_line_width(cr, 1.2 * u);
    set(cr, tone(wood_dark), 0.45);
    for (double by = wall_top + 9 * u; by < base; by += 9 * u) {
        cairo_move_to(cr, x + w * 0.03, by);
        cairo_line_to(cr, x + w * 0.97, by);
    }
    cairo_stroke(cr);
    // Eaves shadow.
    cairo_rectangle(cr, x + w * 0.03, wall_top, w * 0.94, h * 0.06);
    cairo_pattern_t* sh = cairo_pattern_create_linear(0, wall_top, 0, wall_top + h * 0.06);
    cairo_pattern_add_color_stop_rgba(sh, 0, 0.2, 0.1, 0.05, 0.45);
    cairo_pattern_add_color_stop_rgba(sh, 1, 0.2, 0.1, 0.05, 0);
    cairo_set_source(cr, sh);
    cairo_fill(cr);
    cairo_pattern_destroy(sh);
    // Two floors of rooms: a door and a lit window each.
    double floor_h = (base - wall_top) / 2;
    // Floor 0 is the upper one, as y grows downwards.
    for (int f = 0; f < 2; ++f) {
        double fy = wall_top + f * floor_h;
        for (int r = 0; r < 4; ++r) {
            // The four rooms start at 0.08, 0.295, 0.51 and 0.725 of the width. The last window
            // ends at 0.905, inside the wall's edge at 0.97.
            double cx = x + w * (0.08 + r * 0.215);
            cairo_rectangle(cr, cx, fy + floor_h * 0.22, w * 0.07, floor_h * 0.7);
            set(cr, tone(wood_dark));
            cairo_fill(cr);
            lit_window(cr, cx + w * 0.095, fy + floor_h * 0.26, w * 0.085, floor_h * 0.36, u, tone(cream));
        }
    }
    // The upper corridor: slab and railing.
    double slab = wall_top + floor_h;
    // Comes after the doors and windows, so that the slab covers the joint between the floors and
    // the railing stands in front of the upper rooms.
    cairo_rectangle(cr, x + w * 0.01, slab - 3 * u, w * 0.98, 7 * u);
    set(cr, tone(wood_dark));
    cairo_fill(cr);
    cairo_set_line_width(cr, 1.6 * u);
    set(cr, tone(cream), 0.95);
    cairo_move_to(cr, x + w * 0.02, slab - floor_h * 0.3);
    cairo_line_to(cr, x + w * 0.98, slab - floor_h * 0.3);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 1.2 * u);
    for (double px = x + w * 0.02; px <= x + w * 0.985; px += 12 * u) {
        cairo_move_to(cr, px, slab - floor_h * 0.3);
        cairo_line_to(cr, px, slab - 3 * u);
    }
    cairo_stroke(cr);
    // Roof: rust-red tin with its seams, overhanging the walls.
    cairo_new_path(cr);
    cairo_move_to(cr, x - w * 0.03, wall_top + 2 * u);
    cairo_line_to(cr, x + w * 0.07, y + roof_h * 0.2);
    cairo_line_to(cr, x + w * 0.93, y + roof_h * 0.2);
    cairo_line_to(cr, x + w * 1.03, wall_top + 2 * u);
    cairo_close_path(cr);
    // The last argument keeps the roof's outline, which the clip below takes over.
    fill_vertical(cr, y, wall_top, tone(hex(0xA0543C)), tone(roof_dark), 1, true);
    cairo_save(cr);
    cairo_clip(cr);
    set(cr, tone(roof_dark), 0.5);
    cairo_set_line_width(cr, 1.4 * u);
    // The seams start and end beyond the roof on both sides, and the clip trims them to its
    // slanted edges.
    for (double sx = x - w * 0.05; sx < x + w * 1.05; sx += 11 * u) {
        cairo_move_to(cr, sx + (sx - x - w / 2) * 0.08, y);
        cairo_line_to(cr, sx, wall_top + 2 * u);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_rectangle(cr, x - w * 0.035, wall_top - 1 * u, w * 1.07, 5 * u);
    set(cr, tone(roof_dark));
    cairo_fill(cr);
    // The theatre sign on the ridge.
    double sw = w * 0.34, shh = roof_h * 0.75;
    // The sign stands above the box given: with a height of 255 it is about 34 high and rises
    // about 19 over y. A caller has to leave that much free at the top.
    double sx = x + (w - sw) / 2, sy = y - shh * 0.55;
    rounded_rect(cr, sx, sy, sw, shh, 4 * u);
    set(cr, tone(wood_dark));
    cairo_fill(cr);
    rounded_rect(cr, sx + 4 * u, sy + 4 * u, sw - 8 * u, shh - 8 * u, 2 * u);
    set(cr, tone(cream));
    cairo_fill(cr);
    for (int i = 0; i < 9; ++i) {
        // Nine bulbs with eight gaps, so the first and last sit exactly 8 units in from the sign's
        // ends.
        double bx = sx + 8 * u + i * (sw - 16 * u) / 8;
        glow(cr, bx, sy + 2 * u, 6 * u, sun, 0.9);
        glow(cr, bx, sy + shh - 2 * u, 6 * u, sun, 0.9);
    }
    // The house's mark on the sign: a leaf between two little stars.
    draw_leaf(cr, x + w / 2, sy + shh / 2, shh * 0.62, -0.5, tone(leaf));
    // Both stars are put into one path and filled together below.
    star_path(cr, x + w / 2 - sw * 0.3, sy + shh / 2, shh * 0.18, shh * 0.08, 5, 0);
    star_path(cr, x + w / 2 + sw * 0.3, sy + shh / 2, shh * 0.18, shh * 0.08, 5, 0);
    set(cr, tone(hex(0xF0A830)));
    cairo_fill(cr);
    // Foundation stones.
    cairo_rectangle(cr, x + w * 0.02, base - 8 * u, w * 0.96, 10 * u);
    set(cr, tone(hex(0x9C8A74)));
    cairo_fill(cr);
}

}

namespace {

// The icon's morning sky over the whole square of `grid`, paling down to `sky_to`, and its sun
// at (sun_x, sun_y) with a white core of radius `core`.
void icon_sky(cairo_t* cr, double grid, double sky_to, double sun_x, double sun_y, double core)
{
    // The sky covers the whole square although the gradient stops at sky_to; what lies lower keeps
    // the last colour until the ground is painted over it.
    cairo_rectangle(cr, 0, 0, grid, grid);
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, sky_to);
    stop(sky, 0, hex(0x86C5E0));
    stop(sky, 0.6, hex(0xD6EDE2));
    stop(sky, 1, hex(0xFFEBC4));
    cairo_set_source(cr, sky);
    cairo_fill(cr);
    cairo_pattern_destroy(sky);
    glow(cr, sun_x, sun_y, 150, sun_pale, 0.9);
    // A small white core over the wide pale glow makes the sun's disc.
    glow(cr, sun_x, sun_y, core, white, 0.95);
}

}

// A sheet that is not square leaves its spare room empty: at 512 x 256 the icon is 256 wide with
// 128 on either side.
void paint_app_icon(cairo_t* cr, const sheet& s)
{
    // Laid out on a 256 grid, kept square and centred in the sheet.
    constexpr double grid = 256;
    double side = std::min(s.w, s.h);
    cairo_save(cr);
    cairo_translate(cr, (s.w - side) / 2, (s.h - side) / 2);
    cairo_scale(cr, side / grid, side / grid);
    // The rounded square clips everything that follows, so the sky, house and meadow need no
    // corners of their own.
    rounded_rect(cr, 8, 8, 240, 240, 44);
    cairo_clip(cr);
    icon_sky(cr, grid, 200, 190, 60, 40);
    // The title screen's house, close enough to read at 16 pixels.
    apartment_silhouette(cr, 28, 76, 180, 132, 0);
    // The house ends at 76 + 132 = 208 and the meadow starts at 206, so the grass covers the lower
    // part of its foundation.
    cairo_rectangle(cr, 0, 206, grid, grid - 206);
    fill_vertical(cr, 206, grid, hex(0xB3D67F), hex(0x62934A));
    cairo_restore(cr);
}

void paint_app_icon_small(cairo_t* cr, const sheet& s)
{
    // Laid out on a 16 grid and put down in whole pixels of the sheet, so that the roof, the two
    // rows of lit windows and the meadow stay apart instead of melting into one brown smudge.
    double side = std::floor(std::min(s.w, s.h));
    // Edges are rounded after scaling. At a side of 32, the slab's 10 and 10.6 become 20 and 21,
    // one whole row of pixels.
    auto px = [side](double grid) { return std::round(grid * side / 16); };
    auto block = [&](double x0, double y0, double x1, double y1, colour c) {
        // The size is the difference of two rounded edges, so blocks that share a grid line meet
        // without a gap or an overlap.
        cairo_rectangle(cr, px(x0), px(y0), px(x1) - px(x0), px(y1) - px(y0));
        set(cr, c);
        cairo_fill(cr);
    };
    cairo_save(cr);
    // The offset is cut to whole pixels too; half a pixel here would blur every edge that px has
    // rounded.
    cairo_translate(cr, std::floor((s.w - side) / 2), std::floor((s.h - side) / 2));
    rounded_rect(cr, 0, 0, side, side, side * 0.2);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 0, side, side);
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, px(13));
    stop(sky, 0, hex(0x86C5E0));
    stop(sky, 1, hex(0xFFEBC4));
    cairo_set_source(cr, sky);
    cairo_fill(cr);
    cairo_pattern_destroy(sky);
    glow(cr, px(12.5), px(3), px(4), white, 0.9);
    // The roof overhanging the walls, the sign board on its ridge.
    cairo_move_to(cr, px(4.5), px(4));
    cairo_line_to(cr, px(11.5), px(4));
    cairo_line_to(cr, px(14.5), px(7));
    cairo_line_to(cr, px(1.5), px(7));
    cairo_close_path(cr);
    set(cr, roof);
    cairo_fill(cr);
    block(1.5, 6.5, 14.5, 7, roof_dark);
    block(6, 2.5, 10, 4, cream);
    // Two floors, three lit windows each, the corridor slab between them.
    block(3, 7, 13, 13, wood_mid);
    block(3, 10, 13, 10.6, wood_dark);
    // The columns leave one grid unit of wall between them, and the upper row ends at 10, where
    // the slab starts.
    for (double x : { 4.0, 7.0, 10.0 }) {
        block(x, 8, x + 2, 10, sun);
        block(x, 11, x + 2, 13, sun);
    }
    block(0, 13, 16, 16, hex(0x8DBA62));
    // A lighter strip over the top of the meadow, so it has to come after the block below it.
    block(0, 13, 16, 13.6, hex(0xB3D67F));
    cairo_restore(cr);
}

// Has no rounded clip, as the square is meant to be filled to its edges. The house is smaller than
// in paint_app_icon: its farthest point, the foot of the stair, is about 99 units from the centre,
// well inside the circle of radius 128 that the square holds.
void paint_app_icon_full_bleed(cairo_t* cr, const sheet& s)
{
    constexpr double grid = 256;
    double side = std::min(s.w, s.h);
    cairo_save(cr);
    cairo_translate(cr, (s.w - side) / 2, (s.h - side) / 2);
    cairo_scale(cr, side / grid, side / grid);
    icon_sky(cr, grid, 190, 180, 70, 36);
    // The ground to the edges, the house on it inside the circle every shape keeps.
    cairo_rectangle(cr, 0, 186, grid, grid - 186);
    // Here the ground comes before the house, whose base at 192 stands on grass that begins at
    // 186.
    fill_vertical(cr, 186, grid, hex(0xB3D67F), hex(0x62934A));
    apartment_silhouette(cr, 64, 100, 128, 92, 0);
    cairo_restore(cr);
}

// Builds the scene in depth: sky, hills, house, meadow and path, then the framing trees, the light
// and the nearest plants, and last a vignette over it all. The scale set here is left on the
// context.
void paint_backdrop_title(cairo_t* cr, const sheet& s)
{
    to_design_space(cr, s);
    // The height where the sky meets the land. The house's base is given separately, as 545 + 255
    // = 800, so moving one means moving the other.
    double ground = 790;
    sky_gradient(cr, ground, hex(0x86C5E0), hex(0xD6EDE2), hex(0xFFEBC4));
    // Morning sun high in the sky, its warmth spreading through it.
    glow(cr, 500, 170, 640, sun_pale, 0.9);
    glow(cr, 500, 170, 150, white, 0.95);
    cloud(cr, 190, 470, 110, 0.7);
    cloud(cr, 590, 420, 80, 0.55);
    // The hill and tree bases go down from 640 through 700 to 760, each layer covering the foot of
    // the one before.
    hills(cr, 640, 80, hex(0xBCD8B0), 0.9, 5);
    tree_line(cr, 700, 60, hex(0x94BD7C), 0.95, 9);
    hills(cr, 760, 60, hex(0x9CC486), 1, 13);

    // The house in the middle distance, softened by the morning haze, the light behind it.
    glow(cr, 360, 660, 300, sun_pale, 0.55);
    apartment_silhouette(cr, 170, 545, 380, 255, 0.12);

    // Ground: a meadow with a path running down from the door.
    cairo_new_path(cr);
    cairo_move_to(cr, 0, ground + 15);
    // The meadow's edge passes the middle of the canvas at about 788, above the house's base of
    // 800, so the grass hides the foot of the house.
    cairo_curve_to(cr, 200, ground - 8, 520, ground - 8, design_w, ground + 15);
    cairo_line_to(cr, design_w, design_h);
    cairo_line_to(cr, 0, design_h);
    cairo_close_path(cr);
    fill_vertical(cr, ground - 8, design_h, hex(0xB3D67F), hex(0x62934A));
    cairo_new_path(cr);
    // The path widens from 50 units at the door to 550 at the bottom, which gives the ground its
    // depth. It ends 10 units below the canvas, so the outline along its end is not seen.
    cairo_move_to(cr, 335, ground + 2);
    cairo_curve_to(cr, 300, 950, 160, 1100, 90, design_h + 10);
    cairo_line_to(cr, 640, design_h + 10);
    cairo_curve_to(cr, 540, 1100, 410, 950, 385, ground + 2);
    cairo_close_path(cr);
    fill_vertical(cr, ground, design_h, hex(0xF2E2BC), hex(0xD6BB8A), 1, true);
    set(cr, hex(0xC4A574), 0.6);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    dice stones(23);
    for (int i = 0; i < 40; ++i) {
        // One draw sets the distance and everything that follows from it: at 0 a stone lies at y =
        // 810 with radius 3, at 1 it would lie at 1300 with radius 10 and a much wider sideways
        // spread.
        double t = stones.next();
        double y = ground + 20 + t * (design_h - ground);
        double half = 25 + t * 250;
        cairo_save(cr);
        cairo_translate(cr, 360 + stones.range(-half, half) * 0.8, y);
        cairo_scale(cr, 1, 0.5);
        cairo_arc(cr, 0, 0, 3 + t * 7, 0, 2 * M_PI);
        // The path is not part of Cairo's saved state, so the flattened circle outlives the
        // restore and is filled in the normal space.
        cairo_restore(cr);
        set(cr, stones.next() < 0.5 ? hex(0xE3CDA0) : hex(0xC9AD80), 0.8);
        cairo_fill(cr);
    }

    dice d(21);
    dapples(cr, d, 0, design_w, ground + 20, design_h, 30, 46, 0.55);

    // Great trees framing the picture, their crowns in the upper corners; the band across the
    // upper middle stays open sky, where the title goes.
    trunk(cr, 40, design_h + 20, 70, 200, 110, 46);
    trunk(cr, 695, design_h + 20, 660, 160, 96, 40);
    // The boughs come after the trunks and before the crowns, so that the leaves hide their tips.
    bough(cr, 75, 600, 0, 560, 24);
    bough(cr, 665, 560, 728, 520, 20);
    glow(cr, 360, 370, 330, sun_pale, 0.45);
    dice leaves(4);
    // One dice runs through all four crowns, which makes them differ; changing the first one
    // changes the others.
    canopy(cr, leaves, 10, 80, 290, 190, 500, 1);
    canopy(cr, leaves, 720, 30, 260, 160, 500, 1);
    canopy(cr, leaves, -10, 580, 95, 80, 500, 1);
    canopy(cr, leaves, 735, 530, 85, 72, 500, 1);
    // Light breaking through the leaves.
    dice spots(8);
    for (int i = 0; i < 16; ++i) {
        // Spots fall on the left from 0 to 260 or on the right from 500 to 720, so the middle
        // where the title goes gets none.
        double x = spots.next() < 0.5 ? spots.range(0, 260) : spots.range(500, 720);
        double y = spots.range(10, 220);
        glow(cr, x, y, spots.range(5, 12), sun_pale, 0.8);
    }
    // The angles run from about 65 to 119 degrees, and with y down that points into the picture
    // from a source just above it.
    sunbeams(cr, 470, -20, M_PI * 0.36, M_PI * 0.66, 9, 0.3, 17);

    // The grass, flowers, falling leaves and sparkles take their draws from this in turn, so their
    // order is part of the layout.
    dice fg(31);
    grass_tufts(cr, fg, 820, design_h + 10, 70, 34, hex(0x5E8C46));
    flowers(cr, fg, 840, 1260, 20, 13);
    drifting_leaves(cr, fg, 16, 240, 1150);
    for (int i = 0; i < 12; ++i)
        sparkle(cr, fg.range(40, 680), fg.range(200, 760), fg.range(4, 9), sun_pale, 0.9);

    // A warm vignette holds the eye in the middle.
    cairo_rectangle(cr, 0, 0, design_w, design_h);
    // Clear inside the inner circle and strongest at radius 900. The corners are about 734 from
    // the centre, so they get an alpha of roughly 0.2 instead of the full 0.3.
    cairo_pattern_t* v = cairo_pattern_create_radial(360, 620, 320, 360, 640, 900);
    cairo_pattern_add_color_stop_rgba(v, 0, 0.4, 0.25, 0.1, 0);
    cairo_pattern_add_color_stop_rgba(v, 1, 0.4, 0.25, 0.1, 0.3);
    cairo_set_source(cr, v);
    cairo_fill(cr);
    cairo_pattern_destroy(v);
}

// Follows the same order of layers as the title's backdrop, but with no house of its own: the
// middle above the yard holds only sky, trees and the fence.
void paint_backdrop_apartment(cairo_t* cr, const sheet& s)
{
    to_design_space(cr, s);
    double ground = 760;
    sky_gradient(cr, ground, hex(0x7FC0E0), hex(0xC4E6EE), hex(0xF4F0DA));
    glow(cr, 620, 90, 420, sun_pale, 0.8);
    cloud(cr, 160, 170, 110, 0.9);
    cloud(cr, 520, 260, 80, 0.8);
    cloud(cr, 330, 90, 60, 0.6);
    hills(cr, 640, 80, hex(0xB4D4AA), 0.85, 3);
    // Two rows of trees, the nearer one lower, smaller and darker, so that the two stay apart.
    tree_line(cr, 700, 80, hex(0x86B06E), 1, 7);
    tree_line(cr, 745, 60, hex(0x6E9C58), 1, 19);

    // The yard: grass with a gravel court in front of the house.
    cairo_rectangle(cr, 0, ground - 10, design_w, design_h - ground + 10);
    fill_vertical(cr, ground - 10, design_h, hex(0xA9CF78), hex(0x6E9E4C));
    cairo_new_path(cr);
    // The court is 640 units wide at the back and 400 at the bottom of the canvas, which leaves
    // grass in both lower corners.
    cairo_move_to(cr, 40, ground + 30);
    cairo_line_to(cr, 680, ground + 30);
    cairo_curve_to(cr, 700, 900, 640, 1000, 560, design_h + 10);
    cairo_line_to(cr, 160, design_h + 10);
    cairo_curve_to(cr, 80, 1000, 20, 900, 40, ground + 30);
    cairo_close_path(cr);
    // The path is kept for the darker outline stroked around it.
    fill_vertical(cr, ground, design_h, hex(0xEEDDB6), hex(0xD8BE90), 1, true);
    set(cr, hex(0xC4A574), 0.55);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    dice gravel(12);
    for (int i = 0; i < 260; ++i) {
        cairo_arc(cr, gravel.range(60, 660), gravel.range(ground + 40, design_h), gravel.range(1, 2.6), 0, 2 * M_PI);
        set(cr, gravel.next() < 0.5 ? hex(0xC9AD80) : hex(0xFFF4DC), 0.6);
        cairo_fill(cr);
    }
    // A low wooden fence along the back of the yard.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Pickets are 14 wide and start every 26 units, which leaves gaps of 12. They reach 16 units
    // below the horizon, so they come after the yard and stand on it.
    for (double x = 10; x < design_w; x += 26) {
        rounded_rect(cr, x, ground - 44, 14, 60, 4);
        fill_vertical(cr, ground - 44, ground + 16, wood_pale, wood_light);
    }
    // The rail is laid across the pickets.
    cairo_rectangle(cr, 0, ground - 30, design_w, 7);
    set(cr, wood_mid);
    cairo_fill(cr);

    dice d(2);
    dapples(cr, d, 0, design_w, ground + 30, design_h, 30, 50, 0.45);
    trunk(cr, 30, design_h + 20, 70, 260, 90, 40);
    trunk(cr, 700, design_h + 20, 660, 320, 80, 36);
    // The crowns come after the trunks and cover their tops; both take draws from this dice.
    dice leaves(6);
    canopy(cr, leaves, 20, 150, 220, 240, 620, 1);
    canopy(cr, leaves, 720, 210, 200, 220, 620, 1);
    dice fg(15);
    // The nearest layer comes last, over the court and the trunks.
    grass_tufts(cr, fg, ground + 20, design_h + 10, 30, 30, hex(0x5E8C46));
    flowers(cr, fg, ground + 60, design_h, 12, 12);
    drifting_leaves(cr, fg, 8, 200, 1100);
}

// Drawn in shares of the sheet, from the top down: the sign, the roof to 0.2 of the height, the
// upper floor, the slab at 0.56, the lower floor, and the foundation from 0.94. Rooms placed over
// this picture have to follow those shares.
void paint_house(cairo_t* cr, const sheet& s)
{
    double w = s.w, h = s.h, u = s.u;
    double roof_bottom = h * 0.2, base = h * 0.94;
    double wall_x0 = w * 0.03, wall_x1 = w * 0.97;
    // Soft shadow on the ground.
    glow_ellipse(cr, w / 2, base + h * 0.02, w * 0.55, h * 0.05, wood_dark, 0.45);
    // Walls of weathered boards, a little lighter where the sun reaches.
    cairo_rectangle(cr, wall_x0, roof_bottom, wall_x1 - wall_x0, base - roof_bottom);
    fill_vertical(cr, roof_bottom, base, hex(0xD2A271), hex(0xB07E50));
    // A board is 1.8 % of the height but at least 6 units: at a unit of 1, a height of 1000 gives
    // 18 and a height of 300 gives 6. The limit also keeps the loop's step above zero.
    double board = std::max(6 * u, h * 0.018);
    dice grain(5);
    for (double y = roof_bottom + board; y < base; y += board) {
        cairo_rectangle(cr, wall_x0, y - board, wall_x1 - wall_x0, board);
        // Each board gets a slightly different veil of light, up to 8 %, so the wall does not look
        // like one flat surface.
        cairo_set_source_rgba(cr, 1, 0.95, 0.85, grain.range(0, 0.08));
        cairo_fill(cr);
        cairo_move_to(cr, wall_x0, y);
        cairo_line_to(cr, wall_x1, y);
        set(cr, wood, 0.45);
        cairo_set_line_width(cr, std::max(0.6, 1 * u));
        cairo_stroke(cr);
    }
    // Corner posts and the middle post.
    for (double px : { wall_x0, w / 2 - w * 0.012, wall_x1 - w * 0.024 }) {
        // The posts are all 0.024 of the width. The middle one starts half of that left of centre
        // and the right one a full post inside the wall, so both ends stay flush.
        cairo_rectangle(cr, px, roof_bottom, w * 0.024, base - roof_bottom);
        fill_vertical(cr, roof_bottom, base, wood, wood_dark);
    }
    // The corridor slab between the floors, with its shadow.
    double slab0 = h * 0.56, slab1 = h * 0.59;
    cairo_rectangle(cr, w * 0.015, slab0, w * 0.97, slab1 - slab0);
    fill_vertical(cr, slab0, slab1, wood_mid, wood_dark);
    // A thin gradient that fades out downwards makes the slab stand out from the wall.
    cairo_rectangle(cr, wall_x0, slab1, wall_x1 - wall_x0, h * 0.025);
    cairo_pattern_t* sh = cairo_pattern_create_linear(0, slab1, 0, slab1 + h * 0.025);
    cairo_pattern_add_color_stop_rgba(sh, 0, 0.25, 0.12, 0.05, 0.4);
    cairo_pattern_add_color_stop_rgba(sh, 1, 0.25, 0.12, 0.05, 0);
    cairo_set_source(cr, sh);
    cairo_fill(cr);
    // The context holds its own reference to its source, so the pattern can be let go here and the
    // variable used again for the eaves.
    cairo_pattern_destroy(sh);
    // Eaves shadow under the roof.
    cairo_rectangle(cr, wall_x0, roof_bottom, wall_x1 - wall_x0, h * 0.05);
    sh = cairo_pattern_create_linear(0, roof_bottom, 0, roof_bottom + h * 0.05);
    cairo_pattern_add_color_stop_rgba(sh, 0, 0.25, 0.12, 0.05, 0.5);
    cairo_pattern_add_color_stop_rgba(sh, 1, 0.25, 0.12, 0.05, 0);
    cairo_set_source(cr, sh);
    cairo_fill(cr);
    cairo_pattern_destroy(sh);

    // Roof: rust-red corrugated tin, overhanging on both sides.
    cairo_new_path(cr);
    // The roof takes the full width while the walls stop 3 % short on each side, which makes the
    // overhang.
    cairo_move_to(cr, 0, roof_bottom);
    cairo_line_to(cr, w * 0.07, h * 0.07);
    cairo_line_to(cr, w * 0.93, h * 0.07);
    cairo_line_to(cr, w, roof_bottom);
    cairo_close_path(cr);
    fill_vertical(cr, h * 0.07, roof_bottom, hex(0xB0604A), roof, 1, true);
    cairo_save(cr);
    cairo_clip(cr);
    for (double x = -w * 0.05; x < w * 1.05; x += std::max(6 * u, w * 0.02)) {
        // The top of a seam lies at 0.86 of its distance from the middle, the same ratio as the
        // roof's top to its foot. A seam starting at x = 0 therefore meets the roof's upper corner
        // at 0.07 of the width.
        cairo_move_to(cr, w / 2 + (x - w / 2) * 0.86, h * 0.07);
        cairo_line_to(cr, x, roof_bottom);
    }
    set(cr, roof_dark, 0.45);
    cairo_set_line_width(cr, std::max(0.8, 1.5 * u));
    cairo_stroke(cr);
    // The bright strip along the ridge is drawn inside the clip, which gives it the roof's slanted
    // ends.
    cairo_rectangle(cr, 0, h * 0.07, w, h * 0.018);
    set(cr, hex(0xD98A68), 0.6);
    cairo_fill(cr);
    cairo_restore(cr);
    // The eaves line comes after the restore and goes a unit past each side, so it covers the
    // joint of roof and wall to the very edge.
    cairo_rectangle(cr, -1, roof_bottom - h * 0.012, w + 2, h * 0.02);
    set(cr, roof_dark);
    cairo_fill(cr);

    // The theatre sign on the ridge, framed in dark wood with a row of bulbs.
    double sw = w * 0.44, sh_ = h * 0.14;
    // The sign ends at 0.144 of the height while the roof starts at 0.07, so it overlaps the ridge
    // and has to come after the roof.
    double sx = (w - sw) / 2, sy = h * 0.004;
    for (double post : { sx + sw * 0.18, sx + sw * 0.82 - w * 0.014 }) {
        // The posts start behind the lower fifth of the sign, which is drawn over them next and
        // hides their tops.
        cairo_rectangle(cr, post, sy + sh_ * 0.8, w * 0.014, h * 0.09);
        set(cr, wood_dark);
        cairo_fill(cr);
    }
    soft_shadow(cr, sx, sy + 2 * u, sw, sh_, 6 * u, 4 * u, 0.35);
    rounded_rect(cr, sx, sy, sw, sh_, 6 * u);
    fill_vertical(cr, sy, sy + sh_, wood, wood_dark);
    // The thickness of the sign's wooden frame, at least 3 units; the bulbs are sized and placed
    // from it too.
    double in = std::max(3 * u, sh_ * 0.12);
    rounded_rect(cr, sx + in, sy + in, sw - 2 * in, sh_ - 2 * in, 3 * u);
    fill_vertical(cr, sy + in, sy + sh_ - in, hex(0xFFF6DC), hex(0xF3DFB2));
    // One bulb for every 14 units, at least five: a sign 440 wide at a unit of 1 gets 31.
    int bulbs = std::max(5, static_cast<int>(sw / (14 * u)));
    for (int i = 0; i < bulbs; ++i) {
        // Each bulb sits in the middle of its equal share of the row, so both ends keep half a
        // gap. The two rows run along the middle of the frame.
        double bx = sx + in + (sw - 2 * in) * (i + 0.5) / bulbs;
        for (double by : { sy + in * 0.5, sy + sh_ - in * 0.5 }) {
            glow(cr, bx, by, in * 1.3, sun, 0.8);
            cairo_arc(cr, bx, by, in * 0.3, 0, 2 * M_PI);
            set(cr, hex(0xFFF4C0));
            cairo_fill(cr);
        }
    }
    sprig(cr, sx + sw - in * 0.4, sy + in * 0.6, std::max(6.0, sh_ * 0.45), -0.6);

    // Foundation of stone blocks, with pot plants along the front.
    cairo_rectangle(cr, w * 0.02, base, w * 0.96, h - base);
    fill_vertical(cr, base, h, hex(0xB9A78F), hex(0x8E7D68));
    set(cr, hex(0x6F604F), 0.5);
    cairo_set_line_width(cr, std::max(0.6, 1 * u));
    // The joints between the stones are collected in one path and stroked once below.
    for (double x = w * 0.02; x < w * 0.98; x += w * 0.06) {
        cairo_move_to(cr, x, base);
        cairo_line_to(cr, x, h);
    }
    cairo_stroke(cr);
    dice pots(9);
    for (double px : { w * 0.06, w * 0.52, w * 0.93 }) {
        double pw = std::max(8 * u, w * 0.03);
        double py = base - pw * 0.3;
        // The leaves come first, so that the pot covers where their stems meet.
        draw_leaf(cr, px - pw * 0.3, py - pw * 0.9, pw * 1.1, -2.2, leaf);
        draw_leaf(cr, px + pw * 0.35, py - pw * 0.95, pw * 1.1, -0.9, leaf_light);
        draw_leaf(cr, px, py - pw * 1.2, pw, -1.57, leaf);
        cairo_new_path(cr);
        cairo_move_to(cr, px - pw / 2, py - pw * 0.5);
        cairo_line_to(cr, px + pw / 2, py - pw * 0.5);
        cairo_line_to(cr, px + pw * 0.38, py + pw * 0.3);
        cairo_line_to(cr, px - pw * 0.38, py + pw * 0.3);
        cairo_close_path(cr);
        set(cr, hex(0xC96E4A));
        cairo_fill(cr);
    }
}

// One room's piece of wall, with the door on the left from 0.08 to 0.42 of the width and the
// window on the right from 0.5 to 0.92. The card, door and window are shares of the sheet, so they
// keep their places at any size.
void paint_room_built(cairo_t* cr, const sheet& s)
{
    double w = s.w, h = s.h, u = s.u;
    // The wall is inset so that the outer half of its frame line, at most one unit or half a
    // pixel, still falls inside the picture.
    double m = std::max(1.0, 1.5 * u);
    // The room's share of wall, framed in dark wood.
    rounded_rect(cr, m, m, w - 2 * m, h - 2 * m, 4 * u);
    fill_vertical(cr, 0, h, hex(0xE8C496), hex(0xCFA06C), 1, true);
    set(cr, wood, 1);
    cairo_set_line_width(cr, std::max(1.0, 2 * u));
    cairo_stroke(cr);

    // The door, with its little window and brass knob.
    double dx = w * 0.08, dy = h * 0.2, dw = w * 0.34, dh = h * 0.76;
    cairo_rectangle(cr, dx, dy, dw, dh);
    fill_vertical(cr, dy, dy + dh, hex(0xA66A3E), hex(0x7E4C2C), 1, true);
    set(cr, wood_dark);
    cairo_set_line_width(cr, std::max(0.8, 1.5 * u));
    cairo_stroke(cr);
    // The door's panel, pane and knob are measured from the door itself, so they move with it.
    cairo_rectangle(cr, dx + dw * 0.18, dy + dh * 0.5, dw * 0.64, dh * 0.4);
    set(cr, wood_dark, 0.4);
    cairo_set_line_width(cr, std::max(0.6, 1 * u));
    cairo_stroke(cr);
    cairo_rectangle(cr, dx + dw * 0.25, dy + dh * 0.1, dw * 0.5, dh * 0.22);
    fill_vertical(cr, dy + dh * 0.1, dy + dh * 0.32, hex(0xFFF0B8), hex(0xFFC766));
    cairo_arc(cr, dx + dw * 0.82, dy + dh * 0.52, std::max(1.2, dw * 0.07), 0, 2 * M_PI);
    set(cr, gold);
    cairo_fill_preserve(cr);
    set(cr, gold_dark);
    cairo_set_line_width(cr, std::max(0.5, 0.8 * u));
    cairo_stroke(cr);
    // Name card over the door, wide enough for the residents' count the game writes on it.
    rounded_rect(cr, w * 0.06, h * 0.05, w * 0.4, h * 0.11, 2 * u);
    set(cr, paper);
    cairo_fill_preserve(cr);
    set(cr, wood, 0.8);
    cairo_set_line_width(cr, std::max(0.5, 1 * u));
    cairo_stroke(cr);

    // The window, lit warm, curtains drawn back, a plant on the sill.
    double wx = w * 0.5, wy = h * 0.2, ww = w * 0.42, wh = h * 0.42;
    // The window's light falls on the wall first, and the pane goes over it.
    glow(cr, wx + ww / 2, wy + wh / 2, std::max(ww, wh) * 0.9, sun, 0.45);
    cairo_rectangle(cr, wx, wy, ww, wh);
    cairo_pattern_t* p =
        cairo_pattern_create_radial(wx + ww / 2, wy + wh * 0.4, 0, wx + ww / 2, wy + wh / 2, std::max(ww, wh) * 0.7);
    // The inner circle is centred a little above the outer one, which puts the brightest spot
    // above the middle of the pane.
    stop(p, 0, hex(0xFFF6D0));
    stop(p, 1, hex(0xFFC15C));
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    for (int side : { 0, 1 }) {
        // One outline serves both curtains: the left starts at the window's left edge and grows
        // rightwards, the right starts at the other edge with the direction reversed.
        double cx = side == 0 ? wx : wx + ww;
        double dir = side == 0 ? 1 : -1;
        cairo_new_path(cr);
        cairo_move_to(cr, cx, wy);
        // A curtain takes 32 % of the window at the top, pinches in halfway down and ends at 16 %.
        // The middle 36 % stays open even at the rail.
        cairo_line_to(cr, cx + dir * ww * 0.32, wy);
        cairo_curve_to(cr, cx + dir * ww * 0.12, wy + wh * 0.4, cx + dir * ww * 0.1, wy + wh * 0.7,
            cx + dir * ww * 0.16, wy + wh);
        cairo_line_to(cr, cx, wy + wh);
        cairo_close_path(cr);
        set(cr, coral, 0.9);
        cairo_fill(cr);
    }
    // The frame comes after the curtains and covers their outer edges.
    cairo_rectangle(cr, wx, wy, ww, wh);
    set(cr, paper);
    cairo_set_line_width(cr, std::max(1.0, 2.2 * u));
    cairo_stroke(cr);
    cairo_move_to(cr, wx + ww / 2, wy);
    cairo_line_to(cr, wx + ww / 2, wy + wh);
    cairo_set_line_width(cr, std::max(0.6, 1.2 * u));
    cairo_stroke(cr);
    // The sill is 6 % of the window's width longer on each side.
    cairo_rectangle(cr, wx - ww * 0.06, wy + wh, ww * 1.12, std::max(2 * u, h * 0.03));
    set(cr, wood);
    cairo_fill(cr);
    double pot = ww * 0.16;
    // The pot is 0.8 of `pot` high around py, which puts its foot exactly on the top of the sill.
    double px = wx + ww * 0.75, py = wy + wh - pot * 0.4;
    draw_leaf(cr, px - pot * 0.35, py - pot * 0.75, pot * 1.1, -2.3, leaf);
    draw_leaf(cr, px + pot * 0.35, py - pot * 0.8, pot * 1.1, -0.8, leaf_light);
    cairo_rectangle(cr, px - pot / 2, py - pot * 0.4, pot, pot * 0.8);
    set(cr, hex(0xC96E4A));
    cairo_fill(cr);
    // A lamp by the door sheds a little light on the boards.
    glow(cr, w * 0.46, h * 0.12, w * 0.12, sun, 0.7);
    // The lamp's bulb has a radius of at least 1.5, so it stays visible inside its glow in a small
    // room.
    cairo_arc(cr, w * 0.46, h * 0.12, std::max(1.5, w * 0.025), 0, 2 * M_PI);
    set(cr, hex(0xFFF4C0));
    cairo_fill(cr);
}

void paint_room_unbuilt(cairo_t* cr, const sheet& s)
{
    double w = s.w, h = s.h, u = s.u;
    double m = std::max(2.0, 3 * u);
    rounded_rect(cr, m, m, w - 2 * m, h - 2 * m, 6 * u);
    // The lot is only faintly filled, so what lies behind the picture shows through it.
    cairo_set_source_rgba(cr, 1, 0.97, 0.9, 0.35);
    cairo_fill_preserve(cr);
    // The dashes follow the rounded outline that the fill above has kept.
    stroke_dashed(cr, 7 * u, 5 * u, wood, 0.85, std::max(1.0, 2.5 * u));
    // Two boards nailed across the empty lot.
    double plank = std::max(5 * u, std::min(w, h) * 0.11);
    for (int side : { -1, 1 }) {
        cairo_save(cr);
        cairo_translate(cr, w / 2, h * 0.5);
        // Each board lies along a diagonal of a box 0.7 of the width by 0.6 of the height, and the
        // two signs make the cross. At 200 x 100 that is a slope of about 23 degrees and a length
        // of about 152.
        cairo_rotate(cr, side * std::atan2(h * 0.6, w * 0.7));
        double len = std::hypot(w * 0.7, h * 0.6);
        rounded_rect(cr, -len / 2, -plank / 2, len, plank, plank * 0.2);
        // Runs in the turned space, so the shading goes across the board's thickness whichever way
        // the board leans.
        fill_vertical(cr, -plank / 2, plank / 2, wood_pale, wood_light, 0.95, true);
        set(cr, wood, 0.8);
        cairo_set_line_width(cr, std::max(0.6, 1 * u));
        cairo_stroke(cr);
        // A nail near each end, placed along the board and turned with it.
        for (double nx : { -len * 0.42, len * 0.42 }) {
            cairo_arc(cr, nx, 0, std::max(0.8, plank * 0.12), 0, 2 * M_PI);
            set(cr, hex(0x6B5A4A));
            cairo_fill(cr);
        }
        cairo_restore(cr);
    }
    // Weeds at the bottom of the lot.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    dice d(3);
    for (int i = 0; i < 5; ++i) {
        // The five weeds stand from 0.15 to 0.83 of the width, each moved by at most 3 units, so
        // they keep their order and stay inside the frame.
        double x = w * (0.15 + 0.17 * i) + d.range(-3, 3) * u, y = h - m - 2 * u;
        double gh = h * d.range(0.08, 0.14);
        for (int b = -1; b <= 1; ++b) {
            cairo_move_to(cr, x + b * 2 * u, y);
            cairo_curve_to(cr, x + b * 3 * u, y - gh * 0.5, x + b * 5 * u, y - gh * 0.8, x + b * 6 * u, y - gh);
        }
        set(cr, leaf, 0.9);
        cairo_set_line_width(cr, std::max(0.8, 1.6 * u));
        cairo_stroke(cr);
    }
}

void paint_curtain(cairo_t* cr, const sheet& s)
{
    double w = s.w, h = s.h, u = s.u;
    // Velvet folds: each fold lit on its left, in shadow on its right.
    int folds = std::max(4, static_cast<int>(std::lround(w / (56 * u))));
    // A fold is about 56 units wide, with at least four of them: a width of 300 at a unit of 1
    // gives 5 folds of 60, so they fill the width exactly.
    double fw = w / folds;
    for (int i = 0; i < folds; ++i) {
        double x = i * fw;
        // Each fold is one unit too wide and the next covers the extra, so no thin gap shows where
        // two antialiased edges meet.
        cairo_rectangle(cr, x, 0, fw + 1, h);
        cairo_pattern_t* p = cairo_pattern_create_linear(x, 0, x + fw, 0);
        stop(p, 0, velvet_dark);
        stop(p, 0.35, hex(0xC2404A));
        stop(p, 0.55, velvet);
        stop(p, 1, velvet_dark);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
    // The hem dips between folds.
    cairo_new_path(cr);
    cairo_move_to(cr, 0, h);
    for (int i = 0; i < folds; ++i) {
        double x = i * fw;
        cairo_curve_to(cr, x + fw * 0.25, h - fw * 0.12, x + fw * 0.75, h - fw * 0.12, x + fw, h);
    }
    cairo_line_to(cr, w, h - fw * 0.3);
    cairo_line_to(cr, 0, h - fw * 0.3);
    cairo_close_path(cr);
    set(cr, gold, 0.9);
    cairo_set_line_width(cr, std::max(1.0, 3 * u));
    cairo_new_path(cr);
    cairo_move_to(cr, 0, h - 6 * u);
    for (int i = 0; i < folds; ++i) {
        double x = i * fw;
        // Both handles lie 0.1 of a fold above the ends, so the golden line rises by 0.075 in the
        // middle: 4.5 units for a fold of 60.
        cairo_curve_to(cr, x + fw * 0.25, h - 6 * u - fw * 0.1, x + fw * 0.75, h - 6 * u - fw * 0.1, x + fw, h - 6 * u);
    }
    cairo_stroke(cr);
    // The pelmet along the top: scallops with a golden fringe.
    double vh = std::min(h * 0.16, 70 * u);
    // The pelmet is 0.16 of the height but at most 70 units, so a tall curtain keeps one of normal
    // size.
    cairo_rectangle(cr, 0, 0, w, vh * 0.7);
    fill_vertical(cr, 0, vh * 0.7, hex(0x8C2028), velvet_dark);
    int scallops = std::max(3, static_cast<int>(w / (90 * u)));
    // The width is divided by a whole number of scallops, so they end exactly at both edges.
    double sw = w / scallops;
    cairo_new_path(cr);
    cairo_move_to(cr, 0, vh * 0.6);
    for (int i = 0; i < scallops; ++i)
        cairo_curve_to(cr, i * sw + sw * 0.2, vh * 1.05, i * sw + sw * 0.8, vh * 1.05, (i + 1) * sw, vh * 0.6);
    cairo_line_to(cr, w, 0);
    cairo_line_to(cr, 0, 0);
    cairo_close_path(cr);
    // The scalloped front goes over the plain band and is closed along the top of the sheet.
    fill_vertical(cr, 0, vh, hex(0xB3303A), hex(0x801C24));
    // The same scallops again as an open line, so that the gold follows only the lower edge and
    // not the sides and top of the filled shape.
    cairo_new_path(cr);
    cairo_move_to(cr, 0, vh * 0.6);
    for (int i = 0; i < scallops; ++i)
        cairo_curve_to(cr, i * sw + sw * 0.2, vh * 1.05, i * sw + sw * 0.8, vh * 1.05, (i + 1) * sw, vh * 0.6);
    set(cr, gold);
    cairo_set_line_width(cr, std::max(1.5, 4 * u));
    cairo_stroke(cr);
    // Counts one more than the scallops, which puts a tassel at both ends; the outer two are cut
    // in half by the edge of the picture.
    for (int i = 0; i <= scallops; ++i) {
        double tx = i * sw;
        cairo_move_to(cr, tx, vh * 0.6);
        cairo_line_to(cr, tx, vh * 0.95);
        set(cr, gold_dark);
        cairo_set_line_width(cr, std::max(1.0, 2 * u));
        cairo_stroke(cr);
        // The tassel's ball hangs at the pelmet's full height, just below its cord, and is drawn
        // after it to cover the end.
        cairo_arc(cr, tx, vh, std::max(2.0, 5 * u), 0, 2 * M_PI);
        fill_vertical(cr, vh - 5 * u, vh + 5 * u, hex(0xFFE08A), gold_dark);
    }
    cairo_rectangle(cr, 0, vh * 0.12, w, std::max(1.0, 3 * u));
    set(cr, gold, 0.8);
    cairo_fill(cr);
}

// Built from back to front: shadow, back rest, cushion, arm rests, each overlapping the part
// before it, so the order gives the seat its depth.
void paint_seat(cairo_t* cr, const sheet& s)
{
    double w = s.w, h = s.h, u = s.u;
    glow_ellipse(cr, w / 2, h * 0.95, w * 0.5, h * 0.08, wood_dark, 0.5);
    // Back rest.
    rounded_rect(cr, w * 0.14, h * 0.04, w * 0.72, h * 0.6, w * 0.16);
    fill_vertical(cr, h * 0.04, h * 0.64, hex(0xC8424A), velvet_dark, 1, true);
    set(cr, hex(0x5A1218));
    cairo_set_line_width(cr, std::max(0.8, 1.4 * u));
    cairo_stroke(cr);
    // A faint line inside the back rest suggests its padding; it is only stroked, so the shading
    // stays visible.
    rounded_rect(cr, w * 0.22, h * 0.1, w * 0.56, h * 0.44, w * 0.1);
    set(cr, hex(0xE87078), 0.35);
    cairo_set_line_width(cr, std::max(0.6, 1 * u));
    cairo_stroke(cr);
    // Seat cushion.
    rounded_rect(cr, w * 0.1, h * 0.56, w * 0.8, h * 0.3, w * 0.1);
    // The cushion starts at 0.56 of the height while the back rest ends at 0.64, so it hides the
    // lower edge of the back.
    fill_vertical(cr, h * 0.56, h * 0.86, hex(0xD45058), velvet, 1, true);
    set(cr, hex(0x5A1218));
    cairo_set_line_width(cr, std::max(0.8, 1.4 * u));
    cairo_stroke(cr);
    // Wooden arm rests.
    for (double ax : { 0.0, w * 0.86 }) {
        // The left arm covers 0.01 to 0.14 of the width and the right one 0.87 to 1, overlapping
        // the sides of the cushion.
        rounded_rect(cr, ax + w * 0.01, h * 0.44, w * 0.13, h * 0.5, w * 0.05);
        fill_vertical(cr, h * 0.44, h * 0.94, wood_light, wood_dark, 1, true);
        set(cr, wood_dark);
        cairo_set_line_width(cr, std::max(0.6, 1 * u));
        cairo_stroke(cr);
    }
}

}

namespace frontend::art {

using namespace palette;

// Draws a small stage inside a rounded frame: the back wall, then the curtains, the valance and
// the boards, with the light on top. The floor line at 0.78 of the height ties them together, as
// the wall and curtains end there and the boards begin.
void paint_rehearsal_stage(cairo_t* cr, const sheet& s)
{
    double w = s.w, h = s.h, u = s.u;
    double r = std::min(w, h) * 0.08;
    // Leaves room around the stage for its shadow and for the outer half of the frame line.
    double inset = 3 * u;
    soft_shadow(cr, inset, inset, w - 2 * inset, h - 2 * inset, r, 3 * u, 0.25);
    cairo_save(cr);
    rounded_rect(cr, inset, inset, w - 2 * inset, h - 2 * inset, r);
    // The parts inside are drawn as plain shapes up to the sheet's edges, and this clip gives them
    // the rounded corners.
    cairo_clip(cr);

    // The back wall: a warm dusk behind the boards, lit from the middle.
    double floor_y = h * 0.78;
    cairo_rectangle(cr, 0, 0, w, floor_y);
    fill_vertical(cr, 0, floor_y, shade(velvet_dark, 0.75), hex(0x8E3A34));
    glow(cr, w / 2, floor_y * 0.7, std::max(w, h) * 0.42, sun, 0.35);

    // Curtains gathered at both sides, with a valance across the top.
    for (int side : { 0, 1 }) {
        // The same mirroring as in the room's window: the edge and the direction change, the
        // outline does not.
        double edge = side == 0 ? 0 : w;
        double dir = side == 0 ? 1 : -1;
        double reach = w * 0.11;
        cairo_new_path(cr);
        cairo_move_to(cr, edge, 0);
        cairo_line_to(cr, edge + dir * reach, 0);
        // The curtain reaches 0.11 of the width at the top, is drawn in towards the tie-back and
        // opens again to 0.7 of that at the floor.
        cairo_curve_to(cr, edge + dir * reach * 0.55, floor_y * 0.45, edge + dir * reach * 0.35, floor_y * 0.7,
            edge + dir * reach * 0.7, floor_y);
        cairo_line_to(cr, edge, floor_y);
        cairo_close_path(cr);
        // Runs from the outer edge inwards on either side, so both curtains are brightest where
        // they face the stage.
        cairo_pattern_t* p = cairo_pattern_create_linear(edge, 0, edge + dir * reach, 0);
        stop(p, 0, velvet_dark);
        stop(p, 0.6, velvet);
        stop(p, 1, hex(0xC2404A));
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        // The tie-back.
        cairo_arc(cr, edge + dir * reach * 0.42, floor_y * 0.62, std::max(2.0, 4 * u), 0, 2 * M_PI);
        set(cr, gold);
        cairo_fill(cr);
    }
    double valance = h * 0.12;
    int scallops = std::max(5, static_cast<int>(std::lround(w / (60 * u))));
    // Scallops are about 60 units wide and at least five: a width of 360 at a unit of 1 gives 6.
    // They are then stretched to fill the width exactly.
    double sw = w / scallops;
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 0, valance * 0.6);
    for (int i = 0; i < scallops; ++i)
        cairo_curve_to(cr, i * sw + sw * 0.2, valance * 1.15, i * sw + sw * 0.8, valance * 1.15, (i + 1) * sw,
            valance * 0.6);
    // The valance comes after the curtains, so it hides their upper ends.
    cairo_line_to(cr, w, 0);
    cairo_close_path(cr);
    fill_vertical(cr, 0, valance, velvet, velvet_dark);
    // The gold band lies at 0.55 of the valance, just above 0.6 where the scallops begin, so it
    // stays straight on the cloth.
    cairo_move_to(cr, 0, valance * 0.55);
    cairo_line_to(cr, w, valance * 0.55);
    set(cr, gold, 0.85);
    cairo_set_line_width(cr, std::max(1.0, 2 * u));
    cairo_stroke(cr);

    // The boards, in planks running away from the audience.
    cairo_rectangle(cr, 0, floor_y, w, h - floor_y);
    fill_vertical(cr, floor_y, h, wood_light, wood);
    set(cr, wood_dark, 0.35);
    cairo_set_line_width(cr, std::max(0.6, 1.2 * u));
    // Eleven seams make twelve planks.
    for (int i = 1; i < 12; ++i) {
        double x = w * i / 12.0;
        // Seams are pulled in to 0.8 of their distance from the middle at the back and spread to
        // 1.15 at the front. At a width of 1200 the first runs from x = 200 at the back to 25.
        cairo_move_to(cr, w / 2 + (x - w / 2) * 0.8, floor_y);
        cairo_line_to(cr, x + (x - w / 2) * 0.15, h);
    }
    cairo_stroke(cr);
    cairo_move_to(cr, 0, floor_y);
    cairo_line_to(cr, w, floor_y);
    set(cr, wood_dark, 0.8);
    cairo_set_line_width(cr, std::max(1.0, 2.4 * u));
    cairo_stroke(cr);
    // A spotlight's pool in the middle of the boards.
    glow_ellipse(cr, w / 2, floor_y + (h - floor_y) * 0.45, w * 0.3, (h - floor_y) * 0.45, sun_pale, 0.35);
    // The clip has to end before the frame is stroked along the same outline, or the outer half of
    // its line would be cut away.
    cairo_restore(cr);

    // The frame.
    rounded_rect(cr, inset, inset, w - 2 * inset, h - 2 * inset, r);
    set(cr, wood_dark);
    cairo_set_line_width(cr, std::max(1.5, 4 * u));
    cairo_stroke(cr);
}

}
