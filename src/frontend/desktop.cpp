#include "frontend/desktop.h"

#include "engine/save_store.h"
#include "engine/services.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>

namespace frontend {

namespace {

constexpr int max_frames_per_draw = 4;   // after a stall, catch up this much and let the rest go

struct letterbox {
    SDL_Rect viewport {};
    float scale = 1;
};

letterbox fit(int w, int h)
{
    letterbox box;
    box.scale = std::min(w / engine::canvas_size.x, h / engine::canvas_size.y);
    box.viewport.w = static_cast<int>(engine::canvas_size.x * box.scale);
    box.viewport.h = static_cast<int>(engine::canvas_size.y * box.scale);
    box.viewport.x = (w - box.viewport.w) / 2;
    box.viewport.y = (h - box.viewport.h) / 2;
    return box;
}

engine::vec2 to_canvas(const letterbox& box, float px, float py)
{
    return { (px - box.viewport.x) / box.scale - engine::canvas_size.x / 2,
        engine::canvas_size.y / 2 - (py - box.viewport.y) / box.scale };
}

}

int run_desktop(game::session& session, const desktop_options& options)
{
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "komorebi: cannot open a window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_DisplayMode mode;
    int w = 540, h = 960;
    if (options.window) {
        w = options.window->first;
        h = options.window->second;
    } else if (SDL_GetDesktopDisplayMode(0, &mode) == 0) {
        // Portrait, as tall as fits the screen with room for the panel and the title bar.
        h = std::max(480, static_cast<int>(mode.h * 0.85));
        w = h * 9 / 16;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_Window* window = SDL_CreateWindow("こもれび館", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window) {
        std::fprintf(stderr, "komorebi: cannot open a window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer)
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);

    auto& scene = session.scene();
    Uint64 freq = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    double pending = 0;
    bool running = true;
    while (running && !scene.services().quit_requested()) {
        int pw = 0, ph = 0;
        SDL_GetRendererOutputSize(renderer, &pw, &ph);
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window, &ww, &wh);
        letterbox box = fit(pw, ph);
        float px_per_point = ww > 0 ? static_cast<float>(pw) / ww : 1;

        SDL_Event ev;
        while (SDL_PollEvent(&ev)) {
            switch (ev.type) {
            case SDL_QUIT:
                running = false;
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (ev.button.button == SDL_BUTTON_LEFT)
                    scene.pointer_down(to_canvas(box, ev.button.x * px_per_point, ev.button.y * px_per_point));
                break;
            case SDL_MOUSEBUTTONUP:
                if (ev.button.button == SDL_BUTTON_LEFT)
                    scene.pointer_up(to_canvas(box, ev.button.x * px_per_point, ev.button.y * px_per_point));
                break;
            case SDL_MOUSEMOTION:
                scene.pointer_move(to_canvas(box, ev.motion.x * px_per_point, ev.motion.y * px_per_point));
                break;
            case SDL_KEYDOWN:
                if (ev.key.keysym.sym == SDLK_F11 || (ev.key.keysym.sym == SDLK_RETURN && (ev.key.keysym.mod & KMOD_ALT))) {
                    bool full = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
                    SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
                }
                break;
            default:
                break;
            }
        }

        Uint64 now = SDL_GetPerformanceCounter();
        pending += static_cast<double>(now - last) / static_cast<double>(freq);
        last = now;
        int steps = 0;
        while (pending >= engine::scene::dt && steps < max_frames_per_draw) {
            session.run_frame();
            pending -= engine::scene::dt;
            ++steps;
        }
        if (steps == max_frames_per_draw)
            pending = 0;

        SDL_SetRenderDrawColor(renderer, 40, 30, 24, 255);
        SDL_RenderClear(renderer);
        SDL_SetRenderDrawColor(renderer, 250, 238, 214, 255);
        SDL_RenderFillRect(renderer, &box.viewport);
        SDL_RenderPresent(renderer);
        if (steps == 0)
            SDL_Delay(1);
    }
    session.scene().store().flush();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

}
