// A new game's opening played through the headless driver: the fairy's first words at 3 s, the
// walkers at 44.3 s, the first month requested at 150.6 s and not a frame earlier, the opening
// gone with everything under it; a game past its first month skips it; and a screenshot of the
// three walkers in the yard.

#include "frontend/frontend_fixture.h"
#include "frontend/screenshot.h"
#include "shell/opening_script.h"
#include "support/game_harness.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using harness::has_text;

struct scenario : harness::play {
    nlohmann::json dump_after(const std::string& script) { return run(script + "\ndump\n").back(); }

    // Starts a new game's opening: the frame of the tap is the opening's frame 0.
    void start()
    {
        run(harness::script("new_game"));
        frame = 0;
    }
    // Runs on to the opening's frame f.
    std::string to(std::int64_t f)
    {
        auto n = f - frame;
        frame = f;
        return "frames " + std::to_string(n);
    }
    std::int64_t frame = -1;

    engine::game_object* opening() { return scene().root().find_child("opening"); }
};

// The fairy's windows under the opening, as the dump lists guide windows.
std::size_t fairy_windows(engine::game_object* opening)
{
    std::size_t n = 0;
    for (std::size_t i = 0; opening && i < opening->child_count(); ++i)
        n += opening->child(i).name() == "msgwaku(Clone)" && !opening->child(i).marked_for_removal();
    return n;
}

}

TEST(ScenarioOpening, ANewGameOpeningRunsToTheFirstMonthRequestAndIsGone)
{
    scenario s;
    const auto& steps = game::opening_steps();

    s.start();
    auto before = s.dump_after(s.to(179));
    EXPECT_EQ(fairy_windows(s.opening()), 0u);
    EXPECT_FALSE(before["monthcon"]["monthup"].get<bool>());

    // 3 s: the greeting; fully revealed a few seconds later.
    s.run(s.to(180));
    EXPECT_EQ(fairy_windows(s.opening()), 1u);
    auto greeting = s.dump_after(s.to(420));
    EXPECT_TRUE(has_text(greeting, steps[1].actions[0].text));
    EXPECT_FALSE(greeting["monthcon"]["monthup"].get<bool>());

    // 44.3 s: the walkers, entering from the right.
    s.run(s.to(2657));
    ASSERT_NE(s.opening(), nullptr);
    EXPECT_EQ(s.opening()->find_child("poporo"), nullptr);
    s.run(s.to(2658));
    for (const char* name : { "marutan", "nukumo", "poporo" })
        EXPECT_NE(s.opening()->find_child(name), nullptr) << name;

    // 57 s: they have stopped, and ぽぽろ reads the advertisement under his anchor.
    auto reading = s.dump_after(s.to(3420));
    EXPECT_TRUE(has_text(reading, steps[19].actions[0].text));
    EXPECT_FALSE(reading["monthcon"]["monthup"].get<bool>());

    // 150.6 s: the month is requested in the last step's frame, and not before.
    auto last_but_one = s.dump_after(s.to(9035));
    EXPECT_FALSE(last_but_one["monthcon"]["monthup"].get<bool>());
    ASSERT_NE(s.opening(), nullptr);
    auto end = s.dump_after(s.to(9036));
    EXPECT_TRUE(end["monthcon"]["monthup"].get<bool>());
    EXPECT_EQ(s.opening(), nullptr) << "removed with the walkers and every bubble";
    for (auto& step : steps)
        for (auto& a : step.actions)
            if (!a.text.empty()) {
                EXPECT_FALSE(has_text(end, a.text)) << a.text;
            }
}

TEST(ScenarioOpening, AGameWhoseFirstMonthHasTurnedRemovesTheOpeningAtOnce)
{
    scenario s;
    auto started = s.dump_after(harness::script("ongoing_game"));
    EXPECT_EQ(s.opening(), nullptr) << "gone in the frame of the tap";
    EXPECT_FALSE(started["monthcon"]["monthup"].get<bool>());
    auto later = s.dump_after("wait 5");
    EXPECT_FALSE(later["monthcon"]["monthup"].get<bool>());
    EXPECT_TRUE(later["guide"].empty());
}

TEST(ScenarioOpening, AScreenshotShowsTheThreeWalkersInTheYard)
{
    FRONTEND_REQUIRE_FONT(face);
    (void)face;
    auto dir = fs::temp_directory_path() / ("komorebi_opening_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    auto png = dir / "walkers.png";

    scenario s;
    s.screenshot = [](game::session& session, const std::string& path, app::screenshot_mode) {
        return frontend::write_screenshot(session.scene(), path, std::nullopt);
    };
    // 85 s: the three stand together talking, with their bubbles up.
    s.start();
    s.run(s.to(85 * 60) + "\nscreenshot " + png.string());
    ASSERT_NE(s.opening(), nullptr);
    for (const char* name : { "marutan", "nukumo", "poporo" }) {
        auto* w = s.opening()->find_child(name);
        ASSERT_NE(w, nullptr) << name;
        auto r = s.scene().world_rect(*w);
        EXPECT_GE(r.left(), -360) << name << " on the canvas";
        EXPECT_LE(r.right(), 360) << name << " on the canvas";
    }

    cairo_surface_t* shot = cairo_image_surface_create_from_png(png.c_str());
    ASSERT_EQ(cairo_surface_status(shot), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(shot), 720);
    EXPECT_EQ(cairo_image_surface_get_height(shot), 1280);
    std::set<std::uint32_t> colours;
    auto* data = cairo_image_surface_get_data(shot);
    int stride = cairo_image_surface_get_stride(shot);
    for (int y = 0; y < cairo_image_surface_get_height(shot); y += 3)
        for (int x = 0; x < cairo_image_surface_get_width(shot); x += 3)
            colours.insert(reinterpret_cast<const std::uint32_t*>(data + y * stride)[x] & 0xffffff);
    cairo_surface_destroy(shot);
    EXPECT_GT(colours.size(), 500u) << "a painted scene, not a blank frame";
    fs::remove_all(dir);
}
