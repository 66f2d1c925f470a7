#include "frontend/desktop.h"

#include "engine/button.h"
#include "engine/cancel_target.h"
#include "engine/component.h"
#include "engine/image.h"
#include "engine/save_store.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "frontend/frame_pacer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>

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

// Runs the test's own steps in every frame of the scene (after the frame's input).
struct each_frame final : engine::component {
    std::function<void()> step;
    void update() override
    {
        if (step)
            step();
    }
};

// A scene with one panel whose close button the back key taps, and a frame counter.
struct desktop_game {
    engine::memory_store store;
    engine::fake_services services;
    engine::scene scene { store, services, 1 };
    int frames = 0;
    int closed = 0;
    std::function<void()> on_frame;

    desktop_game()
    {
        scene.build([this](engine::game_object& root) {
            root.add_child("ticker").add<each_frame>().step = [this] {
                ++frames;
                if (on_frame)
                    on_frame();
            };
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

const frontend::desktop_options small_window { std::pair { 270, 480 }, false, std::nullopt, {} };

TEST(FrontendDesktop, EscapeIsTheBackKey)
{
    desktop_game g;
    g.on_frame = [&g] {
        if (g.frames == 3) {
            SDL_Event key {};
            key.type = SDL_KEYDOWN;
            key.key.keysym.sym = SDLK_ESCAPE;
            SDL_PushEvent(&key);
        } else if (g.frames == 10) {
            g.scene.services().quit();
        }
    };
    int status = frontend::run_desktop(g.scene, {}, small_window);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(g.closed, 1);
}

TEST(FrontendDesktop, AHiddenWindowRunsNoFramesUntilItIsShown)
{
    desktop_game g;
    int while_hidden = -1;
    g.on_frame = [&] {
        if (g.frames == 5) {
            // Hidden for a third of a second, then closed: no frame may run in between.
            SDL_HideWindow(the_window());
            SDL_AddTimer(330, push_quit, nullptr);
            while_hidden = g.frames;
        }
    };
    int status = frontend::run_desktop(g.scene, {}, small_window);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(while_hidden, 5);
    // The pass that hid it may still run the frames already due (a busy machine's catch-up);
    // none may run in the third of a second after.
    EXPECT_LT(g.frames, 5 + frontend::frame_pacer::max_frames_per_pass) << "frames ran while the window was hidden";
}

// A file dropped onto the window reaches the game; a game that ends to start again on a loaded
// save hands the window to the next one, which plays until it quits.
TEST(FrontendDesktop, ADroppedFileArrivesAndTheNextGameTakesTheWindowOver)
{
    desktop_game first, second;
    std::optional<std::filesystem::path> dropped;
    int asked_at = 0;
    first.on_frame = [&] {
        // The event is read at the next pass, which on a busy machine may run several frames.
        if (first.frames == 2) {
            SDL_Event drop {};
            drop.type = SDL_DROPFILE;
            drop.drop.file = SDL_strdup("/tmp/from the phone.db");
            SDL_PushEvent(&drop);
        } else if (first.frames > 2 && !dropped) {
            dropped = first.services.take_file();
            if (dropped) {
                asked_at = first.frames;
                first.services.request_restart({ { "month", 9 } });
            } else if (first.frames > 600) {
                first.services.quit();   // never arrived: fail below rather than hang
            }
        }
    };
    second.on_frame = [&] {
        if (second.frames == 6)
            second.services.quit();
    };
    int handed_over = 0;
    int status = frontend::run_desktop(
        first.scene, [&]() -> engine::scene* { return handed_over++ == 0 ? &second.scene : nullptr; }, small_window);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(dropped, std::filesystem::path("/tmp/from the phone.db"));
    EXPECT_EQ(first.frames, asked_at) << "the first game stops on the frame it asked";
    EXPECT_EQ(second.frames, 6);
    EXPECT_EQ(handed_over, 2) << "asked again when the second ended, and none followed";
}
