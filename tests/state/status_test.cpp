// The game state: a new game, the load from a stored game, the per-frame derivations, the save
// keys, the safe reading of values the game never writes, and the notice popup.

#include "engine/save_store.h"
#include "engine/services.h"
#include "engine/text.h"
#include "scene/session.h"
#include "state/status.h"
#include "state/status_rules.h"
#include "state/status_store.h"

#include <climits>

#include <gtest/gtest.h>

using namespace game;

namespace {

// Runs a whole session on an in-memory store and fake services. The store and services are
// declared before the session, so they are destroyed after it. The session works on this very
// store, which is why a test can read back from it what loading wrote.
struct game_fixture {
    engine::memory_store store;
    engine::fake_services services;
    std::unique_ptr<session> s;

    // The stored values must be in place before the session is built, because it loads from them.
    // With no argument the store is empty, which gives a new game.
    explicit game_fixture(engine::save_values stored = {})
        : store(std::move(stored))
    {
        s = std::make_unique<session>(store, services, 1);
        // One frame runs before any check, so a case can read a value derived from what was
        // loaded, such as cost, without running a frame itself.
        s->run_frame();
    }
    // A reference into the running session, not a copy: what a test assigns here is what the next
    // frame works on.
    status_globals& st() { return s->g().status; }
};

}

TEST(StateStatus, AnEmptyStoreIsANewGame)
{
    game_fixture f;
    auto& s = f.st();
    EXPECT_EQ(s.monthint, 3);
    EXPECT_EQ(s.yen, 0);
    EXPECT_EQ(s.pop, 0);
    EXPECT_EQ(s.apartlv, 1);
    EXPECT_EQ(s.livelv, 1);
    EXPECT_EQ(s.flag, 0);
    ASSERT_EQ(s.rooms.size(), 10u);
    // Rooms are addressed by index but carry these numbers: index 0 is 101 and index 5 is 201.
    const int numbers[] = { 101, 102, 103, 104, 105, 201, 202, 203, 204, 205 };
    for (std::size_t i = 0; i < 10; ++i) {
        auto& r = s.rooms[i];
        EXPECT_EQ(r.rno, numbers[i]);
        // Grade 1 opens the first three rooms at 60000. The other seven are in the list from the
        // start, with rent 0 until they are built.
        EXPECT_EQ(r.rrent, i < 3 ? 60000 : 0) << r.rno;
        EXPECT_EQ(r.rnopay, 0);
        EXPECT_EQ(r.rdis, 0);
        // 0 in a place means nobody lives there, so a new game has five empty places in every
        // room.
        EXPECT_EQ(r.rc, (std::array<int, 5> {})) << r.rno;
    }
    EXPECT_EQ(s.livemember, std::vector<int>(10, 0));
    ASSERT_EQ(s.liveneta.size(), 3u);
    for (auto& l : s.liveneta)
        EXPECT_EQ(l, std::vector<int>(10, 0));
    auto& roster = f.s->g().charadatabase.charas;
    ASSERT_EQ(s.charasave.size(), roster.size());
    // The expected routine comes from the roster itself: each comedian starts with a list of
    // exactly one entry, its own cboke.
    for (std::size_t c = 0; c < roster.size(); ++c)
        EXPECT_EQ(s.charasave[c], std::vector<int> { roster[c].cboke }) << "comedian " << c;
}

