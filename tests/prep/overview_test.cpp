// The live overview and the line-up, played through the driver: the first funny man picked when
// the overview opens, the information text and its total, the slot buttons and the line-up
// chooser with its candidates, picks and removals, and where the choosers open.

#include "engine/image.h"
#include "prep/lineup_rules.h"
#include "prep/node_visitor2con.h"
#include "prep/overview_places.h"
#include "prep_fixture.h"

#include <gtest/gtest.h>

using namespace prep_test;

namespace {

using lineup = std::vector<int>;

lineup members(prep& p)
{
    return p.st().livemember;
}

std::string info(prep& p)
{
    return p.at(std::string(overview_path) + "/info/manzaidata").get<engine::text>()->str();
}

}

TEST(PrepOverview, ANewMonthOpensWithTheFirstResidentAndHisFirstRoutine)
{
    prep p;
    EXPECT_EQ(members(p), (lineup { 1, 0, 0, 0, 0, 0, 0, 0, 0, 0 }));
    EXPECT_EQ(p.st().liveneta[0][0], p.st().charasave[1][0]);
    EXPECT_EQ(p.slot_label(0), "ぽぽろ");
    EXPECT_EQ(p.slot_label(1), "---------");
    EXPECT_EQ(p.slot_label(5), "---------");
    EXPECT_EQ(p.title(), "１番手のボケ");
    EXPECT_EQ(p.row_label(0), ::game::routine_name(p.g().comdatabase.coms, p.st().charasave[1][0]));
    EXPECT_EQ(p.row_label(1), "--------------------");
    EXPECT_EQ(p.row_label(2), "--------------------");
    // Theatre level 1: costs of 10,000 and one performer at 5,000.
    EXPECT_EQ(info(p), "客数： 8人くらい\n傾向： ベタ好きの客が多め\n開催諸費用合計： 15,000円");
    EXPECT_EQ(p.st().allguara, 5000);
    EXPECT_FALSE(p.figure(0).shown());
    EXPECT_EQ(p.dump()["charachoicecon"]["charachoiceno"], 99);

    // A first routine changed by the player is kept when the overview opens again.
    p.run("set status.liveneta.0.0 5\ntap manbutton\ntap manbutton\nwait 0.1\ntap manzaiopen\nframes 1\n");
    EXPECT_EQ(p.st().liveneta[0][0], 5);
    EXPECT_EQ(members(p)[0], 1);
}

TEST(PrepOverview, WhoStandsInForTheFirstFunnyMan)
{
    struct {
        const char* what;
        const char* rooms;
        int first;
    } cases[] = {
        { "101 empty: 102's first resident", "set status.rooms.0.rc [0,0,0,0,0]\nset status.rooms.1.rc [2,0,0,0,0]\n",
            2 },
        { "a straight man, whatever his style", "set status.rooms.0.rc [4,1,0,0,0]\n", 4 },
        { "a resident of 201 only: nobody", "set status.rooms.0.rc [0,0,0,0,0]\nset status.rooms.5.rc [1,0,0,0,0]\n",
            0 },
    };
    for (auto& c : cases) {
        prep p(c.rooms);
        EXPECT_EQ(members(p)[0], c.first) << c.what;
        EXPECT_EQ(p.st().liveneta[0][0], c.first ? p.st().charasave[c.first][0] : 0) << c.what;
        EXPECT_EQ(p.st().allguara, c.first ? 5000 : 0) << c.what;
    }
}

TEST(PrepOverview, TheTotalFollowsTheTheatreAndTheLineUp)
{
    // Theatre level 2: costs of 20,000 and 10,000 a performer; three filled slots.
    prep p(std::string(two_rooms) + "set status.livelv 2\nset status.livemember [1,2,0,0,0,4,0,0,0,0]\n"
        + "set status.liveneta.0 [13,35,0,0,0,21,0,0,0,0]\n");
    EXPECT_EQ(p.st().cost, 20000);
    EXPECT_EQ(info(p),
        "客数： " + std::to_string(p.st().guestint) + "人くらい\n傾向： " + p.st().guesttype
            + "の客が多め\n開催諸費用合計： 50,000円");
}

