#include "frontend/tree_renderer.h"

#include "engine/animator.h"
#include "engine/button.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/scene.h"
#include "engine/slider.h"
#include "engine/text.h"
#include "frontend/figure_painter.h"
#include "frontend/picture_painter.h"

#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <typeinfo>

namespace frontend {

namespace {

// Colours of the window around the canvas and of the canvas under everything.
constexpr std::uint32_t bar_colour = 0xff261c16;
constexpr std::uint32_t canvas_colour = 0xfffbf3e0;
// An input blocker dims with a deep, warm brown rather than pure black.
constexpr float blocker_rgb[] = { 22 / 255.0f, 14 / 255.0f, 9 / 255.0f };

// Where each widget's drawing sits among an object's keys: a component's own place for its
// image, slider track and texts, then the parts that are not components of their own.
constexpr std::uint64_t figure_slot = 60;
constexpr std::uint64_t slider_fill_slot = 61;
constexpr std::uint64_t slider_knob_slot = 62;
constexpr std::uint64_t bars_key = 0;   // up to four: objects' keys start at 64
constexpr std::uint64_t canvas_key = 4;
// A text's lines each have a key of their own: the widget's, with the line's number below it.
constexpr int text_line_bits = 8;
constexpr std::size_t max_text_lines = std::size_t { 1 } << text_line_bits;

std::uint64_t key_of(const engine::game_object& o, std::uint64_t slot)
{
    return (o.id() << 6) | slot;
}

// The place of the object's first widget of a (final) type among its components, or their count.
template <class T>
std::size_t place_of(const engine::game_object& o)
{
    auto& comps = o.components();
    for (std::size_t i = 0; i < comps.size(); ++i) {
        const engine::component& c = *comps[i];
        if (typeid(c) == typeid(T))
            return i;
    }
    return comps.size();
}

// The scale a picture is rasterised at for a given world scale. Steady scales (1, 0.5, 2 ...)
// are rasterised exactly; scales in between round up to quarter octaves, so that a popping
// bubble is painted a handful of times during its animation rather than in every frame.
float raster_scale(float v)
{
    if (v <= 0)
        return 0;
    float k = std::ceil(std::log2(v) * 4 - 0.02f);
    float bucket = std::exp2(k / 4);
    return std::fabs(bucket - v) <= v * 0.002f ? v : bucket;
}

bool exact(float raster, float v)
{
    return raster == v;
}

std::uint32_t byte(float v)
{
    return static_cast<std::uint32_t>(std::clamp(std::lround(v * 255.0f), 0l, 255l));
}

std::uint32_t times_alpha(std::uint32_t c, std::uint32_t a)
{
    unsigned t = c * a + 128;
    return (t + (t >> 8)) >> 8;
}

// A straight colour of bytes as premultiplied ARGB.
std::uint32_t premultiplied(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a)
{
    return (a << 24) | (times_alpha(r, a) << 16) | (times_alpha(g, a) << 8) | times_alpha(b, a);
}

// How far a state lifts its picture, in canvas pixels, `t` seconds into it: a hop that lands
// every bob_period, plus a steady drift over the clip.
float state_lift(const engine::animation_state& st, float t)
{
    float lift = 0;
    if (st.bob != 0 && st.bob_period > 0)
        lift += st.bob * std::fabs(std::sin(3.14159265f * t / st.bob_period));
    if (st.rise != 0 && st.length > 0)
        lift += st.rise * std::min(1.0f, t / st.length);
    return lift;
}

}

tree_renderer::tree_renderer(font_face face)
    : m_texts(std::move(face))
{
}

tree_renderer::~tree_renderer()
{
    if (m_frame)
        pixman_image_unref(m_frame);
}

std::string tree_renderer::open()
{
    return m_texts.open();
}

void tree_renderer::resize(int width, int height)
{
    if (m_frame)
        pixman_image_unref(m_frame);
    m_frame = nullptr;
    m_width = std::max(0, width);
    m_height = std::max(0, height);
    m_pixels.assign(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height), bar_colour);
    if (m_width > 0 && m_height > 0)
        m_frame = pixman_image_create_bits(PIXMAN_a8r8g8b8, m_width, m_height, m_pixels.data(), m_width * 4);
    m_last_ops.clear();
}