TEST(StateStatus, DerivedValuesFollowPopularityAndTheatreGradeOnTheNextFrame)
{
    struct case_ {
        int pop, livelv;
        int poplv, guestint;
        std::string guesttype;
        int cost, guara;
    };
    // Popularity sets poplv, but the theatre grade caps it: 5000 gives 4, 8, 10 and 12 at grades 1
    // to 4, while 240 gives 4 even at grade 4. Cost and guara follow the grade alone. Pairs such
    // as 14 and 15, or 599 and 600, sit on either side of a step.
    std::vector<case_> cases {
        { 0, 1, 1, 8, "ベタ好き", 10000, 5000 },
        { 14, 1, 1, 8, "ベタ好き", 10000, 5000 },
        { 15, 1, 2, 10, "ベタ好き", 10000, 5000 },
        { 80, 1, 3, 15, "ギャグ好き", 10000, 5000 },
        { 240, 1, 4, 20, "ギャグ好き", 10000, 5000 },
        { 240, 4, 4, 20, "ギャグ好き", 50000, 20000 },
        { 5000, 1, 4, 20, "ギャグ好き", 10000, 5000 },
        { 5000, 2, 8, 40, "シュール好き", 20000, 10000 },
        { 5000, 3, 10, 60, "ギャグ好き", 30000, 15000 },
        { 5000, 4, 12, 80, "ベタ好き", 50000, 20000 },
        { 3500, 4, 11, 70, "シュール好き", 50000, 20000 },
        { 2000, 3, 9, 50, "ベタ好き", 30000, 15000 },
        { 600, 2, 5, 25, "シュール好き", 20000, 10000 },
        { 900, 2, 6, 30, "ベタ好き", 20000, 10000 },
        { 1200, 2, 7, 35, "ギャグ好き", 20000, 10000 },
        { 599, 2, 4, 20, "ギャグ好き", 20000, 10000 },
    };
    // One session serves all the cases, and popularity falls as well as rises between them. After
    // 5000 has given 12, 3500 must give 11, so a level that could only grow would fail here.
    game_fixture f;
    for (auto& c : cases) {
        f.st().pop = c.pop;
        f.st().livelv = c.livelv;
        f.s->run_frame();
        auto& s = f.st();
        std::string label = "pop " + std::to_string(c.pop) + " livelv " + std::to_string(c.livelv);
        EXPECT_EQ(s.poplv, c.poplv) << label;
        EXPECT_EQ(s.guestint, c.guestint) << label;
        EXPECT_EQ(s.guesttype, c.guesttype) << label;
        EXPECT_EQ(s.cost, c.cost) << label;
        EXPECT_EQ(s.guara, c.guara) << label;
    }
}

TEST(StateStatus, MoneyIsCappedFromTheNextFrameOn)
{
    game_fixture f;
    f.st().yen = 99995001;
    // The assignment itself is not capped. The extra 1 stays visible until a frame has run.
    EXPECT_EQ(f.st().yen, 99995001);
    f.s->run_frame();
    EXPECT_EQ(f.st().yen, 99995000);
    f.st().yen = 99999999;
    f.s->run_frame();
    EXPECT_EQ(f.st().yen, 99995000);
    // The cap itself is a legal amount and must come through a frame unchanged.
    f.st().yen = 99995000;
    f.s->run_frame();
    EXPECT_EQ(f.st().yen, 99995000);
}

TEST(StateStatus, SaveKeysAreSpelledAsTheSaveFormatHasThem)
{
    // Room indexes count from 0 but the keys count from 1, in two digits: index 0 is written 01
    // and index 5 is 06.
    EXPECT_EQ(room_key("rent", 0), "rentdata01");
    EXPECT_EQ(room_key("nopay", 5), "nopaydata06");
    // The place comes before the room and keeps its index from 0, while the room is raised by one:
    // place 4 of room index 9 gives rcinc4data10.
    EXPECT_EQ(place_key("rcinc", 4, 9), "rcinc4data10");
    EXPECT_EQ(place_key("rc", 0, 2), "rc0data03");
    // Here both numbers are plain indexes from 0, padded to three digits; neither is raised by
    // one.
    EXPECT_EQ(routine_key(1, 0), "netadata001data000");
    EXPECT_EQ(routine_key(19, 12), "netadata019data012");
}

