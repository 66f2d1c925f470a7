// The apartment side of the game played through the headless driver with fixed seeds: month
// turnovers and their notices, arrears and evictions, the room detail's rent and dunning letter,
// purchases, the hub's panels and music, the guide switch and the tenant detail.

#include "engine/animator.h"
#include "engine/format.h"
#include "engine/text.h"
#include "screens/hub_fixture.h"
#include "shell/textcon.h"
#include "state/status_store.h"

#include <gtest/gtest.h>

using namespace hub_test;
using nlohmann::json;

namespace {

// Compared as a whole string, line break included. A turnover in which no room pays still
// announces its income, so this notice comes first in the arrears and eviction sequences below.
const std::string income_zero = "先月の家賃が入金されました！！\n入金額 0円";
const std::string arrears = "家賃未納の部屋があります";

// Takes the room's printed number, not its index: rooms[0] is 101, so callers pass 101 or the
// room's rno.
std::string moved_in(const std::string& name, int room)
{
    return name + "さんが\n" + std::to_string(room) + "号室に入居しました！！";
}

std::string emptied(int room)
{
    return std::to_string(room) + "号室の住人が全員退去しました……";
}

// Drops the frame numbers so that wording and order can be compared in one step; the timing is
// checked separately through spacing().
strings texts_of(const std::vector<notice>& seen)
{
    strings out;
    for (auto& n : seen)
        out.push_back(n.text);
    return out;
}

// Frames between one notice and the next.
std::vector<std::int64_t> spacing(const std::vector<notice>& seen)
{
    // Gives one gap fewer than there are notices: frames 10, 190 and 370 give 180 and 180, which
    // is 3 s each at 60 frames a second. No notice or a single one gives an empty list, because
    // the loop starts at 1.
    std::vector<std::int64_t> out;
    for (std::size_t i = 1; i < seen.size(); ++i)
        out.push_back(seen[i].frame - seen[i - 1].frame);
    return out;
}

// Stored values of an ongoing game: room 101 let to comedians 1, 2 and 3 at their 15,000 each.
engine::save_values first_tenants()
{
    // The digit after rc or rcinc is the place within the room and the two digits after data are
    // the room, both as stored: rc2data01 lands in rooms[0].rc[2]. Together the three earn 45,000,
    // which is less than the 60,000 rent, so without fees room 101 falls into arrears at each
    // turnover. Several tests below depend on that shortfall.
    return { { "flag", 1 }, { "rc0data01", 1 }, { "rc1data01", 2 }, { "rc2data01", 3 }, { "rcinc0data01", 15000 },
        { "rcinc1data01", 15000 }, { "rcinc2data01", 15000 } };
}

// Raises the flag and runs the one frame in which the turnover happens, so the state can be read
// straight afterwards. Tests that time the first notice set the flag alone and let the watch run
// that frame, since otherwise the income notice could already have gone by.
const char* turn = "set monthcon.monthup true\nframes 1\n";

}

// Follows one session across both turnovers, because the second depends on what the first left
// behind: the tenants, their incomes and the ongoing-game flag. The steps cannot be reordered or
// split without setting up that state again.
TEST(ScenarioApartmentMonth, ANewGamesFirstTwoTurnovers)
{
    play s;
    s.run("wait 1\ntap startb\nframes 2\n");   // a new game: the opening plays
    EXPECT_TRUE(has_text(s.dump(), "3月"));
    s.run("set monthcon.monthup true\n");
    // Kept beyond the checks here: its frame number is the origin from which the first arrival's
    // delay is measured.
    auto first = s.run("frames 1\ndump\n").at(0);
    EXPECT_EQ(first["status"]["yen"], 60000);
    EXPECT_EQ(first["status"]["flag"], 0) << "a new game until the first tenants are in";
    EXPECT_EQ(popups(first), strings { "先月の家賃が入金されました！！\n入金額 60000円" });
    // The label writes the month before it turns it: the new month shows from the next frame.
    auto next = s.run("frames 1\ndump\n").at(0);
    EXPECT_TRUE(has_text(next, "4月"));
    EXPECT_FALSE(has_text(next, "3月"));
    EXPECT_EQ(s.at("hub/apartment/topbar/month_plate/month").get<engine::animator>()->state(), "monthtext");
    auto sounds = effects(next);
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "se_money"), sounds.end());

    // No arrears in a new game: 3 s after the income the first three move into room 101, one
    // notice every 3 s, and the game is stored.
    notice_watch watch(s);
    // The arrivals are due 3, 6 and 9 s after the turnover, so 9.5 s takes in the last with half a
    // second to spare.
    auto seen = watch.run(9.5);
    EXPECT_EQ(texts_of(seen),
        (strings { moved_in("ぽぽろ", 101), moved_in("まるたん", 101), moved_in("ぬくも", 101) }));
    // Stops the test before seen[0] is read if the count is wrong.
    ASSERT_EQ(seen.size(), 3u);
    if (!seen.empty()) {
        EXPECT_EQ(seen[0].frame - first["frame"].get<std::int64_t>(), 180);
    }
    EXPECT_EQ(spacing(seen), (std::vector<std::int64_t> { 180, 180 }));
    auto& room = s.st().rooms[0];
    EXPECT_EQ(room.rc, (std::array<int, 5> { 1, 2, 3, 0, 0 }));
    EXPECT_EQ(room.rcinc, (std::array<int, 5> { 15000, 15000, 15000, 0, 0 }));
    EXPECT_EQ(s.st().flag, 1);
    // The checks above read the live state, while these read the store and so prove that the game
    // was saved after the move-ins: the flag is already 1 and the third tenant is in place 2.
    EXPECT_EQ(s.store.get_int("flag", 0), 1);
    EXPECT_EQ(s.store.get_int("month", 0), 4);
    EXPECT_EQ(s.store.get_int("yen", 0), 60000);
    EXPECT_EQ(s.store.get_int("rc2data01", 0), 3);

    // The second turnover, nobody in the line-up: every room grows 20 more dissatisfied, room 101
    // cannot pay its 60,000 with 45,000 of incomes, and the arrears notice follows the income.
    s.run("set monthcon.monthup true\n");
    // The income comes at once and the arrears 3 s later. Running to 6.5 s also passes the 6 s
    // mark, where a third notice would show up as an extra entry.
    seen = watch.run(6.5);
    EXPECT_EQ(texts_of(seen), (strings { income_zero, arrears }));
    EXPECT_EQ(spacing(seen), std::vector<std::int64_t> { 180 });
    // Covers the whole list, including rooms that are empty or not yet built.
    for (auto& r : s.st().rooms)
        EXPECT_EQ(r.rdis, 20) << r.rno;
    EXPECT_EQ(s.st().rooms[0].rnopay, 1);
    EXPECT_EQ(s.st().yen, 60000);
    EXPECT_EQ(s.st().monthint, 5);
}

