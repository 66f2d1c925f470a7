/*
 * Looks pictures up by a borrowed key, paints those that are missing and wraps their pixels in
 * pixman images that point into the entry's own vector. A lookup stamps the entry with the current
 * frame number, and end_frame advances that number and evicts by it, so it has to run once per
 * drawn frame. m_bytes follows the pixels held and is adjusted wherever an entry is added or
 * erased.
 */
#include "frontend/picture_cache.h"

#include "frontend/picture_painter.h"

#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

namespace frontend {

namespace {

// The alpha is left out, and tints that round to the same three bytes share one painting.
std::uint32_t pack_rgb(engine::color c)
{
    auto byte = [](float v) { return static_cast<std::uint32_t>(std::clamp(std::lround(v * 255.0f), 0l, 255l)); };
    return (byte(c.r) << 16) | (byte(c.g) << 8) | byte(c.b);
}

}

picture_cache::key_view picture_cache::view(const key& k)
{
    return { k.name, k.width, k.height, k.unit_64ths, k.tint, k.state, k.bleed };
}

// The bleed sides get different factors so that swapping two margins usually changes the hash;
// equality still decides the match.
std::size_t picture_cache::key_hash::operator()(const key_view& k) const
{
    std::size_t h = std::hash<std::string_view>()(k.name);
    auto mixin = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    mixin(static_cast<std::size_t>(k.width));
    mixin(static_cast<std::size_t>(k.height));
    mixin(static_cast<std::size_t>(k.unit_64ths));
    mixin(k.tint);
    mixin(static_cast<std::size_t>(k.state));
    mixin(static_cast<std::size_t>(k.bleed.top + k.bleed.bottom * 8191 + k.bleed.left * 131 + k.bleed.right * 524287));
    return h;
}

// Hashing through the view makes a stored key and a borrowed one with the same fields agree, which
// the lookup by key_view depends on.
std::size_t picture_cache::key_hash::operator()(const key& k) const
{
    return (*this)(view(k));
}

bool picture_cache::key_equal::operator()(const key_view& a, const key_view& b) const
{
    return a.width == b.width && a.height == b.height && a.unit_64ths == b.unit_64ths && a.tint == b.tint
        && a.state == b.state && a.bleed == b.bleed && a.name == b.name;
}
bool picture_cache::key_equal::operator()(const key& a, const key& b) const
{
    return (*this)(view(a), view(b));
}
bool picture_cache::key_equal::operator()(const key_view& a, const key& b) const
{
    return (*this)(a, view(b));
}
bool picture_cache::key_equal::operator()(const key& a, const key_view& b) const
{
    return (*this)(view(a), b);
}

picture_cache::~picture_cache()
{
    for (auto& [k, e] : m_entries)
        release(e);
}

// Drops the pixman image, which must happen before the pixel vector it points into is freed. An
// entry whose painting failed has no image. The caller adjusts m_bytes.
void picture_cache::release(entry& e)
{
    if (e.made.image)
        pixman_image_unref(e.made.image);
    e.made.image = nullptr;
}

picture_texture picture_cache::get(std::string_view name, int width, int height, float unit, engine::color tint,
    picture_state state, bool stale_ok, bleed_margins bleed)
{
    if (width <= 0 || height <= 0)
        return {};
    // The scale is kept in 64ths, so 1.5 and 1.501 both become 96 and share a painting.
    key_view k { name, width, height, static_cast<int>(std::lround(unit * 64)), pack_rgb(tint), state, bleed };
    auto it = m_entries.find(k);
    if (it != m_entries.end()) {
        it->second.last_used = m_frame;
        return it->second.made;
    }
    // Unknown names leave here and take up no entry.
    if (!picture_painter::knows(name))
        return {};
    if (stale_ok) {
        // The same picture at the size nearest to the one asked for.
        entry* best = nullptr;
        long best_gap = 0;
        for (auto& [other, e] : m_entries) {
            // The stroke scale is not compared, and a bleed only by whether there is one, since
            // both may differ between sizes of the same picture.
            if (!e.made.image || other.name != k.name || other.tint != k.tint || other.state != k.state
                || other.bleed.any() != bleed.any())
                continue;
            long gap =
                std::labs(static_cast<long>(other.width) - width) + std::labs(static_cast<long>(other.height) - height);
            // Asked for 100 x 50, a 90 x 50 picture (gap 10) beats a 120 x 60 one (gap 30).
            if (!best || gap < best_gap) {
                best = &e;
                best_gap = gap;
            }
        }
        if (best) {
            best->last_used = m_frame;
            return best->made;
        }
    }
    entry e;
    e.last_used = m_frame;
    if (auto painted = picture_painter::paint(name, width, height, unit, tint, state)) {
        ++m_painted;
        if (bleed.any())
            painted = picture_painter::with_bleed(*painted, bleed);
        // Read after the bleed is added, so the texture reports the enlarged size.
        const int w = painted->width, h = painted->height;
        e.pixels = std::move(painted->pixels);
        // pixman uses these pixels in place. Moving the entry into the map moves the vector but
        // not its buffer, so the pointer stays good.
        e.made.image = pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, e.pixels.data(), w * 4);
        if (e.made.image) {
            e.made.opaque = painted->opaque;
            e.made.serial = m_next_serial++;
            e.made.width = w;
            e.made.height = h;
            e.bytes = e.pixels.size() * 4;
            m_bytes += e.bytes;
        } else {
            e.pixels = {};
        }
    }
    // A failed painting is stored too, as an entry without an image, so it is not tried again
    // until it ages out.
    key owned { std::string(name), k.width, k.height, k.unit_64ths, k.tint, k.state, k.bleed };
    return m_entries.emplace(std::move(owned), std::move(e)).first->second.made;
}

void picture_cache::end_frame()
{
    ++m_frame;
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        // The counter has just advanced, so a picture drawn in the frame that ended has an age of
        // 1; one goes at an age of 901.
        if (m_frame - it->second.last_used > keep_unused_frames) {
            release(it->second);
            m_bytes -= it->second.bytes;
            it = m_entries.erase(it);
        } else {
            ++it;
        }
    }
    if (m_bytes <= budget_bytes)
        return;
    // Over budget (a window dragged through many sizes): drop the least recently used, but
    // never what the frame just drew.
    std::vector<decltype(m_entries)::iterator> order;
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it)
        order.push_back(it);
    std::sort(order.begin(), order.end(), [](auto a, auto b) { return a->second.last_used < b->second.last_used; });
    for (auto it : order) {
        // The order is oldest first, so once one entry is from the last frame the rest are too.
        // The cache may then stay over its budget.
        if (m_bytes <= budget_bytes || m_frame - it->second.last_used <= 1)
            break;
        release(it->second);
        m_bytes -= it->second.bytes;
        m_entries.erase(it);
    }
}

}
