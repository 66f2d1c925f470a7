// The theatre and the preparation of a show: the places the show finds by position, the rows a
// theatre grade builds, who comes for each popularity level and where they sit, the time plan of
// the acts, and the tables left clean for the next show.

#include "engine/button.h"
#include "engine/slider.h"
#include "engine/text.h"
#include "live/m_characon.h"
#include "live/show_fixture.h"
#include "screens/buttoncon.h"
#include "screens/live_opening.h"
#include "shell/soundman.h"
#include "shell/textcon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <numeric>
#include <set>

using namespace show_test;

TEST(ShowTheatre, TheBuiltPanelKeepsEveryPlaceTheShowCountsOn)
{
    play s;
    s.run(ongoing_game);
    auto& d = director(s);
    auto& show = panel(s);
    auto& root = s.scene().root();
    EXPECT_EQ(show.name(), "manzaicom");
    EXPECT_EQ(show.parent(), &root) << "hiding the hub never hides the show";
    EXPECT_EQ(all<game::live_opening>(s).at(0)->manzaicom.get(), &show);
    EXPECT_EQ(d.apartcom.get(), &all<game::buttoncon>(s).at(0)->object());

    ASSERT_TRUE(d.chara1 && d.chara2);
    EXPECT_EQ(d.chara1->name(), "chara1");
    EXPECT_EQ(d.chara2->name(), "chara2");
    for (auto* c : { d.chara1.get(), d.chara2.get() }) {
        EXPECT_NE(c->get<engine::animator>(), nullptr);
        ASSERT_NE(c->get<game::m_characon>(), nullptr);
        EXPECT_TRUE(c->get<game::m_characon>()->serifpre);
    }
    ASSERT_NE(d.m_light, nullptr);
    EXPECT_FALSE(d.lighton.empty());
    EXPECT_FALSE(d.lightoff.empty());
    EXPECT_TRUE(d.seatpre && d.seatpre2 && d.anapre);
    ASSERT_TRUE(d.times && d.stas && d.namet && d.mixer);
    EXPECT_FLOAT_EQ(d.stas->maximum(), 100);
    EXPECT_EQ(d.times->input, engine::slider_input::display_only);
    EXPECT_EQ(d.stas->input, engine::slider_input::display_only);
    ASSERT_TRUE(d.skipbutton);
    EXPECT_EQ(d.skipbutton->get<engine::button>()->operation, "skipb");
    int shout_buttons = 0;
    for (auto* b : all<engine::button>(s))
        shout_buttons += b->operation == "shoutb" && show.is_ancestor_of(b->object());
    EXPECT_EQ(shout_buttons, 1);

    // Bubble templates hold at most one child (a bubble clears away anything more) and carry
    // their speech bubble component at the root, where the show sets the text.
    auto& spare = s.scene().root().add_child("spare");
    for (auto* tmpl : { &d.anapre, &d.chara1->get<game::m_characon>()->serifpre }) {
        auto& b = s.scene().instantiate(*tmpl, spare);
        EXPECT_LE(b.child_count(), 1u);
        EXPECT_NE(b.get<game::textcon>(), nullptr);
        EXPECT_NE(b.get_in_children<engine::text>(), nullptr);
    }

    // The rows go under the seat area's second child.
    ASSERT_TRUE(d.seat);
    ASSERT_GE(d.seat->child_count(), 2u);
    EXPECT_EQ(d.seat->child(1).child_count(), 0u) << "no rows before a show";

    // The meter's segments are its children 1 to 20.
    auto& m = meter(s).object();
    ASSERT_EQ(m.child_count(), 21u);
    for (std::size_t i = 1; i <= 20; ++i)
        EXPECT_NE(m.child(i).get<engine::image>(), nullptr) << i;

    // Updated in the order the show relies on: the director, the performers, the meter, the
    // seats, the buttons; the sound manager before all of them.
    auto order = [&](const engine::game_object& o) {
        std::vector<const engine::game_object*> walk;
        std::function<void(const engine::game_object&)> visit = [&](const engine::game_object& x) {
            walk.push_back(&x);
            for (std::size_t i = 0; i < x.child_count(); ++i)
                visit(x.child(i));
        };
        visit(root);
        return std::find(walk.begin(), walk.end(), &o) - walk.begin();
    };
    auto* sound = all<game::soundman>(s).at(0);
    EXPECT_LT(order(sound->object()), order(show));
    EXPECT_LT(order(*d.chara1.get()), order(m));
    EXPECT_LT(order(*d.chara2.get()), order(m));
    EXPECT_LT(order(m), order(*d.seat.get()));
    EXPECT_LT(order(*d.seat.get()), order(*d.skipbutton.get()));
}

