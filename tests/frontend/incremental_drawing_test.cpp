// Drawing only what changed must show exactly what painting everything shows. A whole session
// is played frame by frame and drawn after every frame by a renderer that repaints only the
// tiles its draw list changed; every few frames a second renderer paints the same frame whole,
// and the two must agree to the byte: the title, the hub with a wandering comedian, a button
// held down, the live panel's overview, and a whole live in front of a full house, then the
// hub again at a window size with bars around the canvas.

#include "frontend_fixture.h"

#include "engine/button_finder.h"
#include "frontend/screenshot.h"
#include "support/game_harness.h"

#include <cstring>
#include <filesystem>
#include <string>

namespace {

using frontend_test::software_target;

class drawn_session {
public:
    explicit drawn_session(const frontend::font_face& face)
        : incremental(face)
        , whole(face)
    {
    }

    // Runs n frames, each drawn, every `stride`-th compared.
    void watch(int n)
    {
        for (int i = 0; i < n; ++i) {
            game.frames(1);
            draw(++frame % stride == 0);
        }
    }
    // A tap through the driver, its frame drawn and compared.
    void tap(std::string_view operation)
    {
        game.tap(operation);
        ++frame;
        draw(true);
    }
    // A press held for some frames before it is let go, so the held button shows.
    void hold(std::string_view operation, int frames)
    {
        auto* b = game.button(operation);
        ASSERT_NE(b, nullptr) << operation;
        engine::vec2 at = game.scene().world_rect(*b).centre;
        game.scene().pointer_down(at);
        watch(frames);
        compare_now();
        game.scene().pointer_up(at);
        watch(2);
    }
    void set(const std::string& line) { game.run("set " + line + "\n"); }
    // Another window size. While a new size settles, pictures already made at the old one are
    // stretched, whichever each renderer has at hand: both draw until that is over.
    void resize(int w, int h)
    {
        incremental.width = whole.width = w;
        incremental.height = whole.height = h;
        for (int i = 0; i <= frontend::tree_renderer::settle_frames; ++i) {
            game.frames(1);
            incremental.draw(game.scene());
            whole.draw(game.scene(), frontend::repaint::all);
        }
    }
    void compare_now() { draw(true); }

    harness::play game;
    int frame = 0;
    int compared = 0;
    int failures = 0;
    static constexpr int stride = 23;

private:
    void draw(bool compare)
    {
        incremental.draw(game.scene());
        if (!compare || failures > 0)
            return;
        whole.draw(game.scene(), frontend::repaint::all);
        ++compared;
        const auto& a = *incremental.tree;
        const auto& b = *whole.tree;
        ASSERT_EQ(a.width(), b.width());
        ASSERT_EQ(a.height(), b.height());
        if (std::memcmp(a.pixels(), b.pixels(), static_cast<std::size_t>(a.stride()) * a.height()) == 0)
            return;
        ++failures;
        int first = 0;
        while (a.pixels()[first] == b.pixels()[first])
            ++first;
        auto folder = std::filesystem::temp_directory_path();
        auto one = (folder / "komorebi-incremental.png").string(), two = (folder / "komorebi-whole.png").string();
        frontend::write_png(a, one);
        frontend::write_png(b, two);
        ADD_FAILURE() << "frame " << game.scene().frame() << " differs first at pixel (" << first % a.width() << ", "
                      << first / a.width() << "): " << one << " against " << two;
    }

    software_target incremental;
    software_target whole;
};

TEST(FrontendIncrementalDrawing, EqualsAWholeRepaintThroughATitleTheHubAndAFullHouseLive)
{
    FRONTEND_REQUIRE_FONT(face);
    drawn_session s(face);
    s.watch(90);   // the title

    s.set("status.flag 1");
    s.tap("startb");
    s.watch(10 * 60);   // the hub, a wandering comedian coming in after 8 s
    s.hold("apabutton", 8);
    s.watch(60);

    s.set("status.livelv 4");
    s.set("status.pop 5000");
    s.set("status.yen 5000000");
    s.tap("manbutton");
    s.watch(30);
    s.tap("manzaiopen");
    s.watch(30);   // the overview
    // Two duos with two routines each, in front of 80 guests.
    s.set("status.livemember [1,2,0,0,0,4,8,0,0,0]");
    s.set("status.liveneta.0 [13,35,0,0,0,21,31,0,0,0]");
    s.set("status.liveneta.1 [1,5,0,0,0,2,6,0,0,0]");
    s.set("status.allguara 40000");
    s.watch(1);
    s.tap("openbutton");
    bool closing = false;
    int frames = 0;
    auto& director = s.game.g().manzaicon;
    while (!(closing && director.program == 0) && frames < 60 * 60 * 6 && s.failures == 0) {
        s.watch(1);
        closing = closing || director.program >= 90;
        ++frames;
    }
    EXPECT_TRUE(closing) << "the show reached its end";
    s.watch(4 * 60);   // the month turns on the hub

    s.resize(600, 1200);
    s.watch(3 * 60);
    EXPECT_GT(s.compared, 100);
}

}
