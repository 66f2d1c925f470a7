// The apartment view's wandering comedians through the headless driver, over a few minutes of a
// new game: nobody walks while the opening plays, the first walker comes once the spawner's
// clock passes 60, he mutters the lines of the table with their talk sounds, and showing the view
// again clears the walkers and brings the next one 8 s later.

#include "shell/characon.h"
#include "support/game_harness.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using harness::json;

int walkers(const json& d)
{
    return harness::value_at(d, "chararandom.walkers").get<int>();
}

bool is_muttered_line(const std::string& text)
{
    for (auto& l : game::characon::lines())
        if (l.text == text)
            return true;
    return false;
}

}

TEST(ScenarioAmbience, ANewGameOverAFewMinutesOfTheHub)
{
    harness::play p;
    p.run(harness::script("new_game"));

    // The opening: a dump a second until it is gone, not one walker, the clock standing at 52.
    auto opening_on = [&] {
        auto* op = p.scene().root().find_child("opening");
        return op && op->shown();
    };
    int seconds = 0;
    for (; opening_on() && seconds < 200; ++seconds) {
        auto d = p.run("frames 1\ndump\nwait 1\n").back();
        ASSERT_EQ(walkers(d), 0) << "at " << seconds << " s of the opening";
        ASSERT_FLOAT_EQ(harness::value_at(d, "chararandom.timecount").get<float>(), 52) << seconds;
    }
    ASSERT_LT(seconds, 200) << "the opening never ended";

    // Then the clock runs from 52: the first walker once it passes 60.
    for (int f = 0; f < 12 * 60; ++f) {
        auto d = p.run("frames 1\ndump\n").back();
        auto clock = harness::value_at(d, "chararandom.timecount").get<float>();
        if (walkers(d) > 0) {
            EXPECT_LT(clock, 0.05f) << "the clock starts again";
            break;
        }
        ASSERT_LE(clock, 60.01f) << "no walker with the clock past 60";
    }
    ASSERT_GT(walkers(p.dump()), 0);

    // Three minutes on the hub: walkers come and go and mutter whole lines of the table.
    std::set<std::string> said;
    std::set<std::string> heard;
    int most = 0;
    for (int half = 0; half < 360; ++half) {
        auto d = p.run("wait 0.5\ndump\n").back();
        most = std::max(most, walkers(d));
        for (auto& t : harness::texts(d))
            if (is_muttered_line(t))
                said.insert(t);
        for (auto& e : harness::effects(d))
            heard.insert(e);
    }
    EXPECT_GE(most, 1);
    EXPECT_GE(said.size(), 3u);
    // Besides the first month's notices, only the walkers' talk.
    heard.erase("se_nextmonth");
    heard.erase("se_money");
    for (auto& e : heard)
        EXPECT_TRUE(e == "se_talk1" || e == "se_talk2" || e == "se_talk3") << e;
    EXPECT_FALSE(heard.empty());

    // Showing the view again clears the walkers: wait for one, then away to the live panel and back.
    for (int i = 0; i < 70 && walkers(p.dump()) == 0; ++i)
        p.run("wait 1\n");
    ASSERT_GT(walkers(p.dump()), 0);
    auto back = p.run("tap manbutton\nwait 1\ntap apabutton\ndump\n").back();
    EXPECT_EQ(walkers(back), 0);
    EXPECT_NEAR(harness::value_at(back, "chararandom.timecount").get<float>(), 52, 0.05);
    EXPECT_EQ(walkers(p.run("wait 7.9\ndump\n").back()), 0);
    EXPECT_EQ(walkers(p.run("wait 0.2\ndump\n").back()), 1);
}
