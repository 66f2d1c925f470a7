/*
 * Paints each picture as layers from back to front, with lengths taken as fractions of one size,
 * so the same code serves a small icon or a large portrait. The coin, leaf and star take that size
 * from the sheet's shorter side, while the fairy is given hers; the coin and the star end with a
 * sparkle. Cairo's context is shared throughout: a plain fill or stroke uses up the path, so a
 * shape that needs both must preserve it first. Line widths, caps and joins stay set after a
 * function returns, as save and restore are used just around transforms.
 */
#include "frontend/icon_art.h"

#include <algorithm>
#include <cmath>

namespace frontend::art {

using namespace palette;

// Both handles of each curve sit on one point 0.12 r from the centre on each axis, which pulls the
// sides inwards. With r at 10 the tips are 10 from the centre, but midway between two tips the
// edge is just 2.15 out on each axis.
void sparkle(cairo_t* cr, double cx, double cy, double r, colour c, double alpha)
{
    glow(cr, cx, cy, r * 1.2, c, alpha * 0.5);
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy - r);
    cairo_curve_to(cr, cx + r * 0.12, cy - r * 0.12, cx + r * 0.12, cy - r * 0.12, cx + r, cy);
    cairo_curve_to(cr, cx + r * 0.12, cy + r * 0.12, cx + r * 0.12, cy + r * 0.12, cx, cy + r);
    cairo_curve_to(cr, cx - r * 0.12, cy + r * 0.12, cx - r * 0.12, cy + r * 0.12, cx - r, cy);
    cairo_curve_to(cr, cx - r * 0.12, cy - r * 0.12, cx - r * 0.12, cy - r * 0.12, cx, cy - r);
    cairo_close_path(cr);
    set(cr, c, alpha);
    cairo_fill(cr);
}

void paint_coin(cairo_t* cr, const sheet& s)
{
    // On a 64 by 64 sheet r is 29.44 and cy about 30.8. The lift of 0.02 d makes room for the edge
    // disc below, which ends near 62.0.
    double d = std::min(s.w, s.h) * 0.92;
    double r = d / 2, cx = s.w / 2, cy = s.h / 2 - d * 0.02;
    // Shadow on the ground.
    glow_ellipse(cr, cx, cy + r * 0.92, r * 0.8, r * 0.16, wood_dark, 0.35);
    // Edge: the coin's thickness, seen a little from above.
    cairo_arc(cr, cx, cy + r * 0.06, r, 0, 2 * M_PI);
    set(cr, gold_dark);
    cairo_fill(cr);
    // The inner circle sits up and to the left, so the light seems to come from there.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, r * 0.1, cx, cy, r);
    stop(p, 0, hex(0xFFF0B0));
    stop(p, 0.55, gold);
    stop(p, 1, hex(0xD99A2E));
    cairo_arc(cr, cx, cy, r * 0.97, 0, 2 * M_PI);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // Raised rim.
    cairo_set_line_width(cr, std::max(1.0, r * 0.07));
    cairo_arc(cr, cx, cy, r * 0.76, 0, 2 * M_PI);
    set(cr, hex(0xC98A26), 0.9);
    cairo_stroke(cr);
    cairo_arc(cr, cx - r * 0.02, cy - r * 0.025, r * 0.76, M_PI * 0.9, M_PI * 1.75);
    set(cr, hex(0xFFF4C8), 0.8);
    // The floor keeps the line visible on small icons; it takes over below r of about 17.
    cairo_set_line_width(cr, std::max(0.6, r * 0.035));
    cairo_stroke(cr);
    // The house leaf, stamped in.
    leaf_path(cr, cx + r * 0.03, cy + r * 0.04, r * 0.95, r * 0.5, -0.75);
    set(cr, hex(0xFFF6D0), 0.7);
    cairo_fill(cr);
    // Covers all but a thin lower right edge of the pale copy, which makes the leaf look pressed
    // in; both must keep the same size and angle.
    leaf_path(cr, cx, cy, r * 0.95, r * 0.5, -0.75);
    set(cr, hex(0xC98A26), 0.85);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, -0.75);
    cairo_move_to(cr, -r * 0.42, 0);
    cairo_line_to(cr, r * 0.4, 0);
    set(cr, hex(0xFFE08A), 0.9);
    cairo_set_line_width(cr, std::max(0.5, r * 0.04));
    cairo_stroke(cr);
    cairo_restore(cr);
    // Outline and shine.
    cairo_arc(cr, cx, cy, r * 0.97, 0, 2 * M_PI);
    set(cr, hex(0x9A6A1E));
    cairo_set_line_width(cr, std::max(1.0, r * 0.06));
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, r * 0.84, M_PI * 1.1, M_PI * 1.45);
    set(cr, white, 0.75);
    cairo_set_line_width(cr, std::max(1.0, r * 0.09));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    sparkle(cr, cx + r * 0.55, cy - r * 0.6, r * 0.22, white, 0.9);
}

