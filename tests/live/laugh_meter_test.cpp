// The house laugh meter: the percentage and its lit segments at the thresholds that decide a
// show, the display's rise and fall, and the laugh sounds when enough of the house laughs at once.

#include "live/show_fixture.h"

#include <gtest/gtest.h>

using namespace show_test;

namespace {

int lit(play& s)
{
    auto& m = meter(s);
    int n = 0;
    for (std::size_t i = 1; i <= 20; ++i)
        n += !(m.object().child(i).get<engine::image>()->colour == m.gray);
    return n;
}

engine::color segment(play& s, std::size_t i)
{
    return meter(s).object().child(i).get<engine::image>()->colour;
}

// A still meter: the display already at the laugh, so only the percentage is worked out.
void hold(play& s, int lpmax, int lp)
{
    s.run("set laughcon.lpmax " + std::to_string(lpmax) + "\nset laughcon.lpnow " + std::to_string(lp)
        + "\nset laughcon.lp " + std::to_string(lp) + "\nframes 1\n");
}

}

TEST(ShowLaughMeter, PercentagesAtTheThresholdsLightTheirSegments)
{
    struct meter_case {
        int lpmax, lp;
        int percent, lit;
    };
    std::vector<meter_case> cases {
        { 2000, 2000, 100, 20 }, { 2000, 1980, 99, 19 }, { 2000, 1979, 99, 19 },   // 98.95 rounds up
        { 2000, 1400, 70, 14 }, { 2000, 1399, 70, 14 }, { 2000, 1380, 69, 13 },
        { 2000, 600, 30, 6 },   // exactly 30, not 31
        { 2000, 580, 29, 5 }, { 7000, 2100, 30, 6 }, { 2000, 1, 1, 0 }, { 2000, 0, 0, 0 },
        { 0, 0, 0, 0 },   // no audience
    };
    play s;
    open_show(s, 1, 1);
    s.run("frames 1\n");
    for (auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.lp) + " of " + std::to_string(c.lpmax));
        hold(s, c.lpmax, c.lp);
        EXPECT_EQ(s.g().laughcon.lppar, c.percent);
        EXPECT_EQ(lit(s), c.lit);
    }
    // Blue up to segment 5, yellow to 13, red from 14.
    hold(s, 2000, 2000);
    auto& m = meter(s);
    EXPECT_EQ(segment(s, 5), m.blue);
    EXPECT_EQ(segment(s, 6), m.yellow);
    EXPECT_EQ(segment(s, 13), m.yellow);
    EXPECT_EQ(segment(s, 14), m.red);
    EXPECT_EQ(segment(s, 20), m.red);
}

TEST(ShowLaughMeter, TheDisplayRisesByAnEightiethAndFallsByTwo)
{
    play s;
    open_show(s, 1, 1);
    s.run("frames 1\nset laughcon.lpmax 2000\nset laughcon.lp 1990\nset laughcon.lpnow 5000\nframes 1\n");
    auto& l = s.g().laughcon;
    EXPECT_EQ(l.lpnow, 2000) << "the laugh is clamped to the capacity";
    EXPECT_EQ(l.lppar, 101) << "read in the frame the display passes the capacity";
    EXPECT_EQ(l.lp, 2000);
    s.run("frames 1\n");
    EXPECT_EQ(l.lppar, 100);

    // Reset to 0 (the fast-forward): the display comes down by 2 a frame.
    s.run("set laughcon.lpnow 0\nframes 10\n");
    EXPECT_EQ(l.lp, 1980);
    EXPECT_EQ(l.lppar, 99);
    s.run("set laughcon.lpnow -40\nset laughcon.lp 0\nframes 1\n");
    EXPECT_EQ(l.lpnow, 0);
    EXPECT_EQ(l.lp, 0);
    s.run("set laughcon.lpnow 100\nframes 4\n");
    EXPECT_EQ(l.lp, 100);
}

TEST(ShowLaughMeter, EnoughLaughersAtOnceMakeTheHouseLaughOutLoud)
{
    // 20 guests: an eighth, rounded up, is 3.
    struct sound_case {
        int laughse, laughsse;
        std::vector<std::string> heard;
    };
    std::vector<sound_case> cases {
        { 2, 3, { "se_laughsmall" } },
        { 3, 3, { "se_laugh" } },
        { 0, 2, {} },
    };
    for (auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.laughse) + " loud of " + std::to_string(c.laughsse));
        play s;
        open_show(s, 1, 4);
        ASSERT_EQ(s.st().guestint, 20);
        s.run("frames 1\ndump\n");
        auto d = s.run("set laughcon.laughse " + std::to_string(c.laughse) + "\nset laughcon.laughsse "
                      + std::to_string(c.laughsse) + "\nframes 5\ndump\n")
                     .at(0);
        EXPECT_EQ(effects(d), c.heard);
        // The window stays 0.75 s, counting what comes meanwhile, then starts again from 0.
        auto& l = s.g().laughcon;
        s.run("wait 0.5\n");
        EXPECT_TRUE(meter(s).lswith);
        EXPECT_EQ(l.laughsse, c.laughsse);
        s.run("wait 0.5\n");
        EXPECT_FALSE(meter(s).lswith);
        EXPECT_EQ(l.laughse, 0);
        EXPECT_EQ(l.laughsse, 0);
    }
}

TEST(ShowLaughMeter, AWindowCutShortByHidingThePanelDoesNotSilenceTheNextShow)
{
    play s;
    open_show(s, 1, 4);
    s.run("frames 1\nset laughcon.laughsse 1\nframes 1\n");
    ASSERT_TRUE(meter(s).lswith);
    panel(s).set_shown(false);
    EXPECT_FALSE(meter(s).lswith);
    EXPECT_EQ(s.g().laughcon.laughsse, 0);

    panel(s).set_shown(true);
    s.run("frames 1\ndump\n");
    auto d = s.run("set laughcon.laughse 3\nset laughcon.laughsse 3\nframes 5\ndump\n").at(0);
    EXPECT_EQ(effects(d), std::vector<std::string> { "se_laugh" });
}
