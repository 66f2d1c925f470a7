/*
 * Turns a picture name into premultiplied pixels. A name is looked up in the table of paint
 * functions, with an optional number after a colon, and otherwise parsed as one frame of a figure.
 * The chosen painter draws on a Cairo surface of the exact size, then a pass over its pixels
 * applies the tint and the disabled look. figure_picture and parse_figure are two ends of one name
 * format and have to change together.
 */
#include "frontend/picture_painter.h"

#include "engine/numbers.h"
#include "frontend/figure_painter.h"
#include "frontend/icon_art.h"
#include "frontend/scenery_art.h"
#include "frontend/theatre_art.h"
#include "frontend/widget_art.h"

#include <cairo.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <utility>

namespace frontend {

namespace {

using paint_fn = void (*)(cairo_t*, const art::sheet&);

// One row of the table. `covers` is a statement about the art that covers_box hands out; whether a
// painting is opaque is measured from its pixels instead.
struct entry {
    std::string_view name;
    paint_fn paint;
    bool covers;
};

// Searched from the top by the part of the name before any colon.
constexpr entry pictures[] = {
    { "backdrop_title", art::paint_backdrop_title, true },
    { "backdrop_apartment", art::paint_backdrop_apartment, true },
    { "house", art::paint_house, false },
    { "room_built", art::paint_room_built, false },
    { "room_unbuilt", art::paint_room_unbuilt, false },
    { "panel", art::paint_panel, false },
    { "panel_dark", art::paint_panel_dark, false },
    { "header", art::paint_header, false },
    { "button", art::paint_button, false },
    { "button_round", art::paint_button_round, false },
    { "button_close", art::paint_button_close, false },
    { "button_empty", art::paint_button_empty, false },
    { "scroll_track", art::paint_scroll_track, false },
    { "window_unlit", art::paint_window_unlit, false },
    { "scroll_thumb", art::paint_scroll_thumb, false },
    { "bubble", art::paint_bubble, false },
    { "msgwindow", art::paint_msgwindow, false },
    { "popup", art::paint_popup, false },
    { "blocker", art::paint_blocker, true },
    { "coin", art::paint_coin, false },
    { "leaf", art::paint_leaf, false },
    { "star", art::paint_star, false },
    { "curtain", art::paint_curtain, false },
    { "seat", art::paint_seat, false },
    { "rehearsal_stage", art::paint_rehearsal_stage, false },
    { "frame", art::paint_frame, false },
    { "theatre", art::paint_theatre, true },
    { "stage", art::paint_stage, true },
    { "stage_lit", art::paint_stage_lit, false },
    { "stage_dark", art::paint_stage_dark, false },
    { "theatre_floor", art::paint_theatre_floor, true },
    { "seat_back", art::paint_seat_back, false },
    { "guest_a", art::paint_guest_a, false },
    { "guest_b", art::paint_guest_b, false },
    { "guest_c", art::paint_guest_c, false },
    { "fx_sweat", art::paint_fx_sweat, false },
    { "fx_laugh_left", art::paint_fx_laugh_left, false },
    { "fx_laugh_right", art::paint_fx_laugh_right, false },
    { "fx_hearts", art::paint_fx_hearts, false },
    { "fx_zzz", art::paint_fx_zzz, false },
    { "meter_frame", art::paint_meter_frame, false },
    { "meter_segment", art::paint_meter_segment, false },
    { picture_painter::slider_track_name, art::paint_slider_track, false },
    { picture_painter::slider_fill_name, art::paint_slider_fill, false },
    { picture_painter::slider_knob_name, art::paint_slider_knob, false },
};

// A picture may carry one number after a colon: "bubble:0.30" is the bubble with its tail at
// 30 % of its width.
struct named {
    // Both parts borrow from the name given; a parameter of -1 means that it carried no number.
    std::string_view base;
    double param = -1;
};

// "bubble:0.30" gives "bubble" and 0.3. A number that cannot be read or lies outside 0 to 1 gives
// an empty base, which matches no table entry, so the whole name counts as unknown.
named split(std::string_view name)
{
    auto colon = name.find(':');
    if (colon == std::string_view::npos)
        return { name };
    double v = -1;
    auto digits = name.substr(colon + 1);
    bool whole = engine::read_number(digits, v);
    // Written as a negated range so that a NaN is refused as well.
    if (!whole || !(v >= 0 && v <= 1))
        return { {} };
    return { name.substr(0, colon), v };
}

// The result points into the constant table and stays valid; null means no such picture. Any table
// name may carry a number, not just the bubble.
const entry* find(std::string_view name)
{
    auto n = split(name);
    for (auto& e : pictures)
        if (e.name == n.base)
            return &e;
    return nullptr;
}

std::uint8_t to_byte(double v)
{
    return static_cast<std::uint8_t>(std::clamp(std::lround(v * 255.0), 0l, 255l));
}

// How a tinted figure is lit, in 256ths: the tint lights its brightness (not its colours) at
// this share, and a little of its own colours stays, so that a dark tint reads as a figure
// standing in the dark rather than a cut-out of the tint's colour.
constexpr std::uint32_t figure_shade_256ths = 115;
constexpr std::uint32_t figure_ambient_256ths = 26;

// A tint channel as a multiplier in 256ths (256 leaves the channel as it is).
std::uint32_t tint_factor(float v)
{
    // Full strength is 256, not 255, so that the later shift by 8 is exact: 255 * 256 >> 8 is 255
    // again. A tint of 0.5 gives 128.
    return static_cast<std::uint32_t>(std::lround(std::clamp(static_cast<double>(v), 0.0, 1.0) * 256));
}

}

// Times within the same twelfth of a second give one name and so share a painting: 0.5 s is frame
// 6. A negative or non-finite time gives frame 0.
std::string picture_painter::figure_picture(std::string_view set, std::string_view state, float state_time)
{
    long frame = std::isfinite(state_time) && state_time > 0 ? std::lround(std::floor(state_time * figure_fps)) : 0;
    return std::string(figure_prefix) + std::string(set) + "/" + std::string(state) + "/" + std::to_string(frame);
}

namespace {

struct figure_frame {
    std::string_view set, state;
    float time = 0;
};

// Reverses figure_picture: frame 6 comes back as 0.5 s. The set and state borrow from the name, so
// they are good only as long as it is. A set that figure_painter does not know gives nothing.
std::optional<figure_frame> parse_figure(std::string_view name)
{
    if (!name.starts_with(picture_painter::figure_prefix))
        return std::nullopt;
    name.remove_prefix(picture_painter::figure_prefix.size());
    auto a = name.find('/');
    // With no first slash, b becomes npos as well, so the one test below covers both slashes.
    auto b = a == std::string_view::npos ? a : name.find('/', a + 1);
    if (b == std::string_view::npos)
        return std::nullopt;
    figure_frame f { name.substr(0, a), name.substr(a + 1, b - a - 1) };
    int frame = 0;
    auto digits = name.substr(b + 1);
    if (std::from_chars(digits.data(), digits.data() + digits.size(), frame).ec != std::errc() || frame < 0)
        return std::nullopt;
    f.time = static_cast<float>(frame) / picture_painter::figure_fps;
    if (!figure_painter::is_figure(f.set))
        return std::nullopt;
    return f;
}

}

// A known name may still paint nothing, as paint also refuses empty sizes and sides above
// max_side.
bool picture_painter::knows(std::string_view name)
{
    return find(name) != nullptr || parse_figure(name).has_value();
}

bool picture_painter::covers_box(std::string_view name)
{
    auto* e = find(name);
    return e && e->covers;
}

// Mirrors with the edge pixel repeated: a row a b c with a left margin of 2 becomes b a a b c.
painted_picture picture_painter::with_bleed(const painted_picture& p, bleed_margins m)
{
    const int w = p.width, h = p.height;
    if (w <= 0 || h <= 0)
        return p;
    // A margin no larger than the picture keeps indices within -n to 2n - 1, which one reflection
    // brings back inside 0 to n - 1. Larger ones would read outside the pixels.
    m = { std::clamp(m.top, 0, h), std::clamp(m.right, 0, w), std::clamp(m.bottom, 0, h), std::clamp(m.left, 0, w) };
    painted_picture out;
    out.width = w + m.left + m.right;
    out.height = h + m.top + m.bottom;
    // The added pixels are copies, so opacity carries over.
    out.opaque = p.opaque;
    out.pixels.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    // Index i of a row or column n long, reflected at its ends: -1 is 0 again, n is n - 1.
    auto reflect = [](int i, int n) { return i < 0 ? -1 - i : i >= n ? 2 * n - 1 - i : i; };
    for (int y = 0; y < out.height; ++y) {
        // Rows above and below read a reflected source row and then get the same side margins, so
        // the corners are mirrored both ways.
        const std::uint32_t* src = p.pixels.data() + static_cast<std::size_t>(reflect(y - m.top, h)) * w;
        std::uint32_t* dst = out.pixels.data() + static_cast<std::size_t>(y) * out.width;
        for (int x = 0; x < m.left; ++x)
            dst[x] = src[reflect(x - m.left, w)];
        std::copy(src, src + w, dst + m.left);
        for (int x = m.left + w; x < out.width; ++x)
            dst[x] = src[reflect(x - m.left, w)];
    }
    return out;
}

// Draws at full colour first and tints afterwards, so the paint functions need not know about the
// tint. The state goes to them for the held look, while greying out is done here for all pictures
// alike.
std::optional<painted_picture> picture_painter::paint(std::string_view name, int width, int height, float unit,
    engine::color tint, picture_state state)
{
    const entry* e = find(name);
    // The table comes first; a name is parsed as a figure only when it is not there.
    auto figure = e ? std::nullopt : parse_figure(name);
    if ((!e && !figure) || width <= 0 || height <= 0 || width > max_side || height > max_side)
        return std::nullopt;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    // Cairo reports failure through an error surface rather than null, and that surface still has
    // to be destroyed.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return std::nullopt;
    }
    cairo_t* cr = cairo_create(surface);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
    // A table picture gets a unit of at least 0.05, which art that divides by it depends on.
    if (figure)
        figure_painter::paint(cr, figure->set, figure->state, figure->time, width, height);
    else
        e->paint(cr,
            art::sheet { static_cast<double>(width), static_cast<double>(height),
                std::max(0.05, static_cast<double>(unit)), state, split(name).param });
    cairo_destroy(cr);
    // Cairo has to finish its drawing before the pixels are read directly.
    cairo_surface_flush(surface);