TEST(ShowPreparation, ShowingThePanelSetsTheStageAndPlansTheActs)
{
    play s;
    // Act 1: a duo with routines 1 and 3 (routine 2 empty, no retort of its own for 3); act 2
    // empty; act 3 a solo. Routine and retort numbers are positions in the catalogue.
    open_show(s, 1, 1,
        "set status.livemember [1,0,2,0,0,3,0,0,0,0]\n"
        "set status.liveneta [[1,0,5,0,0,2,0,0,0,0],[0,0,0,0,0,0,0,0,0,0],[7,0,0,0,0,0,0,0,0,0]]\n"
        "set manzaicon.shoutint 12\n");
    auto& d = director(s);
    auto& coms = s.g().comdatabase.coms;
    auto lines = [&](int r) { return coms[r].ctime[0] + coms[r].ctime[1] + coms[r].ctime[2]; };
    // Both routines of act 1 count, and routine 3 falls back on routine 1's retort (2).
    EXPECT_FLOAT_EQ(d.time1, lines(1) + 2.5f + coms[2].ctime[0] + 2 + lines(7) + 2.5f + coms[2].ctime[0] + 2);
    EXPECT_FLOAT_EQ(d.time2, 0);
    EXPECT_FLOAT_EQ(d.time3, lines(5) + 2.5f) << "a solo has no retort";
    EXPECT_FLOAT_EQ(d.time4, 0);
    EXPECT_EQ(d.netacount, 2) << "every act whose funny man is set counts, past an empty one";
    EXPECT_EQ(s.g().manzaicon.shoutint, 0);
    EXPECT_EQ(d.namet->str(), "");
    EXPECT_FALSE(d.m_light->visible) << "house lights up";
    EXPECT_FALSE(d.chara1->shown_self());
    EXPECT_FALSE(d.chara2->shown_self());
    EXPECT_TRUE(d.skipbutton->shown());
    EXPECT_FLOAT_EQ(d.volume, s.scene().mixer().get("bgm"));
    EXPECT_FLOAT_EQ(d.downf, d.volume);
    EXPECT_NE(s.g().msgcon.msg.find("芸人たちの声が大きいほど"), std::string::npos) << "the guide's welcome";
    EXPECT_FLOAT_EQ(s.g().msgcon.msgclose, 6);
}

