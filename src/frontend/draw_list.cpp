/*
 * Finds the parts of the screen that differ between two drawn frames. A damage object is first
 * reset to the frame's size; list_differ then hands it the old and new visible rectangles of each
 * operation that looks different, has come or gone, or has changed its place in the order. The
 * damage rounds those rectangles out to tiles, and only when rects() or area() is asked for does
 * it join the tiles into rectangles, which it keeps until new damage is added. Once too many tiles
 * are marked it gives up on detail and reports the whole frame.
 */
#include "frontend/draw_list.h"

#include <algorithm>

namespace frontend {

// The serial stands in for the pixels: a picture redrawn into the same cache slot counts as
// changed through its serial, while equal pixels at a new address do not.
bool draw_op::same_look(const draw_op& o) const
{
    return kind == o.kind && opaque == o.opaque && flip_x == o.flip_x && flip_y == o.flip_y && colour == o.colour
        && serial == o.serial && source_w == o.source_w && source_h == o.source_h && frame == o.frame
        && visible == o.visible;
}

// Rectangles that do not meet give a zero width or height, never a negative one: x 0 to 10 against
// x 20 to 30 gives x 20 and width 0, which empty() recognises.
pixel_rect intersect(const pixel_rect& a, const pixel_rect& b)
{
    int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return { x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0) };
}

