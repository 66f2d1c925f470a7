#pragma once
// The desktop front-end: an SDL2 window letterboxed to the 720 x 1280 canvas, running the
// session's fixed 60 Hz frames against real time and drawing the scene after them.

#include "scene/session.h"

#include <optional>
#include <string>
#include <utility>

namespace frontend {

struct desktop_options {
    std::optional<std::pair<int, int>> window;
    bool fullscreen = false;
    std::optional<std::string> font_path;
};

// Runs until the player closes the window or the game quits. Returns the process exit status.
int run_desktop(game::session& session, const desktop_options& options);

}
