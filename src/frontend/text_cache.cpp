#include "frontend/text_cache.h"

#include "engine/text.h"
#include "frontend/text_layout.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace frontend {

namespace {

// Japanese reads better with a little air between lines, but the font's own line gap is
// generous for short labels; this keeps wrapped lines visibly apart without floating.
constexpr double line_spacing = 1.32;

// Coverage over coverage, as one glyph's edge over a neighbouring line's: a + b - ab.
std::uint8_t over(std::uint8_t a, std::uint8_t b)
{
    unsigned t = static_cast<unsigned>(a) * b + 128;
    return static_cast<std::uint8_t>(a + b - ((t + (t >> 8)) >> 8));
}

}

text_cache::text_cache(font_face face)
    : m_face(std::move(face))
{
    // TTF_Init counts its callers, so every cache pairs its own call with one TTF_Quit.
    m_ttf_started = TTF_Init() == 0;
}

text_cache::~text_cache()
{
    for (auto& [key, e] : m_entries)
        release(e);
    if (m_font)
        TTF_CloseFont(m_font);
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
    if (!m_font) {
        if (!m_ttf_started)
            return nullptr;
        m_font = TTF_OpenFontIndex(m_face.path.c_str(), px, m_face.index);
        if (!m_font)
            return nullptr;
        TTF_SetFontHinting(m_font, TTF_HINTING_LIGHT);
        m_font_px = px;
    }
    // One face for every size: a face holds megabytes of tables, a size change only flushes the
    // few glyphs it keeps.
    if (m_font_px != px) {
        if (TTF_SetFontSize(m_font, px) != 0)
            return nullptr;
        m_font_px = px;
    }
    return m_font;
}

const text_texture& text_cache::get(std::uint64_t key, const engine::text& widget, int font_px, int wrap_px,
    bool stale_ok)
{
    font_px = std::clamp(font_px, 1, max_font_px);
    wrap_px = std::max(wrap_px, 0);
    entry& e = m_entries[key];
    e.last_used = m_frame;
    bool same_widget = e.widget == &widget && e.revision == widget.revision();
    if (same_widget && ((e.font_px == font_px && e.wrap_px == wrap_px) || (stale_ok && e.made.mask)))
        return e.made;
    // The revision also moves for a colour change, which the mask does not show: compare what
    // it does show before rasterising again.
    bool same_look = e.widget == &widget && e.font_px == font_px && e.wrap_px == wrap_px
        && e.align == static_cast<int>(widget.align()) && e.value == widget.str();
    if (e.widget != &widget || e.font_px != font_px)
        e.lines.clear();   // another widget's lines, or another size's
    e.widget = &widget;
    e.revision = widget.revision();
    e.font_px = font_px;
    e.wrap_px = wrap_px;
    e.align = static_cast<int>(widget.align());
    if (!same_look || (!e.made.mask && !e.value.empty())) {
        e.value = widget.str();
        rasterise(e, widget);
    }
    return e.made;
}

void text_cache::release(entry& e)
{
    if (e.made.mask)
        pixman_image_unref(e.made.mask);
    e.made = {};
    e.pixels = {};
}

void text_cache::rasterise(entry& e, const engine::text& widget)
{
    release(e);
    if (e.value.empty()) {
        e.lines.clear();
        return;
    }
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
    auto values = text_layout::break_lines(e.value, e.wrap_px, fit);

    // Lines already rendered are taken over as they are; only new ones are rendered.
    std::vector<line> lines;
    lines.reserve(values.size());
    const SDL_Color white { 255, 255, 255, 255 };
    for (auto& v : values) {
        auto kept =
            std::find_if(e.lines.begin(), e.lines.end(), [&](const line& l) { return l.width >= 0 && l.value == v; });
        if (kept != e.lines.end()) {
            lines.push_back(std::move(*kept));
            kept->width = -1;   // taken: a second equal line is rendered again
            continue;
        }
        line made;
        made.value = v;
        if (SDL_Surface* s = v.empty() ? nullptr : TTF_RenderUTF8_Blended(f, v.c_str(), white)) {
            ++m_lines_rendered;
            if (SDL_LockSurface(s) == 0) {
                made.width = s->w;
                made.height = s->h;
                made.coverage.resize(static_cast<std::size_t>(s->w) * static_cast<std::size_t>(s->h));
                for (int y = 0; y < s->h; ++y) {
                    const auto* row = reinterpret_cast<const std::uint32_t*>(
                        static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch);
                    std::uint8_t* out =
                        made.coverage.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(s->w);
                    for (int x = 0; x < s->w; ++x)
                        out[x] = static_cast<std::uint8_t>(row[x] >> s->format->Ashift);
                }
                SDL_UnlockSurface(s);
            }
            SDL_FreeSurface(s);
        }
        lines.push_back(std::move(made));
    }
    e.lines = std::move(lines);

    int width = 0;
    for (auto& l : e.lines)
        width = std::max(width, l.width);
    int skip = static_cast<int>(std::lround(e.font_px * line_spacing));
    int glyph_height = TTF_FontHeight(f);
    int height = skip * static_cast<int>(e.lines.size() - 1) + glyph_height;
    if (width <= 0 || height <= 0)
        return;
    const int stride = (width + 3) / 4 * 4;
    e.pixels.assign(static_cast<std::size_t>(stride / 4) * static_cast<std::size_t>(height), 0);
    auto* block = reinterpret_cast<std::uint8_t*>(e.pixels.data());
    for (std::size_t i = 0; i < e.lines.size(); ++i) {
        const line& l = e.lines[i];
        int x0 = 0;
        if (widget.align() == engine::text_align::centre)
            x0 = (width - l.width) / 2;
        else if (widget.align() == engine::text_align::right)
            x0 = width - l.width;
        int y0 = static_cast<int>(i) * skip;
        for (int y = 0; y < l.height && y0 + y < height; ++y) {
            const std::uint8_t* from =
                l.coverage.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(l.width);
            std::uint8_t* to = block + static_cast<std::ptrdiff_t>(y0 + y) * stride + x0;
            for (int x = 0; x < l.width; ++x)
                to[x] = over(from[x], to[x]);
        }
    }
    e.made.mask = pixman_image_create_bits(PIXMAN_a8, width, height, e.pixels.data(), stride);
    if (!e.made.mask) {
        e.pixels = {};
        return;
    }
    e.made.width = width;
    e.made.height = height;
    e.made.font_px = e.font_px;
    e.made.serial = m_next_serial++;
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
