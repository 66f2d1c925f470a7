// The rules of the show's timeline on their own: which routines a line-up plays, which retort the
// straight man says, and when a shout counts. The line-up is read through the director of a
// game's scene, the way the show reads it.

#include "live/manzaicon.h"
#include "live/timeline_rules.h"
#include "support/game_harness.h"

#include <gtest/gtest.h>

using namespace game;

namespace {

struct lineup_fixture {
    harness::play game;
    const manzaicon& director;

    lineup_fixture()
        : director(*game.scene().root().find_child("manzaicom")->get<manzaicon>())
    {
    }

    const manzaicon& set(std::vector<int> members, std::vector<int> first, std::vector<int> second = {},
        std::vector<int> third = {})
    {
        auto ten = [](std::vector<int> v) {
            v.resize(10);
            return v;
        };
        game.g().status.livemember = ten(std::move(members));
        game.g().status.liveneta = { ten(std::move(first)), ten(std::move(second)), ten(std::move(third)) };
        return director;
    }
};

}

TEST(LiveTimelineRules, ThePerformanceStopsAtTheFirstMissingActAndRoutine)
{
    struct row {
        const char* what;
        std::vector<std::vector<int>> lineup;   // members, then the three routine lists
        std::vector<int> played;
    };
    const row rows[] = {
        { "empty line-up", { {}, {} }, {} },
        { "a solo act with one routine", { { 1 }, { 1 } }, { 1 } },
        { "routine 2 missing, 3 set: the act ends after routine 1", { { 1 }, { 1 }, { 0 }, { 3 } }, { 1 } },
        { "three routines", { { 1 }, { 1 }, { 3 }, { 5 } }, { 1, 2, 3 } },
        { "act 2 missing, act 3 set: act 1 only", { { 1, 0, 4 }, { 1, 0, 3 } }, { 1 } },
        { "slot 0 empty plays nothing", { { 0, 4 }, { 0, 3 } }, {} },
        { "routine 1 of an act is always played", { { 1, 4 }, { 1, 0 }, { 0, 7 } }, { 1, 4, 5 } },
        { "five acts", { { 1, 4, 7, 9, 10 }, { 1, 3, 5, 7, 9 }, { 1, 0, 5, 7, 9 }, { 1, 3, 0, 7, 0 } },
            { 1, 2, 3, 4, 7, 8, 10, 11, 12, 13, 14 } },
    };
    lineup_fixture f;
    for (auto& r : rows) {
        auto l = r.lineup;
        l.resize(4);
        EXPECT_EQ(routines_played(f.set(l[0], l[1], l[2], l[3])), r.played) << r.what;
    }
}

TEST(LiveTimelineRules, AMissingRetortIsSpokenAsRoutineOnesButScoredAsNone)
{
    lineup_fixture f;
    // ぽぽろ (1) and ガンボ (4): routine 1 answered by retort 21, routine 2 (3) without a retort.
    auto& d = f.set({ 1, 0, 0, 0, 0, 4 }, { 1, 0, 0, 0, 0, 21 }, { 3 });
    EXPECT_EQ(spoken_retort(d, 0, 0), 21);
    EXPECT_EQ(spoken_retort(d, 1, 0), 21) << "he repeats routine 1's retort";
    EXPECT_EQ(spoken_retort(d, 2, 0), 0) << "no routine, nothing to answer";
    auto record = d.hitrecord(0, 1);
    EXPECT_EQ(record.tuk, 0);
    EXPECT_EQ(record.dmgmath, 0);
}

TEST(LiveTimelineRules, ShoutsCountOnlyDuringRoutinesWhileThereIsEnergyAndRoom)
{
    struct row {
        int program;
        float stacount;
        int shoutint;
        bool accepted;
    };
    const row rows[] = {
        { 11, 100, 0, true },
        { 13, 4, 19, true },
        { 53, 100, 0, true },
        { 13, 100, 20, false },   // the 21st shout of a routine
        { 21, 0, 0, false },      // the act's energy is spent
        { 10, 100, 0, false },
        { 14, 100, 0, false },
        { 3, 100, 0, false },
        { 16, 100, 0, false },
        { 90, 100, 0, false },
        { 61, 100, 0, false },
        { 0, 100, 0, false },
    };
    for (auto& r : rows)
        EXPECT_EQ(shout_accepted(r.program, r.stacount, r.shoutint), r.accepted)
            << r.program << " " << r.stacount << " " << r.shoutint;
}
