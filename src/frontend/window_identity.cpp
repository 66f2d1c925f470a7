/*
 * Gives the window its names, icon and title as the desktop sees them. name_windows only sets
 * environment variables and a hint, so it must run before SDL's video starts, while dress_window
 * needs the finished window. On X11 the latter goes past SDL and writes window properties through
 * Xlib.
 */
#include "frontend/window_identity.h"

#include "frontend/app_icon.h"

#include <SDL.h>

#include <cstdlib>
#include <vector>

#if KOMOREBI_HAVE_X11
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#endif

namespace frontend {

namespace {

#if KOMOREBI_HAVE_X11
// _NET_WM_ICON: width, height and the pixels (straight ARGB) of each size, in one list of longs.
void set_x11_icons(Display* display, Window window)
{
    std::vector<long> icons;
    for (int size : { 16, 24, 32, 48, 64, 128 }) {
        // A size that cannot be made is skipped; the others still go in.
        SDL_Surface* icon = app_icon_surface(size);
        if (!icon)
            continue;
        icons.push_back(size);
        icons.push_back(size);
        for (int y = 0; y < size; ++y) {
            auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(icon->pixels) + y * icon->pitch);
            // Xlib takes format 32 data as an array of long, even where a long has 64 bits, so
            // each pixel gets its own.
            for (int x = 0; x < size; ++x)
                icons.push_back(static_cast<long>(row[x]));
        }
        SDL_FreeSurface(icon);
    }
    if (icons.empty())
        return;
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_ICON", False), XA_CARDINAL, 32, PropModeReplace,
        reinterpret_cast<const unsigned char*>(icons.data()), static_cast<int>(icons.size()));
}

void set_x11_legacy_title(Display* display, Window window, const std::string& title)
{
    char* words[] = { const_cast<char*>(title.c_str()) };
    XTextProperty text {};
    if (Xutf8TextListToTextProperty(display, words, 1, XCompoundTextStyle, &text) != Success)
        return;
    XSetWMName(display, window, &text);
    XSetWMIconName(display, window, &text);
    XFree(text.value);
}
#endif

}

void name_windows(const window_identity& identity, const std::string& title)
{
    setenv("SDL_VIDEO_X11_WMCLASS", identity.x11_class.c_str(), 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", identity.app_id.c_str(), 0);
    SDL_SetHint(SDL_HINT_APP_NAME, title.c_str());
}

void dress_window(SDL_Window* window, const std::string& title)
{
    if (SDL_Surface* icon = app_icon_surface(64)) {
        SDL_SetWindowIcon(window, icon);
        SDL_FreeSurface(icon);
    }
#if KOMOREBI_HAVE_X11
    SDL_SysWMinfo info;
    // SDL checks this version before filling in the struct.
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
        // Comes after SDL_SetWindowIcon, so that the list replaces SDL's single size.
        set_x11_icons(info.info.x11.display, info.info.x11.window);
        set_x11_legacy_title(info.info.x11.display, info.info.x11.window, title);
        // Xlib only queues requests; this sends them now.
        XFlush(info.info.x11.display);
    }
#else
    (void)title;
#endif
}

}
