#pragma once
// The desktop front-end: an SDL2 window letterboxed to the 720 x 1280 canvas, running the
// game's fixed 60 Hz frames against real time, mirroring the scene's audio and drawing the scene
// after them. F11 and Alt+Enter toggle fullscreen; Escape is the scene's back input (it closes the
// topmost panel). While the window is minimised or hidden the game waits: no frames, no drawing,
// no sound. It knows the engine's scene, not the game: the caller hands over the scene to play,
// and the next one when a game starts again.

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

// Called when a game has ended on its own (it quit, or asked to start again on a loaded save):
// the scene of the game that follows, or null for none. The ended game's scene is no longer
// drawn or run when this is called.
using next_game = std::function<engine::scene*()>;

// Runs until the player closes the window or a game ends with no game after it: the 60 Hz frames
// of the scene against real time, its sound, its drawing after them. A file dropped onto the
// window goes to the scene's services (file_arrived). Returns the process exit status: 0, or 1
// when there is no Japanese font or no window could be opened.
int run_desktop(engine::scene& first, const next_game& next, const desktop_options& options);

// The default window size for a screen's usable area: portrait 9:16, as tall as fits.
std::pair<int, int> default_window_size(int usable_width, int usable_height);

}
