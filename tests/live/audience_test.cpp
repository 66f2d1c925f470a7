// The audience's reactions, with hit records handed over through the driver as the director
// hands them: how strongly a line works on a guest of each taste, the laugh points, and the
// runs of big laughs and flops that end in a laughing fit or in sleep.

#include "live/show_fixture.h"

#include <gtest/gtest.h>

using namespace show_test;

namespace {

// A small house of eight guests given the same traits, so that the house's counts are eight
// times one guest's; a large capacity keeps them from filling up unless a case says otherwise.
struct one_guest {
    play s;
    game::guestcon* guest = nullptr;   // the one the cases watch
    int house = 0;

    one_guest()
    {
        open_show(s, 1, 1);
        s.run("frames 1\n");
        guest = seated(s).at(0);
        house = static_cast<int>(seated(s).size());
    }
    void traits(int taste, int reserve, int regard, const std::string& favourite, int capacity = 100000)
    {
        for (auto* gc : seated(s)) {
            gc->g_type = taste;
            gc->g_def = reserve;
            gc->g_hana = regard;
            gc->g_guess = favourite;
            gc->g_laughmax = capacity;
        }
    }
};

}

TEST(ShowAudience, ReactionStrengthAndLaughPointsByTasteMannerRoutineAndRetort)
{
    struct reaction_case {
        const char* what;
        int taste, reserve, regard;
        const char* favourite;
        int cold;   // the guest's state before the line
        int gei, boke, tuk, bhana, thana;
        const char* tubo1;
        const char* tubo2;
        int shout, dmg, dmgmath;
        float uke;
        int points, gein, boken;
    };
    std::vector<reaction_case> cases {
        // taste 1 to a classic manner (30), classic routine (40), classic retort (30): 20 of charm.
        { "classic for classic", 1, 0, 2, "", 0, 1, 0, 3, 10, 5, "a", "b", 0, 100, 0, 120, 210, 30, 40 },
        // The surreal taste: 10 + 10 and no retort, which scores their mean (10).
        { "no retort, mean of the two", 2, 0, 1, "", 0, 1, 0, 0, 10, 0, "a", "b", 0, 100, 100, 40, 32, 10, 10 },
        { "style 10 routine 40 no retort", 1, 0, 1, "", 0, 2, 0, 0, 0, 0, "a", "b", 0, 100, 0, 75, 95, 10, 40 },
        // Exactly 2 × 1.10 × 105 = 231 laugh points (not 232).
        { "exact big laugh points", 3, 0, 1, "", 0, 3, 2, 5, 0, 0, "a", "b", 0, 105, 110, 100, 231, 30, 40 },
        // Below zero: −0.05 × 1.05 × 103 = −5.4075, rounded up to −5.
        { "negative reaction", 3, 10, 1, "", 0, 0, 9, 0, 0, 0, "a", "b", 0, 103, 105, -10, -5, 0, 0 },
        // Shout 20 makes the charm term 1.4 times as strong: 50 → 70, exactly a laugh.
        { "shouted to exactly 70", 3, 100, 1, "", 0, 3, 2, 5, 50, 0, "a", "b", 20, 100, 100, 70, 84, 30, 40 },
        { "the same not shouted", 3, 100, 1, "", 0, 3, 2, 5, 50, 0, "a", "b", 0, 100, 100, 50, 40, 30, 40 },
        // The favourite on stage (as straight man) doubles the charm: 35 × 2 + 30 = exactly 100.
        { "favourite on stage", 1, 0, 1, "ぽぽろ", 0, 2, 1, 4, 20, 15, "x", "ぽぽろ", 0, 100, 0, 100, 210, 10, 10 },
        { "favourite elsewhere", 1, 0, 1, "ぽぽろ", 0, 2, 1, 4, 20, 15, "x", "y", 0, 100, 0, 65, 55, 10, 10 },
        { "an empty favourite never matches", 1, 0, 1, "", 0, 2, 1, 4, 20, 15, "x", "", 0, 100, 0, 65, 55, 10, 10 },
        // A cold guest takes 10 off: 100 → 90, 0.9 × 1.2 × 50 = exactly 54.
        { "cold", 1, 0, 1, "", 1, 4, 0, 3, 0, 0, "a", "b", 0, 50, 100, 90, 54, 30, 40 },
        // A taste outside 1 to 3 scores nothing anywhere, retorts included.
        { "unknown taste", 0, 0, 1, "", 0, 1, 0, 3, 10, 0, "a", "b", 0, 100, 0, 10, 6, 0, 0 },
        // Manners 4 to 6 read as 1 to 3; an unknown manner (the placeholder's 9) scores 0.
        { "manner 5 for the surreal", 2, 0, 1, "", 0, 5, 1, 4, 0, 0, "a", "b", 0, 100, 100, 120, 200, 40, 40 },
        { "placeholder manner", 2, 0, 1, "", 0, 9, 1, 4, 0, 0, "エラー", "エラー", 0, 100, 100, 80, 96, 0, 40 },
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        one_guest h;
        h.traits(c.taste, c.reserve, c.regard, c.favourite);
        h.guest->g_sta = c.cold;
        deliver(h.s, record_json(c.gei, c.boke, c.tuk, c.bhana, c.thana, c.tubo1, c.tubo2, c.shout, c.dmg, c.dmgmath));
        EXPECT_FLOAT_EQ(h.guest->uke, c.uke);
        EXPECT_EQ(h.guest->g_dmg, c.points);
        EXPECT_EQ(h.guest->gein, c.gein);
        EXPECT_EQ(h.guest->boken, c.boken);
        EXPECT_EQ(h.guest->g_laughnow, std::max(0, c.points));
    }
}