void paint_leaf(cairo_t* cr, const sheet& s)
{
    double len = std::min(s.w, s.h) * 1.05;
    draw_leaf(cr, s.w / 2 + len * 0.03, s.h / 2 + len * 0.03, len * 0.92, -M_PI / 4, leaf);
}

void paint_star(cairo_t* cr, const sheet& s)
{
    double r = std::min(s.w, s.h) * 0.47;
    double cx = s.w / 2, cy = s.h / 2 + r * 0.06;
    // Mitred corners would shoot out past the points; round ones add just half the line width, so
    // 0.9 r plus 0.1 r ends at r.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    star_path(cr, cx, cy, r * 0.9, r * 0.43, 5, 0);
    set(cr, hex(0xC98A1E));
    cairo_set_line_width(cr, r * 0.2);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(cx, cy - r, cx, cy + r);
    stop(p, 0, hex(0xFFF1A8));
    stop(p, 0.5, hex(0xFFD458));
    stop(p, 1, hex(0xF0A830));
    cairo_set_source(cr, p);
    // Half as wide as the dark stroke, so 0.05 r of dark border stays visible around the star.
    cairo_set_line_width(cr, r * 0.1);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // A softer inner star catches the light.
    star_path(cr, cx - r * 0.04, cy - r * 0.06, r * 0.5, r * 0.24, 5, 0);
    set(cr, hex(0xFFF8D0), 0.55);
    cairo_fill(cr);
    sparkle(cr, cx - r * 0.32, cy - r * 0.3, r * 0.14, white, 0.9);
}

