#pragma once
// Breaks a text into the lines that fit a box width, and estimates the room a text takes without
// the font at hand.
//
// Breaking: "\n" always breaks (the author's breaks come first); a line too long for the box is
// then filled as far as it fits and broken by the usual Japanese rules. A line does not start
// with closing punctuation, a small kana or a long vowel mark (a comma or full stop hangs at the
// end of the previous line instead) and does not end with an opening bracket. Where the line has
// room to spare, it is broken where a word plausibly ends rather than inside one: at a space,
// after punctuation, before an opening bracket, or where the script changes from kana to a kanji,
// between katakana and anything else, between Latin and Japanese ("ペンギンが｜三羽正座して",
// "ウケるよう｜頑張りましょう"), never inside a run of kanji or between a kanji and the kana
// that follow it. A run of Latin letters or digits is broken at a space when it can be. Measuring
// is the caller's: the layout asks how many characters of a string fit a width.
//
// Estimating: the front-end draws the text with its font; the game sizes bubbles and labels
// before anything is drawn. The estimate counts every character at least as wide as the game's
// font draws it at any window scale (a Japanese character one em, Latin letters by a table of
// their widest advances), so a box sized by the estimate holds the text as drawn.

#include "engine/geometry.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class text_layout {
public:
    // How many code points from the start of the string fit into max_width pixels.
    using fit_fn = std::function<int(std::string_view text, int max_width)>;

    // The lines of `text`, without their breaking spaces. A width of 0 or less does not wrap.
    static std::vector<std::string> break_lines(std::string_view text, int max_width, const fit_fn& fit);

    // The byte length of the UTF-8 sequence starting at `lead`, 1 for a stray byte.
    static int utf8_length(unsigned char lead);

    // The distance from one line of a text to the next, in multiples of its font size: a little
    // air between lines reads better in Japanese, while the font's own line gap is generous for
    // short labels.
    static constexpr double line_spacing = 1.32;
};

// The estimate, in canvas units (a text widget's font size and box are canvas units too).
namespace text_estimate {

// The smallest window scale the estimate holds for: the game's 720 x 1280 canvas drawn into a
// 540 x 960 window. Below it pixel rounding may make a text a little wider than estimated.
inline constexpr float smallest_scale = 0.75f;

// An upper bound of one line's width at a font size.
float width(std::string_view line, float font_size);
// An upper bound of the height of `lines` lines at a font size.
float height(std::size_t lines, float font_size);
// How many code points of a string fit a width, by the estimate: a measure for break_lines.
text_layout::fit_fn fit(float font_size);

// A text laid out by the estimate in a box `wrap_width` wide (0: no wrapping).
struct block {
    std::vector<std::string> lines;
    vec2 size;   // the widest line's width and the lines' height
};
block lay_out(std::string_view text, float font_size, float wrap_width);

// How many lines the author wrote: the text's "\n" plus one.
std::size_t authored_lines(std::string_view text);

}

}
