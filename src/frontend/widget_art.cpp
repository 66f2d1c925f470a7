/*
 * Paints the interface pictures with cairo, each paint function covering one sheet whose w and h
 * give its size and whose u scales line widths and ornaments. Lengths are often the smaller of a
 * number of units and a share of the sheet, so that a tiny sheet keeps its proportions. The cards
 * come from wooden_card, which returns the inner paper box so its caller can place ornaments in
 * it; the raised buttons come from raised_face, which looks at the sheet's state. Within a picture
 * order is depth: shadows first, then bodies, outlines and ornaments. Nothing is kept between
 * calls except what stays set on the cairo context.
 */
#include "frontend/widget_art.h"

#include "frontend/icon_art.h"

#include <algorithm>
#include <cmath>

namespace frontend::art {

using namespace palette;

namespace {

// Fine paper fibres: a scatter of faint specks and short strokes.
void paper_grain(cairo_t* cr, double x, double y, double w, double h, double u, std::uint32_t seed)
{
    // The callers pass constant seeds, 7 for cards and 11 for the message window, not anything
    // that changes between paints.
    dice d(seed);
    // One fibre for every 90 square units: at u = 1 a 300 by 180 box gets 54000 / 90 = 600. The
    // cap of 3000 is applied while the value is still a double, so a huge box cannot overflow the
    // int.
    int count = static_cast<int>(std::min(3000.0, w * h / (90 * u * u)));
    cairo_set_line_width(cr, std::max(0.5, 0.8 * u));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < count; ++i) {
        double px = x + d.next() * w, py = y + d.next() * h;
        // Half a turn covers every slant, since a stroke looks the same from either end.
        double a = d.range(0, M_PI);
        double l = d.range(1, 4) * u;
        cairo_move_to(cr, px, py);
        // A fibre that starts near the border can run up to 4 units past it, so both callers clip
        // to their paper first.
        cairo_line_to(cr, px + std::cos(a) * l, py + std::sin(a) * l);
    }
    set(cr, wood_mid, 0.07);
    // All fibres form one path stroked once, so crossings do not grow darker as they would with a
    // translucent stroke for each.
    cairo_stroke(cr);
}

// A rectangle with its corner radius, in whatever coordinates were current when it was made.
struct box {
    double x, y, w, h, r;
};

// The card every panel shares: soft shadow, a wooden rim and cream paper inside.
box wooden_card(cairo_t* cr, const sheet& s, double rim, double radius, colour paper_top, colour paper_bottom)
{
    double u = s.u;
    // The margin that holds the shadow: with u = 1, a 300 by 100 sheet gives min(7, 15, 5) = 5.
    double m = std::min({ 7 * u, s.w * 0.05, s.h * 0.05 });
    // More room stays below than above because the shadow falls downwards: with m = 5 and a height
    // of 100 the card runs from 3 to 93.5, leaving 6.5. The radius depends on the width and
    // height, so it is filled in afterwards.
    box b { m, m * 0.6, s.w - 2 * m, s.h - 1.9 * m, 0 };
    b.r = std::min(radius * u, std::min(b.w, b.h) * 0.3);
    soft_shadow(cr, b.x, b.y + m * 0.5, b.w, b.h, b.r, m * 0.9, 0.45);
    rounded_rect(cr, b.x, b.y, b.w, b.h, b.r);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, b.y, 0, b.y + b.h);
    stop(p, 0, wood_light);
    stop(p, 0.08, wood_mid);
    stop(p, 1, wood);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // A lighter line along the rim's top edge.
    rounded_rect(cr, b.x + 0.75 * u, b.y + 0.75 * u, b.w - 1.5 * u, b.h - 1.5 * u, b.r - 0.75 * u);
    set(cr, wood_pale, 0.55);
    cairo_set_line_width(cr, std::max(0.8, 1.1 * u));
    cairo_stroke(cr);

