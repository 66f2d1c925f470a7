#pragma once
// The rasterised texts of the tree: each text widget as its lines, each line a coverage mask that
// the compositor fills with the widget's colour where the line sits in the text's block. A
// widget's lines are laid out again only when what it looks like changes: its string, font size
// or alignment (engine::text::revision() says when to look), the pixel size it is drawn at
// (window size, HiDPI, scale) or the width it wraps in; a colour change needs nothing new. A line
// already rendered is kept as it is, so a text growing letter by letter (a bubble revealing its
// line) renders only the line that grew, and a reveal costs in proportion to its length. A
// revealed text is laid out once as its whole (engine::text::reveal), each line showing what of
// it has arrived, in the place and the block the whole text takes. One
// font face serves every size, resized as needed. Texts not used for a while are let go.

#include "frontend/font_finder.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

typedef struct _TTF_Font TTF_Font;
typedef union pixman_image pixman_image_t;

namespace engine {
class text;
}

namespace frontend {

// One line of a text: its coverage mask and where it sits in the text's block, in pixels.
struct text_line {
    std::string value;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    pixman_image_t* mask = nullptr;      // null for an empty line
    std::uint64_t serial = 0;            // which pixels the mask holds
    std::vector<std::uint32_t> pixels;   // the mask's rows, 4-byte aligned
};

struct text_texture {
    int width = 0;   // the block's size; 0 for a text with nothing to draw
    int height = 0;
    int font_px = 0;   // the size it was rasterised at, which may differ from the one asked for
    std::vector<text_line> lines;
};

class text_cache {
public:
    explicit text_cache(font_face face);
    ~text_cache();
    text_cache(const text_cache&) = delete;
    text_cache& operator=(const text_cache&) = delete;

    // Opens the face; "" or what went wrong.
    std::string open();

    // The lines of a widget, laid out now if needed. `key` tells widgets apart across frames (the
    // object id with the component's place on it); font_px is the font size in pixels, wrap_px
    // the box width in pixels (0: no wrapping). With `stale_ok`, the text at another pixel size
    // is good enough (drawn stretched while the window is being resized).
    const text_texture& get(std::uint64_t key, const engine::text& widget, int font_px, int wrap_px,
        bool stale_ok = false);

    // Ends a drawn frame: texts unused for some frames are released.
    void end_frame();

    // How many texts were laid out anew since the cache was made, and how many lines rendered.
    std::uint64_t rasterised() const { return m_rasterised; }
    std::uint64_t lines_rendered() const { return m_lines_rendered; }
    std::size_t size() const { return m_entries.size(); }

    static constexpr int max_font_px = 512;
    static constexpr std::uint64_t keep_unused_frames = 600;

private:
    // A line of the whole text: where it begins in it, and its width once measured (-1 before).
    struct whole_line {
        std::string value;
        std::size_t at = 0;
        int width = -1;
    };
    struct entry {
        const engine::text* widget = nullptr;
        std::uint64_t revision = 0;
        std::string value;   // what is shown
        std::string whole;   // what the lines are laid out by (engine::text::layout_str)
        int font_px = 0;
        int wrap_px = 0;
        int align = 0;
        text_texture made;
        // What the last layout measured: a piece of text and how many of its characters fit.
        std::vector<std::pair<std::string, int>> measured;
        std::vector<whole_line> whole_lines;   // the whole text's lines, none when to be laid out
        std::uint64_t last_used = 0;
    };

    TTF_Font* font(int px);
    void rasterise(entry& e, const engine::text& widget);
    void lay_out(entry& e, TTF_Font* f);   // the whole text's lines
    bool render(text_line& line, TTF_Font* f);
    static void release(text_line& line);
    static void release(entry& e);

    font_face m_face;
    TTF_Font* m_font = nullptr;
    int m_font_px = 0;
    std::unordered_map<std::uint64_t, entry> m_entries;
    std::uint64_t m_frame = 0;
    std::uint64_t m_rasterised = 0;
    std::uint64_t m_lines_rendered = 0;
    std::uint64_t m_next_serial = 1;
    bool m_ttf_started = false;
};

}
