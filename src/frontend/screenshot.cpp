/*
 * Draws one frame of the scene in software, off screen, and saves it as a PNG. The font is looked
 * up first, then a surface and a renderer over it are made, a tree_renderer paints the scene, and
 * Cairo encodes those same pixels. Each step runs only if the ones before it worked, and the
 * caller gets the first failure as text, or an empty string.
 */
#include "frontend/screenshot.h"

#include "engine/scene.h"
#include "frontend/font_finder.h"
#include "frontend/tree_renderer.h"

#include <SDL.h>
#include <cairo.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <variant>

#include <fcntl.h>
#include <unistd.h>

namespace frontend {

namespace {

// Cairo calls this for successive chunks of the encoded PNG. Items of size 1 make fwrite count
// bytes, so a short write shows as a count below length and ends the encoding with an error.
cairo_status_t write_to(void* file, const unsigned char* data, unsigned int length)
{
    return std::fwrite(data, 1, length, static_cast<std::FILE*>(file)) == length ? CAIRO_STATUS_SUCCESS
                                                                                 : CAIRO_STATUS_WRITE_ERROR;
}

// Writes the PNG into a file made for it; a file or link already at the path stays as it is.
std::string write_new_png(cairo_surface_t* image, const std::string& path)
{
    // O_EXCL makes the check for an existing path and the creation a single step.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return "cannot make the screenshot " + path + ": " + std::strerror(errno)
            + (errno == EEXIST ? " (only a new file is made)" : "");
    // On success the stream owns fd and fclose closes it; on failure fd must be closed here.
    std::FILE* file = ::fdopen(fd, "wb");
    if (!file) {
        ::close(fd);
        ::unlink(path.c_str());
        return "cannot write the screenshot " + path + ": " + std::strerror(errno);
    }
    cairo_status_t status = cairo_surface_write_to_png_stream(image, write_to, file);
    // Closing flushes what stdio still buffers, so a full disk may show up only now, after Cairo
    // has reported success.
    bool closed = std::fclose(file) == 0;
    if (status == CAIRO_STATUS_SUCCESS && closed)
        return {};
    ::unlink(path.c_str());
    return "cannot write the screenshot " + path + ": "
        + (status != CAIRO_STATUS_SUCCESS ? cairo_status_to_string(status) : std::strerror(errno));
}

}

std::string write_screenshot(engine::scene& scene, const std::string& path, const std::optional<std::string>& font_path,
    screenshot_file file)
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
        // The inner block destroys the tree before the renderer it draws with.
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
        if (file == screenshot_file::new_only) {
            error = write_new_png(image, path);
        } else if (cairo_status_t status = cairo_surface_write_to_png(image, path.c_str());
                   status != CAIRO_STATUS_SUCCESS) {
            error = "cannot write the screenshot " + path + ": " + cairo_status_to_string(status);
        }
        // The image borrows the surface's pixels, so it goes before the surface is freed.
        cairo_surface_destroy(image);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    return error;
}

}