    // At most 8% of the shorter side for the rim, so the paper keeps at least 84% of it however
    // thick a rim is asked for.
    double bw = std::min(rim * u, std::min(b.w, b.h) * 0.08);
    // The inner corners are tighter than the outer ones by part of the rim's thickness; the floor
    // of 0 covers a rim thicker than the corner can give.
    box in { b.x + bw, b.y + bw, b.w - 2 * bw, b.h - 2 * bw, std::max(0.0, b.r - bw * 0.7) };
    rounded_rect(cr, in.x, in.y, in.w, in.h, in.r);
    // The fill has to leave its path in place, because the clip below is made from it; cairo_save
    // does not touch the path.
    fill_vertical(cr, in.y, in.y + in.h, paper_top, paper_bottom, 1, true);
    // A clip can only shrink, so the save and restore pair is what ends it.
    cairo_save(cr);
    cairo_clip(cr);
    paper_grain(cr, in.x, in.y, in.w, in.h, u, 7);
    // The rim's shadow falls on the paper's top edge.
    cairo_pattern_t* shadow = cairo_pattern_create_linear(0, in.y, 0, in.y + 8 * u);
    cairo_pattern_add_color_stop_rgba(shadow, 0, 0.35, 0.2, 0.1, 0.18);
    cairo_pattern_add_color_stop_rgba(shadow, 1, 0.35, 0.2, 0.1, 0);
    cairo_set_source(cr, shadow);
    // This covers the whole clip, but beyond 8 units the gradient carries on with its last colour,
    // whose alpha is 0, so only the top strip darkens.
    cairo_paint(cr);
    cairo_pattern_destroy(shadow);
    cairo_restore(cr);
    // The clip used up the path, so it is built again. Stroking after the restore keeps the outer
    // half of the line from being cut off.
    rounded_rect(cr, in.x, in.y, in.w, in.h, in.r);
    set(cr, wood_dark, 0.55);
    cairo_set_line_width(cr, std::max(0.7, 1.0 * u));
    cairo_stroke(cr);
    return in;
}

// A ribbon band with folded tails, across x0..x1 with its band from y0 to y1.
void ribbon(cairo_t* cr, double x0, double x1, double y0, double y1, double u, colour band, colour tail)
{
    // Tails hang 0.3 of the band's height below it, so a caller must leave room down to y1 + 0.3 *
    // h. With a band 40 high and 400 wide, tail_w is min(36, 64) = 36 and inset is 27.
    double h = y1 - y0;
    double tail_w = std::min(h * 0.9, (x1 - x0) * 0.16);
    double drop = h * 0.3;
    double inset = tail_w * 0.75;
    // Tails, behind the band, with a V cut at their outer ends.
    for (int side : { -1, 1 }) {
        double edge = side < 0 ? x0 : x1;
        // Subtracting side times a length moves inwards from either end. In the example the left
        // tail spans x0 to x0 + 63 while the band starts at x0 + 27, so the band, drawn later,
        // hides the tail's inner end.
        double in = edge - side * (tail_w + inset);
        cairo_new_path(cr);
        cairo_move_to(cr, in, y0 + drop);
        cairo_line_to(cr, edge, y0 + drop);
        // The notch reaches 35% of tail_w inwards, halfway down the tail.
        cairo_line_to(cr, edge - side * tail_w * 0.35, y0 + drop + h * 0.5);
        cairo_line_to(cr, edge, y1 + drop);
        cairo_line_to(cr, in, y1 + drop);
        cairo_close_path(cr);
        fill_vertical(cr, y0 + drop, y1 + drop, shade(tail, 1.05), shade(tail, 0.85), 1, true);
        set(cr, shade(tail, 0.6), 0.8);
        cairo_set_line_width(cr, std::max(0.7, 1.0 * u));
        cairo_stroke(cr);
        // The fold where the band turns under.
        double bx = edge - side * (tail_w + inset) + side * 0;
        double fx = side < 0 ? x0 + inset : x1 - inset;
        cairo_new_path(cr);
        cairo_move_to(cr, fx, y1);
        // The triangle hangs from the band's lower corner, and its foot is tail_w - inset wide, 36
        // - 27 = 9 in the example, pointing towards the middle.
        cairo_line_to(cr, bx + side * inset, y1 + drop);
        cairo_line_to(cr, fx, y1 + drop);
        cairo_close_path(cr);
        set(cr, shade(tail, 0.55));
        cairo_fill(cr);
    }
    // The band, bowed very slightly upwards.
    double bx0 = x0 + inset, bx1 = x1 - inset;
    double bow = h * 0.08;
    cairo_new_path(cr);
    cairo_move_to(cr, bx0, y0 + bow);
    // At its middle the top edge rises to y0 + 0.025 * bow, so the fill never goes above y0;
    // paint_popup relies on that, with its band starting at 0. The lower edge rises by the same
    // 0.975 * bow, which keeps the band equally thick along its length.
    cairo_curve_to(cr, bx0 + (bx1 - bx0) * 0.3, y0 - bow * 0.3, bx0 + (bx1 - bx0) * 0.7, y0 - bow * 0.3, bx1, y0 + bow);
    cairo_line_to(cr, bx1, y1);
    cairo_curve_to(cr, bx0 + (bx1 - bx0) * 0.7, y1 - bow * 1.3, bx0 + (bx1 - bx0) * 0.3, y1 - bow * 1.3, bx0, y1);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    stop(p, 0, mix(band, white, 0.35));
    stop(p, 0.45, band);
    stop(p, 1, shade(band, 0.86));
    cairo_set_source(cr, p);
    // The path is kept for the outline stroked below.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    set(cr, shade(band, 0.55), 0.9);
    cairo_set_line_width(cr, std::max(0.8, 1.3 * u));
    cairo_stroke(cr);
    // Stitching along both edges.
    double st = std::min(h * 0.14, 5 * u);
    cairo_move_to(cr, bx0 + st, y0 + bow + st);
    cairo_curve_to(cr, bx0 + (bx1 - bx0) * 0.3, y0 - bow * 0.3 + st, bx0 + (bx1 - bx0) * 0.7, y0 - bow * 0.3 + st,
        bx1 - st, y0 + bow + st);
    cairo_move_to(cr, bx0 + st, y1 - st);
    cairo_curve_to(cr, bx0 + (bx1 - bx0) * 0.3, y1 - bow * 1.3 - st, bx0 + (bx1 - bx0) * 0.7, y1 - bow * 1.3 - st,
        bx1 - st, y1 - st);
    stroke_dashed(cr, 4 * u, 3 * u, sun_pale, 0.85, std::max(0.6, 1.1 * u));
}

