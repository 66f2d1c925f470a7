// Build-time tool: renders the game's icon (the title screen's house) as the PNG sizes of the
// hicolor icon theme and as its scalable SVG, drawn by the same Cairo art as the game (the small
// sizes by the plain whole-pixel drawing).
//   render_icons OUTDIR NAME  writes OUTDIR/hicolor/SxS/apps/NAME.png for every size below and
//                             OUTDIR/hicolor/scalable/apps/NAME.svg

#include "frontend/app_icon.h"
#include "frontend/scenery_art.h"

#include <cairo-svg.h>
#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

bool make_dir(const std::filesystem::path& dir)
{
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec)
        std::fprintf(stderr, "render_icons: cannot make %s: %s\n", dir.c_str(), ec.message().c_str());
    return !ec;
}

bool written(cairo_status_t status, const std::filesystem::path& file)
{
    if (status != CAIRO_STATUS_SUCCESS)
        std::fprintf(stderr, "render_icons: cannot write %s: %s\n", file.c_str(), cairo_status_to_string(status));
    return status == CAIRO_STATUS_SUCCESS;
}

}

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
        if (!make_dir(dir))
            return 1;
        cairo_surface_t* surface = frontend::render_app_icon(size);
        auto file = dir / (name + ".png");
        cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
        cairo_surface_destroy(surface);
        if (!written(status, file))
            return 1;
    }
    auto dir = out / "hicolor" / "scalable" / "apps";
    if (!make_dir(dir))
        return 1;
    auto file = dir / (name + ".svg");
    cairo_surface_t* svg = cairo_svg_surface_create(file.c_str(), 256, 256);
    cairo_svg_surface_set_document_unit(svg, CAIRO_SVG_UNIT_PX);
    cairo_t* cr = cairo_create(svg);
    frontend::art::paint_app_icon(cr, { 256, 256, 1 });
    cairo_destroy(cr);
    cairo_surface_finish(svg);
    cairo_status_t status = cairo_surface_status(svg);
    cairo_surface_destroy(svg);
    return written(status, file) ? 0 : 1;
}