// Two rooms go through the same turnover. Room 101 performs and can just pay, while room 102 stays
// out of the line-up and withholds its rent.
TEST(ScenarioApartmentMonth, PerformersEarnTheirFeesAndDissatisfactionRefusesTheRent)
{
    auto stored = first_tenants();
    // The save starts room 101 at 60 so that the 0 expected after the show is a real drop and not
    // merely a missing increase.
    stored["disdata01"] = 60;
    // Room 102: a rich tenant out of the line-up whose room is fed up: no rent whatever he earns.
    stored["rc0data02"] = 17;
    stored["rcinc0data02"] = 100000;
    stored["disdata02"] = 100;
    play s(stored);
    s.run(ongoing_game());
    // Slots 0 to 4 hold the funny men and 5 to 9 the straight men, so comedian 3 in slot 5 stands
    // behind comedian 1 in slot 0. Each of the three needs a place here to earn a fee.
    s.run("set status.livemember [1,2,0,0,0,3,0,0,0,0]\nset status.liveneta.0 [13,35,0,0,0,24,0,0,0,0]\n");
    auto d = s.run(std::string(turn) + "dump\n").at(0);
    auto& rooms = s.st().rooms;
    // The fee is added before the rent is judged: 15,000 + 5,000 is 20,000, and three times that
    // is 60,000, exactly the rent. Judged on the old incomes, 45,000 would have fallen short and
    // rnopay would be 1.
    EXPECT_EQ(rooms[0].rcinc, (std::array<int, 5> { 20000, 20000, 20000, 0, 0 })) << "5,000 each at theatre grade 1";
    EXPECT_EQ(rooms[0].rdis, 0);
    EXPECT_EQ(rooms[0].rnopay, 0);
    // The stored 100 plus the 20 that a month off the stage adds.
    EXPECT_EQ(rooms[1].rdis, 120);
    EXPECT_EQ(rooms[1].rnopay, 1);
    EXPECT_EQ(rooms[2].rdis, 20) << "an empty room grows dissatisfied too";
    EXPECT_EQ(popups(d), strings { "先月の家賃が入金されました！！\n入金額 60000円" });
    EXPECT_EQ(s.st().yen, 60000) << "room 101's rent, and none from room 102";
    // A delay of 0.02 s is 1.2 frames at 60 a second, so it takes two frames to run out.
    s.run("frames 2\n");
    // The clearing is not complete: the first funny man and his first routine stay in slot 0, and
    // the other nine places become 0.
    EXPECT_EQ(s.st().livemember, (std::vector<int> { 1, 0, 0, 0, 0, 0, 0, 0, 0, 0 })) << "cleared 0.02 s after";
    EXPECT_EQ(s.st().liveneta[0], (std::vector<int> { 13, 0, 0, 0, 0, 0, 0, 0, 0, 0 }));
}

// Reaches the limit by playing five real turnovers instead of storing a count, so the step from
// each month to the next is checked as well.
TEST(ScenarioApartmentMonth, TheSixthUnpaidTurnoverEmptiesTheRoomAndSaysSo)
{
    play s(first_tenants());
    s.run(ongoing_game());
    for (int month = 1; month <= 5; ++month) {
        // Seven seconds let the notices of one turnover finish before the next begins, so none of
        // them spills into the watched sixth.
        s.run(std::string(turn) + "wait 7\n");
        ASSERT_EQ(s.st().rooms[0].rnopay, month);
    }
    // pop 0: nobody moves in, and the eviction is still told at its own turnover.
    notice_watch watch(s);
    s.run("set monthcon.monthup true\n");
    auto seen = watch.run(7.5);
    EXPECT_EQ(texts_of(seen), (strings { income_zero, emptied(101) }));
    EXPECT_EQ(spacing(seen), std::vector<std::int64_t> { 180 });
    auto& room = s.st().rooms[0];
    // An eviction resets the whole room and not just its places: incomes, unpaid months and
    // dissatisfaction return to 0, and the rent stands at 60,000 for the next tenants.
    EXPECT_EQ(room.rc, (std::array<int, 5> {}));
    EXPECT_EQ(room.rcinc, (std::array<int, 5> {}));
    EXPECT_EQ(room.rrent, 60000);
    EXPECT_EQ(room.rnopay, 0);
    EXPECT_EQ(room.rdis, 0);
    // The default of -1 tells a stored 0 from a key that was never written, so this proves that
    // the empty place itself was saved.
    EXPECT_EQ(s.store.get_int("rc0data01", -1), 0);
}

