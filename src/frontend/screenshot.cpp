#include "frontend/screenshot.h"

#include "engine/scene.h"
#include "frontend/font_finder.h"
#include "frontend/tree_renderer.h"

#include <cairo.h>

#include <variant>

namespace frontend {

std::string write_screenshot(engine::scene& scene, const std::string& path, const std::optional<std::string>& font_path)
{
    auto found = font_finder::find(font_path);
    if (auto* missing = std::get_if<font_missing>(&found))
        return missing->message;
    const int w = static_cast<int>(engine::canvas_size.x), h = static_cast<int>(engine::canvas_size.y);
    tree_renderer tree(std::get<font_face>(found));
    if (auto error = tree.open(); !error.empty())
        return error;
    tree.draw(scene, w, h, repaint::all);
    return write_png(tree, path);
}

std::string write_png(const tree_renderer& frame, const std::string& path)
{
    // The frame is opaque premultiplied ARGB, Cairo's own 32-bit layout; the alpha byte is ignored.
    auto* data = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(frame.pixels()));
    cairo_surface_t* image =
        cairo_image_surface_create_for_data(data, CAIRO_FORMAT_RGB24, frame.width(), frame.height(), frame.stride());
    cairo_status_t status = cairo_surface_write_to_png(image, path.c_str());
    cairo_surface_destroy(image);
    if (status != CAIRO_STATUS_SUCCESS)
        return "cannot write the screenshot " + path + ": " + cairo_status_to_string(status);
    return {};
}

}