// The comparisons are strict, so rectangles that merely share an edge, such as x 0 to 16 and x 16
// to 32, do not overlap.
bool overlaps(const pixel_rect& a, const pixel_rect& b)
{
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool covers(const pixel_rect& outer, const pixel_rect& inner)
{
    return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.w >= inner.x + inner.w
        && outer.y + outer.h >= inner.y + inner.h;
}

// ---- damage ---------------------------------------------------------------------------------

namespace {

// Above this share of changed tiles the whole frame is repainted in one go.
constexpr int whole_above_percent = 60;

}

void damage::reset(int width, int height)
{
    m_width = std::max(0, width);
    m_height = std::max(0, height);
    // Rounded up, so that a partial tile at the right or bottom edge still has a cell: 100 pixels
    // need 7 columns, the last only 4 pixels wide.
    m_cols = (m_width + tile - 1) / tile;
    m_rows = (m_height + tile - 1) / tile;
    m_tiles.assign(static_cast<std::size_t>(m_cols) * static_cast<std::size_t>(m_rows), 0);
    m_whole = false;
    m_marked = 0;
    m_rects.clear();
    m_rects_ready = false;
}

void damage::add_all()
{
    m_whole = true;
    m_rects_ready = false;
}

void damage::add(const pixel_rect& r)
{
    if (m_whole)
        return;
    // Clipping comes before the tile arithmetic, as the indices below are used on m_tiles
    // unchecked.
    pixel_rect c = intersect(r, { 0, 0, m_width, m_height });
    if (empty(c))
        return;
    m_rects_ready = false;
    // The last pixel, not the end, picks the last tile: x 16 with width 16 ends at pixel 31 and
    // marks column 1 alone.
    int c0 = c.x / tile, c1 = (c.x + c.w - 1) / tile;
    int r0 = c.y / tile, r1 = (c.y + c.h - 1) / tile;
    for (int row = r0; row <= r1; ++row) {
        std::uint8_t* t = m_tiles.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(m_cols);
        for (int col = c0; col <= c1; ++col)
            if (!t[col]) {
                // A tile is counted once however many rectangles touch it, so m_marked stays the
                // number of distinct tiles.
                t[col] = 1;
                ++m_marked;
            }
    }
    // Strictly above the share: on a grid of 100 tiles the 61st marked tile turns the frame whole,
    // and later calls return at once.
    if (static_cast<std::int64_t>(m_marked) * 100 > static_cast<std::int64_t>(m_cols) * m_rows * whole_above_percent)
        m_whole = true;
}

const std::vector<pixel_rect>& damage::rects()
{
    if (m_rects_ready)
        return m_rects;
    m_rects_ready = true;
    m_rects.clear();
    if (m_whole) {
        if (m_width > 0 && m_height > 0)
            m_rects.push_back({ 0, 0, m_width, m_height });
        return m_rects;
    }
    if (m_marked == 0)
        return m_rects;
    // The runs of each row; a run spanning the same columns as one of the row above extends it.
    std::size_t above_begin = 0, above_end = 0;
    // Two rows with columns 1 and 2 marked first give 16,0 32x16; the second row replaces it with
    // 16,0 32x32. Only rectangles that reach down to the row just above are candidates, those from
    // above_begin to above_end.
    for (int row = 0; row < m_rows; ++row) {
        const std::uint8_t* t = m_tiles.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(m_cols);
        int y = row * tile, h = std::min(tile, m_height - y);
        std::size_t row_begin = m_rects.size();
        std::size_t look = above_begin;
        for (int col = 0; col < m_cols;) {
            if (!t[col]) {
                ++col;
                continue;
            }
            int start = col;
            while (col < m_cols && t[col])
                ++col;
            int x = start * tile, w = std::min(col * tile, m_width) - x;
            // Both rows run from left to right, so this index only moves forward and no rectangle
            // above is looked at twice.
            while (look < above_end && m_rects[look].x < x)
                ++look;
            if (look < above_end && m_rects[look].x == x && m_rects[look].w == w
                && m_rects[look].y + m_rects[look].h == y) {
                // Copied out first, since push_back may move the vector's storage.
                pixel_rect grown = m_rects[look];
                grown.h += h;
                // Moved among this row's rectangles, so that the row below can extend it again.
                m_rects[look].w = 0;
                m_rects.push_back(grown);
                ++look;
            } else {
                m_rects.push_back({ x, y, w, h });
            }
        }
        above_begin = row_begin;
        above_end = m_rects.size();
    }
    // The zero widths mark rectangles that were replaced by a taller one; they had to stay until
    // now to keep the indices valid.
    std::erase_if(m_rects, [](const pixel_rect& r) { return r.w == 0; });
    return m_rects;
}

std::int64_t damage::area()
{
    std::int64_t sum = 0;
    // The rectangles never overlap, so their areas simply add up.
    for (auto& r : rects())
        sum += static_cast<std::int64_t>(r.w) * r.h;
    return sum;
}

// ---- comparing two lists ----------------------------------------------------------------------

void list_differ::diff(const std::vector<draw_op>& before, const std::vector<draw_op>& after, damage& out)
{
    // Mostly the same operations in the same order: compare them pairwise.
    bool aligned = before.size() == after.size();
    // With equal keys at equal places nothing can have been reordered, so comparing looks is
    // enough and the sorting below is skipped.
    for (std::size_t i = 0; aligned && i < after.size(); ++i)
        aligned = before[i].key == after[i].key;
    if (aligned) {
        for (std::size_t i = 0; i < after.size(); ++i)
            if (!before[i].same_look(after[i])) {
                out.add(before[i].visible);
                out.add(after[i].visible);
            }
        return;
    }

    // Otherwise match them by key; what is new, gone or changed is damaged.
    m_before_keys.clear();
    for (std::size_t j = 0; j < before.size(); ++j)
        m_before_keys.emplace_back(before[j].key, static_cast<int>(j));
    std::sort(m_before_keys.begin(), m_before_keys.end());
    m_before_kept.assign(before.size(), 0);
    m_matched.assign(after.size(), -1);
    for (std::size_t i = 0; i < after.size(); ++i) {
        // The index -1 sorts before every real one, so the search lands on the first entry with
        // this key.
        auto it = std::lower_bound(m_before_keys.begin(), m_before_keys.end(), std::pair { after[i].key, -1 });
        if (it == m_before_keys.end() || it->first != after[i].key) {
            out.add(after[i].visible);
            continue;
        }
        int j = it->second;
        m_matched[i] = j;
        m_before_kept[static_cast<std::size_t>(j)] = 1;
        if (!before[static_cast<std::size_t>(j)].same_look(after[i])) {
            out.add(before[static_cast<std::size_t>(j)].visible);
            out.add(after[i].visible);
        }
    }
    for (std::size_t j = 0; j < before.size(); ++j)
        if (!m_before_kept[j])
            out.add(before[j].visible);

    // Operations kept in the same relative order draw the same over each other; the longest
    // such run stays, and whatever moved out of it repaints where it was and where it is.
    m_tails.clear();
    m_tail_at.clear();
    m_links.assign(after.size(), -1);
    for (std::size_t i = 0; i < after.size(); ++i) {
        int j = m_matched[i];
        if (j < 0)
            continue;
        // The longest increasing run of old indices: m_tails holds the smallest index that ends a
        // run of each length, m_tail_at where that sits in the new list. Old indices 2, 0, 1 leave
        // the tails 0, 1, so the last two operations stay and the first counts as moved.
        auto pos = std::lower_bound(m_tails.begin(), m_tails.end(), j) - m_tails.begin();
        if (pos > 0)
            m_links[i] = m_tail_at[static_cast<std::size_t>(pos - 1)];
        if (static_cast<std::size_t>(pos) == m_tails.size()) {
            m_tails.push_back(j);
            m_tail_at.push_back(static_cast<int>(i));
        } else {
            m_tails[static_cast<std::size_t>(pos)] = j;
            m_tail_at[static_cast<std::size_t>(pos)] = static_cast<int>(i);
        }
    }
    m_in_order.assign(after.size(), 0);
    // Follows the links back from the end of the longest run, marking its members.
    for (int i = m_tail_at.empty() ? -1 : m_tail_at.back(); i >= 0; i = m_links[static_cast<std::size_t>(i)])
        m_in_order[static_cast<std::size_t>(i)] = 1;
    for (std::size_t i = 0; i < after.size(); ++i)
        if (m_matched[i] >= 0 && !m_in_order[i]) {
            out.add(before[static_cast<std::size_t>(m_matched[i])].visible);
            out.add(after[i].visible);
        }
}

}