// Rooms 101 and 103 both enter the turnover with five unpaid months and too little income, so both
// are emptied in it. Newcomers may move into them in that same turnover, which is why the order of
// the notices matters.
TEST(ScenarioApartmentMonth, EveryEvictionIsToldInRoomOrderBeforeTheArrivals)
{
    auto stored = first_tenants();
    stored["nopaydata01"] = 5;
    stored["rc0data03"] = 4;
    stored["rcinc0data03"] = 15000;
    stored["nopaydata03"] = 5;
    stored["pop"] = 20;
    // The second argument is the seed. The arrivals are drawn by chance, and the test needs at
    // least one, so another seed may fail the assertion on newcomers further down.
    play s(stored, 3);
    s.run(ongoing_game());
    notice_watch watch(s);
    s.run("set monthcon.monthup true\n");
    // A tenth of a second runs the turnover but ends well before the second notice, so the rooms
    // can be inspected while the evictions are still unannounced.
    auto seen = watch.run(0.1);
    // Emptied at the turnover, their arrears cleared, before any newcomer is announced.
    for (std::size_t room : { 0u, 2u }) {
        auto& r = s.st().rooms[room];
        EXPECT_EQ(r.rnopay, 0) << r.rno;
        // Looks for the old tenants by number instead of expecting empty rooms, because newcomers
        // may already hold the places.
        for (int old : { 1, 2, 3, 4 })
            EXPECT_EQ(std::count(r.rc.begin(), r.rc.end(), old), 0) << r.rno << " still holds " << old;
    }
    // A copy, so the expected list does not depend on what later frames do to the game's own one.
    auto arrived = s.st().newmember;
    ASSERT_FALSE(arrived.empty()) << "seed 3 brings newcomers into the emptied rooms";
    // After the income come two evictions and one notice per newcomer, 3 s apart. With two
    // newcomers that is 3 × 4 + 0.5 = 12.5 s, the half second taking in the last one.
    auto rest = watch.run(3.0 * (2 + static_cast<double>(arrived.size())) + 0.5);
    seen.insert(seen.end(), rest.begin(), rest.end());
    strings expected { income_zero, emptied(101), emptied(103) };
    auto& roster = s.g().charadatabase.charas;
    // Arrivals are announced in the order of newmember, not in room order. The inner loops find
    // where each newcomer now lives, and the comedian's number is also the index into the roster.
    for (int n : arrived)
        for (auto& r : s.st().rooms)
            if (std::find(r.rc.begin(), r.rc.end(), n) != r.rc.end())
                expected.push_back(moved_in(roster[static_cast<std::size_t>(n)].cname, r.rno));
    EXPECT_EQ(texts_of(seen), expected);
    // The two watched stretches were joined, so this also checks the gap that spans the break
    // between them.
    for (auto gap : spacing(seen))
        EXPECT_EQ(gap, 180);
    EXPECT_EQ(s.st().roomdel, 0);
    EXPECT_TRUE(s.st().roomdels.empty());
}

TEST(ScenarioApartmentMonth, AnEmptiedRoomSetWithoutItsListIsToldAtTheNextTurnoverAndCleared)
{
    // An edited state: the last emptied room is set, the list of rooms awaiting their notice is not.
    play s(first_tenants());
    s.run(ongoing_game());
    s.run("set status.roomdel 203\n");
    notice_watch watch(s);
    s.run("set monthcon.monthup true\n");
    // Three notices are due at 0, 3 and 6 s; the time up to 9.5 s would reveal the eviction being
    // told a second time at 9 s.
    auto seen = watch.run(9.5);
    EXPECT_EQ(texts_of(seen), (strings { income_zero, arrears, emptied(203) }));
    EXPECT_EQ(spacing(seen), (std::vector<std::int64_t> { 180, 180 }));
    EXPECT_EQ(s.st().roomdel, 0);
    EXPECT_TRUE(s.st().roomdels.empty());
    // Told once: the next turnover says nothing of it.
    s.run("set monthcon.monthup true\n");
    for (auto& n : watch.run(9.5))
        EXPECT_NE(n.text, emptied(203));
}

// Learning is left to chance, so each month's outcome is worked out from the state before and
// after the turnover, and the guide's window is then held against it.
TEST(ScenarioApartmentMonth, TheGuideTellsOfNewRoutinesOnlyWhenATenantLearnedOne)
{
    const std::string news = "住人の誰かが\n新しいネタを習得したみたいですよ！！";
    play s(first_tenants());
    s.run(ongoing_game());
    int resident_months = 0, outsider_only_months = 0;
    for (int month = 0; month < 8; ++month) {
        // Must be taken before the turnover runs, since a comedian has learned something exactly
        // when his list is longer afterwards than in this copy.
        auto before = s.st().charasave;
        // The capture copies the rooms as they stand before the turnover. Read afterwards, a room
        // emptied in the same turnover would make its tenants look like outsiders.
        auto lives_here = [rooms = s.st().rooms](std::size_t c) {
            // Zero marks a free place, so without the check for it entry 0 of the roster would
            // count as living in every room that is not full.
            for (auto& r : rooms)
                if (c != 0 && std::find(r.rc.begin(), r.rc.end(), static_cast<int>(c)) != r.rc.end())
                    return true;
            return false;
        };
        auto d = s.run(std::string(turn) + "wait 1.5\ndump\n").at(0);
        bool resident = false, outsider = false;
        // The conditional picks which of the two flags to set, so one month can set both when a
        // tenant and an outsider learn.
        for (std::size_t c = 0; c < before.size(); ++c)
            if (s.st().charasave[c].size() > before[c].size())
                (lives_here(c) ? resident : outsider) = true;
        auto windows = guide(d);
        bool told = std::find(windows.begin(), windows.end(), news) != windows.end();
        // An equality checks both directions: the news must appear when a tenant learned something
        // and must be absent when only outsiders did.
        EXPECT_EQ(told, resident) << "month " << month;
        resident_months += resident;
        outsider_only_months += outsider && !resident;
        // Lets the remaining notices and the guide's window pass, so that news from this month is
        // not mistaken for the next month's.
        s.run("wait 6\n");
    }
    // The seed gives both kinds of month, so both halves of the rule were seen.
    EXPECT_GT(resident_months, 0);
    EXPECT_GT(outsider_only_months, 0);
}

// Rooms 101 to 103 are the ones built at the first grade, and fifteen comedians take up all their
// places. The high pop is there so that a lack of appeal cannot explain the missing arrivals.
TEST(ScenarioApartmentMonth, AFullHouseTakesNoArrivals)
{
    engine::save_values stored { { "flag", 1 }, { "pop", 5000 } };
    for (int c = 1; c <= 15; ++c) {
        // Five to a room, counting from comedian 1: comedian 7 gets room 6 / 5 + 1 = 2 and place 6
        // % 5 = 1, stored as rc1data02.
        int room = (c - 1) / 5 + 1, place = (c - 1) % 5;
        stored["rc" + std::to_string(place) + "data0" + std::to_string(room)] = c;
        stored["rcinc" + std::to_string(place) + "data0" + std::to_string(room)] = 15000;
    }
    play s(stored);
    s.run(ongoing_game());
    notice_watch watch(s);
    s.run("set monthcon.monthup true\nframes 1\n");
    EXPECT_TRUE(s.st().newmember.empty());
    auto seen = watch.run(7);
    // Searches for the word that every arrival notice contains, so it holds whoever might have
    // moved in and wherever.
    for (auto& n : seen)
        EXPECT_EQ(n.text.find("入居"), std::string::npos) << n.text;
    for (std::size_t i = 3; i < s.st().rooms.size(); ++i)
        EXPECT_EQ(s.st().rooms[i].rc[0], 0) << "rooms 104 on are not built";
}

