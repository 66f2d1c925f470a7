// The month's end by its rules on their own: rents, arrears and evictions, arrivals, learning.
// The turnovers themselves are played through the game in the apartment scenarios.

#include "economy/month_rules.h"
#include "engine/save_store.h"
#include "state/catalogue_data.h"
#include "state/status_rules.h"
#include "state/status_store.h"

#include <climits>

#include <gtest/gtest.h>

using namespace game;

// Each case runs collect_rents on one let room with a rent of 60000. A room pays in full or not at
// all, and a failure with rnopay already at 5 evicts instead of counting a sixth.
TEST(EconomyMonth, RentsArrearsAndEvictionByTheRules)
{
    struct case_ {
        std::string what;
        int rnopay, rdis, income;
        // 0 is expected both after a payment and after an eviction, so this count can't tell them
        // apart; evicted and paid do.
        int expect_rnopay;
        bool evicted;
        int paid;
    };
    std::vector<case_> cases {
        { "pays", 0, 0, 60000, 0, false, 60000 },
        { "one yen short pays nothing", 2, 0, 59999, 3, false, 0 },
        { "final notice and pays: back to 0", 5, 0, 70000, 0, false, 60000 },
        { "final notice and cannot pay: evicted", 5, 0, 10000, 0, true, 0 },
        { "dissatisfied pays nothing", 0, 100, 900000, 1, false, 0 },
        { "dissatisfied at the final notice: evicted", 5, 120, 900000, 0, true, 0 },
    };
    for (auto& c : cases) {
        status_globals s;
        s.rooms.resize(10);
        s.rooms[7] = { 203, 60000, c.rnopay, { 4, 5, 0, 0, 0 }, { c.income, 0, 0, 0, 0 }, c.rdis };
        s.rooms[8] = { 204, 60000, 3, {}, {}, 40 };   // empty: skipped, keeps its arrears
        collect_rents(s);
        EXPECT_EQ(s.rooms[7].rnopay, c.expect_rnopay) << c.what;
        EXPECT_EQ(s.minc, c.paid) << c.what;
        EXPECT_EQ(s.rooms[8].rnopay, 3) << c.what;
        // Eviction clears tenants, arrears and dissatisfaction but keeps the rent. roomdels
        // receives the room's number, 203, not its index, 7.
        if (c.evicted) {
            EXPECT_EQ(s.rooms[7].rc, (std::array<int, 5> {})) << c.what;
            EXPECT_EQ(s.rooms[7].rrent, 60000);
            EXPECT_EQ(s.rooms[7].rdis, 0);
            EXPECT_EQ(s.roomdels, std::vector<int> { 203 });
        } else {
            EXPECT_TRUE(s.roomdels.empty()) << c.what;
        }
    }
}

TEST(EconomyMonth, SumsNearTheIntegerLimitsSaturate)
{
    // Values a `set` may give: the sums are taken in 64 bits and kept in range, never wrapped.
    status_globals s;
    s.guara = 20000;
    // Only 10 below the limit, so adding even one rent would overflow a plain int.
    s.minc = INT_MAX - 10;
    s.rooms.resize(10);
    // Room 0 gets tenants 1 to 5 and room 1 gets 6 to 10, so performer 2 below lives at place 1 of
    // room 0 and room 1 has no performer.
    for (int i = 0; i < 2; ++i)
        s.rooms[static_cast<std::size_t>(i)] = { 101 + i, INT_MAX, 0,
            { 1 + 5 * i, 2 + 5 * i, 3 + 5 * i, 4 + 5 * i, 5 + 5 * i }, { INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX },
            0 };
    s.rooms[0].rdis = INT_MAX;
    s.livemember = std::vector<int>(10, 0);
    s.livemember[0] = 2;
    settle_fees(s);
    EXPECT_EQ(s.rooms[0].rcinc[1], max_tenant_income);
    EXPECT_EQ(s.rooms[0].rdis, 0) << "a performer makes the room content";
    EXPECT_EQ(s.rooms[1].rdis, 20);
    // A month without a performer adds 20, as the check above shows; from here that would pass
    // INT_MAX, so the result must stop at max_dissatisfaction.
    s.rooms[1].rdis = INT_MAX - 5;
    s.livemember.assign(10, 0);
    settle_fees(s);
    EXPECT_EQ(s.rooms[1].rdis, max_dissatisfaction);
    // Back to content before the rents are collected: a dissatisfied room pays nothing, whatever
    // its income.
    s.rooms[1].rdis = 0;
    collect_rents(s);
    EXPECT_EQ(s.minc, INT_MAX) << "the five incomes together cover the rent, and the sum stops at the limit";
    EXPECT_EQ(s.rooms[1].rnopay, 0);
    EXPECT_EQ(add_capped(money_cap - 1, INT_MAX, money_cap), money_cap);
    // The lower bound is 0: 5 - 10 gives 0, not -5.
    EXPECT_EQ(add_capped(5, -10, money_cap), 0);
}