// A pill or disc with a wooden lip under it, the face lit from above.
void raised_face(cairo_t* cr, const sheet& s, bool round, colour top, colour bottom, colour rim)
{
    double u = s.u;
    bool held = s.state == picture_state::held;
    // paint_button_close repeats the formulas for m, lip, the disc's size and the sink to find the
    // face's centre, and paint_button_empty repeats m, lip and the face's size to match a button's
    // shape. A change to one has to be made in all three.
    double m = std::min({ 2.5 * u, s.w * 0.06, s.h * 0.06 });
    double lip = std::min(5 * u, s.h * 0.1);
    // The lip's height is taken off the face, so face and lip fit the sheet both at rest and
    // pressed. At u = 1 a 100 by 40 sheet gives m = 2.4 and lip = 4, so the face is 95.2 by 31.2
    // and the lip ends at 37.6.
    double fw = s.w - 2 * m, fh = s.h - 2 * m - lip;
    double fx = m, fy = m;
    // A disc is centred across the sheet but stays at the top margin: 60 by 60 at u = 1 leaves 55
    // by 50, so d = 50, fx = 5 and fy = 2.5.
    if (round) {
        double d = std::min(fw, fh);
        fx = (s.w - d) / 2;
        fw = fh = d;
    }
    double r = round ? fw / 2 : std::min(fh / 2, fw / 2);
    // Only the held state is told apart; any other state is drawn at rest, with its shadow.
    if (!held)
        soft_shadow(cr, fx, fy + lip + 1.5 * u, fw, fh, r, 2.5 * u, 0.35);
    rounded_rect(cr, fx, fy + lip, fw, fh, r);
    set(cr, shade(rim, 0.8));
    cairo_fill(cr);
    // Pressed, the face sinks onto its lip and darkens a little.
    double sink = held ? lip * 0.7 : 0;
    colour t = held ? shade(mix(top, bottom, 0.5), 0.94) : top, b = held ? shade(bottom, 0.9) : bottom;
    rounded_rect(cr, fx, fy + sink, fw, fh, r);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, fy + sink, 0, fy + sink + fh);
    stop(p, 0, t);
    stop(p, 1, b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    set(cr, rim);
    cairo_set_line_width(cr, std::max(1.0, 2.2 * u));
    cairo_stroke(cr);
    if (held) {
        // Pressed in: a soft shadow along the inside of the top edge.
        cairo_save(cr);
        // The outline's stroke emptied the path, so the face is traced again for the clip.
        rounded_rect(cr, fx, fy + sink, fw, fh, r);
        cairo_clip(cr);
        // This shape lies mostly above the face: its lower edge is 3 units below the face's top,
        // so the clip leaves just a thin strip of shade there.
        rounded_rect(cr, fx - 2 * u, fy + sink - fh * 0.8 + 3 * u, fw + 4 * u, fh * 0.8, r);
        cairo_set_source_rgba(cr, 0.35, 0.2, 0.08, 0.18);
        cairo_fill(cr);
        cairo_restore(cr);
    } else {
        // A soft gloss across the upper half.
        double gi = std::min(fh * 0.22, fw * 0.2);
        // The gloss is 0.36 of the face high, so a radius of up to 0.18 gives it fully round ends.
        // Its gradient runs a little past it, to 0.4, and the gloss is still faintly visible where
        // it stops.
        rounded_rect(cr, fx + gi, fy + 2.2 * u, fw - 2 * gi, fh * 0.36, std::min(r, fh * 0.18));
        cairo_pattern_t* g = cairo_pattern_create_linear(0, fy, 0, fy + fh * 0.4);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.65);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0.05);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
}

}

