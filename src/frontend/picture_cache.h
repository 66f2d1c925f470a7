#pragma once
// The painted pictures, kept as premultiplied ARGB images for the compositor and keyed by
// picture name, pixel size, stroke scale, tint colour and button state, so that each is painted
// once and drawn from then on. The tint's alpha is not part of the key: it is applied when
// drawing, so fades cost nothing. Pictures unused for a while, or beyond the memory budget
// (oldest first), are let go. Each painting has a serial number of its own, which tells a
// drawn frame's list whether the pixels under a name are still the ones it drew.

#include "engine/geometry.h"
#include "frontend/picture_painter.h"
#include "frontend/picture_state.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

typedef union pixman_image pixman_image_t;

namespace frontend {

struct picture_texture {
    pixman_image_t* image = nullptr;
    bool opaque = false;
    std::uint64_t serial = 0;
    int width = 0;
    int height = 0;
};

class picture_cache {
public:
    picture_cache() = default;
    ~picture_cache();
    picture_cache(const picture_cache&) = delete;
    picture_cache& operator=(const picture_cache&) = delete;

    // The picture at a pixel size, painted now if needed; no image for an unknown name or an
    // empty size. With `stale_ok`, the same picture at another size is good enough when there
    // is one (drawn stretched while the window is being resized). A bleed adds its margins
    // around the picture (picture_painter::with_bleed): the image is then that much larger.
    picture_texture get(std::string_view name, int width, int height, float unit, engine::color tint,
        picture_state state, bool stale_ok = false, bleed_margins bleed = {});

    // Ends a drawn frame: lets go of pictures unused for some frames or over the budget.
    void end_frame();

    std::uint64_t painted() const { return m_painted; }
    std::size_t bytes() const { return m_bytes; }
    std::size_t size() const { return m_entries.size(); }

    static constexpr std::size_t budget_bytes = 384u << 20;
    static constexpr std::uint64_t keep_unused_frames = 900;

private:
    struct key {
        std::string name;
        int width, height, unit_64ths;
        std::uint32_t tint;
        picture_state state;
        bleed_margins bleed;
    };
    // The same fields with the name borrowed, for looking up without making a string.
    struct key_view {
        std::string_view name;
        int width, height, unit_64ths;
        std::uint32_t tint;
        picture_state state;
        bleed_margins bleed;
    };
    struct key_hash {
        using is_transparent = void;
        std::size_t operator()(const key_view& k) const;
        std::size_t operator()(const key& k) const;
    };
    struct key_equal {
        using is_transparent = void;
        bool operator()(const key_view& a, const key_view& b) const;
        bool operator()(const key& a, const key& b) const;
        bool operator()(const key_view& a, const key& b) const;
        bool operator()(const key& a, const key_view& b) const;
    };
    struct entry {
        picture_texture made;
        std::vector<std::uint32_t> pixels;   // the image's pixels, owned here
        std::size_t bytes = 0;
        std::uint64_t last_used = 0;
    };
    static key_view view(const key& k);
    void release(entry& e);

    std::unordered_map<key, entry, key_hash, key_equal> m_entries;
    std::uint64_t m_frame = 0;
    std::uint64_t m_painted = 0;
    std::uint64_t m_next_serial = 1;
    std::size_t m_bytes = 0;
};

}
