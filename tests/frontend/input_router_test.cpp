/*
 * Feeds hand-made SDL events through one input_router into a real scene and counts the clicks of a
 * single button there. Tests name their points in canvas coordinates, and the helpers turn them
 * into the form SDL delivers: whole window points for the mouse, fractions of the window for a
 * finger. The events of a gesture go in first, then the scene runs a frame, and only then is the
 * count read.
 */
#include "frontend/input_router.h"

#include "engine/button.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "frontend_fixture.h"

namespace {

using frontend::input_router;
using frontend::window_geometry;
using frontend_test::scene_holder;

// A window of 540 x 1000 points at 2 pixels a point: the canvas is letterboxed with bars above
// and below. A button fills the canvas's upper right quarter.
class FrontendInputRouter : public ::testing::Test {
protected:
    void SetUp() override
    {
        g.pixel_width = 1080;
        g.pixel_height = 2000;
        g.pixels_per_point = 2;
        // Built from the pixel sizes, so those are set first. The scale is the smaller of 1080 /
        // 720 and 2000 / 1280, so 1.5: a canvas of 1080 x 1920 pixels with 40 pixels of bar above
        // and below.
        g.box = frontend::letterbox(g.pixel_width, g.pixel_height);
        h.scene.build([this](engine::game_object& root) {
            auto& b = root.add_child("b");
            b.position = { 180, 320 };
            b.size = { 360, 640 };
            b.add<engine::image>("button", engine::color {}, true);
            b.add<engine::button>("op", [this] { ++clicks; });
        });
    }

    // The window point over a canvas point.
    std::pair<int, int> point_of(engine::vec2 c) const
    {
        engine::vec2 px = g.box.to_pixels(c);
        // Dropping the fraction can lose almost a whole point, about 1.3 canvas units here, so
        // test points keep further than that from the button's edges. Canvas (200, 300) is pixel
        // (840, 550) and so point (420, 275).
        return { static_cast<int>(px.x / g.pixels_per_point), static_cast<int>(px.y / g.pixels_per_point) };
    }

    SDL_Event mouse(Uint32 type, engine::vec2 at, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) const
    {
        SDL_Event e {};
        e.type = type;
        auto [x, y] = point_of(at);
        if (type == SDL_MOUSEMOTION) {
            e.motion.which = which;
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.which = which;
            e.button.button = button;
            e.button.x = x;
            e.button.y = y;
        }
        return e;
    }

    SDL_Event finger(Uint32 type, engine::vec2 at, SDL_FingerID id) const
    {
        SDL_Event e {};
        e.type = type;
        engine::vec2 px = g.box.to_pixels(at);
        e.tfinger.fingerId = id;
        // SDL's finger positions run from 0 to 1 across the window, so the point size plays no
        // part.
        e.tfinger.x = px.x / g.pixel_width;
        e.tfinger.y = px.y / g.pixel_height;
        return e;
    }

    void send(const SDL_Event& e) { router.handle(e, h.scene, g); }

    scene_holder h;
    window_geometry g;
    input_router router;
    int clicks = 0;
};

TEST_F(FrontendInputRouter, AMouseClickLandsOnTheButtonInCanvasCoordinates)
{
    send(mouse(SDL_MOUSEBUTTONDOWN, { 200, 300 }));
    send(mouse(SDL_MOUSEMOTION, { 210, 310 }));
    send(mouse(SDL_MOUSEBUTTONUP, { 210, 310 }));
    h.scene.run_frame();
    EXPECT_EQ(clicks, 1);

    // Just outside the button, across the canvas centre: nothing.
    send(mouse(SDL_MOUSEBUTTONDOWN, { -10, 300 }));
    send(mouse(SDL_MOUSEBUTTONUP, { -10, 300 }));
    h.scene.run_frame();
    EXPECT_EQ(clicks, 1);

    // Only the left button is the pointer.
    send(mouse(SDL_MOUSEBUTTONDOWN, { 200, 300 }, 0, SDL_BUTTON_RIGHT));
    send(mouse(SDL_MOUSEBUTTONUP, { 200, 300 }, 0, SDL_BUTTON_RIGHT));
    h.scene.run_frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(FrontendInputRouter, ATapIsOneClickEvenWithTheMouseEventsSdlMakesUpForIt)
{
    send(finger(SDL_FINGERDOWN, { 100, 100 }, 7));
    // This device id is how SDL marks a mouse event it derived from a touch; counting it as well
    // would make two presses of one tap.
    send(mouse(SDL_MOUSEBUTTONDOWN, { 100, 100 }, SDL_TOUCH_MOUSEID));
    // A second finger meanwhile is not a second pointer.
    send(finger(SDL_FINGERDOWN, { -200, -200 }, 8));
    send(finger(SDL_FINGERUP, { -200, -200 }, 8));
    send(finger(SDL_FINGERUP, { 100, 100 }, 7));
    send(mouse(SDL_MOUSEBUTTONUP, { 100, 100 }, SDL_TOUCH_MOUSEID));
    h.scene.run_frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(FrontendInputRouter, ATapThatSlidesOffTheButtonIsNoClick)
{
    send(finger(SDL_FINGERDOWN, { 100, 100 }, 1));
    send(finger(SDL_FINGERMOTION, { -100, -100 }, 1));
    send(finger(SDL_FINGERUP, { -100, -100 }, 1));
    h.scene.run_frame();
    EXPECT_EQ(clicks, 0);
}

}