TEST(StateStatus, AStoredRoutineListLoadsUpToItsFirstMissingEntry)
{
    // Entry 2 is missing, so loading stops there and the 30 in entry 3 is not reached.
    game_fixture f({ { "netadata005data000", 13 }, { "netadata005data001", 27 }, { "netadata005data003", 30 } });
    EXPECT_EQ(f.st().charasave[5], (std::vector<int> { 13, 27 })) << "the starting routine is not added again";
    // A comedian with nothing stored still gets its starting routine.
    EXPECT_EQ(f.st().charasave[4], std::vector<int> { 21 });
}

TEST(StateStatus, AFullStateWrittenToTheStoreIsReadBackByANewStart)
{
    game_fixture first;
    auto& s = first.st();
    s.flag = 1;
    s.yen = 1234567;
    s.monthint = 12;
    s.pop = 777;
    // Grade 4 has all ten rooms built. At a lower grade the load would empty the unbuilt ones, and
    // the comparison below would fail.
    s.apartlv = 4;
    s.livelv = 3;
    // The numbers differ from room to room, so a mixed-up index shows, and they stay within what
    // loading accepts: i % 6 gives arrears from 0 to 5, the whole allowed range.
    for (std::size_t i = 0; i < 10; ++i) {
        s.rooms[i].rrent = 60000 + static_cast<int>(i) * 5000;
        s.rooms[i].rnopay = static_cast<int>(i % 6);
        s.rooms[i].rdis = static_cast<int>(i) * 20;
    }
    // Tenants fill the leading places and none appears twice in the building. Loading closes gaps
    // and drops repeats, so any other layout would not come back as written.
    s.rooms[0].rc = { 1, 2, 3, 0, 0 };
    s.rooms[0].rcinc = { 15000, 20000, 25000, 0, 0 };
    s.rooms[9].rc = { 19, 18, 17, 16, 15 };
    s.rooms[9].rcinc = { 1, 2, 3, 4, 5 };
    s.charasave[1] = { 13, 1, 5, 42 };
    s.charasave[19] = { 30, 2 };
    // The status values and the routine lists are written by separate calls; a complete save here
    // makes both.
    save_status(first.store, s);
    save_routine_lists(first.store, s);
    // Raw keys are checked as well, since a key misspelled the same way in saving and loading
    // would still survive the round trip.
    EXPECT_EQ(first.store.get_int("rcinc4data10", -1), 5);
    EXPECT_EQ(first.store.get_int("netadata001data003", -1), 42);

    // The second session gets its own store, filled from the first one's values, so whatever it
    // knows must have passed through the saved keys.
    game_fixture second(first.store.values());
    auto& t = second.st();
    EXPECT_EQ(t.flag, 1);
    EXPECT_EQ(t.yen, 1234567);
    EXPECT_EQ(t.monthint, 12);
    EXPECT_EQ(t.pop, 777);
    EXPECT_EQ(t.apartlv, 4);
    EXPECT_EQ(t.livelv, 3);
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(t.rooms[i].rrent, s.rooms[i].rrent);
        EXPECT_EQ(t.rooms[i].rnopay, s.rooms[i].rnopay);
        EXPECT_EQ(t.rooms[i].rdis, s.rooms[i].rdis);
        EXPECT_EQ(t.rooms[i].rc, s.rooms[i].rc);
        EXPECT_EQ(t.rooms[i].rcinc, s.rooms[i].rcinc);
    }
    EXPECT_EQ(t.charasave, s.charasave);
    EXPECT_EQ(t.livemember, std::vector<int>(10, 0)) << "the line-up is never stored";
}