TEST(ShowPreparation, LineUpNumbersFromOutsideReadThePlaceholderAndTheEmptyRoutine)
{
    play s;
    // A short line-up list, an unknown comedian and unknown routines (an edited state).
    open_show(s, 1, 1, "set status.livemember [99,-1,3]\nset status.liveneta [[500,-7],[0]]\n");
    auto& d = director(s);
    const auto& placeholder = s.g().charadatabase.charas[0];
    auto r = d.hitrecord(0, 0);
    EXPECT_EQ(r.tubo1, placeholder.cname);
    EXPECT_EQ(r.gei, placeholder.cstyle);
    EXPECT_EQ(r.tubo2, placeholder.cname) << "slot 5 is past the list's end";
    EXPECT_EQ(r.boke, 0);
    EXPECT_EQ(r.dmg, 0);
    EXPECT_EQ(r.tuk, 0);
    EXPECT_EQ(r.dmgmath, 0);
    EXPECT_EQ(d.lineup().member(7), 0);
    EXPECT_EQ(d.lineup().routine(2, 0), 0) << "a routine position past the table's end";
    // An unknown routine is still a routine, the empty one: the plan counts only its pause.
    EXPECT_FLOAT_EQ(d.time1, 2.5f);
    EXPECT_EQ(d.netacount, 3);

    // A known duo: the record carries the comedians' and routines' own values.
    auto& t = s.g();
    t.status.livemember = { 1, 0, 0, 0, 0, 2, 0, 0, 0, 0 };
    t.status.liveneta = { { 1, 0, 0, 0, 0, 2, 0, 0, 0, 0 }, std::vector<int>(10), std::vector<int>(10) };
    t.manzaicon.shoutint = 7;
    auto k = d.hitrecord(0, 0);
    const auto& boke = t.charadatabase.charas[1];
    const auto& tsukkomi = t.charadatabase.charas[2];
    EXPECT_EQ(nlohmann::json(k),
        nlohmann::json(game::toguest(boke.cstyle, t.comdatabase.coms[1].ctype, t.comdatabase.coms[2].ctype, boke.csp,
            tsukkomi.csp, boke.cname, tsukkomi.cname, 7, t.comdatabase.coms[1].cdmg, t.comdatabase.coms[2].cdmg)));
}

TEST(ShowPreparation, EveryPopularityLevelSeatsItsAudienceInTheFirstSeats)
{
    struct seating_case {
        int poplv, livelv;
        int slots;   // G: the seats that may hold a guest, 0 to G-1
    };
    std::vector<seating_case> cases {
        { 1, 1, 20 },
        { 2, 1, 20 },
        { 3, 1, 20 },
        { 4, 1, 20 },
        { 4, 4, 20 },
        { 5, 2, 40 },
        { 6, 2, 40 },
        { 7, 3, 40 },
        { 8, 2, 40 },
        { 9, 3, 60 },
        { 10, 3, 60 },
        { 10, 4, 60 },
        { 11, 4, 80 },
        { 12, 4, 80 },
    };
    for (auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.poplv) + " grade " + std::to_string(c.livelv));
        play s;
        open_show(s, c.livelv, c.poplv);
        ASSERT_EQ(s.st().poplv, c.poplv);
        EXPECT_EQ(rows(s).child_count(), static_cast<std::size_t>(4 * c.livelv)) << "two blocks per line";
        s.run("frames 1\n");
        auto guests = seated(s);
        EXPECT_EQ(static_cast<int>(guests.size()), s.st().guestint);
        std::set<int> seats;
        int capacity = 0;
        for (auto* gc : guests) {
            seats.insert(gc->g_num);
            capacity += gc->g_laughmax;
            EXPECT_LT(gc->g_num, c.slots);
            EXPECT_GT(gc->g_laughmax, 0);
            EXPECT_FLOAT_EQ(gc->laughmeta->maximum(), static_cast<float>(gc->g_laughmax));
        }
        EXPECT_EQ(seats.size(), guests.size()) << "one guest a seat";
        EXPECT_EQ(s.g().laughcon.lpmax, capacity);
        // Levels 4, 8, 10 and 12 leave no slot empty: every seat up to G holds a guest.
        if (c.poplv == 4 || c.poplv == 8 || c.poplv == 10 || c.poplv == 12) {
            EXPECT_EQ(static_cast<int>(guests.size()), c.slots);
        }
        auto& m = s.g().manzaicon;
        EXPECT_TRUE(std::none_of(m.seatnum.begin(), m.seatnum.end(), [](bool b) { return b; }))
            << "each guest clears its seat's mark";
        // The empty seats went on their first frame, their backs dimmed.
        s.run("frames 2\n");
        EXPECT_EQ(all<game::guestcon>(s).size(), guests.size());
        // 0.02 s after the preparation the slot tables are empty again.
        EXPECT_TRUE(std::all_of(m.glvnum.begin(), m.glvnum.end(), [](int v) { return v == 0; }));
        EXPECT_TRUE(m.guestrandom.empty());
    }
}

