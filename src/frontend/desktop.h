#pragma once
// The desktop front-end: an SDL2 window letterboxed to the 720 x 1280 canvas, running the
// session's fixed 60 Hz frames against real time, mirroring its audio and drawing the scene
// after them. F11 and Alt+Enter toggle fullscreen.

#include "scene/session.h"

#include <optional>
#include <string>
#include <utility>

namespace frontend {

struct desktop_options {
    std::optional<std::pair<int, int>> window;   // size in window points; default: fits the screen
    bool fullscreen = false;
    std::optional<std::string> font_path;
};

// Runs until the player closes the window or the game quits. Returns the process exit status:
// 0, or 1 when there is no Japanese font or no window could be opened.
int run_desktop(game::session& session, const desktop_options& options);

// The default window size for a screen's usable area: portrait 9:16, as tall as fits.
std::pair<int, int> default_window_size(int usable_width, int usable_height);

}