void paint_panel(cairo_t* cr, const sheet& s)
{
    box in = wooden_card(cr, s, 7, 22, paper, paper_shade);
    // The limits are in units, so the same layout decides alike at any scale: at u = 2 the paper
    // must be over 360 by 240 for the sprig to appear.
    if (in.w > 180 * s.u && in.h > 120 * s.u)
        sprig(cr, in.x + 10 * s.u, in.y + 12 * s.u, 22 * s.u, -0.35);
}

void paint_panel_dark(cairo_t* cr, const sheet& s)
{
    double u = s.u;
    double m = std::min({ 4 * u, s.w * 0.04, s.h * 0.04 });
    double r = std::min(20 * u, std::min(s.w, s.h) * 0.25);
    rounded_rect(cr, m, m, s.w - 2 * m, s.h - 2 * m, r);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, s.h);
    // Both stops are translucent, so what lies beneath still shows faintly, more at the top than
    // at the bottom.
    cairo_pattern_add_color_stop_rgba(p, 0, 0.2, 0.14, 0.1, 0.8);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.12, 0.08, 0.06, 0.88);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    set(cr, sun_pale, 0.35);
    cairo_set_line_width(cr, std::max(0.8, 1.6 * u));
    cairo_stroke(cr);
    // The radius shrinks by the same 4 units as the line moves in, so the two corner curves share
    // a centre.
    rounded_rect(cr, m + 4 * u, m + 4 * u, s.w - 2 * m - 8 * u, s.h - 2 * m - 8 * u, std::max(0.0, r - 4 * u));
    set(cr, sun_pale, 0.12);
    cairo_set_line_width(cr, std::max(0.6, 1.0 * u));
    cairo_stroke(cr);
}

void paint_header(cairo_t* cr, const sheet& s)
{
    double h = s.h;
    // The band ends at 0.74 of the height to leave room for the tails: on a sheet 100 high it runs
    // from 6 to 74, and the tails hang 0.3 * 68 = 20.4 lower, to 94.4.
    ribbon(cr, s.w * 0.01, s.w * 0.99, h * 0.06, h * 0.74, s.u, hex(0xA5CF78), hex(0x6E9F4C));
}

void paint_button(cairo_t* cr, const sheet& s)
{
    raised_face(cr, s, false, hex(0xFFF7E2), honey, wood);
}

void paint_button_round(cairo_t* cr, const sheet& s)
{
    raised_face(cr, s, true, hex(0xF4FAE6), hex(0xB8D98E), leaf_dark);
}

void paint_button_close(cairo_t* cr, const sheet& s)
{
    raised_face(cr, s, true, hex(0xF7A27C), hex(0xD5674A), hex(0x7A3423));
    double u = s.u;
    double m = std::min({ 2.5 * u, s.w * 0.06, s.h * 0.06 });
    double lip = std::min(5 * u, s.h * 0.1);
    double d = std::min(s.w - 2 * m, s.h - 2 * m - lip);
    // The centre of the disc raised_face has just drawn, sinking with it when held. On a 60 by 60
    // sheet at u = 1, m = 2.5 and d = 50 give 27.5, or 31 when pressed by 0.7 of a lip of 5.
    double cx = s.w / 2, cy = m + d / 2 + (s.state == picture_state::held ? lip * 0.7 : 0);
    double a = d * 0.2;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The cross is traced in both passes because a stroke empties the path. The wider dark pass
    // shows as an edge of 0.03 * d around the pale one, 1.5 for a disc of 50.
    for (int pass = 0; pass < 2; ++pass) {
        cairo_move_to(cr, cx - a, cy - a);
        cairo_line_to(cr, cx + a, cy + a);
        cairo_move_to(cr, cx + a, cy - a);
        cairo_line_to(cr, cx - a, cy + a);
        if (pass == 0) {
            set(cr, hex(0x7A3423), 0.6);
            cairo_set_line_width(cr, d * 0.17);
        } else {
            set(cr, paper);
            cairo_set_line_width(cr, d * 0.11);
        }
        cairo_stroke(cr);
    }
}