TEST(ShowPreparation, SeatsAreNumberedByBlockAndPlaceAndRowZeroIsNearestTheStage)
{
    play s;
    open_show(s, 4, 12);
    s.run("frames 1\n");
    auto guests = seated(s);
    ASSERT_EQ(guests.size(), 80u);
    std::sort(guests.begin(), guests.end(), [](auto* a, auto* b) { return a->g_num < b->g_num; });
    for (int n = 0; n < 80; ++n) {
        auto& seat = *guests[static_cast<std::size_t>(n)]->object().parent();
        EXPECT_EQ(guests[static_cast<std::size_t>(n)]->g_num, n);
        EXPECT_EQ(static_cast<int>(seat.sibling_index() + 5 * seat.parent()->sibling_index()), n);
    }
    // Blocks 0 and 1 make the first line, at the top (nearest the stage), side by side.
    auto& r = rows(s);
    EXPECT_LT(r.child(0).position.x, r.child(1).position.x);
    EXPECT_EQ(r.child(0).position.y, r.child(1).position.y);
    EXPECT_GT(r.child(0).position.y, r.child(2).position.y);
    EXPECT_GT(r.child(13).position.y, r.child(15).position.y);
}

TEST(ShowPreparation, NoRowsForAnUnknownGradeAndNobodyForAnUnknownLevel)
{
    play s;
    open_show(s, 5, 1);
    EXPECT_EQ(rows(s).child_count(), 0u);
    s.run("frames 2\n");
    EXPECT_EQ(s.g().laughcon.lpmax, 0);
    EXPECT_EQ(s.g().laughcon.lppar, 0);
}

TEST(ShowPreparation, ASecondShowStartsFromCleanTables)
{
    play s;
    open_show(s, 2, 8);
    s.run("frames 3\n");
    deliver(s, record_json(1, 0, 3, 100, 0, "a", "b", 0, 100, 0));
    ASSERT_GT(s.g().laughcon.lpnow, 0);
    // The show's end as the closing step leaves it: rows removed, panel hidden.
    auto& r = rows(s);
    for (std::size_t i = 0; i < r.child_count(); ++i)
        s.scene().remove(r.child(i));
    panel(s).set_shown(false);
    s.run("frames 1\n");
    auto& m = s.g().manzaicon;
    EXPECT_TRUE(std::all_of(m.glvnum.begin(), m.glvnum.end(), [](int v) { return v == 0; }));
    EXPECT_TRUE(m.guestrandom.empty());
    EXPECT_TRUE(std::none_of(m.seatnum.begin(), m.seatnum.end(), [](bool b) { return b; }));

    // A smaller house the next month: only its own guests, its own capacity, an empty meter.
    s.run("set status.pop 240\nframes 1\n");
    panel(s).set_shown(true);
    EXPECT_EQ(s.g().laughcon.lpnow, 0);
    EXPECT_EQ(s.g().laughcon.lp, 0);
    EXPECT_EQ(rows(s).child_count(), 8u);
    s.run("frames 1\n");
    auto guests = seated(s);
    EXPECT_EQ(guests.size(), 20u);
    int capacity = 0;
    for (auto* gc : guests) {
        capacity += gc->g_laughmax;
        EXPECT_EQ(gc->g_laughnow, 0);
        EXPECT_EQ(gc->rensuberi, 0);
    }
    EXPECT_EQ(s.g().laughcon.lpmax, capacity);
}

TEST(ShowPreparation, APanelHiddenBeforeItsTablesWereClearedDoesNotMixTwoShows)
{
    play s;
    open_show(s, 1, 4);
    // Hidden in the same frame: the clearing never ran.
    panel(s).set_shown(false);
    auto& r = rows(s);
    for (std::size_t i = 0; i < r.child_count(); ++i)
        s.scene().remove(r.child(i));
    s.run("frames 1\n");
    panel(s).set_shown(true);
    EXPECT_EQ(s.g().manzaicon.guestrandom.size(), 20u) << "the order is the new show's alone";
    s.run("frames 1\n");
    EXPECT_EQ(seated(s).size(), 20u);
}