TEST(ScenarioApartmentMonth, DecemberTurnsIntoJanuary)
{
    // A game saved in December.
    play s(engine::save_values { { "flag", 1 }, { "month", 12 } });
    s.run(ongoing_game());
    EXPECT_TRUE(has_text(s.dump(), "12月"));
    // The extra frame is needed because the label lags the turnover by one frame.
    auto d = s.run(std::string(turn) + "frames 1\ndump\n").at(0);
    EXPECT_TRUE(has_text(d, "1月"));
    EXPECT_EQ(d["status"]["monthint"], 1);
    // The save is not checked in the turnover frame itself; the wait gives the game time to store
    // the new month.
    s.run("wait 4\n");
    EXPECT_EQ(s.store.get_int("month", 0), 1) << "and January is what the game keeps";
}

// Plays a month with changes of several kinds, then starts a second session on what was stored and
// compares the two states.
TEST(ScenarioApartmentMonth, WhatATurnoverStoresAFreshStartReadsBack)
{
    play s(first_tenants());
    s.run(ongoing_game());
    // A month's changes: a rent raised, flyers bought, a tenant who learned routines.
    s.run(
        "set status.yen 30000\nset status.charasave.2 [35,4,1]\n"
        "tap apabutton\nwait 0.1\ntap nobutton 1\ntap rentup\n"
        "tap cmbutton\ntap b1b\ntap agyes\n");
    s.run(std::string(turn) + "wait 7\n");
    // Guards the comparison below: had the taps missed their buttons, two unchanged games would
    // agree and prove nothing.
    ASSERT_EQ(s.st().rooms[0].rrent, 65000);

    // The second session gets its own store filled with the saved values, so it shares no live
    // state with the first and cannot write into its store.
    engine::memory_store copy(s.store.values());
    engine::fake_services services;
    ::game::session fresh(copy, services, 9);
    // The loaded state is read after two frames, without starting or continuing the game by a tap.
    fresh.run_frame();
    fresh.run_frame();
    auto& was = s.st();
    auto& now = fresh.g().status;
    EXPECT_EQ(now.flag, 1);
    EXPECT_EQ(now.yen, was.yen);
    // The fixed figures stop two equally wrong states from passing: 30,000 less 10,000 for the
    // flyers is 20,000, and room 101 adds nothing because 45,000 does not cover its raised rent of
    // 65,000.
    EXPECT_EQ(now.yen, 20000);
    EXPECT_EQ(now.monthint, 4);
    EXPECT_EQ(now.pop, 1);
    EXPECT_EQ(now.apartlv, was.apartlv);
    EXPECT_EQ(now.livelv, was.livelv);
    ASSERT_EQ(now.rooms.size(), was.rooms.size());
    // Compared through their JSON form, so each field that form carries is checked without being
    // listed here.
    for (std::size_t i = 0; i < now.rooms.size(); ++i)
        EXPECT_EQ(json(now.rooms[i]), json(was.rooms[i])) << i;
    EXPECT_EQ(now.charasave, was.charasave);
}

TEST(ScenarioApartmentRoom, RentStaysWithinItsBounds)
{
    struct case_ {
        int rent;
        const char* button;
        int expected;
    };
    // One tap moves the rent by 5,000 and is ignored if it would leave the range, with no clamping
    // to the limit. From 994,999 the step lands exactly on 999,999 and counts; from 995,000 it
    // would give 1,000,000, so the rent stays.
    const case_ cases[] = {
        { 60000, "rentdown", 60000 },
        { 65000, "rentdown", 60000 },
        { 60000, "rentup", 65000 },
        { 994999, "rentup", 999999 },
        { 995000, "rentup", 995000 },
    };
    for (auto& c : cases) {
        // The rent is set before the room is opened, and the closing dump uses up the sounds of
        // the taps so far, so the next dump holds the sounds of the tested button alone.
        play s(first_tenants());
        s.run(ongoing_game() + "set status.rooms.0.rrent " + std::to_string(c.rent)
            + "\ntap apabutton\nwait 0.1\ntap nobutton 1\nframes 1\ndump\n");
        auto d = s.run(std::string("tap ") + c.button + "\nframes 1\ndump\n").at(0);
        EXPECT_EQ(s.st().rooms[0].rrent, c.expected) << c.rent << " " << c.button;
        EXPECT_TRUE(has_text(d, "月 " + engine::thousands(c.expected) + "円")) << c.rent << " " << c.button;
        EXPECT_EQ(effects(d), strings { "se_click" }) << "a click even at the bounds";
    }
}

TEST(ScenarioApartmentRoom, TheArrearsLabelAndTheDunningButtonFollowTheMonthsUnpaid)
{
    struct case_ {
        int rnopay;
        bool tenant;
        std::string label;
        bool dunning;
    };
    // The dunning button shows from two to four unpaid months. After one it is too early, and at
    // five the room is already on its last month. A vacant room has a label of its own even with
    // nothing owed.
    const case_ cases[] = {
        { 0, true, "今月 納金済み", false },
        { 0, false, "空き部屋の為 未納", false },
        { 1, true, "1ヶ月 未納", false },
        { 2, true, "2ヶ月 未納", true },
        { 3, true, "3ヶ月 未納", true },
        { 4, true, "4ヶ月 未納", true },
        { 5, true, "今月未納の場合 来月退去", false },
    };
    for (auto& c : cases) {
        play s(c.tenant ? first_tenants() : engine::save_values { { "flag", 1 } });
        auto d = s.run(ongoing_game() + "set status.rooms.0.rnopay " + std::to_string(c.rnopay)
                      + "\ntap apabutton\nwait 0.1\ntap nobutton 1\nframes 2\ndump\n")
                     .at(0);
        EXPECT_TRUE(has_text(d, "101号室情報")) << c.rnopay;
        EXPECT_TRUE(has_text(d, c.label)) << c.rnopay << " " << c.tenant;
        // Compares both ways, so a button that shows when it should not fails just as a missing
        // one does.
        EXPECT_EQ(has_text(d, "督促状を出す"), c.dunning) << c.rnopay;
        EXPECT_EQ(has_text(d, "入居者はいません"), !c.tenant) << c.rnopay;
    }
}

