// The desktop's frame pacing: 60 game frames a second of real time, a short catch-up after a
// stall, and nothing at all while the window is away, with no burst when it comes back.

#include "frontend/frame_pacer.h"

#include <gtest/gtest.h>

namespace {

using frontend::frame_pacer;
constexpr auto shown = frame_pacer::window::shown;
constexpr auto away = frame_pacer::window::away;

// The frames run over `seconds` of passes every `step` seconds, from `from`.
int frames_over(frame_pacer& p, double from, double seconds, double step, frame_pacer::window state)
{
    int n = 0;
    for (double t = from + step; t <= from + seconds + 1e-9; t += step)
        n += p.due(t, state);
    return n;
}

}

TEST(FramePacer, SixtyFramesASecondAndTheFirstAtOnce)
{
    frame_pacer p(100);
    EXPECT_EQ(p.due(100, shown), 1) << "the first pass runs a frame at once";
    EXPECT_EQ(frames_over(p, 100, 10, 1 / 144.0, shown), 600) << "a 144 Hz screen";
    frame_pacer q(0);
    q.due(0, shown);
    EXPECT_EQ(frames_over(q, 0, 10, 1 / 30.0, shown), 600) << "a slow machine drawing 30 a second";
}

TEST(FramePacer, AStallCatchesUpALittleAndLetsTheRestGo)
{
    frame_pacer p(0);
    p.due(0, shown);
    EXPECT_EQ(p.due(2.0, shown), frame_pacer::max_frames_per_pass);
    EXPECT_EQ(p.due(2.0 + 1 / 60.0, shown), 1) << "the rest of the two seconds is not owed";
}

TEST(FramePacer, NothingRunsWhileTheWindowIsAwayAndNothingIsOwedAfter)
{
    frame_pacer p(0);
    p.due(0, shown);
    EXPECT_EQ(frames_over(p, 0, 1, 1 / 60.0, shown), 60);
    EXPECT_EQ(frames_over(p, 1, 30, 0.1, away), 0) << "half a minute minimised";
    EXPECT_EQ(p.due(31 + 1 / 60.0, shown), 1) << "back where it was: one frame, no burst";
    EXPECT_EQ(frames_over(p, 31 + 1 / 60.0, 1, 1 / 60.0, shown), 60);
}