void paint_button_empty(cairo_t* cr, const sheet& s)
{
    double u = s.u;
    double m = std::min({ 2.5 * u, s.w * 0.06, s.h * 0.06 });
    double lip = std::min(5 * u, s.h * 0.1);
    double fw = s.w - 2 * m, fh = s.h - 2 * m - lip;
    // The same pill as raised_face makes. It is placed half a lip down, between where a raised
    // face and its lip would sit. The sheet's state is not looked at, so it has no pressed form.
    double r = std::min(fh / 2, fw / 2);
    // Set into the board rather than raised from it: a soft shade inside, a dashed rim.
    rounded_rect(cr, m, m + lip * 0.5, fw, fh, r);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, m, 0, m + fh);
    stop(p, 0, shade(wood_light, 1.05), 0.28);
    stop(p, 1, paper, 0.5);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    stroke_dashed(cr, 6 * u, 4 * u, wood_light, 0.9, std::max(1.0, 1.8 * u));
}

void paint_window_unlit(cairo_t* cr, const sheet& s)
{
    double u = s.u;
    // At least half the frame's line width, max(0.8, 2 * u), so the stroke stays wholly inside the
    // sheet.
    double i = std::max(0.5, 1 * u);
    cairo_rectangle(cr, i, i, s.w - 2 * i, s.h - 2 * i);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, s.h);
    stop(p, 0, hex(0x6E6A78));
    stop(p, 1, hex(0x4E4A58));
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    set(cr, hex(0xE8D9BC));
    cairo_set_line_width(cr, std::max(0.8, 2 * u));
    cairo_stroke(cr);
    // Both glazing bars go into one path and take the frame's colour, which is still the source.
    cairo_move_to(cr, s.w / 2, i);
    cairo_line_to(cr, s.w / 2, s.h - i);
    cairo_move_to(cr, i, s.h * 0.45);
    cairo_line_to(cr, s.w - i, s.h * 0.45);
    cairo_set_line_width(cr, std::max(0.6, 1.2 * u));
    cairo_stroke(cr);
}

void paint_scroll_track(cairo_t* cr, const sheet& s)
{
    double r = std::min(s.w, s.h) / 2;
    rounded_rect(cr, 0.5, 0.5, s.w - 1, s.h - 1, r);
    set(cr, wood_mid, 0.22);
    cairo_fill(cr);
}

void paint_scroll_thumb(cairo_t* cr, const sheet& s)
{
    double u = s.u;
    double r = std::min(s.w, s.h) / 2;
    rounded_rect(cr, 0.5, 0.5, s.w - 1, s.h - 1, r);
    // The gradient runs across the width, not downwards as on the buttons, to round an upright
    // thumb from side to side.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, s.w, 0);
    stop(p, 0, leaf_light);
    stop(p, 1, leaf);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    set(cr, leaf_dark, 0.8);
    cairo_set_line_width(cr, std::max(0.8, 1 * u));
    cairo_stroke(cr);
}