// The letter moves the count from 2 straight to 5, the value at which one more unpaid turnover
// empties the room. Without it the room would have had three further months.
TEST(ScenarioApartmentRoom, TheDunningLetterPutsTheRoomOnNoticeAndTheNextUnpaidMonthEmptiesIt)
{
    auto stored = first_tenants();
    stored["nopaydata01"] = 2;
    play s(stored);
    s.run(ongoing_game() + "tap apabutton\nwait 0.1\ntap nobutton 1\nframes 2\n");
    auto d = s.run("tap rentunpaid\nframes 1\ndump\n").at(0);
    EXPECT_EQ(s.st().rooms[0].rnopay, 5);
    EXPECT_TRUE(has_text(d, "今月未納の場合 来月退去"));
    EXPECT_FALSE(has_text(d, "督促状を出す"));
    const std::string letter =
        "督促状を送りました！\n\n来月までに家賃を払えなかったら\nこの部屋の住人全員退去となります！";
    EXPECT_EQ(guide(s.run("wait 2\ndump\n").at(0)), strings { letter });
    EXPECT_EQ(s.g().msgcon.msgclose, 5);
    // The two waits add up to 5.5 s, just past the window's 5 s.
    EXPECT_TRUE(guide(s.run("wait 3.5\ndump\n").at(0)).empty()) << "closed after 5 s";

    // Opening the room again shows the same state.
    d = s.run("tap nobutton 1\nframes 2\ndump\n").at(0);
    EXPECT_TRUE(has_text(d, "今月未納の場合 来月退去"));
    EXPECT_FALSE(has_text(d, "督促状を出す"));

    s.run("tap apabutton\n");
    notice_watch watch(s);
    s.run("set monthcon.monthup true\n");
    // The eviction takes the place right after the income, 3 s later, with no arrears notice
    // between them, so 3.5 s is enough.
    auto seen = watch.run(3.5);
    EXPECT_EQ(texts_of(seen), (strings { income_zero, emptied(101) }));
    EXPECT_EQ(s.st().rooms[0].rc[0], 0);
}

TEST(ScenarioApartmentRoom, TheTenantListShowsTheLeadingPlacesAndAnotherRoomClosesTheTenantDetail)
{
    play s(engine::save_values { { "flag", 1 } });
    // Set after the load, which would close the places up.
    auto d = s.run(ongoing_game() + "set status.rooms.1.rc [7,3,0,5,0]\n"
                     "tap apabutton\nwait 0.1\ntap nobutton 2\nframes 2\ndump\n")
                 .at(0);
    EXPECT_TRUE(has_text(d, "むにえる"));
    EXPECT_TRUE(has_text(d, "ぬくも"));
    EXPECT_FALSE(has_text(d, "ちくわん")) << "the tenant behind the free place is not listed";
    auto& rows = s.at("hub/apart/room/tenants");
    // Checked besides the names, because an extra row without a known name would otherwise go
    // unnoticed.
    EXPECT_EQ(rows.child_count(), 2u);

    s.run("tap charabutton 1\nframes 3\n");
    EXPECT_TRUE(s.shown("hub/apart/room/charastatus"));
    // Back to the list (the room detail lies over it) and into room 101.
    s.run("tap roomclose\ntap nobutton 1\nframes 2\n");
    EXPECT_TRUE(s.shown("hub/apart/room"));
    EXPECT_FALSE(s.shown("hub/apart/room/charastatus")) << "opening a room hides the tenant detail";
    // This save has no tenants in room 101, so its single row is the one that says so, and the two
    // rows of room 102 are gone.
    EXPECT_EQ(s.at("hub/apart/room/tenants").child_count(), 1u);
}

// Both cards are open at the start of each case. The card named in stays is the one directly
// beneath, and it must survive the tap.
TEST(ScenarioApartmentRoom, ACardsCloseButtonClicksAndHidesThatCardAlone)
{
    struct case_ {
        const char* button;
        const char* closes;
        const char* stays;
    };
    const case_ cases[] = {
        { "characlose", "hub/apart/room/charastatus", "hub/apart/room" },
        { "roomclose", "hub/apart/room", "hub/apart" },
    };
    for (auto& c : cases) {
        play s(first_tenants());
        s.run(ongoing_game() + "tap apabutton\nwait 0.1\ntap nobutton 1\nframes 2\ntap charabutton 1\nframes 3\n");
        ASSERT_TRUE(s.shown("hub/apart/room/charastatus")) << c.button;
        // Discards the clicks made on the way here, so that exactly one is left to count.
        s.dump();
        auto d = s.run("tap " + std::string(c.button) + "\nframes 1\ndump\n").at(0);
        EXPECT_FALSE(s.shown(c.closes)) << c.button;
        EXPECT_TRUE(s.shown(c.stays)) << c.button;
        EXPECT_EQ(effects(d), strings { "se_click" }) << c.button;
    }
}

TEST(ScenarioApartmentRoom, AVacantRoomListsNobodyAndItsRowTakesNoTap)
{
    play s(engine::save_values { { "flag", 1 } });
    auto d = s.run(ongoing_game() + "tap apabutton\nwait 0.1\ntap nobutton 3\nframes 2\ndump\n").at(0);
    EXPECT_TRUE(has_text(d, "103号室情報"));
    EXPECT_TRUE(has_text(d, "空き部屋の為 未納"));
    EXPECT_TRUE(has_text(d, "入居者はいません"));
    // The row that says nobody lives here stands where a tenant's would, but there is no comedian
    // behind it whose detail could open.
    s.run("tap charabutton\nframes 3\n");
    EXPECT_FALSE(s.shown("hub/apart/room/charastatus"));
}

