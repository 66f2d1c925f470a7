#include "engine/text_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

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
// Punctuation after which a new word begins.
constexpr std::u32string_view ends_a_phrase = U"、。，．！？!?…‥」』）］】〕〉》・：；";

// Runs of printable ASCII ("ver 0.1.0", "OK!") are words, broken at spaces when possible.
bool latin_word(char32_t c)
{
    return c > U' ' && c < 0x7f;
}

bool space(char32_t c)
{
    return c == U' ' || c == U'\t' || c == U'\u3000';
}

enum class script { hiragana, katakana, kanji, latin, other };

script script_of(char32_t c)
{
    if (c >= 0x3041 && c <= 0x309f)
        return script::hiragana;
    if ((c >= 0x30a0 && c <= 0x30ff) || (c >= 0xff66 && c <= 0xff9f))
        return script::katakana;
    if ((c >= 0x4e00 && c <= 0x9fff) || (c >= 0x3400 && c <= 0x4dbf) || c == U'々' || c == U'〆')
        return script::kanji;
    if (latin_word(c) || (c >= 0xff10 && c <= 0xff5a))
        return script::latin;
    return script::other;
}

// Whether a word plausibly ends between `a` and `b`: see the header. A long vowel mark belongs
// to the word before it, whatever its script.
bool word_ends_between(char32_t a, char32_t b)
{
    if (space(a) || contains(ends_a_phrase, a) || contains(no_end, b))
        return true;
    if (b == U'ー' || contains(no_start, b))
        return false;
    script sa = a == U'ー' ? script::katakana : script_of(a), sb = script_of(b);
    if (sa == sb)
        return false;
    switch (sa) {
    case script::hiragana:
        return sb == script::kanji || sb == script::katakana || sb == script::latin;
    case script::kanji:
        // A kanji's kana are its own ending or particle: "頑張り", "月は".
        return sb == script::katakana || sb == script::latin;
    case script::katakana:
    case script::latin:
        return sb != script::other;
    case script::other:
        return false;
    }
    return false;
}

// A word boundary is taken over a plain break only while the line keeps at least this share of
// what would fit: a line that has room gives a character or two away to keep a word whole, but
// a long word is not moved down at the price of a half-empty line.
constexpr double keep_at_least = 0.55;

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
            // Then back to where a word ends, if the line has the room.
            if (!space(glyphs[end].code) && !word_ends_between(glyphs[end - 1].code, glyphs[end].code)) {
                std::size_t least =
                    start + std::max<std::size_t>(1, static_cast<std::size_t>(std::ceil(n * keep_at_least)));
                for (std::size_t b = end - 1; b >= least && b > start; --b) {
                    if (word_ends_between(glyphs[b - 1].code, glyphs[b].code) || space(glyphs[b].code)) {
                        end = b;
                        break;
                    }
                }
            }
            // A kana does not end its paragraph alone on a line ("た", "う！！"): one more
            // character goes down with it.
            std::size_t tail = end + 1;
            while (tail < glyphs.size() && contains(no_start, glyphs[tail].code))
                ++tail;
            if (tail == glyphs.size() && end >= start + 3 && !space(glyphs[end].code)
                && !contains(no_start, glyphs[end - 1].code) && !contains(no_end, glyphs[end - 2].code))
                --end;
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

// ---- the estimate ---------------------------------------------------------------------------

// The widest advance of each printable ASCII character in the faces the game draws with, in
// hundredths of an em, with a little room for hinting: the game's Japanese face has proportional
// Latin letters, the other faces it may fall back on half-width ones.
// A table, laid out by the characters' order.
// clang-format off
constexpr unsigned char ascii_advance[95] = {
    // space ! " # $ % & ' ( ) * + , - . /
    26, 36, 51, 60, 60, 96, 72, 32, 38, 38, 51, 60, 32, 39, 32, 43,
    // 0 - 9
    60, 60, 60, 60, 60, 60, 60, 60, 60, 60,
    // : ; < = > ? @
    32, 32, 60, 60, 60, 51, 99,
    // A - Z
    65, 70, 68, 73, 63, 59, 73, 77, 33, 58, 69, 58, 85, 76, 78, 67, 78, 68, 64, 64, 76, 62, 92, 61, 57, 64,
    // [ \ ] ^ _ `
    38, 43, 38, 60, 60, 65,
    // a - z
    60, 66, 55, 66, 59, 37, 60, 65, 32, 32, 59, 32, 97, 65, 65, 66, 66, 43, 51, 42, 65, 56, 84, 54, 56, 52,
    // { | } ~
    38, 31, 38, 60,
};
// clang-format on

double advance_em(char32_t c)
{
    if (c >= 0x20 && c < 0x7f)
        return ascii_advance[c - 0x20] / 100.0;
    if (c == U'\t')
        return 1;
    return 1;   // kana, kanji, full-width forms and punctuation: one em
}

// A font size as the front-end may draw it: rounded to whole pixels at the window's scale, at
// worst up by half a pixel at the smallest scale.
double drawn_size(float font_size)
{
    return font_size + 0.5 / text_estimate::smallest_scale;
}

// The front-end's line of text is the font's height (ascent and descent, about 1.45 em in the
// game's face) and the lines are line_spacing apart, both rounded to whole pixels.
constexpr double font_height_em = 1.46;
constexpr double pixel = 1.0 / text_estimate::smallest_scale;

// The estimate's measure works in 1/64 canvas units, so that break_lines' whole numbers lose
// nothing that matters.
constexpr double fine = 64;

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

namespace text_estimate {

float width(std::string_view line, float font_size)
{
    double em = 0;
    for (auto& g : decode(line))
        em += advance_em(g.code);
    // The table's advances have the room hinting takes; the pixel is the line's own rounding.
    return static_cast<float>(em * drawn_size(font_size) + pixel);
}

float height(std::size_t lines, float font_size)
{
    if (lines == 0)
        return 0;
    double size = drawn_size(font_size);
    double skip = text_layout::line_spacing * size + pixel / 2;
    return static_cast<float>(skip * static_cast<double>(lines - 1) + font_height_em * size + pixel);
}

text_layout::fit_fn fit(float font_size)
{
    const double size = drawn_size(font_size);
    return [size](std::string_view s, int max_width) {
        double room = max_width / fine - pixel, used = 0;
        int count = 0;
        for (auto& g : decode(s)) {
            used += advance_em(g.code) * size;
            if (used > room)
                break;
            ++count;
        }
        return count;
    };
}

block lay_out(std::string_view text, float font_size, float wrap_width)
{
    block b;
    int max_width = wrap_width > 0 ? std::max(1, static_cast<int>(std::floor(wrap_width * fine))) : 0;
    b.lines = text_layout::break_lines(text, max_width, fit(font_size));
    for (auto& l : b.lines)
        b.size.x = std::max(b.size.x, width(l, font_size));
    b.size.y = height(b.lines.size(), font_size);
    return b;
}

std::size_t authored_lines(std::string_view text)
{
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
}

}

}