TEST(PrepLineUp, FillingTheSecondActAndItsStraightMan)
{
    prep p;
    p.run("tap dejun 2\nframes 2\n");
    EXPECT_EQ(p.st().dejunno, 1);
    EXPECT_EQ(p.title(), "２番手のボケ");
    // First residents in room order, then second residents: ぬくも (102) before まるたん (101's third).
    EXPECT_EQ(p.lineup_entries(), (strings { "そのまま", "ぬくも", "まるたん", "はずす" }));
    EXPECT_EQ(p.overview().child(5).position.x, 0);

    p.run("set status.liveneta.1.1 24\n");
    p.dump();
    p.run("tap-text まるたん\n");
    auto d = p.dump();
    EXPECT_EQ(members(p)[1], 2);
    EXPECT_EQ(effects(d), strings { "se_click" });
    EXPECT_EQ(p.st().allguara, 10000);
    p.run("frames 1\n");
    EXPECT_EQ(p.st().liveneta[0][1], p.st().charasave[2][0]);
    EXPECT_EQ(p.st().liveneta[1][1], 0);
    p.run("frames 1\n");
    EXPECT_TRUE(p.lineup_entries().empty());
    EXPECT_EQ(p.slot_label(1), "まるたん");
    EXPECT_FALSE(p.at(std::string(overview_path) + "/stage/charabox").shown_self());

    // The straight man's chooser opens over the funny men's column and offers straight men.
    p.run("tap dejun 7\nframes 2\n");
    EXPECT_EQ(p.overview().child(5).position.x, game::overview_places::tsukkomi_chooser_x);
    EXPECT_EQ(p.title(), "２番手のツッコミ");
    EXPECT_EQ(p.lineup_entries(), (strings { "そのまま", "ガンボ", "こんぶ", "はずす" }));
    // Another slot button in sight replaces the open chooser: act 4's straight man has nobody to
    // stand with.
    p.run("tap dejun 9\nframes 2\n");
    EXPECT_EQ(p.overview().child_count(), 6u);
    EXPECT_EQ(p.lineup_entries(), (strings { "そのまま", "はずす" }));
    p.run("tap-text そのまま\nwait 0.1\n");
    EXPECT_EQ(p.overview().child_count(), 5u);

    // Leaving the live panel closes an open chooser: the month may turn before it comes back.
    p.run("tap dejun 7\nframes 2\ntap manbutton\nframes 1\ntap manbutton\nwait 0.1\ntap manzaiopen\nframes 1\n");
    EXPECT_EQ(p.overview().child_count(), 5u);
}

TEST(PrepLineUp, OnlyTheFirstTapOfAChooserIsTaken)
{
    // A second entry tapped while the chooser is closing: one frame later, and two (the frame the
    // chooser goes, when the second pick's routine reset would die with it).
    for (const char* between : { "", "frames 1\n" }) {
        prep p;
        p.run("tap dejun 2\nframes 2\n");
        p.run(std::string("tap-text ぬくも\n") + between + "tap-text まるたん\nwait 0.1\n");
        EXPECT_EQ(members(p)[1], 3) << between;
        EXPECT_EQ(p.st().liveneta[0][1], p.st().charasave[3][0]) << between;
        EXPECT_EQ(p.slot_label(1), "ぬくも") << between;
        EXPECT_TRUE(p.lineup_entries().empty()) << between;
    }
}

TEST(PrepLineUp, RemovingAndKeeping)
{
    const lineup four_acts = { 1, 2, 3, 5, 0, 4, 8, 13, 14, 0 };
    const std::string full_house =
        "set status.rooms.0.rc [1,2,3,5,0]\nset status.rooms.1.rc [4,8,13,14,0]\n"
        "set status.livemember [1,2,3,5,0,4,8,13,14,0]\n"
        "set status.liveneta.0 [13,35,24,24,0,21,31,6,22,0]\n"
        "set status.liveneta.1 [0,7,0,0,0,0,0,0,0,0]\n";
    struct {
        const char* what;
        std::string setup;
        const char* taps;
        lineup after;
    } cases[] = {
        { "act 2's funny man takes the later funny men and his straight man", full_house,
            "tap dejun 2\nframes 2\ntap-text はずす\n", { 1, 0, 0, 0, 0, 4, 0, 13, 14, 0 } },
        { "act 1's funny man stays, his straight man and act 2's funny man go", full_house,
            "tap dejun 1\nframes 2\ntap-text はずす\n", { 1, 0, 0, 0, 0, 0, 8, 13, 14, 0 } },
        { "a straight man goes alone", full_house, "tap dejun 7\nframes 2\ntap-text はずす\n",
            { 1, 2, 3, 5, 0, 4, 0, 13, 14, 0 } },
        { "そのまま keeps every slot", full_house, "tap dejun 3\nframes 2\ntap-text そのまま\n", four_acts },
    };
    for (auto& c : cases) {
        prep p(c.setup);
        p.run(c.taps);
        EXPECT_EQ(members(p), c.after) << c.what;
        // Every filled slot is paid, a straight man left without his funny man too.
        EXPECT_EQ(p.st().allguara, ::game::fee_total(c.after, 5000)) << c.what;
        for (int slot = 1; slot < 10; ++slot) {
            if (c.after[slot] != 0)
                continue;
            for (int n = 0; n < 3; ++n)
                EXPECT_EQ(p.st().liveneta[n][slot], 0) << c.what << " slot " << slot;
        }
        EXPECT_EQ(p.st().liveneta[0][0], 13) << c.what;
        p.run("wait 0.1\n");
        EXPECT_EQ(p.overview().child_count(), 5u) << c.what;
    }
}