TEST(ShowAudience, EachKindOfReactionShowsItselfAndCountsForTheLaughSound)
{
    struct kind_case {
        const char* what;
        int bhana;   // charm only: taste 0 scores nothing else, so the strength is the charm
        int laughse, laughsse;
        const char* guest_state;
        const char* mark1;
        const char* mark2;
        int g_sta;
    };
    std::vector<kind_case> cases {
        { "100 is a big laugh", 100, 1, 1, "laugh", "poi1", "poi2", 0 },
        { "99 a laugh", 99, 1, 1, "laugh", "poi1", "poi2", 0 },
        { "70 a laugh", 70, 1, 1, "laugh", "poi1", "poi2", 0 },
        { "69 a small laugh", 69, 0, 1, "laugh", "stop", "stop", 0 },
        { "40 a small laugh", 40, 0, 1, "laugh", "stop", "stop", 0 },
        { "39 a flop: unmoved", 39, 0, 0, "stop", "def", "stop", 0 },
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        one_guest h;
        h.traits(0, 0, 1, "");
        // Read in the frame of the reaction, before the meter's sound window empties the counts.
        h.s.run("set manzaicon.guestdata " + record_json(0, 9, 0, c.bhana, 0, "a", "b", 0, 100, 100)
            + "\nset manzaicon.mathtime true\nframes 1\n");
        EXPECT_EQ(h.house, 8);
        EXPECT_EQ(h.s.g().laughcon.laughse, h.house * c.laughse);
        EXPECT_EQ(h.s.g().laughcon.laughsse, h.house * c.laughsse);
        h.s.run("frames 1\n");
        EXPECT_EQ(state_of(&h.guest->object()), c.guest_state);
        EXPECT_EQ(state_of(h.guest->ef1), c.mark1);
        EXPECT_EQ(state_of(h.guest->ef2), c.mark2);
        EXPECT_EQ(h.guest->g_sta, c.g_sta);
        // The marks of a laugh or of an unmoved guest go after 3 s.
        h.s.run("set manzaicon.mathtime false\nwait 3\n");
        EXPECT_EQ(state_of(h.guest->ef1), "stop");
        EXPECT_EQ(state_of(&h.guest->object()), "stop");
    }
}

TEST(ShowAudience, TheFourthBigLaughStartsAFitThatKeepsTheGuestLaughing)
{
    one_guest h;
    h.traits(0, 0, 1, "");
    auto big = record_json(0, 9, 0, 120, 0, "a", "b", 0, 10, 100);   // 2 × 1.00 × 10 = 20 points
    for (int n = 1; n <= 3; ++n) {
        deliver(h.s, big);
        EXPECT_EQ(h.guest->renuke, n);
        EXPECT_NE(h.guest->g_sta, 2) << "big laugh " << n << " is still a plain laugh";
    }
    deliver(h.s, big);
    EXPECT_EQ(h.guest->g_sta, 2);
    EXPECT_EQ(state_of(h.guest->ef1), "poi1");
    EXPECT_EQ(state_of(h.guest->ef2), "poi2");
    int before = h.guest->g_laughnow;
    int house = h.s.g().laughcon.lpnow;
    // After the fit's first second every frame brings 2 more points, to the guest and the house.
    h.s.run("frames 59\n");
    EXPECT_EQ(h.guest->g_laughnow, before);
    h.s.run("frames 10\n");
    EXPECT_EQ(h.guest->g_laughnow, before + 20);
    EXPECT_EQ(h.s.g().laughcon.lpnow, house + 20 * h.house);
    // The earlier laughs' marks end 3 s after each and set the guest back to neutral: the fit
    // does not outlast them (the rules' overlapping laugh sequences).
    h.s.run("wait 3\n");
    EXPECT_EQ(h.guest->g_sta, 0);
}

