#include "frontend/text_cache.h"

#include "engine/text.h"
#include "frontend/text_layout.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace frontend {

namespace {

constexpr std::size_t max_fonts = 24;

// Textures in the byte order of the frame they are drawn into (see picture_cache.cpp).
#ifdef __EMSCRIPTEN__
constexpr Uint32 texture_format = SDL_PIXELFORMAT_ABGR8888;
#else
constexpr Uint32 texture_format = SDL_PIXELFORMAT_ARGB8888;
#endif

std::uint32_t pack_rgb(engine::color c)
{
    auto byte = [](float v) { return static_cast<std::uint32_t>(std::clamp(std::lround(v * 255.0f), 0l, 255l)); };
    return (byte(c.r) << 16) | (byte(c.g) << 8) | byte(c.b);
}

// Japanese reads better with a little air between lines, but the font's own line gap is
// generous for short labels; this keeps wrapped lines visibly apart without floating.
constexpr double line_spacing = 1.32;

}

text_cache::text_cache(SDL_Renderer* renderer, font_face face)
    : m_renderer(renderer)
    , m_face(std::move(face))
{
    // TTF_Init counts its callers, so every cache pairs its own call with one TTF_Quit.
    m_ttf_started = TTF_Init() == 0;
}

text_cache::~text_cache()
{
    for (auto& [key, e] : m_entries)
        release(e);
    for (auto& [px, f] : m_fonts)
        TTF_CloseFont(f.font);
    if (m_ttf_started)
        TTF_Quit();
}

std::string text_cache::open()
{
    if (!m_ttf_started)
        return std::string("komorebi: cannot start the font renderer: ") + TTF_GetError();
    if (!font(24))
        return "komorebi: cannot open the font " + m_face.path + " (face " + std::to_string(m_face.index)
            + "): " + TTF_GetError();
    return {};
}

TTF_Font* text_cache::font(int px)
{
    px = std::clamp(px, 1, max_font_px);
    if (auto it = m_fonts.find(px); it != m_fonts.end()) {
        it->second.last_used = m_frame;
        return it->second.font;
    }
    if (!m_ttf_started)
        return nullptr;
    if (m_fonts.size() >= max_fonts) {
        // Forget the size used longest ago; window resizes leave many sizes behind.
        auto oldest = std::min_element(m_fonts.begin(), m_fonts.end(),
            [](auto& a, auto& b) { return a.second.last_used < b.second.last_used; });
        TTF_CloseFont(oldest->second.font);
        m_fonts.erase(oldest);
    }
    TTF_Font* f = TTF_OpenFontIndex(m_face.path.c_str(), px, m_face.index);
    if (!f)
        return nullptr;
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    m_fonts.emplace(px, sized_font { f, m_frame });
    return f;
}

const text_texture& text_cache::get(std::uint64_t key, const engine::text& widget, int font_px, int wrap_px,
    engine::color colour, bool stale_ok)
{
    font_px = std::clamp(font_px, 1, max_font_px);
    wrap_px = std::max(wrap_px, 0);
    const std::uint32_t rgb = pack_rgb(colour);
    entry& e = m_entries[key];
    e.last_used = m_frame;
    bool same_widget = e.widget == &widget && e.revision == widget.revision();
    if (same_widget && ((e.font_px == font_px && e.wrap_px == wrap_px) || (stale_ok && e.made.texture))) {
        if (e.rgb != rgb && e.glyphs) {
            e.rgb = rgb;
            colour_in(e);
        }
        return e.made;
    }
    // The revision also moves for a colour change, which the glyphs do not show: compare what
    // they do show before rasterising again.
    bool same_look = e.widget == &widget && e.font_px == font_px && e.wrap_px == wrap_px
        && e.align == static_cast<int>(widget.align()) && e.value == widget.str();
    e.widget = &widget;
    e.revision = widget.revision();
    e.font_px = font_px;
    e.wrap_px = wrap_px;
    e.align = static_cast<int>(widget.align());
    if (!same_look || (!e.glyphs && !e.value.empty())) {
        e.value = widget.str();
        e.rgb = rgb;
        rasterise(e, widget);
        colour_in(e);
    } else if (e.rgb != rgb) {
        e.rgb = rgb;
        colour_in(e);
    }
    return e.made;
}