TEST(EconomyMonth, ArrivalsFollowPopularityRarityAndFreePlaces)
{
    auto roster = build_roster();
    // Ten empty rooms, numbered 101 to 105 and then 201 to 205 (index 5 gives 196 + 5). Only the
    // first three have a rent, which is what marks a room as built here.
    auto fresh = [] {
        status_globals s;
        s.rooms.resize(10);
        for (int i = 0; i < 10; ++i)
            s.rooms[static_cast<std::size_t>(i)].rno = i < 5 ? 101 + i : 196 + i;
        for (int i = 0; i < 3; ++i)
            s.rooms[static_cast<std::size_t>(i)].rrent = 60000;
        return s;
    };
    // One generator with a fixed seed serves all the blocks in turn, so adding or reordering calls
    // changes the draws of the later ones.
    engine::random rng(7);
    {
        auto s = fresh();
        for (int i = 0; i < 50; ++i)
            admit_arrivals(s, roster, rng);
        EXPECT_TRUE(s.newmember.empty()) << "nobody comes at pop 0";
    }
    {
        auto s = fresh();
        s.pop = 1;
        for (int i = 0; i < 200; ++i)
            admit_arrivals(s, roster, rng);
        // Arrivals are listed in the order they came, which depends on the draws, so they are
        // sorted before comparing.
        std::sort(s.newmember.begin(), s.newmember.end());
        EXPECT_EQ(s.newmember, (std::vector<int> { 1, 2, 3 })) << "pop 1: only the first three, each once";
    }
    {
        auto s = fresh();
        s.pop = 9;
        // Tenants 19 and 18 hold places 0 and 1, leaving 3 * 5 - 2 = 13 free.
        s.rooms[0].rc = { 19, 18, 0, 0, 0 };
        for (int i = 0; i < 400; ++i)
            admit_arrivals(s, roster, rng);
        EXPECT_EQ(s.newmember.size(), 13u) << "15 places in three rooms, two already taken";
        EXPECT_EQ(s.rooms[0].rc[2], s.newmember[0]) << "the first arrival takes place 2 of room 101";
        for (std::size_t i = 3; i < 10; ++i)
            EXPECT_EQ(s.rooms[i].rc[0], 0) << "rooms not built take nobody";
        auto before = s.newmember.size();
        admit_arrivals(s, roster, rng);
        EXPECT_EQ(s.newmember.size(), before) << "a full house takes no arrivals";
    }
}

TEST(EconomyMonth, LearningSuitsTheMannerAndOnlyResidentsMakeNews)
{
    auto roster = build_roster();
    auto coms = build_routines();
    engine::memory_store store;
    status_globals s;
    s.rooms.resize(10);
    // Each list starts with the character's cboke, so entry 0 is given and learned routines begin
    // at index 1.
    for (auto& c : roster)
        s.charasave.push_back({ c.cboke });
    engine::random rng(3);
    bool any_news_without_residents = false;
    for (int month = 0; month < 60; ++month) {
        auto r = learn_routines(s, roster, coms, rng, store);
        EXPECT_FALSE(r.resident_learned) << "nobody lives in the house";
        // Gathered over all the months, since a single month may bring no news.
        any_news_without_residents |= r.anyone_learned;
    }
    EXPECT_TRUE(any_news_without_residents);
    // Starts at 1 because 0 in a room's places means nobody.
    for (std::size_t c = 1; c < roster.size(); ++c) {
        auto& known = s.charasave[c];
        EXPECT_GT(known.size(), 1u) << "60 months of 40 % chances";
        for (std::size_t e = 1; e < known.size(); ++e) {
            int type = coms[static_cast<std::size_t>(known[e])].ctype;
            // Style 0 learns only types 3 and up, every other style only types below 3.
            EXPECT_EQ(roster[c].cstyle == 0, type >= 3) << roster[c].cname << " learned routine " << known[e];
            // Counted over the whole list, so the starting routine must not be learned again
            // either.
            EXPECT_EQ(std::count(known.begin(), known.end(), known[e]), 1);
            EXPECT_EQ(store.get_int(routine_key(static_cast<int>(c), static_cast<int>(e)), 0), known[e]);
        }
    }
    // Character 1 moves in, and the same rules now have to report a resident's news within 60
    // months.
    s.rooms[0].rc[0] = 1;
    bool resident_news = false;
    for (int month = 0; month < 60 && !resident_news; ++month)
        resident_news = learn_routines(s, roster, coms, rng, store).resident_learned;
    EXPECT_TRUE(resident_news);
}
