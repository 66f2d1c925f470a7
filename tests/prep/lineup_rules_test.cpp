// The line-up's rules as tables: who a chooser offers for a slot (room order, styles, the acts
// before, who is taken already), who stands in for the first funny man, what the performers
// cost, and which routines a slot has left.

#include "prep/lineup_rules.h"
#include "state/catalogue_data.h"

#include <gtest/gtest.h>

#include <vector>

using namespace game;

namespace {

// Funny men: ぽぽろ 1, まるたん 2, ぬくも 3, ちくわん 5. Straight men: ガンボ 4, こんぶ 8.
status_globals house(std::vector<std::vector<int>> residents, std::vector<int> lineup = {})
{
    status_globals s;
    for (int i = 0; i < 10; ++i) {
        roomsta r;
        // Five rooms to a floor: 0 to 4 become 101 to 105, and 5 to 9 become 201 to 205, as 196 +
        // 5 is 201.
        r.rno = i < 5 ? 101 + i : 196 + i;
        // Rooms past the end of the case's list still exist, but get no residents. A case must not
        // name more residents for a room than rc has places, as the copy does not check.
        if (static_cast<std::size_t>(i) < residents.size())
            for (std::size_t k = 0; k < residents[i].size(); ++k)
                r.rc[k] = residents[i][k];
        s.rooms.push_back(r);
    }
    // No line-up means ten empty slots; one that is given is taken as it stands, so the cases
    // write out all ten.
    s.livemember = lineup.empty() ? std::vector<int>(10, 0) : lineup;
    s.liveneta.assign(3, std::vector<int>(10, 0));
    return s;
}

// The residents are listed room by room from 101. The order of the offered numbers matters, since
// the vectors are compared element by element.
struct candidate_case {
    const char* what;
    std::vector<std::vector<int>> residents;
    std::vector<int> lineup;
    int slot;
    std::vector<int> offered;
};

}

// A slot is open only once the one it leans on is filled: slot 2 needs slot 1, the act before, and
// slot 5 needs slot 0, its own funny man. The residents are then gone through by place before
// room, so { 1, 2 } and { 3 } give 1, 3, 2, less those of the wrong style or already in the
// line-up.
TEST(PrepLineupRules, WhoAChooserOffers)
{
    const auto roster = build_roster();
    const std::vector<int> act1 = { 1, 0, 0, 0, 0, 0, 0, 0, 0, 0 };
    const std::vector<int> act1_whole = { 1, 0, 0, 0, 0, 4, 0, 0, 0, 0 };
    const candidate_case cases[] = {
        { "first residents of every room before any second resident", { { 1, 2 }, { 3 } }, {}, 0, { 1, 3, 2 } },
        { "upper floor rooms are offered too, in room order", { { 1 }, {}, {}, {}, {}, { 5 } }, {}, 0, { 1, 5 } },
        { "funny-man slots offer funny men only", { { 1, 4, 2, 8 } }, {}, 0, { 1, 2 } },
        { "straight-man slots offer straight men only", { { 1, 4, 2, 8 } }, act1, 5, { 4, 8 } },
        { "a straight man needs his act's funny man", { { 1, 4 } }, {}, 5, {} },
        { "a straight man of act 2 with only act 1 standing", { { 1, 4, 2, 8 } }, act1_whole, 6, {} },
        { "a funny man needs the act before", { { 1, 2, 3 } }, act1, 2, {} },
        { "the next act's funny man is open", { { 1, 2, 3 } }, act1, 1, { 2, 3 } },
        { "nobody in any slot is offered again", { { 1, 4, 8 } }, act1_whole, 6, {} },
        { "a straight man taken in another act is not offered", { { 1, 2, 4, 8 } }, { 1, 2, 0, 0, 0, 4, 0, 0, 0, 0 }, 6,
            { 8 } },
        { "a number off the roster is skipped", { { 25, 1 } }, {}, 0, { 1 } },
        { "an empty house offers nobody", {}, {}, 0, {} },
        { "a slot outside the line-up offers nobody", { { 1 } }, {}, 10, {} },
    };
    for (auto& c : cases) {
        auto s = house(c.residents, c.lineup);
        EXPECT_EQ(candidates(s, roster, c.slot), c.offered) << c.what;
    }
}

