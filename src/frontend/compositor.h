#pragma once
// Composes a frame's draw operations onto premultiplied ARGB pixels with pixman, whose SIMD
// paths blend a picture over the frame many times faster than a per-pixel loop. Each operation
// is drawn only inside a given area, and every pixel it touches comes out the same whatever the
// area: a frame repainted piece by piece equals one painted whole.

#include "frontend/draw_list.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

typedef union pixman_image pixman_image_t;

namespace frontend {

class compositor {
public:
    compositor() = default;
    ~compositor();
    compositor(const compositor&) = delete;
    compositor& operator=(const compositor&) = delete;

    // Draws the part of `op` that lies inside `area` onto `target` (premultiplied a8r8g8b8).
    void draw(const draw_op& op, pixman_image_t* target, const pixel_rect& area);
    // Copies `area` of `from` onto the same place of `target` (both of one size).
    static void copy(pixman_image_t* from, pixman_image_t* target, const pixel_rect& area);

private:
    pixman_image_t* opacity(std::uint8_t alpha);
    pixman_image_t* solid(std::uint32_t colour);

    std::array<pixman_image_t*, 256> m_opacity {};
    std::vector<std::pair<std::uint32_t, pixman_image_t*>> m_solids;
};

}