void tree_renderer::draw(engine::scene& scene, const letterbox& box, int width, int height, repaint how)
{
    m_box = box;
    m_stats = {};
    if (m_last_scale != 0 && box.scale() != m_last_scale)
        m_unsettled = settle_frames;
    else if (m_unsettled > 0)
        --m_unsettled;
    m_last_scale = box.scale();
    std::uint64_t texts_before = m_texts.rasterised(), pictures_before = m_pictures.painted();
    bool fresh = width != m_width || height != m_height || !m_frame;
    if (fresh)
        resize(width, height);

    std::swap(m_ops, m_last_ops);
    m_ops.clear();
    const pixel_rect all { 0, 0, m_width, m_height };
    const pixel_rect canvas = intersect(box.viewport(), all);
    // The bars around the canvas, then the canvas under everything.
    const pixel_rect bars[] = {
        { 0, 0, m_width, canvas.y },
        { 0, canvas.y + canvas.h, m_width, m_height - canvas.y - canvas.h },
        { 0, canvas.y, canvas.x, canvas.h },
        { canvas.x + canvas.w, canvas.y, m_width - canvas.x - canvas.w, canvas.h },
    };
    for (std::uint64_t i = 0; i < 4; ++i)
        list_fill(bars_key + i, bars[i], all, bar_colour);
    list_fill(canvas_key, canvas, all, canvas_colour);

    context root;
    root.clip = canvas;
    list_object(scene, scene.root(), root);
    m_stats.operations = static_cast<int>(m_ops.size());

    m_damage.reset(m_width, m_height);
    if (fresh || how == repaint::all)
        m_damage.add_all();
    else
        m_differ.diff(m_last_ops, m_ops, m_damage);
    repaint_damage();

    m_texts.end_frame();
    m_pictures.end_frame();
    m_stats.texts_rasterised = m_texts.rasterised() - texts_before;
    m_stats.pictures_painted = m_pictures.painted() - pictures_before;
}

void tree_renderer::repaint_damage()
{
    if (!m_frame)
        return;
    for (const pixel_rect& r : m_damage.rects()) {
        // Nothing under the last operation that covers the whole rectangle opaquely shows.
        std::size_t first = 0;
        for (std::size_t i = m_ops.size(); i-- > 0;) {
            const draw_op& op = m_ops[i];
            if (op.opaque && covers(op.visible, r)) {
                first = i;
                break;
            }
        }
        for (std::size_t i = first; i < m_ops.size(); ++i)
            if (overlaps(m_ops[i].visible, r))
                m_compositor.draw(m_ops[i], m_frame, r);
        m_stats.repainted_pixels += static_cast<std::int64_t>(r.w) * r.h;
    }
}

void tree_renderer::list_fill(std::uint64_t key, const pixel_rect& r, const pixel_rect& clip, std::uint32_t colour)
{
    draw_op op;
    op.key = key;
    op.kind = op_kind::fill;
    op.colour = colour;
    op.opaque = (colour >> 24) == 255;
    op.frame = r;
    op.visible = intersect(r, clip);
    if (!empty(op.visible) && (colour >> 24) != 0)
        m_ops.push_back(op);
}

