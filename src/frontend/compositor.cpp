/*
 * Turns one draw operation at a time into pixman calls on a target image. The operation is clipped
 * to the area, then painted as a flat fill, a picture or a tinted mask; for the last two, place()
 * sets up the source image just before it is composited. Flat colours and partial opacity come
 * from small solid images, made on first use and owned by the compositor until it is destroyed.
 */
#include "frontend/compositor.h"

#include <pixman.h>

namespace frontend {

namespace {

constexpr std::size_t max_solids = 64;

// Times 257 widens a byte to 16 bits exactly: 0xff becomes 0xffff, 0x80 becomes 0x8080. Nothing is
// multiplied by alpha here, so the colour must arrive premultiplied.
pixman_color_t to_pixman(std::uint32_t argb)
{
    auto wide = [argb](int shift) { return static_cast<std::uint16_t>(((argb >> shift) & 0xff) * 257); };
    return { wide(16), wide(8), wide(0), wide(24) };
}

// Maps the frame's pixels onto the source's: scaled to fit, mirrored as asked. Scaled sources
// are sampled bilinearly with their edges repeated; mirrored-only ones pixel for pixel.
void place(pixman_image_t* source, const draw_op& op)
{
    bool scaled = op.source_w != op.frame.w || op.source_h != op.frame.h;
    if (!scaled && !op.flip_x && !op.flip_y) {
        // These settings stay on the source image, so what an earlier operation left there has to
        // be undone.
        pixman_image_set_transform(source, nullptr);
        pixman_image_set_filter(source, PIXMAN_FILTER_NEAREST, nullptr, 0);
        pixman_image_set_repeat(source, PIXMAN_REPEAT_NONE);
        return;
    }
    double sx = static_cast<double>(op.source_w) / op.frame.w;
    double sy = static_cast<double>(op.source_h) / op.frame.h;
    pixman_transform_t t;
    pixman_transform_init_identity(&t);
    t.matrix[0][0] = pixman_double_to_fixed(op.flip_x ? -sx : sx);
    // With a 100 pixel source mirrored into a 200 pixel frame, x maps to 100 - 0.5x: pixel centre
    // 0.5 reads 99.75, and 199.5 reads 0.25.
    t.matrix[0][2] = pixman_double_to_fixed(op.flip_x ? op.source_w : 0);
    t.matrix[1][1] = pixman_double_to_fixed(op.flip_y ? -sy : sy);
    t.matrix[1][2] = pixman_double_to_fixed(op.flip_y ? op.source_h : 0);
    pixman_image_set_transform(source, &t);
    pixman_image_set_filter(source, scaled ? PIXMAN_FILTER_BILINEAR : PIXMAN_FILTER_NEAREST, nullptr, 0);
    pixman_image_set_repeat(source, scaled ? PIXMAN_REPEAT_PAD : PIXMAN_REPEAT_NONE);
}

}

compositor::~compositor()
{
    for (auto* m : m_opacity)
        if (m)
            pixman_image_unref(m);
    for (auto& [c, image] : m_solids)
        pixman_image_unref(image);
}

pixman_image_t* compositor::opacity(std::uint8_t alpha)
{
    auto*& m = m_opacity[alpha];
    if (!m) {
        pixman_color_t c { 0, 0, 0, static_cast<std::uint16_t>(alpha * 257) };
        m = pixman_image_create_solid_fill(&c);
    }
    return m;
}

pixman_image_t* compositor::solid(std::uint32_t colour)
{
    for (auto& [c, image] : m_solids)
        if (c == colour)
            return image;
    // The 65th distinct colour empties the cache, so a returned image must be used before another
    // colour is asked for, as draw() does.
    if (m_solids.size() >= max_solids) {
        for (auto& [c, image] : m_solids)
            pixman_image_unref(image);
        m_solids.clear();
    }
    pixman_color_t c = to_pixman(colour);
    m_solids.emplace_back(colour, pixman_image_create_solid_fill(&c));
    return m_solids.back().second;
}

void compositor::draw(const draw_op& op, pixman_image_t* target, const pixel_rect& area)
{
    pixel_rect a = intersect(op.visible, area);
    if (empty(a))
        return;
    auto* source = static_cast<pixman_image_t*>(const_cast<void*>(op.source));
    // Offset of the clipped part within the frame: a frame at x 100 clipped to start at 130 is
    // read from 30, so the area never shifts the picture.
    const int fx = a.x - op.frame.x, fy = a.y - op.frame.y;
    switch (op.kind) {
    case op_kind::fill:
        if (op.opaque) {
            pixman_fill(pixman_image_get_data(target), pixman_image_get_stride(target) / 4, 32, a.x, a.y, a.w, a.h,
                op.colour);
        } else {
            pixman_image_composite32(PIXMAN_OP_OVER, solid(op.colour), nullptr, target, 0, 0, 0, 0, a.x, a.y, a.w, a.h);
        }
        break;
    case op_kind::picture: {
        if (!source)
            return;
        auto alpha = static_cast<std::uint8_t>(op.colour >> 24);
        if (alpha == 0)
            return;
        place(source, op);
        // SRC overwrites the target without blending, which is right only when nothing underneath
        // may show through.
        pixman_op_t how = op.opaque && alpha == 255 ? PIXMAN_OP_SRC : PIXMAN_OP_OVER;
        pixman_image_composite32(how, source, alpha == 255 ? nullptr : opacity(alpha), target, fx, fy, 0, 0, a.x, a.y,
            a.w, a.h);
        break;
    }
    case op_kind::mask:
        if (!source || (op.colour >> 24) == 0)
            return;
        place(source, op);
        // Here the colour is the source and the image the mask, so fx and fy go to the mask's
        // coordinates.
        pixman_image_composite32(PIXMAN_OP_OVER, solid(op.colour), source, target, 0, 0, fx, fy, a.x, a.y, a.w, a.h);
        break;
    }
}

void compositor::copy(pixman_image_t* from, pixman_image_t* target, const pixel_rect& area)
{
    if (empty(area))
        return;
    pixman_image_composite32(PIXMAN_OP_SRC, from, nullptr, target, area.x, area.y, 0, 0, area.x, area.y, area.w,
        area.h);
}

}
