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

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace frontend {

namespace {

// Colours of the window around the canvas and of the canvas under everything.
constexpr SDL_Color bar_colour { 38, 28, 22, 255 };
constexpr SDL_Color canvas_colour { 251, 243, 224, 255 };
// An input blocker dims with a deep, warm brown rather than pure black.
constexpr SDL_Color blocker_colour { 22, 14, 9, 255 };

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

pixel_rect intersect(const pixel_rect& a, const pixel_rect& b)
{
    int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return { x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0) };
}

bool covers(const pixel_rect& outer, const pixel_rect& inner)
{
    return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.w >= inner.x + inner.w
        && outer.y + outer.h >= inner.y + inner.h;
}

bool overlaps(const pixel_rect& a, const pixel_rect& b)
{
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

Uint8 byte(float v)
{
    return static_cast<Uint8>(std::clamp(std::lround(v * 255.0f), 0l, 255l));
}

SDL_Rect sdl(const pixel_rect& r)
{
    return { r.x, r.y, r.w, r.h };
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

tree_renderer::tree_renderer(SDL_Renderer* renderer, font_face face)
    : m_renderer(renderer)
    , m_texts(renderer, std::move(face))
    , m_pictures(renderer)
{
}

std::string tree_renderer::open()
{
    return m_texts.open();
}

void tree_renderer::set_clip(const pixel_rect& r)
{
    m_clip = r;
    SDL_Rect c = sdl(r);
    SDL_RenderSetClipRect(m_renderer, &c);
}

void tree_renderer::clear_unless_covered(const pixel_rect* opaque)
{
    if (!m_clear_pending)
        return;
    m_clear_pending = false;
    // The first thing drawn is an opaque picture over everything (a backdrop carried on into the
    // bars): clearing first would only fill millions of pixels for nothing.
    if (opaque && covers(*opaque, m_box.bounds()))
        return;
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_renderer, bar_colour.r, bar_colour.g, bar_colour.b, bar_colour.a);
    SDL_RenderClear(m_renderer);
    SDL_Rect canvas = sdl(m_box.viewport());
    SDL_SetRenderDrawColor(m_renderer, canvas_colour.r, canvas_colour.g, canvas_colour.b, canvas_colour.a);
    SDL_RenderFillRect(m_renderer, &canvas);
    set_clip(m_clip);
}

void tree_renderer::draw(engine::scene& scene, const letterbox& box)
{
    m_box = box;
    m_stats = {};
    if (m_last_scale != 0 && box.scale() != m_last_scale)
        m_unsettled = settle_frames;
    else if (m_unsettled > 0)
        --m_unsettled;
    m_last_scale = box.scale();
    std::uint64_t texts_before = m_texts.rasterised(), pictures_before = m_pictures.painted();

    m_clear_pending = true;
    context root;
    root.clip = box.viewport();
    set_clip(root.clip);
    draw_object(scene, scene.root(), root);
    clear_unless_covered(nullptr);
    SDL_RenderSetClipRect(m_renderer, nullptr);

    m_texts.end_frame();
    m_pictures.end_frame();
    m_stats.texts_rasterised = m_texts.rasterised() - texts_before;
    m_stats.pictures_painted = m_pictures.painted() - pictures_before;
}

void tree_renderer::draw_object(engine::scene& scene, engine::game_object& o, context ctx)
{
    if (!o.shown_self() || o.marked_for_removal())
        return;
    engine::vec2 ws = scene.world_scale(o);
    if (ws.x == 0 || ws.y == 0)
        return;   // collapsed: neither it nor anything under it has any size
    ++m_stats.objects;
    const float s = m_box.scale();
    pixel_rect dest = m_box.to_pixels(scene.world_rect(o));

    picture_state state = ctx.disabled ? picture_state::disabled : picture_state::normal;
    if (auto* b = o.get<engine::button>()) {
        if (!b->interactable) {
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
        auto* an = o.get<engine::animator>();
        const bool figure = an && an->set() && figure_painter::is_figure(an->set()->name);
        if (auto* img = o.get<engine::image>(); img && img->visible && img->colour.a > 0) {
            // A state of the object's animator may show another picture and move it about.
            std::string_view pic = img->picture;
            pixel_rect at = dest;
            if (const auto* st = an && an->set() && !figure ? an->set()->find(an->state()) : nullptr) {
                if (!st->picture.empty())
                    pic = st->picture;
                at.y -= static_cast<int>(std::lround(state_lift(*st, an->state_time()) * s));
            }
            // Whatever covers the whole canvas (a backdrop, a veil) carries on into the bars, unless
            // something between it and the root clips it.
            const bool whole_canvas = !ctx.clipped && covers(dest, m_box.viewport());
            if (pic == "blocker") {
                // A flat dim over everything: no texture needed, at any size.
                clear_unless_covered(nullptr);
                SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(m_renderer, byte(blocker_colour.r / 255.0f * img->colour.r),
                    byte(blocker_colour.g / 255.0f * img->colour.g), byte(blocker_colour.b / 255.0f * img->colour.b),
                    byte(img->colour.a));
                SDL_Rect r = sdl(whole_canvas ? m_box.bounds() : dest);
                if (whole_canvas)
                    set_clip(m_box.bounds());
                SDL_RenderFillRect(m_renderer, &r);
                if (whole_canvas)
                    set_clip(ctx.clip);
                ++m_stats.pictures;
            } else if (!pic.empty()) {
                bleed_margins bleed;
                if (whole_canvas && at == dest && raster_w == dest.w && raster_h == dest.h
                    && picture_painter::covers_box(pic))
                    bleed = bleed_around(dest);
                if (bleed.any()) {
                    set_clip(m_box.bounds());
                    pixel_rect wide { at.x - bleed.left, at.y - bleed.top, at.w + bleed.left + bleed.right,
                        at.h + bleed.top + bleed.bottom };
                    draw_picture(pic, wide, unit, img->colour, state, ws.x < 0, ws.y < 0, raster_w, raster_h, bleed);
                    set_clip(ctx.clip);
                } else {
                    draw_picture(pic, at, unit, img->colour, state, ws.x < 0, ws.y < 0, raster_w, raster_h);
                }
            }
        }
        if (figure) {
            // The comedians face left as drawn in the game (they walk in from the right), the
            // painter draws them facing right: so a figure is flipped unless its scale mirrors it.
            auto* img = o.get<engine::image>();
            engine::color tint = img ? img->colour : engine::color {};
            if (!img || img->visible)
                draw_picture(picture_painter::figure_picture(an->set()->name, an->state(), an->state_time()), dest,
                    unit, tint, picture_state::normal, !(ws.x < 0), ws.y < 0, raster_w, raster_h);
        }
        if (auto* sl = o.get<engine::slider>())
            draw_slider(dest, unit, sl->fraction(), state, sl->input == engine::slider_input::draggable);
        auto& comps = o.components();
        for (std::size_t i = 0; i < comps.size(); ++i)
            if (auto* t = dynamic_cast<const engine::text*>(comps[i].get()))
                draw_text(o.id() * 64 + i, *t, dest, ws, ctx.disabled);
    }

    const pixel_rect outer = ctx.clip;
    if (o.clip_children) {
        ctx.clipped = true;
        ctx.clip = intersect(ctx.clip, dest);
        if (ctx.clip.w <= 0 || ctx.clip.h <= 0)
            return;
        set_clip(ctx.clip);
    }
    for (std::size_t i = 0; i < o.child_count(); ++i)
        draw_object(scene, o.child(i), ctx);
    if (o.clip_children) {
        // Back to the clip this object was drawn in, for the siblings after it.
        set_clip(outer);
    }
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

void tree_renderer::draw_picture(std::string_view name, const pixel_rect& dest, float unit, engine::color tint,
    picture_state state, bool flip_x, bool flip_y, int raster_w, int raster_h, bleed_margins bleed)
{
    if (dest.w <= 0 || dest.h <= 0)
        return;
    picture_texture t = m_pictures.get(name, raster_w, raster_h, unit, tint, state, m_unsettled > 0, bleed);
    if (!t.texture)
        return;
    Uint8 alpha = byte(tint.a);
    const bool opaque = t.opaque && alpha == 255;
    clear_unless_covered(opaque && intersect(dest, m_clip) == m_box.bounds() ? &dest : nullptr);
    SDL_SetTextureAlphaMod(t.texture, alpha);
    SDL_SetTextureBlendMode(t.texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_Rect d = sdl(dest);
    if (flip_x || flip_y) {
        int flip = (flip_x ? SDL_FLIP_HORIZONTAL : 0) | (flip_y ? SDL_FLIP_VERTICAL : 0);
        SDL_RenderCopyEx(m_renderer, t.texture, nullptr, &d, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    } else {
        SDL_RenderCopy(m_renderer, t.texture, nullptr, &d);
    }
    ++m_stats.pictures;
}

void tree_renderer::draw_slider(const pixel_rect& dest, float unit, float fraction, picture_state state,
    bool knob_shown)
{
    if (dest.w <= 0 || dest.h <= 0)
        return;
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    // The knob's centre sits where a drag to that value would put the pointer.
    int track_h = std::max(2, static_cast<int>(std::lround(dest.h * 0.34)));
    pixel_rect track { dest.x, dest.y + (dest.h - track_h) / 2, dest.w, track_h };
    const engine::color plain {};
    draw_picture(picture_painter::slider_track_name, track, unit, plain, state, false, false, track.w, track.h);
    int fill_w = static_cast<int>(std::lround(track.w * fraction));
    if (fill_w > 0) {
        picture_texture t =
            m_pictures.get(picture_painter::slider_fill_name, track.w, track.h, unit, plain, state, m_unsettled > 0);
        if (t.texture) {
            clear_unless_covered(nullptr);
            SDL_SetTextureAlphaMod(t.texture, 255);
            SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
            SDL_Rect src { 0, 0, fill_w, track.h };
            SDL_Rect d { track.x, track.y, fill_w, track.h };
            SDL_RenderCopy(m_renderer, t.texture, &src, &d);
            ++m_stats.pictures;
        }
    }
    // A bar that only shows its value has no knob to take hold of.
    if (!knob_shown)
        return;
    int knob = std::max(4, std::min(dest.h, static_cast<int>(std::lround(track_h * 2.6))));
    int cx = dest.x + static_cast<int>(std::lround(dest.w * fraction));
    pixel_rect k { cx - knob / 2, dest.y + (dest.h - knob) / 2, knob, knob };
    draw_picture(picture_painter::slider_knob_name, k, unit, plain, state, false, false, knob, knob);
}

void tree_renderer::draw_text(std::uint64_t key, const engine::text& t, const pixel_rect& dest, engine::vec2 ws,
    bool disabled)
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
    engine::color c = t.colour();
    float alpha = c.a;
    if (disabled) {
        float grey = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
        c = { grey * 0.8f + c.r * 0.2f, grey * 0.8f + c.g * 0.2f, grey * 0.8f + c.b * 0.2f, c.a };
        alpha *= 0.6f;
    }
    const text_texture& tex = m_texts.get(key, t, font_px, wrap_px, c, m_unsettled > 0);
    if (!tex.texture)
        return;
    // Texts are never mirrored: a flipped figure's line stays readable. A stale texture is
    // stretched by the ratio of the sizes.
    float stretch = tex.font_px > 0 ? static_cast<float>(font_px) / static_cast<float>(tex.font_px) : 1;
    int w = static_cast<int>(std::lround(tex.width * stretch * ax / bx));
    int h = static_cast<int>(std::lround(tex.height * stretch * ay / by));
    int x = dest.x;
    if (t.align() == engine::text_align::centre)
        x = dest.x + (dest.w - w) / 2;
    else if (t.align() == engine::text_align::right)
        x = dest.x + dest.w - w;
    int y = dest.y + (dest.h - h) / 2;
    clear_unless_covered(nullptr);
    SDL_SetTextureAlphaMod(tex.texture, byte(alpha));
    SDL_Rect d { x, y, w, h };
    SDL_RenderCopy(m_renderer, tex.texture, nullptr, &d);
    ++m_stats.texts;
}

}