TEST(StateStatus, ValuesTheGameNeverWritesAreReadSafely)
{
    // One damaged or unusual store: the text names the case in a failure, and the check sees the
    // state read-only after loading and one frame.
    struct case_ {
        std::string what;
        engine::save_values stored;
        std::function<void(const status_globals&)> check;
    };
    std::vector<case_> cases {
        { "unknown comedian frees its place and the rest close up",
            { { "rc0data01", 42 }, { "rcinc0data01", 9 }, { "rc1data01", 7 }, { "rcinc1data01", 15000 },
                { "rc2data01", -3 } },
            [](auto& s) {
                // 42 and -3 are no comedians, so places 0 and 2 are emptied. Comedian 7 moves from
                // place 1 to place 0 and brings its 15000 along; the 9 goes with the unknown
                // tenant.
                EXPECT_EQ(s.rooms[0].rc, (std::array<int, 5> { 7, 0, 0, 0, 0 }));
                EXPECT_EQ(s.rooms[0].rcinc, (std::array<int, 5> { 15000, 0, 0, 0, 0 }));
            } },
        { "a gap among the places closes up", { { "rc1data02", 4 }, { "rcinc1data02", 15000 } },
            [](auto& s) {
                EXPECT_EQ(s.rooms[1].rc[0], 4);
                EXPECT_EQ(s.rooms[1].rcinc[0], 15000);
            } },
        { "a comedian in two places keeps the first",
            { { "alv", 4 }, { "rc0data01", 5 }, { "rc1data01", 5 }, { "rc0data07", 5 }, { "rc1data07", 6 } },
            [](auto& s) {
                // Repeats are dropped across rooms as well as within one. Room index 0 keeps
                // comedian 5 in its first place, and room index 6 loses its 5, so 6 moves up.
                // Grade 4 is stored so that this room is built.
                EXPECT_EQ(s.rooms[0].rc, (std::array<int, 5> { 5, 0, 0, 0, 0 }));
                EXPECT_EQ(s.rooms[6].rc, (std::array<int, 5> { 6, 0, 0, 0, 0 }));
            } },
        { "an unknown routine ends the list",
            { { "netadata002data000", 35 }, { "netadata002data001", 43 }, { "netadata002data002", 5 } },
            [](auto& s) { EXPECT_EQ(s.charasave[2], std::vector<int> { 35 }); } },
        { "a negative routine ends the list", { { "netadata002data000", 35 }, { "netadata002data001", -1 } },
            [](auto& s) { EXPECT_EQ(s.charasave[2], std::vector<int> { 35 }); } },
        { "a list that would be empty holds the starting routine", { { "netadata003data000", 999 } },
            [](auto& s) { EXPECT_EQ(s.charasave[3], std::vector<int> { 24 }); } },
        { "a routine listed twice keeps the first",
            { { "netadata001data000", 13 }, { "netadata001data001", 5 }, { "netadata001data002", 13 },
                { "netadata001data003", 1 } },
            [](auto& s) {
                // Unlike an unknown routine, a repeat does not end the list: the second 13 is
                // skipped and the 1 after it is still loaded.
                EXPECT_EQ(s.charasave[1], (std::vector<int> { 13, 5, 1 }));
            } },
        { "grades are clamped", { { "alv", 9 }, { "llv", -2 } },
            [](auto& s) {
                EXPECT_EQ(s.apartlv, 4);
                EXPECT_EQ(s.livelv, 1);
                // The cost is that of grade 1, so it was derived from the clamped grade and not
                // from the stored -2.
                EXPECT_EQ(s.cost, 10000);
            } },
        { "months are clamped", { { "month", 13 } }, [](auto& s) { EXPECT_EQ(s.monthint, 12); } },
        { "month 0 is clamped", { { "month", 0 } }, [](auto& s) { EXPECT_EQ(s.monthint, 1); } },
        { "arrears are clamped", { { "nopaydata01", 9 }, { "nopaydata02", -1 } },
            [](auto& s) {
                EXPECT_EQ(s.rooms[0].rnopay, 5);
                EXPECT_EQ(s.rooms[1].rnopay, 0);
            } },
        { "negative money reads 0", { { "yen", -500 } }, [](auto& s) { EXPECT_EQ(s.yen, 0); } },
        { "a float where an int belongs reads the default", { { "yen", 3.5f }, { "month", 7.0f } },
            [](auto& s) {
                EXPECT_EQ(s.yen, 0);
                // The type decides, not the value: 7.0 is a whole number, yet the month falls back
                // to 3 and does not become 7.
                EXPECT_EQ(s.monthint, 3);
            } },
        { "exactly the grade's leading rooms are built, at rents rent up can give",
            { { "alv", 2 }, { "rentdata01", INT_MAX }, { "rentdata02", 5 }, { "rentdata03", 0 },
                { "rentdata06", 60000 }, { "rc0data06", 4 }, { "rcinc0data06", 15000 } },
            [](auto& s) {
                std::vector<int> rents;
                for (auto& r : s.rooms)
                    rents.push_back(r.rrent);
                // Grade 2 builds five rooms. INT_MAX comes down to 999999, while 5, 0 and the two
                // missing rents come up to 60000. The sixth room has a valid stored rent but is
                // not built, so it reads 0.
                EXPECT_EQ(rents, (std::vector<int> { 999999, 60000, 60000, 60000, 60000, 0, 0, 0, 0, 0 }));
                EXPECT_EQ(s.rooms[5].rc, (std::array<int, 5> {})) << "no tenant in an unbuilt room";
                EXPECT_EQ(s.rooms[5].rcinc, (std::array<int, 5> {}));
            } },
        { "values near the integer limits are clamped",
            { { "yen", INT_MAX }, { "pop", INT_MAX }, { "disdata01", INT_MAX }, { "disdata02", -40 },
                { "rc0data01", 4 }, { "rcinc0data01", INT_MAX }, { "rc1data01", 5 }, { "rcinc1data01", INT_MIN } },
            [](auto& s) {
                EXPECT_EQ(s.yen, 99995000);
                EXPECT_EQ(s.pop, max_popularity);
                EXPECT_EQ(s.rooms[0].rdis, max_dissatisfaction);
                EXPECT_EQ(s.rooms[1].rdis, 0);
                // The second tenant's INT_MIN income is raised to 0, while the first one's is held
                // at the upper limit.
                EXPECT_EQ(s.rooms[0].rcinc, (std::array<int, 5> { max_tenant_income, 0, 0, 0, 0 }));
            } },
        { "any non-zero flag reads 1", { { "flag", 2 } }, [](auto& s) { EXPECT_EQ(s.flag, 1); } },
        { "a negative flag reads 1", { { "flag", -7 } }, [](auto& s) { EXPECT_EQ(s.flag, 1); } },
        { "values the game writes are kept exactly",
            { { "alv", 4 }, { "yen", 99995000 }, { "rentdata05", 60000 }, { "nopaydata03", 5 }, { "rc4data10", 19 },
                { "rcinc4data10", 1 }, { "netadata019data000", 30 }, { "netadata019data001", 42 } },
            [](auto& s) {
                // These values sit on the edges of their ranges, such as money at the cap and
                // arrears at 5, so a clamp that is one too strict would change them.
                EXPECT_EQ(s.yen, 99995000);
                EXPECT_EQ(s.rooms[4].rrent, 60000);
                EXPECT_EQ(s.rooms[2].rnopay, 5);
                EXPECT_EQ(s.rooms[9].rc[0], 19) << "a tenant alone in its room moves to the first place";
                EXPECT_EQ(s.charasave[19], (std::vector<int> { 30, 42 }));
            } },
    };
    // Each case starts a session of its own, so nothing carries over from the one before.
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        game_fixture f(c.stored);
        c.check(f.st());
    }
}

