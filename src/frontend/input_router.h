#pragma once
// Turns the window's mouse, wheel and touch events into the scene's pointer input, in canvas
// coordinates. The left mouse button and the first finger on the screen are the one pointer;
// further fingers are ignored, and the mouse events SDL makes up from touches are dropped so a
// tap is not counted twice.

#include "frontend/letterbox.h"

#include <SDL.h>

#include <optional>

namespace engine {
class scene;
}

namespace frontend {

// Where the canvas sits in the window: the letterbox over the drawable area in pixels, and how
// many pixels a window point spans (above 1 on HiDPI screens).
struct window_geometry {
    letterbox box;
    int pixel_width = 0;
    int pixel_height = 0;
    float pixels_per_point = 1;
};

class input_router {
public:
    // Passes one event on; returns whether it was pointer input.
    bool handle(const SDL_Event& e, engine::scene& scene, const window_geometry& g);

private:
    std::optional<SDL_FingerID> m_finger;
    bool m_mouse_down = false;
};

}