TEST(PrepLineUp, AChosenComedianIsFreeAgainOnceReplaced)
{
    prep p;
    p.run("tap dejun 2\nframes 2\ntap-text ぬくも\nwait 0.1\ntap dejun 2\nframes 2\n");
    EXPECT_EQ(p.lineup_entries(), (strings { "そのまま", "まるたん", "はずす" }));
    p.run("tap-text まるたん\nwait 0.1\ntap dejun 2\nframes 2\n");
    EXPECT_EQ(members(p)[1], 2);
    EXPECT_EQ(p.st().liveneta[0][1], p.st().charasave[2][0]);
    EXPECT_EQ(p.lineup_entries(), (strings { "そのまま", "ぬくも", "はずす" }));
}

TEST(PrepOverview, TheBuiltOverviewKeepsThePlacesTheRulesCountOn)
{
    prep p;
    auto& overview = p.overview();
    // Five fixed elements: a line-up chooser becomes the sixth child.
    ASSERT_EQ(overview.child_count(), 5u);
    // The preview box's figures, by name and place.
    auto& box = p.at(std::string(overview_path) + "/stage/charabox");
    ASSERT_EQ(box.child_count(), 2u);
    EXPECT_EQ(box.child(0).name(), "chara1");
    EXPECT_EQ(box.child(1).name(), "chara2");
    // Each column holds its five buttons only, so that a button's place is its act.
    for (const char* column : { "/board/bokes", "/board/tsukkomis" })
        EXPECT_EQ(p.at(std::string(overview_path) + column).child_count(), 5u);
    // The routine rows in their own container; the chooser lands on the routine panel with its
    // heading at position 0 of its list.
    EXPECT_EQ(p.at(std::string(overview_path) + "/netajun/rows").child_count(), 3u);
    p.run("tap netajunbutton 1\n");
    auto& list = p.netajun().child(2).child(0).child(0);
    EXPECT_EQ(list.child(0).get<engine::button>(), nullptr);
    EXPECT_EQ(overview.child_count(), 5u);
    // The preview's bubble has one child at most.
    p.run("tap netaclose\nwait 0.1\ntap dejun 1\nframes 111\n");
    auto& figure = box.child(0);
    ASSERT_EQ(figure.child_count(), 1u);
    EXPECT_LE(figure.child(0).child_count(), 1u);
}

TEST(PrepLineUp, APickHoldsThePlaceholderUntilTheChooserServesIt)
{
    // まるたん for act 2: between the tap and the chooser's frame the slot holds 1 (ぽぽろ's number),
    // and the routine reset must wait for the real comedian.
    prep p;
    p.run("tap dejun 2\nframes 2\n");
    auto& list = p.overview().child(5).child(0).child(0);
    auto& entry = list.child(2);
    ASSERT_EQ(entry.get_in_children<engine::text>()->str(), "まるたん");
    entry.get<::game::node_visitor2con>()->visitorchoice();
    EXPECT_EQ(members(p)[1], 1);
    EXPECT_EQ(p.g().charachoicecon.charachoiceno, 2);
    EXPECT_EQ(p.st().allguara, 10000);
    p.run("frames 1\n");
    EXPECT_EQ(members(p)[1], 2);
    EXPECT_EQ(p.g().charachoicecon.charachoiceno, 99);
    p.run("frames 1\n");
    EXPECT_EQ(p.st().liveneta[0][1], p.st().charasave[2][0]);
    EXPECT_NE(p.st().liveneta[0][1], p.st().charasave[1][0]);
}

