#include "frontend/desktop.h"

#include "engine/button.h"
#include "engine/cancel_target.h"
#include "engine/image.h"
#include "engine/save_store.h"
#include "engine/scene.h"
#include "engine/services.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

TEST(FrontendDesktop, TheDefaultWindowIsPortraitAndFitsTheScreen)
{
    const int screens[][2] = { { 1920, 1080 }, { 1366, 768 }, { 2560, 1440 }, { 1080, 1920 }, { 3840, 2160 },
        { 800, 600 } };
    for (auto& s : screens) {
        auto [w, h] = frontend::default_window_size(s[0], s[1]);
        EXPECT_LE(h, s[1]) << s[0] << "x" << s[1];
        EXPECT_LE(w, s[0]) << s[0] << "x" << s[1];
        EXPECT_NEAR(static_cast<double>(w) / h, 9.0 / 16.0, 0.01) << s[0] << "x" << s[1];
        EXPECT_GE(h, s[1] * 0.8) << "as tall as fits, with room for the panels";
    }
    // A narrow, short screen still gets a usable window.
    auto [w, h] = frontend::default_window_size(300, 400);
    EXPECT_GE(w, 270);
    EXPECT_GE(h, 480);
}

}

namespace {

// A scene with one panel whose close button the back key taps, and a frame counter.
struct desktop_game {
    engine::memory_store store;
    engine::fake_services services;
    engine::scene scene { store, services, 1 };
    int frames = 0;
    int closed = 0;

    desktop_game()
    {
        scene.build([this](engine::game_object& root) {
            root.size = engine::canvas_size;
            auto& panel = root.add_child("panel");
            panel.size = { 400, 400 };
            panel.add<engine::image>("panel", engine::color {}, true);
            auto& close = panel.add_child("close");
            close.size = { 60, 60 };
            close.add<engine::image>("button_close", engine::color {}, true);
            close.add<engine::button>("close", [this] { ++closed; });
            panel.add<engine::cancel_target>().via = &close;
        });
    }
};

SDL_Window* the_window()
{
    for (Uint32 id = 1; id < 16; ++id)
        if (SDL_Window* w = SDL_GetWindowFromID(id))
            return w;
    return nullptr;
}

Uint32 push_quit(Uint32, void*)
{
    SDL_Event quit {};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    return 0;
}

}

TEST(FrontendDesktop, EscapeIsTheBackKey)
{
    desktop_game g;
    int status = frontend::run_desktop(g.scene,
        [&g] {
            g.scene.run_frame();
            if (++g.frames == 3) {
                SDL_Event key {};
                key.type = SDL_KEYDOWN;
                key.key.keysym.sym = SDLK_ESCAPE;
                SDL_PushEvent(&key);
            } else if (g.frames == 10) {
                g.scene.services().quit();
            }
        },
        { std::pair { 270, 480 }, false, std::nullopt, {} });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(g.closed, 1);
}

TEST(FrontendDesktop, AHiddenWindowRunsNoFramesUntilItIsShown)
{
    desktop_game g;
    int while_hidden = -1;
    int status = frontend::run_desktop(g.scene,
        [&] {
            g.scene.run_frame();
            if (++g.frames == 5) {
                // Hidden for a third of a second, then closed: no frame may run in between.
                SDL_HideWindow(the_window());
                SDL_AddTimer(330, push_quit, nullptr);
                while_hidden = g.frames;
            }
        },
        { std::pair { 270, 480 }, false, std::nullopt, {} });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(while_hidden, 5);
    EXPECT_EQ(g.frames, 5) << "frames ran while the window was hidden";
}