    painted_picture out;
    out.width = width;
    out.height = height;
    out.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // Cairo may pad its rows, so the source steps by stride while the output is packed at width
    // pixels a row.
    int stride = cairo_image_surface_get_stride(surface);

    // Tint (a multiply of the colour, as a sprite's tint is) and the button states, on Cairo's
    // premultiplied pixels, which the compositor takes as they are.
    const std::uint32_t tr = tint_factor(tint.r), tg = tint_factor(tint.g), tb = tint_factor(tint.b);
    const bool plain = tr == 256 && tg == 256 && tb == 256;
    bool disabled = state == picture_state::disabled;
    // Holds until a pixel with less than full alpha is met.
    bool opaque = true;
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        std::uint32_t* dst = out.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        for (int x = 0; x < width; ++x) {
            std::uint32_t p = row[x];
            std::uint32_t a = p >> 24;
            if (a != 255)
                opaque = false;
            // Leaving here also keeps the division by alpha further down away from zero.
            if (a == 0) {
                dst[x] = 0;
                continue;
            }
            // A figure under a white tint is copied as it is, and a disabled one goes to the grey
            // branch.
            if (figure && !plain && !disabled) {
                // Brightness of the premultiplied colour, then lit by the tint.
                const std::uint32_t r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
                // The weights add up to 256, so white keeps a brightness of 255, of which 115/256
                // leaves 114. Under a tint of 0.5 that gives 57, plus 25 of the figure's own
                // colour: 82.
                const std::uint32_t lum = ((r * 77 + g * 150 + b * 29) >> 8) * figure_shade_256ths >> 8;
                auto lit = [lum](std::uint32_t own, std::uint32_t t) {
                    // The two shares come to 141 of 256, so a channel stays within its alpha, as
                    // premultiplied pixels require.
                    return std::min<std::uint32_t>(255, (lum * t >> 8) + (own * figure_ambient_256ths >> 8));
                };
                dst[x] = (a << 24) | (lit(r, tr) << 16) | (lit(g, tg) << 8) | lit(b, tb);
                continue;
            }
            // Alpha is kept and factors are at most 256, so the product is still validly
            // premultiplied.
            if (!disabled) {
                dst[x] = plain ? p
                               : (a << 24) | ((((p >> 16) & 255) * tr >> 8) << 16) | ((((p >> 8) & 255) * tg >> 8) << 8)
                        | ((p & 255) * tb >> 8);
                continue;
            }
            // Greyed out: mostly grey, a little lighter and a little faded (worked out on the
            // straight colour, then premultiplied again).
            double inv = 1.0 / a;
            double r = ((p >> 16) & 255) * inv * tr / 256, g = ((p >> 8) & 255) * inv * tg / 256,
                   b = (p & 255) * inv * tb / 256;
            double lum = 0.3 * r + 0.59 * g + 0.11 * b;
            // Under a white tint pure red has a brightness of 0.3 and goes from 1, 0, 0 to about
            // 0.51, 0.34, 0.34.
            r = (r * 0.2 + lum * 0.8) * 0.85 + 0.15 * 0.93;
            g = (g * 0.2 + lum * 0.8) * 0.85 + 0.15 * 0.91;
            b = (b * 0.2 + lum * 0.8) * 0.85 + 0.15 * 0.88;
            // Full alpha comes down to 217, so a disabled picture has to be blended.
            double alpha = a / 255.0 * 0.85;
            opaque = false;
            dst[x] = (static_cast<std::uint32_t>(to_byte(alpha)) << 24)
                | (static_cast<std::uint32_t>(to_byte(r * alpha)) << 16)
                | (static_cast<std::uint32_t>(to_byte(g * alpha)) << 8) | to_byte(b * alpha);
        }
    }
    // Kept until now because the loop reads the surface's own memory.
    cairo_surface_destroy(surface);
    out.opaque = opaque;
    return out;
}

}