TEST(PrepLineUp, AChooserWithNobodyToOfferSaysWhyInOneLine)
{
    // A house of funny men: nobody can stand with act 1's funny man.
    prep p("set status.rooms.0.rc [1,2,3,0,0]\n");
    p.run("tap dejun 6\nframes 2\n");
    EXPECT_EQ(p.lineup_entries(), (strings { "そのまま", "はずす" }));
    EXPECT_TRUE(has_text(p.dump(), "ツッコミのできる住人がいません"));
    // With somebody to offer it says nothing.
    p.run("tap-text そのまま\nwait 0.1\ntap dejun 2\nframes 2\n");
    EXPECT_EQ(p.lineup_entries(), (strings { "そのまま", "まるたん", "ぬくも", "はずす" }));
    auto& note = p.overview().child(5).child(0);
    EXPECT_EQ(note.find_child("note")->get<engine::text>()->str(), "");
}

TEST(PrepLineUp, NoChooserEntryLiesOverASlotButtonAndALongListShowsItScrolls)
{
    // Fourteen funny men and five straight men at home.
    prep p(
        "set status.rooms.0.rc [1,2,3,5,6]\nset status.rooms.1.rc [7,9,10,11,12]\n"
        "set status.rooms.2.rc [15,16,17,18,4]\nset status.rooms.3.rc [8,13,14,19,0]\n");
    auto& sc = p.scene();
    auto overlaps = [](const engine::rect& a, const engine::rect& b) {
        return a.left() < b.right() && b.left() < a.right() && a.bottom() < b.top() && b.bottom() < a.top();
    };
    std::vector<engine::rect> slots;
    for (auto* column : { "bokes", "tsukkomis" }) {
        auto& c = p.at(std::string(overview_path) + "/board/" + column);
        for (std::size_t i = 0; i < c.child_count(); ++i)
            slots.push_back(sc.world_rect(c.child(i)));
    }
    for (const char* slot : { "2", "6" }) {
        SCOPED_TRACE(std::string("the chooser of slot button ") + slot);
        p.run(std::string("tap dejun ") + slot + "\nframes 2\n");
        auto& panel = p.overview().child(5).child(0);
        auto& list = panel.child(0);
        for (std::size_t i = 0; i < list.child_count(); ++i)
            for (auto& s : slots)
                EXPECT_FALSE(overlaps(sc.world_rect(list.child(i)), s)) << "entry " << i;
        // The title and the list inside the panel's border.
        auto box = sc.world_rect(panel);
        for (auto* part : { "title", "list" }) {
            auto r = sc.world_rect(*panel.find_child(part));
            EXPECT_GE(r.left(), box.left() + 8) << part;
            EXPECT_LE(r.right(), box.right() - 8) << part;
            EXPECT_LE(r.top(), box.top() - 8) << part;
            EXPECT_GE(r.bottom(), box.bottom() + 8) << part;
        }
        p.run("tap-text そのまま\nwait 0.1\n");
    }

    // The funny men's list is longer than its box: its bar is drawn, and はずす, out of view,
    // is reached by scrolling the list to its end.
    p.run("set status.livemember [1,2,0,0,0,0,0,0,0,0]\ntap dejun 1\nframes 3\n");
    auto& panel = p.overview().child(5).child(0);
    auto& list = panel.child(0);
    auto* bar = panel.find_child("list_bar");
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->get<engine::image>()->visible);
    auto thumb_at_start = sc.world_rect(bar->child(0)).top();
    EXPECT_FLOAT_EQ(thumb_at_start, sc.world_rect(*bar).top());
    p.run("tap-text はずす\nframes 1\n");
    EXPECT_EQ(p.st().livemember[1], 2) << "はずす lies below the box before the list is scrolled";
    auto centre = sc.world_rect(list).centre;
    p.run("wheel " + std::to_string(centre.x) + " " + std::to_string(centre.y) + " 40\nframes 1\n");
    EXPECT_FLOAT_EQ(sc.world_rect(bar->child(0)).bottom(), sc.world_rect(*bar).bottom()) << "the thumb at the end";
    p.run("tap-text はずす\nwait 0.1\n");
    EXPECT_EQ(p.st().livemember, (std::vector<int> { 1, 0, 0, 0, 0, 0, 0, 0, 0, 0 }));

    // A short list has no bar: act 3's funny man, with act 2 empty, is chosen from nobody.
    p.run("tap dejun 3\nframes 3\n");
    EXPECT_FALSE(p.overview().child(5).child(0).find_child("list_bar")->get<engine::image>()->visible);
}
