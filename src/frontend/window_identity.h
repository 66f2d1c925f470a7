#pragma once
// How the desktop knows the game's window: the names the window manager and the task bar group it
// by and match to the desktop entry (the X11 class, the desktop entry's StartupWMClass; the
// Wayland app id, the desktop entry's own name), the icon drawn from the game's own art, and a
// title that window managers reading only the legacy WM_NAME show right.

#include <string>

struct SDL_Window;

namespace frontend {

struct window_identity {
    std::string x11_class = "komorebi";
    std::string app_id = "komorebi";
};

// Before SDL's video starts: gives SDL the names, unless the environment already sets them
// (SDL_VIDEO_X11_WMCLASS, SDL_VIDEO_WAYLAND_WMCLASS), and the sound's application name.
void name_windows(const window_identity& identity, const std::string& title);

// Once the window exists: its icon, at several sizes where the window system takes several, and
// on X11 the legacy title as compound text, which carries kana and kanji whatever the locale
// (SDL writes it as Latin-1, so a Japanese title turns to mojibake there).
void dress_window(SDL_Window* window, const std::string& title);

}