void tree_renderer::list_object(engine::scene& scene, engine::game_object& o, context ctx)
{
    if (!o.shown_self() || o.marked_for_removal())
        return;
    // The object's place on the canvas, worked out from its parent's rather than climbing the
    // tree for every object.
    const engine::vec2 ws { ctx.scale.x * o.scale.x, ctx.scale.y * o.scale.y };
    if (ws.x == 0 || ws.y == 0)
        return;   // collapsed: neither it nor anything under it has any size
    const engine::vec2 at { ctx.at.x + ctx.scale.x * o.position.x, ctx.at.y + ctx.scale.y * o.position.y };
    ++m_stats.objects;
    const float s = m_box.scale();
    pixel_rect dest = m_box.to_pixels(engine::rect { at, { std::fabs(o.size.x * ws.x), std::fabs(o.size.y * ws.y) } });

    picture_state state = ctx.disabled ? picture_state::disabled : picture_state::normal;
    if (auto* b = o.get<engine::button>()) {
        if (!b->interactable || b->looks_unavailable) {
            state = picture_state::disabled;
            ctx.disabled = true;
        } else if (scene.held_button() == &o && !ctx.disabled) {
            state = picture_state::held;
            ctx.drop_px += held_drop * s;
        }
    }
    dest.y += static_cast<int>(std::lround(ctx.drop_px));

    float ax = std::fabs(ws.x), ay = std::fabs(ws.y);
    float bx = raster_scale(ax), by = raster_scale(ay);
    int raster_w = exact(bx, ax) ? dest.w : static_cast<int>(std::lround(std::fabs(o.size.x) * s * bx));
    int raster_h = exact(by, ay) ? dest.h : static_cast<int>(std::lround(std::fabs(o.size.y) * s * by));
    float unit = s * (bx + by) / 2;

    if (overlaps(dest, ctx.clip) || dest.w == 0 || dest.h == 0) {
        auto& comps = o.components();
        auto* an = o.get<engine::animator>();
        const bool figure = an && an->set() && figure_painter::is_figure(an->set()->name);
        if (std::size_t i = place_of<engine::image>(o); i < comps.size()) {
            const auto& img = static_cast<const engine::image&>(*comps[i]);
            if (img.visible && img.colour.a > 0) {
                // A state of the object's animator may show another picture and move it about.
                std::string_view pic = img.picture;
                pixel_rect lifted = dest;
                if (const auto* st = an && an->set() && !figure ? an->set()->find(an->state()) : nullptr) {
                    if (!st->picture.empty())
                        pic = st->picture;
                    lifted.y -= static_cast<int>(std::lround(state_lift(*st, an->state_time()) * s));
                }
                // Whatever covers the whole canvas (a backdrop, a veil) carries on into the bars,
                // unless something between it and the root clips it.
                const pixel_rect all = m_box.bounds();
                const bool whole_canvas = !ctx.clipped && covers(dest, m_box.viewport());
                if (pic == "blocker") {
                    // A flat dim over everything: no picture needed, at any size.
                    list_fill(key_of(o, i), whole_canvas ? all : dest, whole_canvas ? all : ctx.clip,
                        premultiplied(byte(blocker_rgb[0] * img.colour.r), byte(blocker_rgb[1] * img.colour.g),
                            byte(blocker_rgb[2] * img.colour.b), byte(img.colour.a)));
                    ++m_stats.pictures;
                } else if (!pic.empty()) {
                    bleed_margins bleed;
                    if (whole_canvas && lifted == dest && raster_w == dest.w && raster_h == dest.h
                        && picture_painter::covers_box(pic))
                        bleed = bleed_around(dest);
                    if (bleed.any()) {
                        const pixel_rect wide { dest.x - bleed.left, dest.y - bleed.top,
                            dest.w + bleed.left + bleed.right, dest.h + bleed.top + bleed.bottom };
                        list_picture(key_of(o, i), pic, wide, wide, all, unit, img.colour, state, ws.x < 0, ws.y < 0,
                            raster_w, raster_h, bleed);
                    } else {
                        list_picture(key_of(o, i), pic, lifted, lifted, ctx.clip, unit, img.colour, state, ws.x < 0,
                            ws.y < 0, raster_w, raster_h);
                    }
                }
            }
        }
        if (figure) {
            // The comedians face left as drawn in the game (they walk in from the right), the
            // painter draws them facing right: so a figure is flipped unless its scale mirrors it.
            auto* img = o.get<engine::image>();
            engine::color tint = img ? img->colour : engine::color {};
            if (!img || img->visible)
                list_picture(key_of(o, figure_slot),
                    picture_painter::figure_picture(an->set()->name, an->state(), an->state_time()), dest, dest,
                    ctx.clip, unit, tint, picture_state::normal, !(ws.x < 0), ws.y < 0, raster_w, raster_h);
        }
        if (std::size_t i = place_of<engine::slider>(o); i < comps.size()) {
            const auto& sl = static_cast<const engine::slider&>(*comps[i]);
            list_slider(key_of(o, i), dest, ctx.clip, unit, sl.fraction(), state,
                sl.input == engine::slider_input::draggable);
        }
        for (std::size_t i = 0; i < comps.size(); ++i) {
            const engine::component& c = *comps[i];
            if (typeid(c) == typeid(engine::text))
                list_text(key_of(o, i), static_cast<const engine::text&>(c), dest, ctx.clip, ws, ctx.disabled);
        }
    }

    if (o.clip_children) {
        ctx.clipped = true;
        ctx.clip = intersect(ctx.clip, dest);
        if (ctx.clip.w <= 0 || ctx.clip.h <= 0)
            return;
    }
    ctx.at = at;
    ctx.scale = ws;
    for (std::size_t i = 0; i < o.child_count(); ++i)
        list_object(scene, o.child(i), ctx);
}

