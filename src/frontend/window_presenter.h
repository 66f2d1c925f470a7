#pragma once
// Puts the drawn frame on the screen of a window, sending only the rectangles that changed.
// Two ways, chosen with --renderer:
//   software  the window's own framebuffer (on X11 a shared-memory image): the changed rectangles
//             are copied into it and sent to the display. No GL context, no driver threads.
//   gl        an SDL renderer on the GPU with one streaming texture of the frame: the changed
//             rectangles are uploaded, the texture drawn and shown in step with the display.
// `automatic` takes gl on a real GPU and software where the GL driver rasterises on the
// processor (llvmpipe, softpipe, SwiftShader, ...), which costs three times the processor for
// the same picture, and when no GL renderer opens at all.

#include "frontend/letterbox.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct SDL_Window;

namespace frontend {

class tree_renderer;

enum class renderer_choice { automatic, software, gl };

// "auto", "software" or "gl"; nothing for another name.
std::optional<renderer_choice> renderer_named(std::string_view name);
// Decides `automatic` before SDL's video starts: a short-lived child process opens a GL context
// and reports its renderer, so that a GL driver that draws on the processor leaves neither its
// threads nor its memory in the game. Other choices come back as they are; where there are no
// child processes (the web), `automatic` stays and open() decides from the renderer SDL makes.
renderer_choice resolve_renderer(renderer_choice choice);
// Whether an OpenGL renderer string names a driver that draws on the processor.
bool is_software_gl(std::string_view gl_renderer);

class window_presenter {
public:
    // The way the choice asks for, on the window; null and what went wrong when it cannot open.
    static std::unique_ptr<window_presenter> open(SDL_Window* window, renderer_choice choice, std::string& error);
    virtual ~window_presenter() = default;

    // The size of the window's drawable area in pixels, the size to draw the frame at.
    virtual std::pair<int, int> output_size() = 0;
    // Shows the frame: the changed rectangles, or the whole of it with `whole` (after the window
    // was uncovered or resized). Nothing to do when nothing changed.
    virtual void present(const tree_renderer& frame, const std::vector<pixel_rect>& changed, bool whole) = 0;
    // "software", or the SDL renderer that presents ("opengl", "opengles2", ...).
    virtual std::string name() const = 0;
};

}