TEST(ScenarioApartmentPublicity, PurchasesPayWithExactlyEnoughAndRefuseOneYenShort)
{
    // The check runs last, on the state the purchase left. In these cases a yen_after of 0 also
    // marks a purchase that went through, because each successful one starts with exactly its
    // price.
    struct case_ {
        std::string name;
        std::string setup;
        const char* button;
        int yen_after;
        std::string message;
        std::function<void(play&)> check;
    };
    // The two refusals at the top grade have far more money than any price, so the grade alone can
    // be the reason. The one-yen-short case has a grade left to buy, so there it is the money
    // alone.
    const std::vector<case_> cases = {
        { "flyers with exactly enough", "set status.yen 10000", "b1b", 0,
            "これでアパートの人気が\nちょっと上がるはずですよ！", [](play& s) { EXPECT_EQ(s.st().pop, 1); } },
        { "billboards", "set status.yen 100000", "b2b", 0, "これでアパートの人気が\nそこそこ上がるはずですよ！",
            [](play& s) { EXPECT_EQ(s.st().pop, 15); } },
        { "internet advertising", "set status.yen 1000000", "b3b", 0,
            "これでアパートの人気が\nかなり上がるはずですよ！",
            [](play& s) {
                EXPECT_EQ(s.st().pop, 200);
                EXPECT_EQ(s.st().poplv, 3) << "from the next frame";
            } },
        { "rooms one yen short", "set status.apartlv 2\nset status.yen 4999999", "b4b", 4999999, "お金が足りません！",
            [](play& s) {
                EXPECT_EQ(s.st().apartlv, 2);
                // A rent of 0 marks a room that is not built, so this shows that the refused
                // purchase opened nothing.
                EXPECT_EQ(s.st().rooms[5].rrent, 0);
            } },
        { "rooms with exactly enough", "set status.apartlv 2\nset status.yen 5000000", "b4b", 0,
            "新たに住める部屋が増えましたよ！",
            [](play& s) {
                EXPECT_EQ(s.st().apartlv, 3);
                // Going from grade 2 to 3 opens indexes 5 to 7, rooms 201 to 203. Index 8, room
                // 204, has to wait for the last grade.
                for (std::size_t i = 5; i <= 7; ++i)
                    EXPECT_EQ(s.st().rooms[i].rrent, 60000) << i;
                EXPECT_EQ(s.st().rooms[8].rrent, 0);
            } },
        { "theatre", "set status.livelv 3\nset status.yen 10000000", "b5b", 0, "お客さんが座るスペースが増えましたよ！",
            [](play& s) { EXPECT_EQ(s.st().livelv, 4); } },
        { "theatre at the top grade", "set status.livelv 4\nset status.yen 90000000", "b5b", 90000000,
            "これ以上グレードを上げられませんよ！", [](play& s) { EXPECT_EQ(s.st().livelv, 4); } },
        { "rooms at the top grade", "set status.apartlv 4\nset status.yen 90000000", "b4b", 90000000,
            "これ以上グレードを上げられませんよ！", [](play& s) { EXPECT_EQ(s.st().apartlv, 4); } },
    };
    for (auto& c : cases) {
        play s;
        s.run(ongoing_game() + c.setup + "\ntap apabutton\ntap cmbutton\ntap " + c.button + "\nframes 1\ndump\n");
        EXPECT_TRUE(s.shown("hub/apart/cm/agp")) << c.name;
        auto d = s.run("tap agyes\nframes 1\ndump\n").at(0);
        EXPECT_EQ(s.st().yen, c.yen_after) << c.name;
        // Tells a purchase from a refusal by the remaining money. A new case that buys something
        // and keeps change would expect the wrong sound here.
        EXPECT_EQ(effects(d), strings { c.yen_after == 0 ? "se_money" : "se_click" }) << c.name;
        EXPECT_FALSE(s.shown("hub/apart/cm/agp")) << c.name;
        // The newest window, over the explanation that is still open.
        auto windows = guide(s.run("wait 0.9\ndump\n").at(0));
        ASSERT_FALSE(windows.empty()) << c.name;
        EXPECT_EQ(windows.back(), c.message) << c.name;
        // Runs after the wait and not right after the tap, since poplv follows pop a frame later.
        c.check(s);
    }
}

TEST(ScenarioApartmentPublicity, TheExtensionLabelsFollowTheGrades)
{
    play s;
    s.run(ongoing_game() + "tap apabutton\ntap cmbutton\nframes 1\n");
    const std::pair<int, std::string> grades[] = { { 1, "1,000,000 円" }, { 2, "5,000,000 円" }, { 3, "10,000,000 円" },
        { 4, "最高グレードです！" } };
    // Both grades are set while the publicity panel stays open, so the labels must follow the
    // state each frame and not only when the panel opens.
    for (auto& [grade, text] : grades) {
        auto d = s.run("set status.apartlv " + std::to_string(grade) + "\nset status.livelv " + std::to_string(grade)
                      + "\nframes 1\ndump\n")
                     .at(0);
        auto all = d["texts"].get<strings>();
        // The rooms and the theatre; at grade 1 internet advertising costs the same.
        EXPECT_EQ(std::count(all.begin(), all.end(), text), grade == 1 ? 3 : 2) << grade;
    }
}

TEST(ScenarioApartmentPublicity, AnExplanationOpensTheConfirmationAndTheMainButtonsRestUntilItCloses)
{
    play s;
    s.run(ongoing_game() + "tap apabutton\ntap cmbutton\ntap b3b\nframes 1\n");
    EXPECT_EQ(s.g().msgcon.msgclose, 3);
    // Read after 2 s, while the window with its 3 s is still open.
    EXPECT_EQ(guide(s.run("wait 2\ndump\n").at(0)),
        strings { "インターネットに広告を出します。\nバナーデザイン、動画制作\n掲載費用などがかかります。" });
    // A tap on a main button now reaches nothing.
    s.run("tap apabutton\ntap manbutton\ntap conbutton\nframes 1\n");
    EXPECT_TRUE(s.shown("hub/apart/cm"));
    EXPECT_FALSE(s.shown("hub/manzai"));
    EXPECT_FALSE(s.shown("config"));
    // Declining closes the confirmation without buying, and that is what releases the main
    // buttons.
    s.run("tap agno\nframes 1\n");
    EXPECT_FALSE(s.shown("hub/apart/cm/agp"));
    EXPECT_EQ(s.st().yen, 0);
    s.run("tap apabutton\nframes 1\n");
    EXPECT_FALSE(s.shown("hub/apart")) << "the main buttons respond again";
}

