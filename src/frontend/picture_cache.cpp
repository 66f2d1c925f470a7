#include "frontend/picture_cache.h"

#include "frontend/picture_painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>

namespace frontend {

namespace {

// Textures in the byte order of the frame they are drawn into, so that an opaque picture is a
// plain copy for the software renderer: the browser's canvas takes red, green, blue in that order,
// the desktop's window surfaces the other way round.
// An opaque picture on the web is in the canvas's very format, alpha byte unused, so that the
// software renderer copies it with memcpy.
#ifdef __EMSCRIPTEN__
constexpr Uint32 texture_format = SDL_PIXELFORMAT_ABGR8888;
constexpr Uint32 opaque_format = SDL_PIXELFORMAT_BGR888;
#else
constexpr Uint32 texture_format = SDL_PIXELFORMAT_ARGB8888;
constexpr Uint32 opaque_format = SDL_PIXELFORMAT_ARGB8888;
#endif

// The painter's 0xAARRGGBB pixels in the texture's format.
void to_texture_order(std::vector<std::uint32_t>& pixels)
{
    if constexpr (texture_format == SDL_PIXELFORMAT_ABGR8888)
        for (auto& p : pixels)
            p = (p & 0xff00ff00u) | ((p >> 16) & 0xffu) | ((p & 0xffu) << 16);
}

std::uint32_t pack_rgb(engine::color c)
{
    auto byte = [](float v) { return static_cast<std::uint32_t>(std::clamp(std::lround(v * 255.0f), 0l, 255l)); };
    return (byte(c.r) << 16) | (byte(c.g) << 8) | byte(c.b);
}

}

std::size_t picture_cache::key_hash::operator()(const key& k) const
{
    std::size_t h = std::hash<std::string>()(k.name);
    auto mixin = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    mixin(static_cast<std::size_t>(k.width));
    mixin(static_cast<std::size_t>(k.height));
    mixin(static_cast<std::size_t>(k.unit_64ths));
    mixin(k.tint);
    mixin(static_cast<std::size_t>(k.state));
    mixin(static_cast<std::size_t>(k.bleed.top + k.bleed.bottom * 8191 + k.bleed.left * 131 + k.bleed.right * 524287));
    return h;
}

picture_cache::picture_cache(SDL_Renderer* renderer)
    : m_renderer(renderer)
{
}

picture_cache::~picture_cache()
{
    for (auto& [k, e] : m_entries)
        if (e.made.texture)
            SDL_DestroyTexture(e.made.texture);
}

picture_texture picture_cache::get(std::string_view name, int width, int height, float unit, engine::color tint,
    picture_state state, bool stale_ok, bleed_margins bleed)
{
    if (width <= 0 || height <= 0 || !picture_painter::knows(name))
        return {};
    key k { std::string(name), width, height, static_cast<int>(std::lround(unit * 64)), pack_rgb(tint), state, bleed };
    auto it = m_entries.find(k);
    if (it != m_entries.end()) {
        it->second.last_used = m_frame;
        return it->second.made;
    }
    if (stale_ok) {
        // The same picture at the size nearest to the one asked for.
        entry* best = nullptr;
        long best_gap = 0;
        for (auto& [other, e] : m_entries) {
            if (!e.made.texture || other.name != k.name || other.tint != k.tint || other.state != k.state
                || other.bleed.any() != bleed.any())
                continue;
            long gap =
                std::labs(static_cast<long>(other.width) - width) + std::labs(static_cast<long>(other.height) - height);
            if (!best || gap < best_gap) {
                best = &e;
                best_gap = gap;
            }
        }
        if (best) {
            best->last_used = m_frame;
            return best->made;
        }
    }
    entry e;
    e.last_used = m_frame;
    if (auto painted = picture_painter::paint(name, width, height, unit, tint, state)) {
        ++m_painted;
        if (bleed.any())
            painted = picture_painter::with_bleed(*painted, bleed);
        int w = painted->width, h = painted->height;
        to_texture_order(painted->pixels);
        SDL_Texture* t = SDL_CreateTexture(m_renderer, painted->opaque ? opaque_format : texture_format,
            SDL_TEXTUREACCESS_STATIC, w, h);
        if (t) {
            SDL_UpdateTexture(t, nullptr, painted->pixels.data(), w * 4);
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
            e.made = { t, painted->opaque };
            e.bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
            m_bytes += e.bytes;
        }
    }
    return m_entries.emplace(std::move(k), e).first->second.made;
}

void picture_cache::end_frame()
{
    ++m_frame;
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (m_frame - it->second.last_used > keep_unused_frames) {
            if (it->second.made.texture)
                SDL_DestroyTexture(it->second.made.texture);
            m_bytes -= it->second.bytes;
            it = m_entries.erase(it);
        } else {
            ++it;
        }
    }
    if (m_bytes <= budget_bytes)
        return;
    // Over budget (a window dragged through many sizes): drop the least recently used, but
    // never what the frame just drew.
    std::vector<decltype(m_entries)::iterator> order;
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it)
        order.push_back(it);
    std::sort(order.begin(), order.end(), [](auto a, auto b) { return a->second.last_used < b->second.last_used; });
    for (auto it : order) {
        if (m_bytes <= budget_bytes || m_frame - it->second.last_used <= 1)
            break;
        if (it->second.made.texture)
            SDL_DestroyTexture(it->second.made.texture);
        m_bytes -= it->second.bytes;
        m_entries.erase(it);
    }
}

}