bleed_margins tree_renderer::bleed_around(const pixel_rect& dest) const
{
    // As far as the bars reach, and at most a quarter of the picture on a side, so that a
    // mirrored edge never shows much of the picture twice (a wide window keeps bars beyond).
    const pixel_rect& all = m_box.bounds();
    int cap_x = dest.w / 4, cap_y = dest.h / 4;
    return { std::clamp(dest.y - all.y, 0, cap_y), std::clamp(all.x + all.w - (dest.x + dest.w), 0, cap_x),
        std::clamp(all.y + all.h - (dest.y + dest.h), 0, cap_y), std::clamp(dest.x - all.x, 0, cap_x) };
}

void tree_renderer::list_picture(std::uint64_t key, std::string_view name, const pixel_rect& dest,
    const pixel_rect& cut, const pixel_rect& clip, float unit, engine::color tint, picture_state state, bool flip_x,
    bool flip_y, int raster_w, int raster_h, bleed_margins bleed)
{
    if (dest.w <= 0 || dest.h <= 0)
        return;
    picture_texture t = m_pictures.get(name, raster_w, raster_h, unit, tint, state, m_unsettled > 0, bleed);
    if (!t.image)
        return;
    ++m_stats.pictures;
    std::uint32_t alpha = byte(tint.a);
    draw_op op;
    op.key = key;
    op.kind = op_kind::picture;
    op.opaque = t.opaque && alpha == 255;
    op.flip_x = flip_x;
    op.flip_y = flip_y;
    op.colour = alpha << 24;
    op.source = t.image;
    op.serial = t.serial;
    op.source_w = t.width;
    op.source_h = t.height;
    op.frame = dest;
    op.visible = intersect(intersect(dest, cut), clip);
    if (!empty(op.visible) && alpha > 0)
        m_ops.push_back(op);
}