void text_cache::colour_in(entry& e)
{
    if (e.made.texture)
        SDL_DestroyTexture(e.made.texture);
    e.made.texture = nullptr;
    SDL_Surface* g = e.glyphs;
    if (!g)
        return;
    // The glyphs' coverage as alpha over the colour, in the texture's byte order.
    std::uint32_t r = (e.rgb >> 16) & 0xff, gr = (e.rgb >> 8) & 0xff, b = e.rgb & 0xff;
    std::uint32_t colour = texture_format == SDL_PIXELFORMAT_ABGR8888 ? (b << 16) | (gr << 8) | r : e.rgb;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(g->w) * static_cast<std::size_t>(g->h));
    for (int y = 0; y < g->h; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(g->pixels) + y * g->pitch);
        std::uint32_t* out = pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(g->w);
        for (int x = 0; x < g->w; ++x)
            out[x] = (row[x] & 0xff000000u) | colour;
    }
    e.made.texture = SDL_CreateTexture(m_renderer, texture_format, SDL_TEXTUREACCESS_STATIC, g->w, g->h);
    if (!e.made.texture)
        return;
    SDL_UpdateTexture(e.made.texture, nullptr, pixels.data(), g->w * 4);
    SDL_SetTextureBlendMode(e.made.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(e.made.texture, SDL_ScaleModeLinear);
}

void text_cache::release(entry& e)
{
    if (e.made.texture)
        SDL_DestroyTexture(e.made.texture);
    if (e.glyphs)
        SDL_FreeSurface(e.glyphs);
    e.glyphs = nullptr;
    e.made = {};
}

void text_cache::rasterise(entry& e, const engine::text& widget)
{
    release(e);
    if (e.value.empty())
        return;
    TTF_Font* f = font(e.font_px);
    if (!f)
        return;
    ++m_rasterised;

    auto fit = [f](std::string_view s, int width) {
        std::string line(s);
        int extent = 0, count = 0;
        if (TTF_MeasureUTF8(f, line.c_str(), width, &extent, &count) != 0)
            return static_cast<int>(s.size());
        return count;
    };
    auto lines = text_layout::break_lines(e.value, e.wrap_px, fit);

    const SDL_Color white { 255, 255, 255, 255 };
    std::vector<SDL_Surface*> rendered;
    int width = 0;
    for (auto& line : lines) {
        SDL_Surface* s = line.empty() ? nullptr : TTF_RenderUTF8_Blended(f, line.c_str(), white);
        rendered.push_back(s);
        if (s)
            width = std::max(width, s->w);
    }
    int skip = static_cast<int>(std::lround(e.font_px * line_spacing));
    int glyph_height = TTF_FontHeight(f);
    int height = skip * static_cast<int>(lines.size() - 1) + glyph_height;
    if (width > 0 && height > 0) {
        SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (block) {
            // White with no alpha underneath, so that blending the white glyphs in leaves their
            // edges white (blending onto transparent black would darken them).
            SDL_FillRect(block, nullptr, SDL_MapRGBA(block->format, 255, 255, 255, 0));
            for (std::size_t i = 0; i < rendered.size(); ++i) {
                SDL_Surface* s = rendered[i];
                if (!s)
                    continue;
                int x = 0;
                if (widget.align() == engine::text_align::centre)
                    x = (width - s->w) / 2;
                else if (widget.align() == engine::text_align::right)
                    x = width - s->w;
                SDL_Rect at { x, static_cast<int>(i) * skip, s->w, s->h };
                SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
                SDL_BlitSurface(s, nullptr, block, &at);
            }
            e.glyphs = block;
            e.made.width = width;
            e.made.height = height;
            e.made.font_px = e.font_px;
        }
    }
    for (auto* s : rendered)
        if (s)
            SDL_FreeSurface(s);
}

void text_cache::end_frame()
{
    ++m_frame;
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (m_frame - it->second.last_used > keep_unused_frames) {
            release(it->second);
            it = m_entries.erase(it);
        } else {
            ++it;
        }
    }
}

}
