// Build-time tool: renders the game's icon (the title screen's house) as the PNG sizes of the
// hicolor icon theme, drawn by the same Cairo art as the game.
//   render_icons OUTDIR NAME  writes OUTDIR/hicolor/SxS/apps/NAME.png for every size below.

#include "frontend/scenery_art.h"

#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: render_icons OUTDIR NAME\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    const std::string name = argv[2];
    for (int size : { 16, 24, 32, 48, 64, 128, 256, 512 }) {
        std::string edge = std::to_string(size);
        auto dir = out / "hicolor" / (edge + "x" + edge) / "apps";
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        if (ec) {
            std::fprintf(stderr, "render_icons: cannot make %s: %s\n", dir.c_str(), ec.message().c_str());
            return 1;
        }
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
        cairo_t* cr = cairo_create(surface);
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
        frontend::art::paint_app_icon(cr, { static_cast<double>(size), static_cast<double>(size), size / 256.0 });
        cairo_destroy(cr);
        auto file = dir / (name + ".png");
        cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
        cairo_surface_destroy(surface);
        if (status != CAIRO_STATUS_SUCCESS) {
            std::fprintf(stderr, "render_icons: cannot write %s: %s\n", file.c_str(), cairo_status_to_string(status));
            return 1;
        }
    }
    return 0;
}
