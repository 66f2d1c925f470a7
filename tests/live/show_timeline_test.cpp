// The table of the show's steps on its own: every step it leads to has a row, the acts' rows
// follow the game's numbering, and the questions the audience, the performers and the bot ask
// answer for the steps they are about.

#include "live/show_timeline.h"
#include "state/lineup_view.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using namespace game;

TEST(ShowTimeline, EveryStepTheTableLeadsToHasARowAndTheRowsRunInStepOrder)
{
    std::set<int> steps;
    int last = -1;
    for (auto& r : timeline()) {
        EXPECT_GT(r.step, last) << "rows in step order, each step once";
        last = r.step;
        steps.insert(r.step);
        EXPECT_EQ(timeline_row_for(r.step), &r);
    }
    for (auto& r : timeline()) {
        EXPECT_TRUE(steps.count(r.next)) << "step " << r.step << " leads to " << r.next;
        if (r.otherwise != 0) {
            EXPECT_TRUE(steps.count(r.otherwise)) << "step " << r.step << " may lead to " << r.otherwise;
        }
        if (r.leaves == leaving::after_seconds) {
            EXPECT_GT(r.seconds, 0) << r.step;
        }
    }
    for (int gap : { -1, 4, 10, 17, 27, 57, 59, 89, 94, 1000 })
        EXPECT_EQ(timeline_row_for(gap), nullptr) << gap;
}

TEST(ShowTimeline, EachActPlaysItsRoutinesAtTheGamesStepsAndEndsOrClosesAtItsExit)
{
    for (int no = 1; no <= acts_max * routines_per_act; ++no) {
        const auto& r = routine_row(no);
        int act = (no - 1) / routines_per_act, k = (no - 1) % routines_per_act;
        EXPECT_EQ(r.step, 10 * (act + 1) + k + 1) << no;
        EXPECT_EQ(r.leaves, leaving::with_its_routine);
        EXPECT_EQ(r.next, r.step + 1) << "the routine moves the step on by one";
        EXPECT_EQ(r.otherwise, 10 * (act + 1) + 4) << "a routine not set ends the act";
    }
    // The walk-off of acts 1 to 4 leads to the next act's entrance or, without one, the closing;
    // act 5's always closes, a second sooner.
    for (int act = 0; act < acts_max; ++act) {
        const auto* exit = timeline_row_for(10 * (act + 1) + 6);
        ASSERT_NE(exit, nullptr);
        bool last = act == acts_max - 1;
        EXPECT_EQ(exit->next, last ? step::closing : 10 * (act + 1) + 8);
        EXPECT_EQ(exit->otherwise, step::closing);
        EXPECT_DOUBLE_EQ(exit->seconds, last ? 4 : 5);
    }
}

TEST(ShowTimeline, TheQuestionsAnswerForTheStepsTheyAreAbout)
{
    struct row {
        int program;
        bool routine, first_routine, stage_dark, house_dark, result;
    };
    const row rows[] = {
        { 0, false, false, false, false, false },   // no show, or the music falling
        { 1, false, false, false, true, false },    // the house dark before act 1
        { 2, false, false, true, true, false },     // act 1 walks on before the lights
        { 3, false, false, false, true, false },    // the greeting
        { 11, true, true, false, true, false },     // act 1, routine 1
        { 12, true, false, false, true, false },
        { 13, true, false, false, true, false },
        { 14, false, false, false, true, false },   // the thanks
        { 16, false, false, true, true, false },    // the walk-off in the dark
        { 19, false, false, true, true, false },    // act 2 walks on
        { 21, true, false, false, true, false },    // act 2, routine 1: not the first routine
        { 53, true, false, false, true, false },
        { 56, false, false, true, true, false },
        { 59, false, false, false, true, false },   // no show reaches it
        { 61, false, false, false, true, false },
        { 90, false, false, true, true, false },   // the closing: lights come up
        { 91, false, false, false, false, false },
        { 92, false, false, false, false, true },   // the announcements: the result is read next
        { 93, false, false, false, false, false },
        { -3, false, false, false, false, false },
    };
    for (auto& r : rows) {
        EXPECT_EQ(in_routine(r.program), r.routine) << r.program;
        EXPECT_EQ(in_first_routine(r.program), r.first_routine) << r.program;
        EXPECT_EQ(stage_is_dark(r.program), r.stage_dark) << r.program;
        EXPECT_EQ(house_is_dark(r.program), r.house_dark) << r.program;
        EXPECT_EQ(result_pending(r.program), r.result) << r.program;
    }
}
