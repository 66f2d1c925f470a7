#pragma once
// One drawn frame as a list of operations in draw order, and the region where two frames'
// lists differ. An operation is a flat colour, or a cached picture or text mask scaled onto its
// frame rectangle, of which only the visible part (cut and clipped) is drawn. Operations are told
// apart across frames by a key, the object's id with the widget's slot on it. The damage between
// two lists covers the visible part of every operation that is new, gone, changed, or drawn in
// another order relative to the others, so that repainting only the damage over the old frame
// gives exactly the new frame. Pure arithmetic: no SDL, no pixman.

#include "frontend/letterbox.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace frontend {

enum class op_kind : std::uint8_t {
    fill,      // `colour` (premultiplied ARGB) over the visible rectangle
    picture,   // `source`, a premultiplied ARGB picture, with `colour`'s alpha byte as its opacity
    mask,      // `colour` (premultiplied ARGB) through `source`, an 8-bit coverage mask (a text)
};

struct draw_op {
    std::uint64_t key = 0;
    op_kind kind = op_kind::fill;
    bool opaque = false;   // covers every pixel of its visible part fully: copied, not blended
    bool flip_x = false;
    bool flip_y = false;
    std::uint32_t colour = 0;
    const void* source = nullptr;   // borrowed from a cache for this frame; never compared
    std::uint64_t serial = 0;       // which pixels the source holds, unique for as long as the caches live
    int source_w = 0;
    int source_h = 0;
    pixel_rect frame;     // where the whole source lands, scaled to it (a fill: its rectangle)
    pixel_rect visible;   // the part of the frame that is drawn: inside the frame, its cut and its clip

    // Whether it puts the same pixels in the same place (the key and the source pointer aside).
    bool same_look(const draw_op& other) const;
};

pixel_rect intersect(const pixel_rect& a, const pixel_rect& b);
bool overlaps(const pixel_rect& a, const pixel_rect& b);
// Whether `outer` holds the whole of `inner`.
bool covers(const pixel_rect& outer, const pixel_rect& inner);
inline bool empty(const pixel_rect& r)
{
    return r.w <= 0 || r.h <= 0;
}

// The changed region of a frame, gathered on a grid of tiles and handed out as a few rectangles.
class damage {
public:
    static constexpr int tile = 16;   // pixels; a changed pixel repaints its whole tile

    // Starts a frame of the given size in pixels with nothing changed.
    void reset(int width, int height);
    void add(const pixel_rect& r);
    void add_all();

    // The changed tiles as rectangles inside the frame: runs of tiles along each row, runs of
    // equal rows joined. Empty when nothing changed.
    const std::vector<pixel_rect>& rects();
    bool whole() const { return m_whole; }
    bool none() const { return !m_whole && m_marked == 0; }
    // Changed pixels (the area of the rectangles).
    std::int64_t area();

private:
    int m_width = 0, m_height = 0, m_cols = 0, m_rows = 0;
    bool m_whole = false;
    int m_marked = 0;
    std::vector<std::uint8_t> m_tiles;
    std::vector<pixel_rect> m_rects;
    bool m_rects_ready = false;
};

// Compares two frames' lists and adds where they differ to `out`. Keeps its scratch space
// between calls, so that a steady frame allocates nothing.
class list_differ {
public:
    void diff(const std::vector<draw_op>& before, const std::vector<draw_op>& after, damage& out);

private:
    std::vector<std::pair<std::uint64_t, int>> m_before_keys;   // sorted by key
    std::vector<int> m_matched;                                 // after's index -> before's, or -1
    std::vector<std::uint8_t> m_before_kept;
    std::vector<int> m_tails, m_tail_at, m_links;   // the longest run kept in order
    std::vector<std::uint8_t> m_in_order;
};

}