TEST(ShowAudience, SevenFlopsInARowPutAGuestToSleepForTheRestOfTheShow)
{
    one_guest h;
    h.traits(0, 0, 1, "", 1000);
    auto flop = record_json(0, 9, 0, 10, 0, "a", "b", 0, 100, 100);   // strength 10
    for (int n = 1; n <= 6; ++n) {
        deliver(h.s, flop);
        EXPECT_EQ(h.guest->rensuberi, n);
        EXPECT_EQ(h.guest->g_sta, 0) << "flop " << n << " outside the first routine leaves the guest unmoved";
    }
    int points = h.guest->g_laughnow;
    deliver(h.s, flop);
    EXPECT_EQ(h.guest->rensuberi, 7);
    EXPECT_EQ(h.guest->g_sta, 3);
    EXPECT_EQ(h.guest->g_laughnow, points + 5);
    h.s.run("frames 1\n");
    EXPECT_EQ(state_of(h.guest->ef1), "slp");
    EXPECT_EQ(state_of(h.guest->ef3), "stop");
    h.s.run("wait 1\n");
    EXPECT_EQ(state_of(h.guest->ef2), "slp");
    EXPECT_EQ(state_of(h.guest->ef3), "slp");

    // Asleep: even a big laugh changes nothing.
    deliver(h.s, record_json(0, 9, 0, 200, 0, "a", "b", 0, 100, 100));
    EXPECT_EQ(h.guest->g_laughnow, points + 5);
    EXPECT_EQ(h.guest->g_sta, 3);
    EXPECT_EQ(h.guest->renuke, 0);
    // Except that a full guest still shows it is full and counts for the laugh sound.
    for (auto* gc : seated(h.s))
        gc->g_laughnow = 1000;
    h.s.run("set manzaicon.guestdata " + flop + "\nset manzaicon.mathtime true\nframes 1\n");
    EXPECT_EQ(h.guest->g_sta, 4);
    EXPECT_EQ(h.s.g().laughcon.laughse, h.house);
}

TEST(ShowAudience, AFullGuestShowsHeartsAndItsMeterFollowsByThreeAFrame)
{
    one_guest h;
    h.traits(3, 0, 1, "", 250);
    deliver(h.s, record_json(3, 2, 5, 30, 0, "a", "b", 0, 150, 100));   // 130: 2 × 150 = 300 points
    EXPECT_EQ(h.guest->g_sta, 4);
    EXPECT_EQ(state_of(h.guest->ef1), "hap");
    EXPECT_EQ(h.guest->g_laughnow, 250) << "clamped to the capacity on the next frame";
    int shown = h.guest->g_laugh;
    h.s.run("frames 10\n");
    EXPECT_EQ(h.guest->g_laugh, shown + 30);
    EXPECT_FLOAT_EQ(h.guest->laughmeta->value(), static_cast<float>(h.guest->g_laugh));
}

TEST(ShowAudience, AFlopInTheFirstRoutineTurnsAGuestColdAndColdStaysCold)
{
    one_guest h;
    h.traits(0, 0, 1, "");
    auto flop = record_json(0, 9, 0, 10, 0, "a", "b", 0, 100, 100);
    // Step 11 is the first routine of the first act.
    h.s.run("set manzaicon.program 11\n");
    deliver(h.s, flop);
    EXPECT_EQ(h.guest->g_sta, 1);
    EXPECT_EQ(state_of(h.guest->ef1), "def");
    h.s.run("set manzaicon.program 21\n");
    deliver(h.s, flop);
    EXPECT_EQ(h.guest->g_sta, 1) << "a cold guest's flop keeps it cold";
    EXPECT_FLOAT_EQ(h.guest->uke, 0) << "10 of charm, less 10 for being cold";
}

TEST(ShowAudience, ValuesFromOutsideAreReadSafely)
{
    // A pending flag over an empty record list: nobody reacts, and the record that follows is
    // still reacted to.
    one_guest h;
    h.traits(0, 0, 1, "");
    h.s.run("set manzaicon.guestdata []\nset manzaicon.mathtime true\nframes 2\n");
    EXPECT_EQ(h.guest->g_laughnow, 0);
    EXPECT_FALSE(h.guest->mathtime);
    h.s.run("set manzaicon.guestdata " + record_json(0, 9, 0, 50, 0, "a", "b", 0, 100, 100) + "\nframes 1\n");
    EXPECT_EQ(h.guest->g_dmg, 40);

    // Seating tables set from outside: a seat beyond the order and a slot beyond the groups read
    // entry 0; group 0 seats nobody and adds nothing to the capacity.
    play s;
    s.run(std::string(ongoing_game) + "set status.livelv 1\nframes 1\n");
    panel(s).set_shown(true);
    auto& m = s.g().manzaicon;
    m.seatnum = {};
    m.glvnum = {};
    m.seatnum[0] = m.seatnum[1] = m.seatnum[2] = true;
    m.guestrandom = { 500, -3 };   // seat 2 has no entry of its own
    m.glvnum[0] = 1;
    m.glvnum[5] = 0;
    s.run("frames 1\n");
    auto guests = seated(s);
    ASSERT_EQ(guests.size(), 3u) << "every slot out of range read slot 0, group 1";
    int capacity = 0;
    for (auto* gc : guests)
        capacity += gc->g_laughmax;
    EXPECT_EQ(s.g().laughcon.lpmax, capacity);

    play e;
    e.run(std::string(ongoing_game) + "set status.livelv 1\nframes 1\n");
    panel(e).set_shown(true);
    e.g().manzaicon.glvnum = {};   // every slot group 0
    e.run("frames 1\n");
    EXPECT_TRUE(seated(e).empty());
    EXPECT_EQ(e.g().laughcon.lpmax, 0) << "an empty slot adds no capacity";
}
