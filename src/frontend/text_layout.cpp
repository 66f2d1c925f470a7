#include "frontend/text_layout.h"

#include <algorithm>
#include <cstdint>

namespace frontend {

namespace {

struct glyph {
    char32_t code;
    std::size_t offset;   // byte offset in the paragraph
};

std::vector<glyph> decode(std::string_view s)
{
    std::vector<glyph> out;
    for (std::size_t i = 0; i < s.size();) {
        auto lead = static_cast<unsigned char>(s[i]);
        int n = text_layout::utf8_length(lead);
        if (i + static_cast<std::size_t>(n) > s.size())
            n = 1;
        char32_t c = n == 1 ? lead : static_cast<char32_t>(lead & (0x7f >> n));
        for (int k = 1; k < n; ++k)
            c = (c << 6) | (static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) & 0x3f);
        out.push_back({ c, i });
        i += static_cast<std::size_t>(n);
    }
    return out;
}

bool contains(std::u32string_view set, char32_t c)
{
    return set.find(c) != std::u32string_view::npos;
}

// Punctuation that may hang past the right edge rather than start a line.
constexpr std::u32string_view hanging = U"、。，．,.";
// Characters that never start a line.
constexpr std::u32string_view no_start =
    U"、。，．,.:;!?！？：；）］｝〕〉》」』】〙〗〟’”)]}"
    U"ー〜～…‥・ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ々ゝゞヽヾ";
// Characters that never end a line.
constexpr std::u32string_view no_end = U"（［｛〔〈《「『【〘〖〝‘“([{";

// Runs of printable ASCII ("ver 0.1.0", "OK!") are words, broken at spaces when possible.
bool latin_word(char32_t c)
{
    return c > U' ' && c < 0x7f;
}

bool space(char32_t c)
{
    return c == U' ' || c == U'\t' || c == U'\u3000';
}

void break_paragraph(std::string_view para, int max_width, const text_layout::fit_fn& fit,
    std::vector<std::string>& out)
{
    auto glyphs = decode(para);
    std::size_t start = 0;   // index into glyphs
    auto byte_at = [&](std::size_t g) { return g < glyphs.size() ? glyphs[g].offset : para.size(); };
    if (glyphs.empty()) {
        out.emplace_back();
        return;
    }
    while (start < glyphs.size()) {
        std::string_view rest = para.substr(byte_at(start));
        std::size_t remaining = glyphs.size() - start;
        std::size_t n = max_width > 0 ? static_cast<std::size_t>(std::max(0, fit(rest, max_width))) : remaining;
        n = std::max<std::size_t>(n, 1);   // even a box narrower than a character makes progress
        if (n >= remaining) {
            out.emplace_back(rest);
            break;
        }
        std::size_t end = start + n;   // first glyph of the next line

        if (latin_word(glyphs[end].code) && latin_word(glyphs[end - 1].code)) {
            // Inside a Latin word: go back to the last space of this line, if there is one.
            std::size_t k = end;
            while (k > start + 1 && !space(glyphs[k - 1].code) && latin_word(glyphs[k - 1].code))
                --k;
            if (k > start + 1 && space(glyphs[k - 1].code))
                end = k;
        } else if (contains(hanging, glyphs[end].code)) {
            ++end;   // the comma or full stop stays with its line, past the edge
            if (end < glyphs.size() && contains(no_start, glyphs[end].code))
                ++end;   // and so does a closing bracket right after it: "。」"
        } else {
            // Pull characters down until the next line may start with its first one.
            std::size_t k = end;
            while (k > start + 1 && contains(no_start, glyphs[k].code))
                --k;
            if (k > start + 1 && contains(no_end, glyphs[k - 1].code))
                --k;
            end = k;
        }
        std::size_t line_end = end;
        while (line_end > start && space(glyphs[line_end - 1].code))
            --line_end;
        out.emplace_back(para.substr(byte_at(start), byte_at(line_end) - byte_at(start)));
        start = end;
        while (start < glyphs.size() && space(glyphs[start].code))
            ++start;
    }
}

}

int text_layout::utf8_length(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if ((lead & 0xe0) == 0xc0)
        return 2;
    if ((lead & 0xf0) == 0xe0)
        return 3;
    if ((lead & 0xf8) == 0xf0)
        return 4;
    return 1;
}

std::vector<std::string> text_layout::break_lines(std::string_view text, int max_width, const fit_fn& fit)
{
    std::vector<std::string> lines;
    std::size_t from = 0;
    while (true) {
        std::size_t nl = text.find('\n', from);
        std::string_view para = text.substr(from, nl == std::string_view::npos ? std::string_view::npos : nl - from);
        if (!para.empty() && para.back() == '\r')
            para.remove_suffix(1);
        break_paragraph(para, max_width, fit, lines);
        if (nl == std::string_view::npos)
            break;
        from = nl + 1;
    }
    return lines;
}

}
