// The duo preview, played through the driver frame by frame: the walk-in, the funny man's three
// lines in a loop, the straight man's poke and retort sound, the routine position it plays, and
// the restarts that leave nothing behind.

#include "engine/animator.h"
#include "prep/overview_places.h"
#include "prep_fixture.h"

#include <gtest/gtest.h>

using namespace prep_test;

namespace {

// The walk-in lasts 110 frames; the figure arrives on its 111th frame step, the frame of the tap
// being its first.
constexpr int walk_frames = 110;

std::string frames(int n)
{
    return "frames " + std::to_string(n) + "\n";
}
int frames_of(float seconds)
{
    return static_cast<int>(seconds * 60 + 0.5f);
}

// The line of the bubble a figure created last, if it still stands.
std::string last_line(prep& p, int n)
{
    auto b = p.bubbles(n);
    return b.empty() ? "" : b.back();
}

const ::game::comsta& routine(prep& p, int r)
{
    return p.g().comdatabase.coms.at(static_cast<std::size_t>(r));
}

// ぽぽろ in slot 0 with routine 1 (lines of 2.6, 2.5 and 3.0 s), まるたん in slot 1 with 13,
// ガンボ behind ぽぽろ with the retort 21 (1.5 s).
const std::string rehearsal = std::string(two_rooms)
    + "set status.charasave.1 [1,12]\nset status.livemember [1,2,0,0,0,4,0,0,0,0]\n"
      "set status.liveneta.0 [1,13,0,0,0,21,0,0,0,0]\n";

}

TEST(PrepPreview, TheFunnyManWalksInAndRecitesHisLinesInALoop)
{
    prep p(rehearsal);
    auto& r = routine(p, 1);
    p.run("tap dejun 1\n");
    auto& figure = p.figure(0);
    EXPECT_TRUE(figure.shown());
    EXPECT_FALSE(p.figure(1).shown());
    EXPECT_EQ(figure.scale.x, -1);
    EXPECT_EQ(figure.position.x, -397);
    p.run(frames(walk_frames - 1));
    EXPECT_EQ(figure.position.x, -70);
    EXPECT_EQ(figure.position.y, 222.5f);
    EXPECT_TRUE(p.bubbles(0).empty());
    p.run(frames(1));
    EXPECT_EQ(p.bubbles(0), strings { r.cw[0] });

    // Each line as its predecessor's time runs out, then the first again, without end.
    for (int loop = 0; loop < 2; ++loop) {
        for (int line = 0; line < 3; ++line) {
            int next = (line + 1) % 3;
            p.run(frames(frames_of(r.ctime[line]) - 1));
            EXPECT_EQ(last_line(p, 0), r.cw[line]) << loop << "/" << line;
            p.run(frames(1));
            EXPECT_EQ(last_line(p, 0), r.cw[next]) << loop << "/" << line;
        }
    }
    // The closed bubbles go away by themselves.
    EXPECT_LE(p.bubbles(0).size(), 2u);
}

TEST(PrepPreview, TheStraightManPokesAndRetortsOncePerRetort)
{
    prep p(rehearsal);
    auto& r = routine(p, 21);
    p.run("tap dejun 6\n");
    auto& figure = p.figure(1);
    EXPECT_TRUE(figure.shown());
    EXPECT_FALSE(p.figure(0).shown());
    EXPECT_EQ(figure.position.x, 397);
    p.run(frames(walk_frames - 1));
    EXPECT_EQ(figure.get<engine::animator>()->state(), "run");
    // On arrival, and then once per retort time: the loop's own pokes take effect on the frame
    // after the loop asks for them, the arrival's in the arrival frame.
    int frame = -1;   // frames since the arrival
    for (int poke = 0; poke < 3; ++poke) {
        int due = poke == 0 ? 0 : 1 + poke * frames_of(r.ctime[0]);
        p.run(frames(due - frame));
        frame = due;
        EXPECT_EQ(figure.get<engine::animator>()->state(), "poke") << poke;
        EXPECT_EQ(last_line(p, 1), r.cw[0]) << poke;
        EXPECT_NE(p.g().soundman.mse, "se_tukkomi") << poke;
        // The retort sound is asked for one frame after the poke.
        p.run(frames(1));
        ++frame;
        EXPECT_EQ(p.g().soundman.mse, "se_tukkomi") << poke;
    }
    EXPECT_LE(p.bubbles(1).size(), 2u);
}

