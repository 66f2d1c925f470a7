#pragma once
// Breaks a text into the lines that fit a box width. "\n" always breaks; otherwise a line is
// filled as far as it fits, which for Japanese may be between any two characters, with the
// usual courtesies: a line does not start with closing punctuation or a small kana (a comma or
// full stop hangs at the end of the previous line instead), does not end with an opening
// bracket, and a run of Latin letters or digits is broken at a space when it can be.
// Measuring is the caller's: the layout asks how many characters of a string fit a width.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace frontend {

class text_layout {
public:
    // How many code points from the start of the string fit into max_width pixels.
    using fit_fn = std::function<int(std::string_view text, int max_width)>;

    // The lines of `text`, without their breaking spaces. A width of 0 or less does not wrap.
    static std::vector<std::string> break_lines(std::string_view text, int max_width, const fit_fn& fit);

    // The byte length of the UTF-8 sequence starting at `lead`, 1 for a stray byte.
    static int utf8_length(unsigned char lead);
};

}