void fairy(cairo_t* cr, double cx, double cy, double size)
{
    double s = size;
    double top = cy - s / 2;
    // With size 100 and cy 50, top is 0, the head is centred at 42 with radius 15, the body starts
    // at 53.25 and the hem is at 97. The body starts inside the head, which is painted later and
    // hides the join.
    double head_y = top + s * 0.42, head_r = s * 0.15;
    double body_top = head_y + head_r * 0.75, hem = top + s * 0.97;

    // Wings, behind everything: two pairs of light, glassy petals.
    struct wing {
        double dx, dy, rx, ry, angle;
    };
    const wing wings[] = {
        { 0.19, 0.56, 0.17, 0.09, -0.55 },
        { 0.16, 0.72, 0.12, 0.065, 0.45 },
    };
    for (int side : { -1, 1 }) {
        for (auto& w : wings) {
            cairo_save(cr);
            cairo_translate(cr, cx + side * w.dx * s, top + w.dy * s);
            cairo_rotate(cr, side * w.angle);
            cairo_scale(cr, w.rx * s, w.ry * s);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            // The path survives the restore, but the scale does not, so the outline is stroked
            // with an even width.
            cairo_restore(cr);
            // Centred on the body's midline rather than on the wing, so the wings fade outwards
            // from her back.
            cairo_pattern_t* p = cairo_pattern_create_radial(cx, top + w.dy * s, 0, cx, top + w.dy * s, s * 0.36);
            stop(p, 0, white, 0.9);
            stop(p, 1, hex(0xBFE8F2), 0.75);
            cairo_set_source(cr, p);
            cairo_fill_preserve(cr);
            cairo_pattern_destroy(p);
            set(cr, hex(0x8CC7D8), 0.9);
            cairo_set_line_width(cr, std::max(0.6, s * 0.012));
            cairo_stroke(cr);
        }
    }

    // The leaf she wears like a halo, with its own little light.
    double halo_y = top + s * 0.14;
    glow(cr, cx, halo_y, s * 0.2, sun, 0.7);
    cairo_save(cr);
    cairo_translate(cr, cx, halo_y);
    cairo_scale(cr, 1, 0.32);
    cairo_arc(cr, 0, 0, s * 0.15, 0, 2 * M_PI);
    cairo_restore(cr);
    set(cr, hex(0xFFE27A), 0.85);
    cairo_set_line_width(cr, std::max(0.8, s * 0.018));
    cairo_stroke(cr);
    draw_leaf(cr, cx + s * 0.01, halo_y - s * 0.01, s * 0.2, -0.2, leaf_light);

    // Dress: a small bell of leaf green.
    cairo_new_path(cr);
    cairo_move_to(cr, cx - s * 0.07, body_top);
    cairo_curve_to(cr, cx - s * 0.1, body_top + s * 0.12, cx - s * 0.2, hem - s * 0.06, cx - s * 0.2, hem);
    cairo_curve_to(cr, cx - s * 0.07, hem + s * 0.03, cx + s * 0.07, hem + s * 0.03, cx + s * 0.2, hem);
    cairo_curve_to(cr, cx + s * 0.2, hem - s * 0.06, cx + s * 0.1, body_top + s * 0.12, cx + s * 0.07, body_top);
    cairo_close_path(cr);
    // The stroke below reuses this path, so the fill must leave it in place.
    fill_vertical(cr, body_top, hem, leaf_pale, leaf_light, 1, true);
    set(cr, leaf, 1);
    cairo_set_line_width(cr, std::max(0.7, s * 0.014));
    cairo_stroke(cr);
    // Arms held together in front.
    set(cr, hex(0xFFE3CC));
    cairo_arc(cr, cx, body_top + s * 0.13, s * 0.035, 0, 2 * M_PI);
    cairo_fill(cr);

    // Head.
    cairo_arc(cr, cx, head_y, head_r, 0, 2 * M_PI);
    cairo_pattern_t* skin =
        cairo_pattern_create_radial(cx - head_r * 0.3, head_y - head_r * 0.3, head_r * 0.1, cx, head_y, head_r);
    stop(skin, 0, hex(0xFFF1E4));
    stop(skin, 1, hex(0xFFDDC2));
    cairo_set_source(cr, skin);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(skin);
    set(cr, hex(0xD9A47E), 0.9);
    // The hair sets no width of its own and takes this one over.
    cairo_set_line_width(cr, std::max(0.6, s * 0.01));
    cairo_stroke(cr);

    // Hair: honey-coloured, a rounded cap with a fringe and two soft side locks.
    colour hair = hex(0xF0B860), hair_dark = hex(0xC98A3E);
    cairo_new_path(cr);
    // Runs clockwise over the top of the head; the curves then come back from right to left as the
    // fringe.
    cairo_arc(cr, cx, head_y, head_r * 1.08, M_PI * 0.95, M_PI * 2.05);
    cairo_curve_to(cr, cx + head_r * 0.9, head_y - head_r * 0.1, cx + head_r * 0.5, head_y - head_r * 0.55,
        cx + head_r * 0.2, head_y - head_r * 0.35);
    cairo_curve_to(cr, cx, head_y - head_r * 0.6, cx - head_r * 0.35, head_y - head_r * 0.5, cx - head_r * 0.45,
        head_y - head_r * 0.3);
    cairo_curve_to(cr, cx - head_r * 0.7, head_y - head_r * 0.45, cx - head_r * 0.95, head_y - head_r * 0.2,
        cx - head_r * 1.03, head_y + head_r * 0.05);
    cairo_close_path(cr);
    fill_vertical(cr, head_y - head_r, head_y, mix(hair, white, 0.25), hair, 1, true);
    set(cr, hair_dark, 0.9);
    cairo_stroke(cr);
    for (int side : { -1, 1 }) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx + side * head_r * 0.95, head_y - head_r * 0.2);
        cairo_curve_to(cr, cx + side * head_r * 1.3, head_y + head_r * 0.3, cx + side * head_r * 1.2,
            head_y + head_r * 0.9, cx + side * head_r * 0.9, head_y + head_r * 1.05);
        cairo_curve_to(cr, cx + side * head_r * 0.95, head_y + head_r * 0.6, cx + side * head_r * 0.8,
            head_y + head_r * 0.2, cx + side * head_r * 0.8, head_y);
        cairo_close_path(cr);
        set(cr, hair);
        cairo_fill_preserve(cr);
        set(cr, hair_dark, 0.8);
        cairo_stroke(cr);
    }

    // Face: big gentle eyes, blush and a small smile.
    for (int side : { -1, 1 }) {
        double ex = cx + side * head_r * 0.38, ey = head_y + head_r * 0.15;
        cairo_save(cr);
        cairo_translate(cr, ex, ey);
        cairo_scale(cr, 0.8, 1.1);
        cairo_arc(cr, 0, 0, head_r * 0.17, 0, 2 * M_PI);
        cairo_restore(cr);
        set(cr, ink);
        cairo_fill(cr);
        // The offset is not multiplied by side, so both eyes catch the light from the same
        // direction.
        cairo_arc(cr, ex - head_r * 0.05, ey - head_r * 0.07, head_r * 0.06, 0, 2 * M_PI);
        set(cr, white);
        cairo_fill(cr);
        glow_ellipse(cr, cx + side * head_r * 0.62, head_y + head_r * 0.48, head_r * 0.22, head_r * 0.13, hex(0xFF8A8A),
            0.55);
    }
    // An arc is joined to a current point by a line, so leftover path is dropped first. The angles
    // pass through the bottom of the circle, which makes the curve a smile.
    cairo_new_path(cr);
    cairo_arc(cr, cx, head_y + head_r * 0.42, head_r * 0.16, M_PI * 0.15, M_PI * 0.85);
    set(cr, hex(0xB5584A));
    cairo_set_line_width(cr, std::max(0.6, s * 0.012));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

}
