#pragma once
// The game's icon as pictures: for the icon theme (tools/render_icons) and for the window, whose
// icon the task bar and the window switcher show. Sizes up to small_icon_limit get the plain
// whole-pixel drawing, bigger ones the title's house in full.

#include <cairo.h>

struct SDL_Surface;

namespace frontend {

constexpr int small_icon_limit = 24;

// An image surface of size x size pixels (the caller destroys it).
cairo_surface_t* render_app_icon(int size);

// The icon as an SDL surface for SDL_SetWindowIcon (the caller frees it), or nullptr.
SDL_Surface* app_icon_surface(int size);

}