TEST(ScenarioApartmentPublicity, TheRoomListGrowsWithEveryExtension)
{
    play s;
    // The money is the exact sum of the three extensions, 1,000,000 + 5,000,000 + 10,000,000, so
    // the balance of 0 at the end shows that each was charged once and at its own price.
    auto d = s.run(ongoing_game() + "set status.yen 16000000\ntap apabutton\nwait 0.1\ndump\n").at(0);
    EXPECT_EQ(texts_ending(d, "号室"), (strings { "101号室", "102号室", "103号室" }));
    const std::vector<strings> grown = {
        { "101号室", "102号室", "103号室", "104号室", "105号室" },
        { "101号室", "102号室", "103号室", "104号室", "105号室", "201号室", "202号室", "203号室" },
        { "101号室", "102号室", "103号室", "104号室", "105号室", "201号室", "202号室", "203号室", "204号室",
            "205号室" },
    };
    for (auto& expected : grown) {
        // The publicity switch there and back: the list is rebuilt on the way back.
        d = s.run("tap cmbutton\ntap b4b\ntap agyes\ntap cmbutton\nwait 0.1\ndump\n").at(0);
        auto& content = s.at("hub/apart/apartno/content");
        // Asserted before the loop, which reads every entry by its index.
        ASSERT_EQ(content.child_count(), expected.size());
        // The list scrolls, so the later entries need not be shown; their labels are there.
        strings labels;
        for (std::size_t i = 0; i < content.child_count(); ++i)
            labels.push_back(content.child(i).get_in_children<engine::text>()->str());
        EXPECT_EQ(labels, expected);
    }
    EXPECT_EQ(s.st().yen, 0);
    EXPECT_EQ(s.st().apartlv, 4);
}

TEST(ScenarioApartmentHub, EachMainButtonOpensItsOwnPanelAndLeavingTheLivePanelBringsTheMusicBack)
{
    play s;
    s.run(ongoing_game());
    s.dump();   // forget what start-up played
    auto d = s.run("tap apabutton\nwait 0.1\ndump\n").at(0);
    EXPECT_TRUE(s.shown("hub/apart"));
    EXPECT_TRUE(s.shown("hub/apart/apartno"));
    EXPECT_TRUE(music(d).empty()) << "no music request while the live panel is closed";
    EXPECT_EQ(effects(d), strings { "se_click" });
    auto& content = s.at("hub/apart/apartno/content");
    // An entry's identity, not its label, shows whether the list was rebuilt: a new entry would
    // carry the same text under another id.
    auto first_entry = content.child(0).id();

    // A second tap closes the panel without rebuilding the list.
    s.run("tap apabutton\nwait 0.1\n");
    EXPECT_FALSE(s.shown("hub/apart"));
    EXPECT_EQ(content.child_count(), 3u);
    EXPECT_EQ(content.child(0).id(), first_entry);

    d = s.run("tap manbutton\nframes 1\ndump\n").at(0);
    // The live panel asks for its own music on opening. The request for the apartment's music
    // below comes from leaving that panel, which is why opening the apartment panel earlier
    // requested none.
    EXPECT_EQ(music(d), strings { "bgm_manzaichoice" });
    EXPECT_TRUE(s.shown("hub/manzai"));
    EXPECT_TRUE(s.shown("hub/manzai/manzaiop"));
    EXPECT_FALSE(s.shown("hub/apartment/overlay"));

    d = s.run("tap apabutton\nwait 0.1\ndump\n").at(0);
    EXPECT_EQ(music(d), strings { "bgm_apart" });
    EXPECT_EQ(d["soundman"]["mbgm"], "bgm_apart");
    EXPECT_TRUE(s.shown("hub/apartment/overlay"));
    EXPECT_FALSE(s.shown("hub/manzai"));
    EXPECT_TRUE(s.shown("hub/apart"));
    EXPECT_FALSE(s.shown("config"));

    // Settings: the apartment panel closes; the second tap leaves every main panel closed.
    d = s.run("tap conbutton\nframes 1\ndump\n").at(0);
    EXPECT_FALSE(s.shown("hub/apart"));
    EXPECT_TRUE(s.shown("config"));
    EXPECT_TRUE(music(d).empty());
    s.run("tap conbutton\nframes 1\n");
    EXPECT_FALSE(s.shown("config"));
    EXPECT_FALSE(s.shown("hub/apart"));
    EXPECT_FALSE(s.shown("hub/manzai"));

    // The settings panel's own close button is the same switch, closing the live panel too.
    s.run("tap manbutton\ntap conbutton\nframes 1\n");
    EXPECT_TRUE(s.shown("config"));
    EXPECT_FALSE(s.shown("hub/manzai"));
    EXPECT_TRUE(s.shown("hub/apartment/overlay"));
    s.dump();
    // The 2 picks the second button of that name, the one on the settings panel itself.
    d = s.run("tap conbutton 2\nframes 1\ndump\n").at(0);
    EXPECT_FALSE(s.shown("config"));
    EXPECT_EQ(effects(d), strings { "se_click" });
}

TEST(ScenarioApartmentHub, TheProposalNamesThisMonthsShowAndIsWrittenAnewAtEveryOpening)
{
    play s;
    s.run(ongoing_game() + "tap manbutton\nwait 0.1\n");
    auto& op = s.at("hub/manzai/manzaiop");
    // Counts the guide windows placed directly under the proposal; the comparison adds 1 for each
    // child with that name. A window left over from an earlier opening would make it 2.
    auto windows = [&] {
        int n = 0;
        for (std::size_t i = 0; i < op.child_count(); ++i)
            n += op.child(i).name() == ::game::msgwaku_name;
        return n;
    };
    ASSERT_EQ(windows(), 1);
    const std::string grade_one =
        "さあ！　おおやさん！\n今月もお笑いライブを開きましょう！\n\n今月は「ベタ好き」なお客さんが多めで\n"
        "「8人」くらい来場すると思われます。\n\n設備など諸々の費用は10,000円\n"
        "ギャラは一人当たり5,000円かかりますが\nお笑いライブを開きますか？";
    auto d = s.run("wait 5\ndump\n").at(0);
    EXPECT_EQ(guide(d), strings { grade_one }) << "the proposal stays open";

    // Closed through the hub and opened again at theatre grade 4: one window, the new figures.
    s.run("tap manbutton\nset status.livelv 4\nframes 1\ntap manbutton\nwait 0.1\n");
    EXPECT_EQ(windows(), 1);
    d = s.run("wait 5\ndump\n").at(0);
    ASSERT_EQ(guide(d).size(), 1u);
    // Looks for the costs alone, because the expected audience in the same text is not what this
    // step checks.
    EXPECT_NE(guide(d)[0].find("設備など諸々の費用は50,000円\nギャラは一人当たり20,000円"), std::string::npos);
}

