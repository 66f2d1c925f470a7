/*
 * Works out how a text will look before it is drawn: the engine's breaker splits it, asking
 * SDL_ttf how much fits, then each line is sized and its glyphs scanned for the reach of their
 * ink. text_measurer supplies the font, opened once per pixel size, and measure_text itself keeps
 * no state.
 */
#include "frontend/text_measure.h"

#include "engine/text_layout.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace frontend {

drawn_text measure_text(TTF_Font* font, int font_px, std::string_view text, int wrap_px)
{
    drawn_text out;
    if (!font || text.empty())
        return out;
    auto fit = [font](std::string_view s, int width) {
        std::string line(s);
        int extent = 0, count = 0;
        // A failed measurement answers with the byte count, which is at least the number of
        // characters, so the breaker puts the whole rest on one line.
        if (TTF_MeasureUTF8(font, line.c_str(), width, &extent, &count) != 0)
            return static_cast<int>(s.size());
        return count;
    };
    out.lines = engine::text_layout::break_lines(text, std::max(wrap_px, 0), fit);
    for (auto& l : out.lines) {
        int w = 0, h = 0;
        if (!l.empty())
            TTF_SizeUTF8(font, l.c_str(), &w, &h);
        out.widths.push_back(w);
        out.width = std::max(out.width, w);
    }
    int skip = static_cast<int>(std::lround(font_px * engine::text_layout::line_spacing));
    // break_lines gives at least one line, so the subtraction cannot wrap. With skip 30 and a font
    // height of 28, three lines make 30 * 2 + 28 = 88.
    out.height = skip * static_cast<int>(out.lines.size() - 1) + TTF_FontHeight(font);
    const int ascent = TTF_FontAscent(font);
    // The start values are inverted so that the first inked glyph sets both; a text of spaces
    // leaves them inverted, and they are zeroed below.
    out.ink_top = out.height;
    out.ink_bottom = 0;
    for (std::size_t i = 0; i < out.lines.size(); ++i) {
        const std::string& l = out.lines[i];
        const int baseline = static_cast<int>(i) * skip + ascent;
        for (std::size_t at = 0; at < l.size();) {
            auto lead = static_cast<unsigned char>(l[at]);
            int n = std::min<int>(engine::text_layout::utf8_length(lead), static_cast<int>(l.size() - at));
            Uint32 c = n == 1 ? lead : static_cast<Uint32>(lead & (0x7f >> n));
            for (int k = 1; k < n; ++k)
                c = (c << 6) | (static_cast<unsigned char>(l[at + static_cast<std::size_t>(k)]) & 0x3f);
            at += static_cast<std::size_t>(n);
            int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
            if (c == ' ' || TTF_GlyphMetrics32(font, c, &minx, &maxx, &miny, &maxy, &advance) != 0 || maxy <= miny)
                continue;
            // Glyph metrics count upwards from the baseline, hence the subtraction.
            out.ink_top = std::min(out.ink_top, baseline - maxy);
            out.ink_bottom = std::max(out.ink_bottom, baseline - miny);
        }
    }
    if (out.ink_bottom < out.ink_top)
        out.ink_top = out.ink_bottom = 0;
    return out;
}

text_measurer::text_measurer(font_face face)
    : m_face(std::move(face))
{
    m_ttf_started = TTF_Init() == 0;
}

text_measurer::~text_measurer()
{
    for (auto& [px, f] : m_fonts)
        TTF_CloseFont(f);
    if (m_ttf_started)
        TTF_Quit();
}

TTF_Font* text_measurer::font(int px)
{
    if (auto it = m_fonts.find(px); it != m_fonts.end())
        return it->second;
    if (!m_ttf_started || px < 1)
        return nullptr;
    TTF_Font* f = TTF_OpenFontIndex(m_face.path.c_str(), px, m_face.index);
    if (f)
        TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    // A failed open is kept as null too, so that size is not tried again.
    m_fonts.emplace(px, f);
    return f;
}

drawn_text text_measurer::measure(std::string_view text, int font_px, int wrap_px)
{
    return measure_text(font(font_px), font_px, text, wrap_px);
}

}
