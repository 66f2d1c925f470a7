#pragma once
// A text as the front-end draws it: broken into lines at the box's width by the engine's line
// breaker, measured with the game's font at a pixel size, the lines line_spacing apart. The text
// cache draws what this measures; the layout checks hold every text of the game against its box
// with it.

#include "frontend/font_finder.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace frontend {

struct drawn_text {
    std::vector<std::string> lines;
    std::vector<int> widths;   // each line's width in pixels
    int width = 0;             // the widest line's
    int height = 0;            // the block's: the first line's height and the spacing of the rest
    // Where the letters' ink reaches, in pixels down from the block's top: the font's line is
    // taller than any letter, so a block may be a little taller than its box and its letters
    // still inside it.
    int ink_top = 0;
    int ink_bottom = 0;
};

// `wrap_px` 0 or less: no wrapping.
drawn_text measure_text(TTF_Font* font, int font_px, std::string_view text, int wrap_px);

// The game's face opened at each pixel size asked for, for measuring.
class text_measurer {
public:
    explicit text_measurer(font_face face);
    ~text_measurer();
    text_measurer(const text_measurer&) = delete;
    text_measurer& operator=(const text_measurer&) = delete;

    // Null when the face cannot be opened at that size.
    TTF_Font* font(int px);
    drawn_text measure(std::string_view text, int font_px, int wrap_px);

private:
    font_face m_face;
    std::map<int, TTF_Font*> m_fonts;
    bool m_ttf_started = false;
};

}
