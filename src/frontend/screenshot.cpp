#include "frontend/screenshot.h"

#include "engine/scene.h"
#include "frontend/font_finder.h"
#include "frontend/tree_renderer.h"

#include <SDL.h>
#include <cairo.h>

#include <variant>

namespace frontend {

std::string write_screenshot(engine::scene& scene, const std::string& path, const std::optional<std::string>& font_path)
{
    auto found = font_finder::find(font_path);
    if (auto* missing = std::get_if<font_missing>(&found))
        return missing->message;
    const int w = static_cast<int>(engine::canvas_size.x), h = static_cast<int>(engine::canvas_size.y);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface)
        return std::string("cannot make a surface for the screenshot: ") + SDL_GetError();
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        SDL_FreeSurface(surface);
        return std::string("cannot make a software renderer for the screenshot: ") + SDL_GetError();
    }
    std::string error;
    {
        tree_renderer tree(renderer, std::get<font_face>(found));
        error = tree.open();
        if (error.empty()) {
            tree.draw(scene, letterbox(w, h));
            SDL_RenderFlush(renderer);   // the renderer batches; the surface is complete only now
        }
    }
    if (error.empty()) {
        // SDL's ARGB8888 is Cairo's native 32-bit layout; the alpha byte is ignored.
        cairo_surface_t* image = cairo_image_surface_create_for_data(static_cast<unsigned char*>(surface->pixels),
            CAIRO_FORMAT_RGB24, w, h, surface->pitch);
        cairo_status_t status = cairo_surface_write_to_png(image, path.c_str());
        if (status != CAIRO_STATUS_SUCCESS)
            error = "cannot write the screenshot " + path + ": " + cairo_status_to_string(status);
        cairo_surface_destroy(image);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    return error;
}

}