// The reasons have an order. A missing funny man, in the act before or in the slot's own act, is
// named first, even if nobody of the right style lives here. Next comes a house without that
// style, and last one whose performers are all taken: for slot 6 act 2 has its funny man, and ガンボ
// lives here but already plays in act 1. An empty text means there is somebody to offer or no such
// slot.
TEST(PrepLineupRules, AChooserWithNobodyToOfferSaysWhy)
{
    const auto roster = build_roster();
    const std::vector<int> act1 = { 1, 0, 0, 0, 0, 0, 0, 0, 0, 0 };
    const std::vector<int> act1_whole = { 1, 0, 0, 0, 0, 4, 0, 0, 0, 0 };
    struct {
        const char* what;
        std::vector<std::vector<int>> residents;
        std::vector<int> lineup;
        int slot;
        std::string says;
    } cases[] = {
        { "somebody to offer: nothing to say", { { 1, 4, 2 } }, act1, 5, "" },
        { "a house of funny men, a straight man's slot", { { 1, 2, 3 } }, act1, 5, "ツッコミのできる住人がいません" },
        { "a house of straight men, a funny man's slot", { { 4, 8 } }, {}, 0, "ボケのできる住人がいません" },
        { "every straight man already plays", { { 1, 4, 2 } }, { 1, 2, 0, 0, 0, 4, 0, 0, 0, 0 }, 6,
            "出られる芸人さんはみんな出演中です" },
        { "the act before is empty", { { 1, 2, 3 } }, act1, 2, "先に前の番手のボケをえらんでね" },
        { "the act has no funny man", { { 1, 4, 8 } }, act1_whole, 6, "先にこの番手のボケをえらんでね" },
        { "the act before comes first, whoever lives here", { { 4, 8 } }, act1, 2, "先に前の番手のボケをえらんでね" },
        { "a slot outside the line-up", { { 1 } }, {}, 10, "" },
    };
    for (auto& c : cases) {
        auto s = house(c.residents, c.lineup);
        EXPECT_EQ(nobody_to_offer(s, roster, c.slot), c.says) << c.what;
    }
}

TEST(PrepLineupRules, TheFirstFunnyManIsTheFirstGroundFloorResident)
{
    struct {
        std::vector<std::vector<int>> residents;
        int first;
    } cases[] = {
        { { {}, { 2, 3 } }, 2 },                // 101 empty: 102's first resident
        { { { 4 }, { 2 } }, 4 },                // whatever his style
        { { {}, {}, {}, {}, {}, { 1 } }, 0 },   // 201 is not looked at
        { {}, 0 },
    };
    for (auto& c : cases)
        EXPECT_EQ(first_resident(house(c.residents).rooms), c.first);
}

// The fee goes by filled slots, not by different comedians: { 1, 1 } at 5000 costs 10000.
TEST(PrepLineupRules, EveryFilledSlotIsPaid)
{
    struct {
        std::vector<int> lineup;
        int guara;
        int fees;
    } cases[] = {
        { std::vector<int>(10, 0), 5000, 0 },
        { { 1, 0, 0, 0, 0, 4, 0, 0, 0, 0 }, 5000, 10000 },
        { { 1, 2, 3, 0, 0, 0, 0, 0, 0, 0 }, 10000, 30000 },
        // A straight man left behind by his act's funny man still costs his fee.
        { { 1, 0, 0, 0, 0, 0, 8, 0, 0, 0 }, 20000, 40000 },
        // The placeholder of a pick still being served counts.
        { { 1, 1, 0, 0, 0, 0, 0, 0, 0, 0 }, 5000, 10000 },
    };
    for (auto& c : cases)
        EXPECT_EQ(fee_total(c.lineup, c.guara), c.fees);
}

// Routines are struck out by number, not by counting places: with 13 and 20 known and 13 and 30 in
// the slot, 20 is still left. Both copies of a repeated 13 go once 13 is in use.
TEST(PrepLineupRules, TheRoutinesASlotHasLeft)
{
    struct {
        const char* what;
        std::vector<int> known;
        std::vector<int> slot;   // positions 0 to 2
        std::vector<int> left;
    } cases[] = {
        { "the unused ones, in learned order", { 13, 20, 21 }, { 20, 0, 0 }, { 13, 21 } },
        { "none when all three are in use", { 13, 20, 21 }, { 13, 21, 20 }, {} },
        { "a known list with a repeat", { 13, 13 }, { 13, 0, 0 }, {} },
        { "a routine the comedian does not know takes no place", { 13, 20 }, { 13, 30, 0 }, { 20 } },
        { "a zero in the known list is never offered", { 0 }, { 0, 0, 0 }, {} },
    };
    for (auto& c : cases) {
        auto s = house({ { 1 } }, { 1, 0, 0, 0, 0, 0, 0, 0, 0, 0 });
        // The known routines are indexed by the comedian's number, so twenty entries reach numbers
        // 0 to 19. Slot 0 holds comedian 1, whose list is the one that counts.
        s.charasave.assign(20, {});
        s.charasave[1] = c.known;
        for (int n = 0; n < 3; ++n)
            s.liveneta[n][0] = c.slot[n];
        EXPECT_EQ(unused_routines(s, 0), c.left) << c.what;
    }
}

// The act is the slot's place within its group of five, plus one: slot 9 is the fifth straight
// man.
TEST(PrepLineupRules, SlotTitlesAndNames)
{
    EXPECT_EQ(slot_title(0), "１番手のボケ");
    EXPECT_EQ(slot_title(4), "５番手のボケ");
    EXPECT_EQ(slot_title(5), "１番手のツッコミ");
    EXPECT_EQ(slot_title(9), "５番手のツッコミ");
    auto coms = build_routines();
    // The first line without its breaks; the closing space stays.
    EXPECT_EQ(routine_name(coms, coms[1].cno), routine_title(coms[1]));
    // An unknown routine number gives an empty name rather than failing.
    EXPECT_EQ(routine_name(coms, 999), "");
}