TEST(PrepPreview, ItPlaysThePositionTappedLastOrTheFirstRoutine)
{
    prep p(rehearsal + "set status.liveneta.1.0 12\n");
    // The second position: routine 12.
    p.run("tap netajunbutton 2\ntap netaclose\nwait 0.1\ntap dejun 1\n" + frames(walk_frames));
    EXPECT_EQ(last_line(p, 0), routine(p, 12).cw[0]);
    // The third position is empty: the first routine plays.
    p.run("tap netajunbutton 3\ntap netaclose\nwait 0.1\ntap dejun 1\n" + frames(walk_frames + 3));
    EXPECT_EQ(p.bubbles(0), strings { routine(p, 1).cw[0] });
}

TEST(PrepPreview, ChoosingARoutineWalksTheFigureInAgain)
{
    prep p(rehearsal);
    p.run("tap dejun 1\n" + frames(walk_frames + 30) + "tap-text そのまま\nwait 0.1\n");
    ASSERT_FALSE(p.bubbles(0).empty());
    // Routine 12 for the second position: gone for 0.02 s, then in from the left with routine 12.
    p.run("tap netajunbutton 2\ntap netabutton 4\n");
    auto& figure = p.figure(0);
    EXPECT_FALSE(figure.shown());
    p.run(frames(2));
    EXPECT_TRUE(figure.shown());
    EXPECT_EQ(figure.position.x, game::overview_places::boke_enters_at.x);
    EXPECT_TRUE(p.bubbles(0).empty());
    // Its walk-in starts on the next frame.
    p.run(frames(walk_frames + 1));
    EXPECT_EQ(p.bubbles(0), strings { routine(p, 12).cw[0] });
}

TEST(PrepPreview, AnotherActsSlotStartsCleanAndAPickHidesThePreview)
{
    prep p(rehearsal);
    p.run("tap dejun 1\n" + frames(walk_frames + 30));
    ASSERT_FALSE(p.bubbles(0).empty());
    // The figure goes with its bubbles and comes back without them.
    p.run("tap dejun 2\n");
    EXPECT_FALSE(p.figure(0).shown());
    p.run(frames(2));
    EXPECT_TRUE(p.figure(0).shown());
    EXPECT_TRUE(p.bubbles(0).empty());
    p.run(frames(walk_frames + 1));
    EXPECT_EQ(p.bubbles(0), strings { routine(p, 13).cw[0] });
    // A pick in the chooser hides the box until a slot is tapped again.
    p.run("tap-text ぬくも\n");
    EXPECT_FALSE(p.at(std::string(overview_path) + "/stage/charabox").shown_self());
}

TEST(PrepPreview, ARetortOnTheFunnyMansFigureLeavesNoBubblesBehind)
{
    // ガンボ, a straight man, is the first resident: the overview makes him the first funny man,
    // with his retort, whose second and third lines are empty.
    prep p("set status.rooms.0.rc [4,1,0,0,0]\n");
    ASSERT_EQ(p.st().liveneta[0][0], 21);
    p.run("tap dejun 1\n" + frames(walk_frames + 1));
    EXPECT_EQ(p.bubbles(0), strings { routine(p, 21).cw[0] });
    p.run("wait 12\n");
    auto left = p.bubbles(0);
    EXPECT_LE(left.size(), 2u);
    for (auto& line : left)
        EXPECT_EQ(line, routine(p, 21).cw[0]);
}
