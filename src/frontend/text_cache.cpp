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
    if (same_widget && ((e.font_px == font_px && e.wrap_px == wrap_px) || (stale_ok && !e.made.lines.empty())))
        return e.made;
    // The revision also moves for a colour change, which the lines do not show: compare what
    // they do show before laying out again.
    bool same_look = e.widget == &widget && e.font_px == font_px && e.wrap_px == wrap_px
        && e.align == static_cast<int>(widget.align()) && e.value == widget.str() && e.whole == widget.layout_str();
    if (e.widget != &widget || e.font_px != font_px)
        release(e);   // another widget's lines, or another size's
    else if (e.wrap_px != wrap_px)
        e.measured.clear();   // measured against another width
    if (e.widget != &widget || e.font_px != font_px || e.wrap_px != wrap_px
        || e.align != static_cast<int>(widget.align()) || e.whole != widget.layout_str())
        e.whole_lines.clear();   // the whole text's lines are laid out again
    e.widget = &widget;
    e.revision = widget.revision();
    e.font_px = font_px;
    e.wrap_px = wrap_px;
    e.align = static_cast<int>(widget.align());
    if (!same_look || (e.made.lines.empty() && !widget.str().empty())) {
        e.value = widget.str();
        e.whole = widget.layout_str();
        rasterise(e, widget);
    }
    return e.made;
}

void text_cache::release(text_line& line)
{
    if (line.mask)
        pixman_image_unref(line.mask);
    line.mask = nullptr;
    line.pixels = {};
}

void text_cache::release(entry& e)
{
    for (auto& l : e.made.lines)
        release(l);
    e.made = {};
    e.measured.clear();
    e.whole_lines.clear();
}

bool text_cache::render(text_line& line, TTF_Font* f)
{
    const SDL_Color white { 255, 255, 255, 255 };
    SDL_Surface* s = line.value.empty() ? nullptr : TTF_RenderUTF8_Blended(f, line.value.c_str(), white);
    if (!s)
        return false;
    ++m_lines_rendered;
    bool made = false;
    if (SDL_LockSurface(s) == 0) {
        const int stride = (s->w + 3) / 4 * 4;
        line.pixels.assign(static_cast<std::size_t>(stride / 4) * static_cast<std::size_t>(s->h), 0);
        auto* to = reinterpret_cast<std::uint8_t*>(line.pixels.data());
        for (int y = 0; y < s->h; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(
                static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch);
            std::uint8_t* out = to + static_cast<std::ptrdiff_t>(y) * stride;
            for (int x = 0; x < s->w; ++x)
                out[x] = static_cast<std::uint8_t>(row[x] >> s->format->Ashift);
        }
        SDL_UnlockSurface(s);
        line.mask = pixman_image_create_bits(PIXMAN_a8, s->w, s->h, line.pixels.data(), stride);
        if (line.mask) {
            line.width = s->w;
            line.height = s->h;
            line.serial = m_next_serial++;
            made = true;
        } else {
            line.pixels = {};
        }
    }
    SDL_FreeSurface(s);
    return made;
}

void text_cache::rasterise(entry& e, const engine::text& widget)
{
    std::vector<text_line> old = std::move(e.made.lines);
    e.made = {};
    auto done = [&] {
        for (auto& l : old)
            release(l);
    };
    if (e.value.empty())
        return done();
    TTF_Font* f = font(e.font_px);
    if (!f)
        return done();
    ++m_rasterised;
    if (e.whole_lines.empty())
        lay_out(e, f);

    // Each line of the whole text shows what of it the shown beginning reaches. Lines already
    // rendered are taken over as they are; only new ones are rendered.
    const int skip = static_cast<int>(std::lround(e.font_px * text_layout::line_spacing));
    auto& lines = e.made.lines;
    lines.reserve(e.whole_lines.size());
    int width = 0;
    for (auto& whole : e.whole_lines) {
        std::size_t shown = e.value.size() > whole.at ? std::min(e.value.size() - whole.at, whole.value.size()) : 0;
        std::string v = whole.value.substr(0, shown);
        auto kept = std::find_if(old.begin(), old.end(), [&](const text_line& l) { return l.mask && l.value == v; });
        text_line l;
        if (kept != old.end()) {
            l = std::move(*kept);
            kept->mask = nullptr;   // taken: a second equal line is rendered again
        } else {
            l.value = std::move(v);
            render(l, f);
        }
        // A line not yet whole keeps the place and the room of the whole line.
        if (shown < whole.value.size() && whole.width < 0) {
            int h = 0;
            TTF_SizeUTF8(f, whole.value.c_str(), &whole.width, &h);
        }
        width = std::max(width, shown < whole.value.size() ? whole.width : l.width);
        lines.push_back(std::move(l));
    }
    done();
    const int height = skip * static_cast<int>(lines.size() - 1) + TTF_FontHeight(f);
    if (width <= 0 || height <= 0) {
        for (auto& l : lines)
            release(l);
        lines.clear();
        return;
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        text_line& l = lines[i];
        const whole_line& whole = e.whole_lines[i];
        const int room = l.value.size() < whole.value.size() ? whole.width : l.width;
        l.x = 0;
        if (widget.align() == engine::text_align::centre)
            l.x = (width - room) / 2;
        else if (widget.align() == engine::text_align::right)
            l.x = width - room;
        l.y = static_cast<int>(i) * skip;
    }
    e.made.width = width;
    e.made.height = height;
    e.made.font_px = e.font_px;
}

void text_cache::lay_out(entry& e, TTF_Font* f)
{
    // How much of a string fits a width. Only about as many characters are measured as fit at
    // a full-width glyph each, more only when they all fit; and what was measured for the last
    // layout of this text is taken from there. Measuring shapes the text, so without both a
    // text growing letter by letter would measure every line again, and all of a long line's
    // rest, at each letter.
    const std::size_t probe = static_cast<std::size_t>(std::max(2, e.wrap_px / std::max(1, e.font_px))) + 2;
    std::vector<std::pair<std::string, int>> measured;
    auto fit = [&](std::string_view s, int width) {
        for (std::size_t chars = probe;; chars *= 2) {
            std::size_t bytes = 0;
            for (std::size_t n = 0; n < chars && bytes < s.size(); ++n)
                bytes += static_cast<std::size_t>(text_layout::utf8_length(static_cast<unsigned char>(s[bytes])));
            bytes = std::min(bytes, s.size());
            std::string part(s.substr(0, bytes));
            int count = -1;
            for (auto* list : { &e.measured, &measured })
                for (auto& [text, n] : *list)
                    if (count < 0 && text == part)
                        count = n;
            if (count < 0) {
                int extent = 0;
                if (TTF_MeasureUTF8(f, part.c_str(), width, &extent, &count) != 0)
                    return static_cast<int>(s.size());
                measured.emplace_back(part, count);
            } else if (std::none_of(measured.begin(), measured.end(), [&](auto& m) { return m.first == part; })) {
                measured.emplace_back(part, count);
            }
            if (bytes == s.size() || static_cast<std::size_t>(count) < chars)
                return count;
        }
    };
    auto values = text_layout::break_lines(e.whole, e.wrap_px, fit);
    e.measured = std::move(measured);
    // Where each line begins in the text: the breaker leaves out only the breaking spaces and
    // line breaks between lines, so each line is found after the one before.
    std::size_t at = 0;
    for (auto& v : values) {
        std::size_t found = e.whole.find(v, at);
        if (found == std::string::npos)
            found = at;
        e.whole_lines.push_back({ std::move(v), found, -1 });
        at = found + e.whole_lines.back().value.size();
    }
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
