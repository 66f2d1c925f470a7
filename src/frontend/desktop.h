#pragma once
// The desktop front-end: an SDL2 window letterboxed to the 720 x 1280 canvas, running the
// game's fixed 60 Hz frames against real time, mirroring the scene's audio and drawing the scene
// after them. F11 and Alt+Enter toggle fullscreen; Escape is the scene's back input (it closes the
// topmost panel). While the window is minimised or hidden the game waits: no frames, no drawing,
// no sound. It knows the engine's scene, not the game: the caller says how one frame of its game
// is run.

#include "frontend/window_identity.h"
#include "frontend/window_presenter.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace engine {
class scene;
}

namespace frontend {

struct desktop_options {
    std::optional<std::pair<int, int>> window;   // size in window points; default: fits the screen
    bool fullscreen = false;
    std::optional<std::string> font_path;
    window_identity identity;                                // the names the desktop groups the window by
    renderer_choice renderer = renderer_choice::automatic;   // how frames reach the screen
};

// Runs one frame of the game that owns the scene (normally the scene's own run_frame()).
using frame_step = std::function<void()>;

// Runs until the player closes the window or the game quits, calling `step` for each 60 Hz frame
// and drawing `scene` after them. Returns the process exit status: 0, or 1 when there is no
// Japanese font or no window could be opened.
int run_desktop(engine::scene& scene, const frame_step& step, const desktop_options& options);

// The default window size for a screen's usable area: portrait 9:16, as tall as fits.
std::pair<int, int> default_window_size(int usable_width, int usable_height);

}