TEST(StateStatus, ARoutineListCutOnLoadIsStoredAsLoaded)
{
    // 43 is no routine: without the write-back, 5 and 7 would reappear once learning had
    // rewritten entry 1.
    game_fixture f({ { "netadata002data000", 35 }, { "netadata002data001", 43 }, { "netadata002data002", 5 },
        { "netadata002data003", 7 }, { "netadata004data000", 13 }, { "netadata004data001", 27 } });
    EXPECT_EQ(f.st().charasave[2], std::vector<int> { 35 });
    EXPECT_EQ(f.store.get_int("netadata002data000", -1), 35);
    // The default of -1 tells a key that was overwritten with 0 from one that is absent.
    for (const char* key : { "netadata002data001", "netadata002data002", "netadata002data003" })
        EXPECT_EQ(f.store.get_int(key, -1), 0) << key;
    EXPECT_EQ(f.store.get_int("netadata004data001", -1), 27) << "a clean list is left as it is";
    // No end marker is added after an intact list: the key behind its last entry is still absent.
    EXPECT_EQ(f.store.get_int("netadata004data002", -1), -1);
}

TEST(StateStatus, NoticesPopUpUnderThePopupAreaAndGoAwayByThemselves)
{
    game_fixture f;
    auto& root = f.s->scene().root();
    auto* holder = root.find_child("status");
    ASSERT_NE(holder, nullptr);
    auto* st = holder->get<status>();
    // The popup area is found by position, as the first child of the holder's second child, so
    // reordering the scene breaks this lookup.
    auto& area = holder->child(1).child(0);
    st->show_info("先月の家賃が入金されました！！\n入金額 60000円");
    ASSERT_EQ(area.child_count(), 1u);
    EXPECT_EQ(st->infop.get(), &area.child(0));
    EXPECT_EQ(area.child(0).child(0).get<engine::text>()->str(), "先月の家賃が入金されました！！\n入金額 60000円");
    st->show_info("家賃未納の部屋があります");
    EXPECT_EQ(area.child_count(), 2u) << "each notice is a new popup";
    // Counts through the session's dump, afresh on each call, so the dump is held to the same
    // number as the scene tree.
    auto popups = [&] { return f.s->dump()["popups"].size(); };
    EXPECT_EQ(popups(), 2u);
    // 182 frames pass with no input, enough for both notices to be gone.
    for (int i = 0; i < 3 * 60 + 2; ++i)
        f.s->run_frame();
    EXPECT_EQ(area.child_count(), 0u);
    // The handle to the notice must read as empty once the popup is gone, not keep pointing at it.
    EXPECT_FALSE(st->infop);
}