TEST(ScenarioApartmentHub, TheLivePanelOpensOnTheProposalAndCanLetTheMonthPass)
{
    play s(first_tenants());
    // The 5,000 yen are less than the 10,000 a show costs at this grade, and the test later
    // expects them untouched when the month is let pass.
    s.run(ongoing_game() + "set status.yen 5000\ntap manbutton\nwait 0.1\ntap manzaiopen\nframes 1\n");
    EXPECT_FALSE(s.shown("hub/manzai/manzaiop"));
    EXPECT_TRUE(s.shown("hub/manzai/manzaichoice"));
    // Left on the overview, it opens on the proposal again.
    s.run("tap manbutton\ntap manbutton\nframes 1\n");
    EXPECT_TRUE(s.shown("hub/manzai/manzaiop"));
    EXPECT_FALSE(s.shown("hub/manzai/manzaichoice"));

    s.run("tap manzaiclose\nframes 1\n");
    EXPECT_TRUE(s.shown("hub/manzai/manzaiagree"));
    EXPECT_TRUE(s.shown("hub/manzai/manzaiop")) << "the proposal stays under the dialog";
    s.run("tap agreeno\nframes 1\n");
    EXPECT_FALSE(s.shown("hub/manzai/manzaiagree"));

    s.dump();
    // No frames are run between the last tap and the dump, so the new month and the lowered flag
    // both belong to the frame of that tap.
    auto d = s.run("tap manzaiclose\ntap agreeyes\ndump\n").at(0);
    EXPECT_EQ(d["soundman"]["mbgm"], "bgm_apart");
    EXPECT_EQ(d["status"]["monthint"], 4) << "the turnover ran in the frame of the tap";
    EXPECT_FALSE(d["monthcon"]["monthup"].get<bool>());
    EXPECT_FALSE(s.shown("hub/manzai"));
    EXPECT_FALSE(s.shown("hub/apart"));
    EXPECT_FALSE(s.shown("config"));
    EXPECT_TRUE(s.shown("hub/apartment/overlay"));
    EXPECT_EQ(s.st().yen, 5000) << "no payment; room 101 cannot pay its rent";
}

TEST(ScenarioApartmentHub, TheGuideSwitch)
{
    play s;
    s.run(ongoing_game() + "tap conbutton\nframes 1\n");
    EXPECT_TRUE(has_text(s.dump(), "オン")) << "the template's text until the first tap";
    auto d = s.run("tap voiceb\nwait 0.5\ndump\n").at(0);
    EXPECT_TRUE(has_text(d, "オフ"));
    EXPECT_FALSE(d["msgcon"]["msgsystem"].get<bool>());
    EXPECT_TRUE(guide(d).empty());
    EXPECT_EQ(effects(d), strings { "se_click" });

    // Posted while the guide is off: never shown, replaced by the greeting.
    s.run("set msgcon.msg まだですか\nset msgcon.msgclose 8\nwait 0.5\n");
    EXPECT_TRUE(guide(s.dump()).empty());
    d = s.run("tap voiceb\nwait 1\ndump\n").at(0);
    EXPECT_TRUE(has_text(d, "オン"));
    EXPECT_TRUE(d["msgcon"]["msgsystem"].get<bool>());
    EXPECT_EQ(guide(d), strings { "私が空からサポートしますよ！" });
    // The greeting brings its own 2 s, replacing the 8 that was posted while the guide was off.
    EXPECT_EQ(d["msgcon"]["msgclose"], 2);
    // With the 1 s before, 2.5 s have passed, more than the greeting's 2.
    EXPECT_TRUE(guide(s.run("wait 1.5\ndump\n").at(0)).empty()) << "gone after its 2 s";
}

TEST(ScenarioApartmentTenant, TappingASecondTenantRefreshesTheDetail)
{
    play s(first_tenants());
    s.run(ongoing_game() + "set status.charasave.2 [4,1,9]\ntap apabutton\nwait 0.1\ntap nobutton 1\nframes 2\n");
    // The name is reached by its position among the panel's children, so adding or moving a child
    // before it would make this pick another object.
    auto& name = *s.at("hub/apart/room/charastatus").child(3).get<engine::text>();
    auto& portrait = s.at("hub/apart/room/charastatus/portrait");
    auto& list = s.at("hub/apart/room/charastatus/netalist");
    s.run("tap charabutton 1\nwait 1\n");
    EXPECT_EQ(name.str(), "ぽぽろ");
    // Remembered from the first tenant, to show later that the heading is the same object and not
    // a copy made by the rebuild.
    auto heading = list.child(0).id();

    s.run("tap charabutton 2\n");
    EXPECT_EQ(name.str(), "まるたん") << "the name changes at once";
    EXPECT_FALSE(portrait.shown());
    // The portrait is hidden in the frame of the tap and returns when its 0.02 s, or 1.2 frames,
    // have passed, hence two frames.
    s.run("frames 2\n");
    ASSERT_TRUE(portrait.shown());
    EXPECT_EQ(portrait.position.x, 480) << "starting again 0.02 s later";
    auto* figure = portrait.get<engine::animator>();
    ASSERT_NE(figure->set(), nullptr);
    EXPECT_EQ(figure->set()->name, "2_marutan");

    auto& coms = s.g().comdatabase.coms;
    strings rows;
    // Starts at 1 to skip the heading. Rows of the first tenant may still hang in the list while
    // they wait to be removed, so those marked for removal are passed over.
    for (std::size_t i = 1; i < list.child_count(); ++i)
        if (!list.child(i).marked_for_removal())
            rows.push_back(list.child(i).get<engine::text>()->str());
    // The first row is written out in full, so the one-line form is checked against a fixed text
    // and not only against the function that makes it. The space at its end belongs to the
    // expected title.
    EXPECT_EQ(rows,
        (strings { "へえ。で、それは何曜日の話？ ", ::game::routine_title(coms[1]), ::game::routine_title(coms[9]) }))
        << "in the order learned, each on one line";
    EXPECT_EQ(list.child(0).id(), heading) << "the heading survives every rebuild";
}
