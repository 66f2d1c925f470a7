/*
 * Draws the icon with cairo at the wanted size, choosing the drawing by that size, and can copy
 * the result into an SDL surface. The copy turns premultiplied colours into straight ones pixel by
 * pixel and then destroys the cairo surface, so the caller owns just the SDL one.
 */
#include "frontend/app_icon.h"

#include "frontend/scenery_art.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace frontend {

cairo_surface_t* render_app_icon(int size)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surface);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
    art::sheet s { static_cast<double>(size), static_cast<double>(size), size / 256.0 };
    if (size <= small_icon_limit)
        art::paint_app_icon_small(cr, s);
    else
        art::paint_app_icon(cr, s);
    cairo_destroy(cr);
    // Finishes pending drawing before the pixels are read directly.
    cairo_surface_flush(surface);
    return surface;
}

SDL_Surface* app_icon_surface(int size)
{
    cairo_surface_t* icon = render_app_icon(size);
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
    if (out && cairo_surface_status(icon) == CAIRO_STATUS_SUCCESS) {
        // Cairo keeps its colours multiplied by their alpha; SDL wants them straight.
        const unsigned char* src = cairo_image_surface_get_data(icon);
        int stride = cairo_image_surface_get_stride(icon);
        for (int y = 0; y < size; ++y) {
            // Rows are stepped by each surface's own pitch or stride, as either may be padded
            // beyond size * 4 bytes.
            auto* row = reinterpret_cast<std::uint32_t*>(static_cast<unsigned char*>(out->pixels) + y * out->pitch);
            for (int x = 0; x < size; ++x) {
                std::uint32_t p;
                std::memcpy(&p, src + y * stride + x * 4, 4);
                std::uint32_t a = p >> 24;
                auto straight = [a](std::uint32_t c) {
                    // Rounds to nearest: colour 64 at alpha 128 gives (16320 + 64) / 128 = 128.
                    // Zero alpha would divide by zero, so it yields 0.
                    return a ? std::min<std::uint32_t>(255, (c * 255 + a / 2) / a) : 0;
                };
                row[x] = (a << 24) | (straight((p >> 16) & 0xff) << 16) | (straight((p >> 8) & 0xff) << 8)
                    | straight(p & 0xff);
            }
        }
    }
    cairo_surface_destroy(icon);
    return out;
}

}
