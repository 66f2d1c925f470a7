// The routine panel and its chooser, played through the driver: the rows of the edited slot,
// removal, a draw by chance and a pick, with each refusal and its time, and where the chooser
// opens.

#include "prep/lineup_rules.h"
#include "prep_fixture.h"

#include <gtest/gtest.h>

using namespace prep_test;

namespace {

using routines = std::vector<int>;

routines slot0(prep& p)
{
    return { p.st().liveneta[0][0], p.st().liveneta[1][0], p.st().liveneta[2][0] };
}

std::string name(prep& p, int r)
{
    return ::game::routine_name(p.g().comdatabase.coms, r);
}

// ぽぽろ in slot 0 knowing `known`, with the slot's routines set.
std::string knowing(const std::string& known, const std::string& slot)
{
    return std::string(two_rooms) + "set status.charasave.1 " + known + "\nset status.livemember.0 1\n"
        + "set status.liveneta.0.0 " + slot.substr(0, slot.find(',')) + "\n" + "set status.liveneta.1.0 "
        + slot.substr(slot.find(',') + 1, slot.rfind(',') - slot.find(',') - 1) + "\n" + "set status.liveneta.2.0 "
        + slot.substr(slot.rfind(',') + 1) + "\n";
}

struct refusal {
    std::string message;
    float close;
};

// The guide window opened last: what it says in full and how long it stays.
refusal refused(prep& p)
{
    p.run("frames 1\n");
    auto& spawner = p.at("msg");
    if (spawner.child_count() == 0)
        return {};
    auto* window = spawner.child(spawner.child_count() - 1).get<::game::textcon>();
    return { window->talktext, window->closetime };
}

}

TEST(PrepRoutines, AComedianWithOneRoutine)
{
    prep p;
    int only = p.st().charasave[1][0];
    p.run("tap netajunbutton 2\n");
    EXPECT_EQ(p.st().netano, 1);
    EXPECT_EQ(p.routine_entries(), (strings { "はずす", "おまかせ", name(p, only) }));
    EXPECT_EQ(p.overview().child_count(), 5u);

    p.run("tap-text おまかせ\n");
    auto r = refused(p);
    EXPECT_EQ(r.message, "これ以上ネタがありません");
    EXPECT_EQ(r.close, 1);
    EXPECT_EQ(slot0(p), (routines { only, 0, 0 }));
    p.run("wait 0.1\n");
    EXPECT_TRUE(p.routine_entries().empty());

    // Routines follow "はずす" and "おまかせ" in the chooser.
    p.run("tap netajunbutton 2\ntap netabutton 3\n");
    r = refused(p);
    EXPECT_EQ(r.message, "すでに選ばれているネタは選べません");
    EXPECT_FLOAT_EQ(r.close, 1.2f);
    EXPECT_EQ(slot0(p), (routines { only, 0, 0 }));

    p.run("wait 0.1\ntap netajunbutton 1\ntap-text はずす\n");
    r = refused(p);
    EXPECT_EQ(r.message, "１番目ははずせません");
    EXPECT_EQ(r.close, 1);
    EXPECT_EQ(slot0(p), (routines { only, 0, 0 }));
}

TEST(PrepRoutines, ChoosingDrawingAndRemoving)
{
    struct {
        const char* what;
        std::string setup;
        std::string taps;
        routines after;
    } cases[] = {
        { "a pick for the second position", knowing("[13,1,2]", "13,0,0"), "tap netajunbutton 2\ntap netabutton 5\n",
            { 13, 2, 0 } },
        { "おまかせ on the third: the one left", knowing("[13,1,2]", "13,1,0"),
            "tap netajunbutton 3\ntap-text おまかせ\n", { 13, 1, 2 } },
        { "おまかせ on the second: the one that is none of the three", knowing("[13,1,2]", "13,1,0"),
            "tap netajunbutton 2\ntap-text おまかせ\n", { 13, 2, 0 } },
        { "removing the second removes the third", knowing("[13,1,2]", "13,1,2"),
            "tap netajunbutton 2\ntap-text はずす\n", { 13, 0, 0 } },
        { "removing the third keeps the first two", knowing("[13,1,2]", "13,1,2"),
            "tap netajunbutton 3\ntap-text はずす\n", { 13, 1, 0 } },
        { "the third position with the second empty offers removal only", knowing("[13,1,2]", "13,0,0"),
            "tap netajunbutton 3\ntap-text はずす\n", { 13, 0, 0 } },
        // Edited states: a known list with a repeat, and a routine in the slot the comedian never
        // learned. One draw among what is really left, and the refusal when nothing is.
        { "おまかせ with a repeated known routine", knowing("[13,13]", "13,0,0"),
            "tap netajunbutton 2\ntap-text おまかせ\n", { 13, 0, 0 } },
        { "おまかせ beside an unknown routine", knowing("[13,1]", "13,30,0"),
            "tap netajunbutton 3\ntap-text おまかせ\n", { 13, 30, 1 } },
    };
    for (auto& c : cases) {
        prep p(c.setup);
        p.run(c.taps + "wait 0.1\n");
        EXPECT_EQ(slot0(p), c.after) << c.what;
        EXPECT_TRUE(p.routine_entries().empty()) << c.what;
    }

    prep p(knowing("[13,1,2]", "13,0,0"));
    p.run("tap netajunbutton 3\n");
    EXPECT_EQ(p.routine_entries(), strings { "はずす" });
    p.run("tap netaclose\nwait 0.1\ntap netajunbutton 2\n");
    EXPECT_EQ(p.routine_entries(), (strings { "はずす", "おまかせ", name(p, 13), name(p, 1), name(p, 2) }));
}

TEST(PrepRoutines, TheRowsOfAnEmptySlotAreOff)
{
    prep p;
    p.run("tap dejun 2\nframes 1\n");
    EXPECT_EQ(p.title(), "２番手のボケ");
    for (int n = 0; n < 3; ++n) {
        EXPECT_EQ(p.row_label(n), "--------------------");
        EXPECT_FALSE(p.row_enabled(n));
    }
    p.run("tap netajunbutton 1\nframes 1\n");
    EXPECT_TRUE(p.routine_entries().empty());
    EXPECT_EQ(p.st().netano, 0);
}

TEST(PrepRoutines, EachChooserIsRemovedByTheRuleThatMeansIt)
{
    // One chooser at a time: a routine row closes the line-up chooser, a slot button the routine
    // chooser; each lands in its own place.
    prep p(std::string(two_rooms) + "set status.yen 1000000\nset msgcon.msgsystem false\n");
    p.run("tap dejun 1\nframes 2\n");
    ASSERT_EQ(p.overview().child_count(), 6u);
    EXPECT_EQ(p.overview().child(5).name(), "charachoice");
    p.run("tap netajunbutton 1\nframes 1\n");
    EXPECT_EQ(p.overview().child_count(), 5u);
    ASSERT_EQ(p.netajun().child_count(), 3u);
    EXPECT_EQ(p.netajun().child(2).name(), "netachoice");

    // Opening the live removes whichever is open.
    p.run("tap openbutton\nwait 0.5\n");
    EXPECT_EQ(p.netajun().child_count(), 2u);
    prep q(std::string(two_rooms) + "set status.yen 1000000\nset msgcon.msgsystem false\n");
    q.run("tap dejun 1\nframes 2\ntap openbutton\nwait 0.5\n");
    EXPECT_EQ(q.overview().child_count(), 5u);
}
