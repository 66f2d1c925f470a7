#include "frontend/desktop.h"

#include "engine/save_store.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "frontend/audio_output.h"
#include "frontend/font_finder.h"
#include "frontend/frame_pacer.h"
#include "frontend/input_router.h"
#include "frontend/tree_renderer.h"
#include "frontend/window_presenter.h"

#include <SDL.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <variant>

namespace frontend {

namespace {

constexpr const char* title = "こもれび館";

#ifdef __EMSCRIPTEN__
// The page's safe area (web/pre.js keeps it up to date in CSS pixels): how far a phone's notch,
// rounded corners and home bar reach in from each edge, in the canvas's own pixels.
safe_insets page_safe_insets(float pixels_per_point)
{
    auto side = [pixels_per_point](int i) {
        double points = EM_ASM_DOUBLE(
            {
                var s = Module.komorebiSafeInsets;
                return s ? s[$0] : 0;
            },
            i);
        return static_cast<int>(std::lround(points * pixels_per_point));
    };
    return { side(0), side(1), side(2), side(3) };
}
#endif

window_geometry measure(SDL_Window* window, window_presenter& presenter)
{
    window_geometry g;
    safe_insets safe;
#ifdef __EMSCRIPTEN__
    // The canvas's backing store, in device pixels: the software renderer's output size lags
    // behind it for a moment after the page is resized.
    (void)presenter;
    SDL_GetWindowSizeInPixels(window, &g.pixel_width, &g.pixel_height);
#else
    std::tie(g.pixel_width, g.pixel_height) = presenter.output_size();
#endif
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    g.pixels_per_point = ww > 0 ? static_cast<float>(g.pixel_width) / static_cast<float>(ww) : 1;
#ifdef __EMSCRIPTEN__
    safe = page_safe_insets(g.pixels_per_point);
#endif
    g.box = letterbox(g.pixel_width, g.pixel_height, safe);
    return g;
}

#ifdef __EMSCRIPTEN__
// On a phone every control takes a fingertip's tap over at least this many CSS pixels.
constexpr float finger_points = 44;

// Tells the page which renderer draws (its tests read it).
void tell_page_renderer(const window_presenter& presenter)
{
    EM_ASM({ Module.komorebiRenderer = UTF8ToString($0); }, presenter.name().c_str());
}
#endif

void toggle_fullscreen(SDL_Window* window)
{
    bool full = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool is_fullscreen_key(const SDL_KeyboardEvent& k)
{
    if (k.repeat)
        return false;
    if (k.keysym.sym == SDLK_F11)
        return true;
    return (k.keysym.sym == SDLK_RETURN || k.keysym.sym == SDLK_KP_ENTER) && (k.keysym.mod & KMOD_ALT);
}

bool is_back_key(const SDL_KeyboardEvent& k)
{
    return !k.repeat && (k.keysym.sym == SDLK_ESCAPE || k.keysym.sym == SDLK_AC_BACK);
}

double seconds_now()
{
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// SDL falls back on drivers that show nothing when it reaches no display (over SSH, on a text
// console): the game would run unseen for good, holding its save. Those drivers serve only when
// asked for by name. Why there is no window, or nothing when there is one.
std::optional<std::string> no_display()
{
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    const char* driver = SDL_GetCurrentVideoDriver();
    if ((asked && *asked) || !driver || (std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0))
        return std::nullopt;
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (!(x11 && *x11) && !(wayland && *wayland))
        return "no display (DISPLAY and WAYLAND_DISPLAY are not set)";
    std::string why = "no display could be reached (";
    why += x11 && *x11 ? std::string("DISPLAY=") + x11 : std::string("WAYLAND_DISPLAY=") + wayland;
    why += "), and SDL's \"" + std::string(driver) + "\" driver shows nothing";
    return why;
}

}

std::pair<int, int> default_window_size(int usable_width, int usable_height)
{
    // Leave room for the title bar and the desktop's panels.
    int h = std::max(480, static_cast<int>(usable_height * 0.92));
    int w = h * 9 / 16;
    if (usable_width > 0 && w > usable_width * 0.95) {
        w = std::max(270, static_cast<int>(usable_width * 0.95));
        h = w * 16 / 9;
    }
    return { w, h };
}

int run_desktop(engine::scene& first, const next_game& next, const desktop_options& options)
{
    auto found = font_finder::find(options.font_path);
    if (auto* missing = std::get_if<font_missing>(&found)) {
        std::fprintf(stderr, "%s\n", missing->message.c_str());
        return 1;
    }
    name_windows(options.identity, title);
    // Before SDL's video starts: deciding may take a look in a child process.
    const renderer_choice renderer = resolve_renderer(options.renderer);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "komorebi: cannot open a window: %s\n", SDL_GetError());
        return 1;
    }
    if (auto why = no_display()) {
        std::fprintf(stderr, "komorebi: cannot open a window: %s\n", why->c_str());
        SDL_Quit();
        return 1;
    }
    std::pair<int, int> size { 540, 960 };
#ifdef __EMSCRIPTEN__
    // The page's style sizes the canvas to the viewport. A window made at another size makes SDL
    // take the canvas's own size and follow it whenever the browser window or the phone turns.
    size = { 180, 320 };
#else
    if (options.window)
        size = *options.window;
    else if (SDL_Rect usable; SDL_GetDisplayUsableBounds(0, &usable) == 0)
        size = default_window_size(usable.w, usable.h);
#endif
    auto [w, h] = size;
    Uint32 flags =
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window) {
        std::fprintf(stderr, "komorebi: cannot open a window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_SetWindowMinimumSize(window, 180, 320);
    std::string presenter_error;
    auto presenter = window_presenter::open(window, renderer, presenter_error);
    if (!presenter) {
        std::fprintf(stderr, "%s\n", presenter_error.c_str());
        SDL_DestroyWindow(window);
        SDL_Quit();
        return 1;
    }
    // After the renderer: an accelerated one may have made the window anew.
    dress_window(window, title);

#ifdef __EMSCRIPTEN__
    tell_page_renderer(*presenter);
#endif

    // What one game needs to be drawn and heard; made anew for the game that follows (a new scene's
    // objects must never meet the caches of the old one).
    struct playing {
        engine::scene* scene;
        tree_renderer tree;
        audio_output audio;
        input_router input;
        frame_pacer pacer;
        playing(const font_face& face, engine::scene& s)
            : scene(&s)
            , tree(face)
            , audio(s.clips())
            , pacer(seconds_now())
        {
        }
    };
    const font_face face = std::get<font_face>(found);
    std::unique_ptr<playing> game;
    int status = 0;
    auto begin = [&](engine::scene& s) {
        game = std::make_unique<playing>(face, s);
        if (auto error = game->tree.open(); !error.empty()) {
            std::fprintf(stderr, "%s\n", error.c_str());
            status = 1;
            game.reset();
        }
        return game != nullptr;
    };
    if (begin(first)) {
        bool running = true, redraw = true, away = false;
        long drawn = 0;
        // One pass: the events, the 60 Hz frames that are due, the sound, the drawing. False once
        // the player closed the window, or the game ended and no game follows it.
        auto pass = [&]() -> bool {
            engine::scene& scene = *game->scene;
            window_geometry g = measure(window, *presenter);
#ifdef __EMSCRIPTEN__
            scene.set_min_tap_size(finger_points * g.pixels_per_point / g.box.scale());
#endif
            SDL_Event ev;
            while (SDL_PollEvent(&ev)) {
                if (ev.type == SDL_QUIT) {
                    running = false;
                } else if (ev.type == SDL_KEYDOWN && is_fullscreen_key(ev.key)) {
                    toggle_fullscreen(window);
                } else if (ev.type == SDL_KEYDOWN && is_back_key(ev.key)) {
                    scene.back();
                } else if (ev.type == SDL_WINDOWEVENT) {
                    redraw = true;
                } else if (ev.type == SDL_DROPFILE) {
                    if (ev.drop.file)
                        scene.services().file_arrived(ev.drop.file);
                    SDL_free(ev.drop.file);
                } else {
                    game->input.handle(ev, scene, g);
                }
            }

            bool was_away =
                std::exchange(away, (SDL_GetWindowFlags(window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0);
            if (away != was_away) {
                away ? game->audio.pause() : game->audio.resume();
                redraw = true;
            }
            int steps = game->pacer.due(seconds_now(), away ? frame_pacer::window::away : frame_pacer::window::shown);
            for (int i = 0; i < steps; ++i)
                scene.run_frame();
            if (!away)
                game->audio.update(scene);

            if ((steps > 0 || redraw) && !away) {
                window_geometry now = measure(window, *presenter);
                game->tree.draw(scene, now.box, now.pixel_width, now.pixel_height);
                presenter->present(game->tree, game->tree.changed(), redraw);
                redraw = false;
                ++drawn;
            } else {
#ifndef __EMSCRIPTEN__
                // Away, the loop only waits for the window to come back (or to be closed).
                if (away)
                    SDL_WaitEventTimeout(nullptr, 100);
                else
                    SDL_Delay(1);
#endif
            }
            if (!running)
                return false;
            if (!scene.services().quit_requested() && !scene.services().restart_requested())
                return true;
            // The game has ended; the next one, if any, takes the window over from its first frame.
            scene.store().flush();
            game.reset();
            engine::scene* following = next ? next() : nullptr;
            if (!following || !begin(*following))
                return false;
            redraw = true;
            return true;
        };
#ifdef __EMSCRIPTEN__
        // The browser owns the loop: one pass per animation frame. The call never returns (the
        // stack stays as it is, so everything above lives on). The store commits every frame, so
        // closing the tab loses nothing; the game's own quit stops the loop and the page says
        // goodbye.
        bool told_first_frame = false;
        auto web_pass = [&]() {
            bool more = pass();
            if (drawn > 0 && !told_first_frame) {
                // The page takes away its loading notice and notes the time.
                told_first_frame = true;
                EM_ASM({
                    if (typeof Module.komorebiFirstFrame == 'function')
                        Module.komorebiFirstFrame();
                });
            }
            if (more)
                return;
            emscripten_cancel_main_loop();
            if (game)
                game->scene->store().flush();
            EM_ASM({
                if (typeof Module.komorebiEnded == 'function')
                    Module.komorebiEnded();
            });
        };
        emscripten_set_main_loop_arg([](void* arg) { (*static_cast<decltype(web_pass)*>(arg))(); }, &web_pass, 0, 1);
#else
        while (pass()) { }
#endif
    }
    if (game)
        game->scene->store().flush();
    game.reset();
    presenter.reset();
    SDL_DestroyWindow(window);
    SDL_Quit();
    return status;
}

}
