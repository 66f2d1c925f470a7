// The rules of the show's timeline on their own: which routines a line-up plays, which retort the
// straight man says against what the audience scores, when a shout counts, and line-ups edited
// from outside read safely.

#include "live/timeline_rules.h"
#include "state/catalogue_data.h"

#include <gtest/gtest.h>

using namespace game;

namespace {

status_globals lineup(std::vector<int> members, std::vector<int> first, std::vector<int> second = {},
    std::vector<int> third = {})
{
    status_globals s;
    auto ten = [](std::vector<int> v) {
        v.resize(10);
        return v;
    };
    s.livemember = ten(std::move(members));
    s.liveneta = { ten(std::move(first)), ten(std::move(second)), ten(std::move(third)) };
    return s;
}

}

TEST(LiveTimelineRules, ThePerformanceStopsAtTheFirstMissingActAndRoutine)
{
    struct row {
        const char* what;
        status_globals s;
        std::vector<int> played;
    };
    std::vector<row> rows = {
        { "empty line-up", lineup({}, {}), {} },
        { "a solo act with one routine", lineup({ 1 }, { 1 }), { 1 } },
        { "routine 2 missing, 3 set: the act ends after routine 1", lineup({ 1 }, { 1 }, { 0 }, { 3 }), { 1 } },
        { "three routines", lineup({ 1 }, { 1 }, { 3 }, { 5 }), { 1, 2, 3 } },
        { "act 2 missing, act 3 set: act 1 only", lineup({ 1, 0, 4 }, { 1, 0, 3 }), { 1 } },
        { "slot 0 empty plays nothing", lineup({ 0, 4 }, { 0, 3 }), {} },
        { "routine 1 of an act is always played", lineup({ 1, 4 }, { 1, 0 }, { 0, 7 }), { 1, 4, 5 } },
        { "five acts", lineup({ 1, 4, 7, 9, 10 }, { 1, 3, 5, 7, 9 }, { 1, 0, 5, 7, 9 }, { 1, 3, 0, 7, 0 }),
            { 1, 2, 3, 4, 7, 8, 10, 11, 12, 13, 14 } },
    };
    for (auto& r : rows)
        EXPECT_EQ(routines_played(r.s), r.played) << r.what;
}

TEST(LiveTimelineRules, AMissingRetortIsSpokenAsRoutineOnesButScoredAsNone)
{
    const auto roster = build_roster();
    const auto coms = build_routines();
    // ぽぽろ (1) and ガンボ (4): routine 1 answered by retort 21, routine 2 (3) without a retort.
    auto s = lineup({ 1, 0, 0, 0, 0, 4 }, { 1, 0, 0, 0, 0, 21 }, { 3 });
    EXPECT_EQ(spoken_retort(s, 0, 0), 21);
    EXPECT_EQ(spoken_retort(s, 1, 0), 21) << "he repeats routine 1's retort";
    EXPECT_EQ(spoken_retort(s, 2, 0), 0) << "no routine, nothing to answer";

    auto record = hit_record(s, roster, coms, 0, 1, 7);
    EXPECT_EQ(record.tuk, 0);
    EXPECT_EQ(record.dmgmath, 0);
    EXPECT_EQ(record.gei, roster[1].cstyle);
    EXPECT_EQ(record.boke, coms[3].ctype);
    EXPECT_EQ(record.dmg, coms[3].cdmg);
    EXPECT_EQ(record.bhana, roster[1].csp);
    EXPECT_EQ(record.thana, roster[4].csp);
    EXPECT_EQ(record.tubo1, "ぽぽろ");
    EXPECT_EQ(record.tubo2, "ガンボ");
    EXPECT_EQ(record.shout, 7);

    auto answered = hit_record(s, roster, coms, 0, 0, 0);
    EXPECT_EQ(answered.tuk, coms[21].ctype);
    EXPECT_EQ(answered.dmgmath, coms[21].cdmg);
}

TEST(LiveTimelineRules, NumbersFromOutsideTheTablesReadAsNobody)
{
    const auto roster = build_roster();
    const auto coms = build_routines();
    status_globals s;
    s.livemember = { 99, -3 };   // short lists and unknown numbers, as a driver's set can leave them
    s.liveneta = { { 400 } };
    EXPECT_EQ(slot(s, 7), 0);
    EXPECT_EQ(routine_slot(s, 2, 0), 0);
    auto record = hit_record(s, roster, coms, 0, 0, 0);
    EXPECT_EQ(record.tubo1, "エラー");
    EXPECT_EQ(record.tubo2, "エラー");
    EXPECT_EQ(record.dmg, 0);
    EXPECT_EQ(routines_played(s), (std::vector<int> { 1, 4 })) << "an unknown number is still someone on stage";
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
        { 11, 100, 0, true }, { 13, 4, 19, true }, { 53, 100, 0, true },
        { 13, 100, 20, false },   // the 21st shout of a routine
        { 21, 0, 0, false },      // the act's energy is spent
        { 10, 100, 0, false }, { 14, 100, 0, false }, { 3, 100, 0, false }, { 16, 100, 0, false },
        { 90, 100, 0, false }, { 61, 100, 0, false }, { 0, 100, 0, false },
    };
    for (auto& r : rows)
        EXPECT_EQ(shout_accepted(r.program, r.stacount, r.shoutint), r.accepted)
            << r.program << " " << r.stacount << " " << r.shoutint;
}

TEST(LiveTimelineRules, TheCaptionCountsTheLineUp)
{
    EXPECT_EQ(act_caption(2, 3, "ぽぽろ", "まるたん"), "2 / 3 組目 ぽぽろ ＆ まるたん");
    EXPECT_EQ(act_caption(1, 1, "ぽぽろ", ""), "1 / 1 組目 ぽぽろ");
}