void tree_renderer::list_slider(std::uint64_t key, const pixel_rect& dest, const pixel_rect& clip, float unit,
    float fraction, picture_state state, bool knob_shown)
{
    if (dest.w <= 0 || dest.h <= 0)
        return;
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    // The knob's centre sits where a drag to that value would put the pointer.
    int track_h = std::max(2, static_cast<int>(std::lround(dest.h * 0.34)));
    pixel_rect track { dest.x, dest.y + (dest.h - track_h) / 2, dest.w, track_h };
    const engine::color plain {};
    const std::uint64_t object_key = key & ~std::uint64_t { 63 };
    list_picture(key, picture_painter::slider_track_name, track, track, clip, unit, plain, state, false, false, track.w,
        track.h);
    int fill_w = static_cast<int>(std::lround(track.w * fraction));
    if (fill_w > 0)
        list_picture(object_key | slider_fill_slot, picture_painter::slider_fill_name, track,
            { track.x, track.y, fill_w, track.h }, clip, unit, plain, state, false, false, track.w, track.h);
    // A bar that only shows its value has no knob to take hold of.
    if (!knob_shown)
        return;
    int knob = std::max(4, std::min(dest.h, static_cast<int>(std::lround(track_h * 2.6))));
    int cx = dest.x + static_cast<int>(std::lround(dest.w * fraction));
    pixel_rect k { cx - knob / 2, dest.y + (dest.h - knob) / 2, knob, knob };
    list_picture(object_key | slider_knob_slot, picture_painter::slider_knob_name, k, k, clip, unit, plain, state,
        false, false, knob, knob);
}

void tree_renderer::list_text(std::uint64_t key, const engine::text& t, const pixel_rect& dest, const pixel_rect& clip,
    engine::vec2 ws, bool disabled)
{
    if (t.str().empty() || t.font_size() <= 0 || t.colour().a <= 0)
        return;
    const float s = m_box.scale();
    float ax = std::fabs(ws.x), ay = std::fabs(ws.y);
    float bx = raster_scale(ax), by = raster_scale(ay);
    int font_px = static_cast<int>(std::lround(t.font_size() * s * by));
    if (font_px < 1)
        return;
    int wrap_px = static_cast<int>(std::lround(std::fabs(t.object().size.x) * s * bx));
    const text_texture& tex = m_texts.get(key, t, font_px, wrap_px, m_unsettled > 0);
    if (tex.lines.empty() || tex.width <= 0 || tex.height <= 0)
        return;
    // Texts are never mirrored: a flipped figure's line stays readable. A stale text is
    // stretched by the ratio of the sizes.
    float stretch = tex.font_px > 0 ? static_cast<float>(font_px) / static_cast<float>(tex.font_px) : 1;
    float sx = stretch * ax / bx, sy = stretch * ay / by;
    int w = static_cast<int>(std::lround(tex.width * sx));
    int h = static_cast<int>(std::lround(tex.height * sy));
    int x = dest.x;
    if (t.align() == engine::text_align::centre)
        x = dest.x + (dest.w - w) / 2;
    else if (t.align() == engine::text_align::right)
        x = dest.x + dest.w - w;
    int y = dest.y + (dest.h - h) / 2;
    engine::color c = t.colour();
    float alpha = c.a;
    if (disabled) {
        float grey = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
        c = { grey * 0.8f + c.r * 0.2f, grey * 0.8f + c.g * 0.2f, grey * 0.8f + c.b * 0.2f, c.a };
        alpha *= 0.6f;
    }
    ++m_stats.texts;
    const std::uint32_t colour = premultiplied(byte(c.r), byte(c.g), byte(c.b), byte(alpha));
    if ((colour >> 24) == 0)
        return;
    // Each line is drawn on its own, where it sits in the text's block: the lines above a
    // line that grows stay as they were, drawn and on screen.
    for (std::size_t i = 0; i < tex.lines.size() && i < max_text_lines; ++i) {
        const text_line& l = tex.lines[i];
        if (!l.mask)
            continue;
        draw_op op;
        op.key = (key << text_line_bits) | i;
        op.kind = op_kind::mask;
        op.colour = colour;
        op.source = l.mask;
        op.serial = l.serial;
        op.source_w = l.width;
        op.source_h = l.height;
        op.frame = { x + static_cast<int>(std::lround(l.x * sx)), y + static_cast<int>(std::lround(l.y * sy)),
            static_cast<int>(std::lround(l.width * sx)), static_cast<int>(std::lround(l.height * sy)) };
        op.visible = intersect(op.frame, clip);
        if (!empty(op.visible))
            m_ops.push_back(op);
    }
}

}
