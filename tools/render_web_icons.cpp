// Build-time tool: renders the web app's home-screen icons with the game's own art (the title
// screen's house): the rounded icon at the sizes a browser asks for, and the full-bleed one a
// phone cuts to its own shape ("maskable").
//   render_web_icons OUTDIR  writes OUTDIR/icon-SIZE.png and OUTDIR/icon-maskable-SIZE.png

#include "frontend/scenery_art.h"

#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

bool render(const std::filesystem::path& file, int size, void (*paint)(cairo_t*, const frontend::art::sheet&))
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surface);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
    paint(cr, { static_cast<double>(size), static_cast<double>(size), size / 256.0 });
    cairo_destroy(cr);
    cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS)
        std::fprintf(stderr, "render_web_icons: cannot write %s: %s\n", file.c_str(), cairo_status_to_string(status));
    return status == CAIRO_STATUS_SUCCESS;
}

}

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: render_web_icons OUTDIR\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    for (int size : { 64, 192, 256, 512 })
        if (!render(out / ("icon-" + std::to_string(size) + ".png"), size, frontend::art::paint_app_icon))
            return 1;
    for (int size : { 192, 512 })
        if (!render(out / ("icon-maskable-" + std::to_string(size) + ".png"), size,
                frontend::art::paint_app_icon_full_bleed))
            return 1;
    return 0;
}