void paint_bubble(cairo_t* cr, const sheet& s)
{
    double u = s.u;
    double m = std::min({ 3 * u, s.w * 0.04, s.h * 0.04 });
    double tail = std::min(s.h * 0.18, 18 * u);
    // The tail's height is taken off the body, so the tip ends at s.h - m and stays on the sheet.
    double x = m, y = m, w = s.w - 2 * m, h = s.h - 2 * m - tail;
    double r = std::min(h * 0.45, 26 * u);
    // A narrow bubble limits the radius to half its width, so the left and right corners cannot
    // overlap.
    r = std::min(r, w / 2);
    // On a 200 by 100 sheet at u = 1, m = 3, r = 26 and tw = 22, so the tail's middle stays
    // between 40 and 160: a param of 0.1 asks for 20 and gets 40.
    double tw = std::min(w * 0.16, 22 * u);
    // The tail's place along the bottom: the middle unless the name gives it, kept clear of the
    // rounded corners.
    double tx = s.param >= 0 ? std::clamp(s.w * s.param, x + r + tw / 2, x + w - r - tw / 2) : s.w / 2;
    // Traces body and tail as one closed path, clockwise from the top left, so the outline has no
    // seam where they meet. cairo_arc adds the straight edges by joining each arc to the current
    // point, which is why the path must be started afresh. The tip leans left of tx by 0.15 * tw.
    auto outline = [&](double dy) {
        cairo_new_path(cr);
        cairo_move_to(cr, x + r, y + dy);
        cairo_arc(cr, x + w - r, y + r + dy, r, -M_PI / 2, 0);
        cairo_arc(cr, x + w - r, y + h - r + dy, r, 0, M_PI / 2);
        cairo_line_to(cr, tx + tw / 2, y + h + dy);
        cairo_curve_to(cr, tx + tw * 0.2, y + h + tail * 0.5 + dy, tx + tw * 0.05, y + h + tail * 0.8 + dy,
            tx - tw * 0.15, y + h + tail + dy);
        cairo_curve_to(cr, tx - tw * 0.1, y + h + tail * 0.6 + dy, tx - tw * 0.3, y + h + tail * 0.3 + dy, tx - tw / 2,
            y + h + dy);
        cairo_arc(cr, x + r, y + h - r + dy, r, M_PI / 2, M_PI);
        cairo_arc(cr, x + r, y + r + dy, r, M_PI, 3 * M_PI / 2);
        cairo_close_path(cr);
    };
    // The shadow is the same outline 2 units lower, and has to be painted before the body that
    // covers most of it.
    outline(2 * u);
    cairo_set_source_rgba(cr, 0.3, 0.2, 0.12, 0.18);
    cairo_fill(cr);
    outline(0);
    // The gradient ends at the body's lower edge, and the tail continues in its last colour.
    fill_vertical(cr, y, y + h, white, hex(0xFFFBF2), 1, true);
    set(cr, hex(0x7A5A44), 0.85);
    cairo_set_line_width(cr, std::max(1.0, 2.2 * u));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void paint_msgwindow(cairo_t* cr, const sheet& s)
{
    double u = s.u;
    double m = std::min({ 6 * u, s.w * 0.03, s.h * 0.05 });
    double x = m, y = m * 0.6, w = s.w - 2 * m, h = s.h - 1.9 * m;
    double r = std::min(26 * u, h * 0.3);
    soft_shadow(cr, x, y + m * 0.5, w, h, r, m * 0.9, 0.45);
    rounded_rect(cr, x, y, w, h, r);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
    // Opaque: nothing beneath, not even an older message, shows through.
    stop(p, 0, hex(0xFFFDF6));
    stop(p, 1, hex(0xFBF1DC));
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    set(cr, leaf, 1);
    cairo_set_line_width(cr, std::max(1.5, 4 * u));
    cairo_stroke(cr);
    rounded_rect(cr, x + 5 * u, y + 5 * u, w - 10 * u, h - 10 * u, std::max(0.0, r - 5 * u));
    set(cr, wood_light, 0.7);
    cairo_set_line_width(cr, std::max(0.6, 1.2 * u));
    cairo_stroke(cr);
    // Grain and glow both reach past the rounded card and are held inside it. The clip ends before
    // the portrait, which sets its own.
    cairo_save(cr);
    rounded_rect(cr, x, y, w, h, r);
    cairo_clip(cr);
    paper_grain(cr, x, y, w, h, u, 11);
    // A dapple of sunlight in the upper right corner.
    glow(cr, x + w * 0.92, y + h * 0.1, h * 0.7, sun, 0.35);
    cairo_restore(cr);

    // The guide's portrait: a round window of morning light with the fairy in it.
    double d = std::min(h - 18 * u, w * 0.32);
    // Without enough room the size is tiny or even negative, and the portrait with its sparkles is
    // left out.
    if (d > 8 * u) {
        // Since d is at most h - 18 * u, this always comes to x + h / 2, the centre of the square
        // at the left end. At u = 1 a 600 by 180 sheet has x = 6, h = 168.6 and d = 150.6, giving
        // 90.3.
        double cx = x + 9 * u + d / 2 + std::max(0.0, (h - d) / 2 - 9 * u), cy = y + h / 2;
        cairo_arc(cr, cx, cy, d / 2, 0, 2 * M_PI);
        cairo_pattern_t* sky = cairo_pattern_create_radial(cx, cy - d * 0.2, d * 0.05, cx, cy, d / 2);
        stop(sky, 0, sun_pale);
        stop(sky, 0.6, hex(0xE4F2D6));
        stop(sky, 1, hex(0xBFE0C6));
        cairo_set_source(cr, sky);
        cairo_fill(cr);
        cairo_pattern_destroy(sky);
        // Holds the leaves and the fairy inside the round window. The leaves start at steps of
        // 0.17 * d from edge to edge, and the fairy is drawn over them.
        cairo_save(cr);
        cairo_arc(cr, cx, cy, d / 2, 0, 2 * M_PI);
        cairo_clip(cr);
        // Leaves over the top of the window, light falling between them.
        dice leaves(3);
        for (int i = 0; i < 7; ++i)
            draw_leaf(cr, cx - d * 0.5 + i * d * 0.17, cy - d * 0.47 + leaves.range(-0.04, 0.05) * d,
                d * leaves.range(0.2, 0.28), leaves.range(0.6, 2.4), i % 2 ? leaf : leaf_light);
        fairy(cr, cx, cy + d * 0.06, d * 0.84);
        cairo_restore(cr);
        // Drawn after the clip is lifted, so the ring has its full width and covers the cut edges
        // of the picture.
        cairo_arc(cr, cx, cy, d / 2, 0, 2 * M_PI);
        set(cr, wood_mid);
        cairo_set_line_width(cr, std::max(1.0, 3 * u));
        cairo_stroke(cr);
        cairo_arc(cr, cx, cy, d / 2 - 2.5 * u, 0, 2 * M_PI);
        set(cr, white, 0.6);
        cairo_set_line_width(cr, std::max(0.6, 1 * u));
        cairo_stroke(cr);
        // The sparkles sit about 0.54 and 0.53 of d from the centre, just outside the ring's
        // radius of 0.5, so they must come after the restore.
        sparkle(cr, cx + d * 0.42, cy - d * 0.34, d * 0.07, sun, 1);
        sparkle(cr, cx - d * 0.44, cy + d * 0.3, d * 0.05, sun, 0.9);
    }
    sprig(cr, x + w - 16 * u, y + 6 * u, 20 * u, -0.5);
}

void paint_popup(cairo_t* cr, const sheet& s)
{
    double u = s.u;
    // A 300 by 400 sheet at u = 1 gives min(64, 46, 60) = 46. The card then moves down by 0.45 *
    // 46 = 20.7 and is 379.3 high, so it still ends at the sheet's bottom.
    double rib_h = std::min({ s.h * 0.16, 46 * u, s.w * 0.2 });
    // wooden_card measures from 0, 0 to the sheet's size, so it gets a shortened copy and a moved
    // origin.
    sheet card = s;
    card.h = s.h - rib_h * 0.45;
    cairo_save(cr);
    cairo_translate(cr, 0, rib_h * 0.45);
    // The returned box is in the moved coordinates, so the stitching must be drawn before the
    // restore.
    box in = wooden_card(cr, card, 4, 18, hex(0xFFFCF2), hex(0xFAF0D8));
    // Stitched border inside the paper.
    double st = 6 * u;
    rounded_rect(cr, in.x + st, in.y + st, in.w - 2 * st, in.h - 2 * st, std::max(0.0, in.r - st * 0.6));
    stroke_dashed(cr, 5 * u, 4 * u, wood_light, 0.7, std::max(0.6, 1.2 * u));
    cairo_restore(cr);
    // Back in sheet coordinates and after the card, so that the band lies across the card's top
    // edge.
    ribbon(cr, s.w * 0.2, s.w * 0.8, 0, rib_h, u, hex(0xF08C6C), hex(0xC0583E));
    // Towards the ribbon's left end: the middle carries a card's title.
    sparkle(cr, s.w * 0.26, rib_h * 0.45, rib_h * 0.22, sun_pale, 0.95);
}

void paint_frame(cairo_t* cr, const sheet& s)
{
    double u = s.u;
    // Both lines are stroked without a fill, so the middle stays clear for whatever the frame
    // surrounds.
    double m = std::max(3 * u, 2.0);
    double r = std::min(10 * u, std::min(s.w, s.h) * 0.2);
    rounded_rect(cr, m, m, s.w - 2 * m, s.h - 2 * m, r);
    set(cr, wood_mid);
    cairo_set_line_width(cr, std::max(1.0, 3 * u));
    cairo_stroke(cr);
    double in = m + 4 * u;
    rounded_rect(cr, in, in, s.w - 2 * in, s.h - 2 * in, std::max(0.0, r - 4 * u));
    set(cr, wood_pale, 0.9);
    cairo_set_line_width(cr, std::max(0.5, 1 * u));
    cairo_stroke(cr);
    double leaf_len = std::min(16 * u, std::min(s.w, s.h) * 0.22);
    // Leaves of 4 pixels or less are skipped: with a shorter side of 18 the length is at most
    // 3.96, and just the two lines remain.
    if (leaf_len > 4) {
        // At each corner two small leaves lie along the edges, with a golden berry between.
        const double corners[4][2] = { { m, m }, { s.w - m, m }, { s.w - m, s.h - m }, { m, s.h - m } };
        for (auto& c : corners) {
            // These point from the corner into the sheet: 1, 1 at the top left and -1, -1 at the
            // bottom right. One set of offsets therefore serves all four corners.
            double dx = c[0] < s.w / 2 ? 1 : -1, dy = c[1] < s.h / 2 ? 1 : -1;
            draw_leaf(cr, c[0] + dx * leaf_len * 0.62, c[1] + dy * leaf_len * 0.08, leaf_len,
                dx > 0 ? -0.12 : M_PI + 0.12, leaf);
            // The second leaf runs along the upright edge, a little shorter; its tilt is mirrored
            // through dx and dy like its position.
            draw_leaf(cr, c[0] + dx * leaf_len * 0.08, c[1] + dy * leaf_len * 0.62, leaf_len * 0.85,
                dy > 0 ? M_PI / 2 + 0.12 * dx : -M_PI / 2 - 0.12 * dx, leaf_light);
            // The berry comes last, to cover the place where the two leaves meet.
            cairo_arc(cr, c[0] + dx * leaf_len * 0.1, c[1] + dy * leaf_len * 0.1, leaf_len * 0.16, 0, 2 * M_PI);
            fill_vertical(cr, c[1] - leaf_len * 0.2, c[1] + leaf_len * 0.2, hex(0xFFE08A), gold_dark);
        }
    }
}

void paint_blocker(cairo_t* cr, const sheet&)
{
    // Opaque and independent of the sheet's measures: the paint fills everything the context can
    // reach.
    cairo_set_source_rgb(cr, 0.08, 0.05, 0.03);
    cairo_paint(cr);
}

void paint_slider_track(cairo_t* cr, const sheet& s)
{
    double u = s.u;
    double r = s.h / 2;
    rounded_rect(cr, 0.5, 0.5, s.w - 1, s.h - 1, r);
    fill_vertical(cr, 0, s.h, shade(wood, 0.75), wood_mid, 1, true);
    set(cr, wood_dark, 0.9);
    cairo_set_line_width(cr, std::max(0.8, 1.2 * u));
    cairo_stroke(cr);
    // The groove's inner shadow along its top.
    rounded_rect(cr, 2 * u, 1.5 * u, s.w - 4 * u, s.h * 0.45, r);
    cairo_set_source_rgba(cr, 0.2, 0.1, 0.05, 0.3);
    cairo_fill(cr);
}

void paint_slider_fill(cairo_t* cr, const sheet& s)
{
    double u = s.u;
    double r = s.h / 2;
    double i = std::max(1.0, 1.5 * u);
    // The filled part sits inside the track's rim, and the radius shrinks by the same inset. With
    // a height of 16 at u = 1 it is 13 high with a radius of 6.5, so the ends stay half circles.
    rounded_rect(cr, i, i, s.w - 2 * i, s.h - 2 * i, r - i);
    fill_vertical(cr, i, s.h - i, leaf_light, leaf, 1, true);
    set(cr, leaf_dark, 0.8);
    cairo_set_line_width(cr, std::max(0.6, 1 * u));
    cairo_stroke(cr);
    // A highlight in the upper half; its radius is half its height, which gives it round ends.
    rounded_rect(cr, i + r * 0.5, i + s.h * 0.12, s.w - 2 * i - r, s.h * 0.28, s.h * 0.14);
    set(cr, white, 0.4);
    cairo_fill(cr);
}

void paint_slider_knob(cairo_t* cr, const sheet& s)
{
    double u = s.u;
    double d = std::min(s.w, s.h) - 4 * u;
    // The knob sits one unit above the middle, leaving more room below it for the shadow.
    double cx = s.w / 2, cy = s.h / 2 - u;
    // Drawn first and centred near the knob's lower edge, so the disc hides its upper part.
    glow_ellipse(cr, cx, cy + d * 0.42, d * 0.45, d * 0.15, wood_dark, 0.5);
    cairo_arc(cr, cx, cy, d / 2, 0, 2 * M_PI);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - d * 0.15, cy - d * 0.2, d * 0.05, cx, cy, d / 2);
    stop(p, 0, white);
    stop(p, 1, hex(0xF3DDB0));
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    set(cr, wood);
    cairo_set_line_width(cr, std::max(1.0, 2.4 * u));
    cairo_stroke(cr);
    draw_leaf(cr, cx, cy, d * 0.5, -M_PI / 4, leaf);
}

}
