// The rules of the show's timeline on their own: which routines a line-up plays, which retort the
// straight man says, how long an act is planned, and when a shout counts. The line-up is a table
// of the test's own, read through the view the show reads it with, with the game's catalogues.

#include "live/show_timeline.h"
#include "live/timeline_rules.h"
#include "state/catalogue_data.h"
#include "state/lineup_view.h"

#include <gtest/gtest.h>

using namespace game;

namespace {

// Slots 0 to 4 are the funny men of acts 1 to 5, slots 5 to 9 their straight men, so act 1 is
// slots 0 and 5. The view is built from the four tables above it and must stay declared after
// them, as members are initialised in declaration order.
struct lineup_fixture {
    std::vector<charasta> roster = build_roster();
    std::vector<comsta> coms = build_routines();
    std::vector<int> livemember;
    std::vector<std::vector<int>> liveneta;
    lineup_view view { livemember, liveneta, roster, coms };

    // The routine lists use the same slots: a routine for a funny man, a retort for a straight
    // man. The one shared view is handed back, so a later call changes what an earlier result
    // shows.
    const lineup_view& set(std::vector<int> members, std::vector<int> first, std::vector<int> second = {},
        std::vector<int> third = {})
    {
        // Resizing fills up with 0, the empty slot, so a case is written only up to its last
        // filled slot.
        auto ten = [](std::vector<int> v) {
            v.resize(10);
            return v;
        };
        livemember = ten(std::move(members));
        liveneta = { ten(std::move(first)), ten(std::move(second)), ten(std::move(third)) };
        return view;
    }
};

}

// Routines are numbered three to an act, played or not, so act 2 starts at 4. In the last row act
// 2 has 3, 0, 3 and plays only 4, while act 3 has 5, 5, 0 and plays 7 and 8.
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
        // Lists a row leaves out become empty here, then all zeros in set().
        l.resize(4);
        EXPECT_EQ(routines_played(f.set(l[0], l[1], l[2], l[3])), r.played) << r.what;
    }
}

// Act 1's retorts sit in slot 5, which the second list, { 3 }, leaves at 0. Speech falls back to
// routine 1's 21, but the record must keep the 0.
TEST(LiveTimelineRules, AMissingRetortIsSpokenAsRoutineOnesButScoredAsNone)
{
    lineup_fixture f;
    // ぽぽろ (1) and ガンボ (4): routine 1 answered by retort 21, routine 2 (3) without a retort.
    auto& d = f.set({ 1, 0, 0, 0, 0, 4 }, { 1, 0, 0, 0, 0, 21 }, { 3 });
    EXPECT_EQ(spoken_retort(d, 0, 0), 21);
    EXPECT_EQ(spoken_retort(d, 1, 0), 21) << "he repeats routine 1's retort";
    EXPECT_EQ(spoken_retort(d, 2, 0), 0) << "no routine, nothing to answer";
    auto record = hit_record(d, 0, 1, 0);
    EXPECT_EQ(record.tuk, 0);
    EXPECT_EQ(record.dmgmath, 0);
}

// The count is of shouts already taken: 19 lets the twentieth in, 20 refuses the next. Steps 10
// and 14 lie just outside act 1's routines, 11 to 13; their energy is full and their count 0, so
// the step alone decides.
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

// The plan skips a gap where the performance stops at it: with routines 1, 0, 5 only the first is
// played, yet lines(1) + lines(5) is planned.
TEST(LiveTimelineRules, TheTimePlanCountsEverySetRoutineWithTheRetortTheStraightManSays)
{
    lineup_fixture f;
    // Expected times are worked out from the catalogue, so the table holds when a routine's ctime
    // changes. The 2.5 is the pause, which remains even for an unknown routine.
    auto lines = [&](int r) {
        const auto& t = f.coms.at(static_cast<std::size_t>(r)).ctime;
        return t[0] + t[1] + t[2] + 2.5f;
    };
    auto retort = [&](int r) { return f.coms.at(static_cast<std::size_t>(r)).ctime[0] + 2.0f; };
    struct row {
        const char* what;
        std::vector<std::vector<int>> lineup;   // members, then the three routine lists
        float planned;
    };
    const row rows[] = {
        { "a solo act: lines and pauses only", { { 1 }, { 13 } }, lines(13) },
        { "a duo with a retort to each routine", { { 1, 0, 0, 0, 0, 4 }, { 1, 0, 0, 0, 0, 21 }, { 3, 0, 0, 0, 0, 22 } },
            lines(1) + retort(21) + lines(3) + retort(22) },
        { "routine 2 without its retort: routine 1's is said and timed",
            { { 1, 0, 0, 0, 0, 4 }, { 1, 0, 0, 0, 0, 21 }, { 3 } }, lines(1) + retort(21) + lines(3) + retort(21) },
        { "a retort number that names no routine: routine 1's is said and timed",
            { { 1, 0, 0, 0, 0, 4 }, { 1, 0, 0, 0, 0, 21 }, { 3, 0, 0, 0, 0, 500 } },
            lines(1) + retort(21) + lines(3) + retort(21) },
        { "routine 2 empty, routine 3 set: the plan still counts routine 3", { { 1 }, { 1 }, { 0 }, { 5 } },
            lines(1) + lines(5) },
        { "an unknown routine is the empty one: its pause alone", { { 1 }, { 500 } }, 2.5f },
        { "no routine at all", { { 1 } }, 0 },
    };
    for (auto& r : rows) {
        auto l = r.lineup;
        l.resize(4);
        EXPECT_FLOAT_EQ(planned_time(f.set(l[0], l[1], l[2], l[3]), 0), r.planned) << r.what;
    }
    auto& unknown = f.set({ 1, 0, 0, 0, 0, 4 }, { 1, 0, 0, 0, 0, 21 }, { 3, 0, 0, 0, 0, 500 });
    EXPECT_EQ(spoken_retort(unknown, 1, 0), 21) << "the bubble says what the plan and the wait count";
    EXPECT_EQ(hit_record(unknown, 0, 1, 0).tuk, 0) << "scored as no retort";
}

// Any number but 0 in slots 0 to 4 counts, whether or not the roster knows it, and a gap does not
// end the count as it ends the performance.
TEST(LiveTimelineRules, TheActsOfALineUpAreTheSlotsWithAFunnyMan)
{
    lineup_fixture f;
    EXPECT_EQ(acts_in(f.set({}, {})), 0);
    EXPECT_EQ(acts_in(f.set({ 1, 0, 4 }, {})), 2) << "also after an empty act";
    EXPECT_EQ(acts_in(f.set({ 1, 2, 3, 5, 6, 4, 8, 13, 14, 19 }, {})), 5) << "the straight men are not acts";
    EXPECT_EQ(acts_in(f.set({ 99, -1 }, {})), 2) << "a number from outside is still a comedian set";
}