TEST(StateStatus, TheDriverSetsAndDumpsEveryStatusValue)
{
    game_fixture f;
    // Setting returns nothing on success and a value when it is refused.
    EXPECT_EQ(f.s->set("status.rooms.0.rnopay", 2), std::nullopt);
    EXPECT_EQ(f.s->set("status.yen", 5000000), std::nullopt);
    EXPECT_EQ(f.s->set("status.livemember.5", 4), std::nullopt);
    EXPECT_EQ(f.s->set("status.livelv", 4), std::nullopt);
    EXPECT_TRUE(f.s->set("status.rooms.10.rnopay", 1).has_value()) << "no eleventh room";
    EXPECT_TRUE(f.s->set("status.yen", "many").has_value());
    EXPECT_TRUE(f.s->set("status.yen", 1.5).has_value());
    f.s->run_frame();
    auto j = f.s->dump()["status"];
    EXPECT_EQ(j["rooms"][0]["rnopay"], 2);
    // The two refused writes to yen left the earlier 5000000 as it was.
    EXPECT_EQ(j["yen"], 5000000);
    EXPECT_EQ(j["livemember"][5], 4);
    EXPECT_EQ(j["cost"], 50000) << "derived values follow on the next frame";
    // Only the presence of each name is checked here, so a further key in the dump would not fail
    // the test, but a renamed or dropped one does.
    for (auto key : { "rooms", "newmember", "monthint", "pop", "minc", "yen", "apartlv", "livelv", "poplv", "roomdel",
             "nextmonth", "flag", "guestint", "cost", "guara", "allguara", "guesttype", "dejunno", "netano",
             "livemember", "liveneta", "charasave" })
        EXPECT_TRUE(j.contains(key)) << key;
}
