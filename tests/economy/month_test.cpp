// The month's end: turnovers played frame by frame on a game with a month label, and the rules
// of fees, learning, rents, evictions and arrivals on their own.

#include "economy/month_rules.h"
#include "economy/monthcon.h"
#include "engine/animator.h"
#include "engine/save_store.h"
#include "engine/services.h"
#include "engine/text.h"
#include "scene/session.h"
#include "state/catalogue_data.h"
#include "state/status_store.h"

#include <gtest/gtest.h>

using namespace game;

namespace {

// A game with a month label of its own, as the hub will carry it.
struct month_fixture {
    engine::memory_store store;
    engine::fake_services services;
    std::unique_ptr<session> s;
    engine::game_object* label = nullptr;

    explicit month_fixture(engine::save_values stored = {}, std::uint64_t seed = 1)
        : store(std::move(stored))
    {
        s = std::make_unique<session>(store, services, seed);
        s->scene().build([&](engine::game_object& root) {
            label = &root.add_child("month");
            label->add<engine::text>();
            label->add<engine::animator>(&monthcon::animations());
            label->add<monthcon>();
        });
        s->run_frame();
    }
    status_globals& st() { return s->g().status; }
    void frames(int n)
    {
        for (int i = 0; i < n; ++i)
            s->run_frame();
    }
    std::vector<std::string> popups() { return s->dump()["popups"].get<std::vector<std::string>>(); }
    // Requests a turnover and runs its frame and the income sequence's first frame.
    void turn()
    {
        s->g().monthcon.monthup = true;
        frames(2);
    }
};

}

TEST(EconomyMonth, TheFirstTurnoverOfANewGameMovesTheFirstTenantsIn)
{
    month_fixture f;
    EXPECT_EQ(f.label->get<engine::text>()->str(), "3月");
    f.s->dump();   // forget the start-up sounds
    f.turn();
    EXPECT_EQ(f.label->get<engine::text>()->str(), "4月");
    EXPECT_EQ(f.label->get<engine::animator>()->state(), "monthtext");
    EXPECT_EQ(f.st().yen, 60000);
    EXPECT_EQ(f.popups(), std::vector<std::string> { "先月の家賃が入金されました！！\n入金額 60000円" });
    EXPECT_EQ(f.st().flag, 0);
    // No arrears on a new game: 3 s later the first tenants move in and the state is saved.
    f.frames(3 * 60);
    EXPECT_EQ(f.st().rooms[0].rc, (std::array<int, 5> { 1, 2, 3, 0, 0 }));
    EXPECT_EQ(f.st().rooms[0].rcinc, (std::array<int, 5> { 15000, 15000, 15000, 0, 0 }));
    EXPECT_EQ(f.st().flag, 1);
    EXPECT_EQ(f.store.get_int("flag", 0), 1);
    EXPECT_EQ(f.store.get_int("rc2data01", 0), 3);
    EXPECT_EQ(f.store.get_int("month", 0), 4);
    // The move-in notices follow, 3 s apart.
    std::vector<std::string> notices;
    for (int i = 0; i < 10 * 60; ++i) {
        auto now = f.popups();
        f.s->run_frame();
        for (auto& p : now)
            if (p.find("入居") != std::string::npos && std::find(notices.begin(), notices.end(), p) == notices.end())
                notices.push_back(p);
    }
    EXPECT_EQ(notices, (std::vector<std::string> { "ぽぽろさんが\n101号室に入居しました！！", "まるたんさんが\n101号室に入居しました！！",
                           "ぬくもさんが\n101号室に入居しました！！" }));
}

TEST(EconomyMonth, ASecondTurnoverWithAnEmptyLineUpLeavesRoom101InArrears)
{
    month_fixture f;
    f.turn();
    f.frames(12 * 60);
    f.turn();
    for (auto& r : f.st().rooms)
        EXPECT_EQ(r.rdis, 20) << r.rno;
    EXPECT_EQ(f.st().rooms[0].rnopay, 1);
    EXPECT_EQ(f.st().yen, 60000);
    EXPECT_EQ(f.popups(), std::vector<std::string> { "先月の家賃が入金されました！！\n入金額 0円" });
    f.frames(3 * 60);
    EXPECT_EQ(f.popups(), std::vector<std::string> { "家賃未納の部屋があります" });
}

TEST(EconomyMonth, PerformersEarnTheirFeeAndTheirRoomPays)
{
    month_fixture f({ { "flag", 1 }, { "rc0data01", 1 }, { "rc1data01", 2 }, { "rc2data01", 3 }, { "rcinc0data01", 15000 },
        { "rcinc1data01", 15000 }, { "rcinc2data01", 15000 }, { "disdata01", 60 } });
    f.st().livemember = { 1, 2, 0, 0, 0, 3, 0, 0, 0, 0 };
    f.st().liveneta[0] = { 13, 35, 0, 0, 0, 24, 0, 0, 0, 0 };
    f.turn();
    auto& room = f.st().rooms[0];
    EXPECT_EQ(room.rcinc, (std::array<int, 5> { 20000, 20000, 20000, 0, 0 }));
    EXPECT_EQ(room.rdis, 0);
    EXPECT_EQ(room.rnopay, 0);
    EXPECT_EQ(f.st().yen, 60000) << "60000 rent paid";
    EXPECT_EQ(f.popups(), std::vector<std::string> { "先月の家賃が入金されました！！\n入金額 60000円" });
    f.frames(1);
    EXPECT_EQ(f.st().livemember, (std::vector<int> { 1, 0, 0, 0, 0, 0, 0, 0, 0, 0 })) << "cleared 0.02 s after";
    EXPECT_EQ(f.st().liveneta[0], (std::vector<int> { 13, 0, 0, 0, 0, 0, 0, 0, 0, 0 }));
}

TEST(EconomyMonth, RentsArrearsAndEvictionByTheRules)
{
    struct case_ {
        std::string what;
        int rnopay, rdis, income;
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

TEST(EconomyMonth, EveryEvictionIsAnnouncedAtItsTurnoverBeforeTheArrivals)
{
    // Two rooms at their final notice that cannot pay, and nobody eligible to arrive.
    month_fixture f({ { "flag", 1 }, { "alv", 2 }, { "rentdata04", 60000 }, { "rentdata05", 60000 }, { "rc0data02", 4 },
        { "nopaydata02", 5 }, { "rc0data05", 6 }, { "nopaydata05", 5 } });
    f.turn();
    EXPECT_EQ(f.st().rooms[1].rc[0], 0);
    EXPECT_EQ(f.st().rooms[4].rc[0], 0);
    f.frames(3 * 60);
    EXPECT_EQ(f.popups(), std::vector<std::string> { "102号室の住人が全員退去しました……" });
    f.frames(3 * 60);
    EXPECT_EQ(f.popups(), std::vector<std::string> { "105号室の住人が全員退去しました……" });
    f.frames(3 * 60);
    EXPECT_TRUE(f.popups().empty());
    EXPECT_EQ(f.st().roomdel, 0);
}

TEST(EconomyMonth, DecemberTurnsIntoJanuary)
{
    month_fixture f({ { "flag", 1 }, { "month", 12 } });
    f.turn();
    EXPECT_EQ(f.st().monthint, 1);
    EXPECT_EQ(f.label->get<engine::text>()->str(), "1月");
}

TEST(EconomyMonth, ArrivalsFollowPopularityRarityAndFreePlaces)
{
    auto roster = build_roster();
    auto fresh = [] {
        status_globals s;
        s.rooms.resize(10);
        for (int i = 0; i < 10; ++i)
            s.rooms[static_cast<std::size_t>(i)].rno = i < 5 ? 101 + i : 196 + i;
        for (int i = 0; i < 3; ++i)
            s.rooms[static_cast<std::size_t>(i)].rrent = 60000;
        return s;
    };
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
        std::sort(s.newmember.begin(), s.newmember.end());
        EXPECT_EQ(s.newmember, (std::vector<int> { 1, 2, 3 })) << "pop 1: only the first three, each once";
    }
    {
        auto s = fresh();
        s.pop = 9;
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
    for (auto& c : roster)
        s.charasave.push_back({ c.cboke });
    engine::random rng(3);
    bool any_news_without_residents = false;
    for (int month = 0; month < 60; ++month) {
        auto r = learn_routines(s, roster, coms, rng, store);
        EXPECT_FALSE(r.resident_learned) << "nobody lives in the house";
        any_news_without_residents |= r.anyone_learned;
    }
    EXPECT_TRUE(any_news_without_residents);
    for (std::size_t c = 1; c < roster.size(); ++c) {
        auto& known = s.charasave[c];
        EXPECT_GT(known.size(), 1u) << "60 months of 40 % chances";
        for (std::size_t e = 1; e < known.size(); ++e) {
            int type = coms[static_cast<std::size_t>(known[e])].ctype;
            EXPECT_EQ(roster[c].cstyle == 0, type >= 3) << roster[c].cname << " learned routine " << known[e];
            EXPECT_EQ(std::count(known.begin(), known.end(), known[e]), 1);
            EXPECT_EQ(store.get_int(routine_key(static_cast<int>(c), static_cast<int>(e)), 0), known[e]);
        }
    }
    s.rooms[0].rc[0] = 1;
    bool resident_news = false;
    for (int month = 0; month < 60 && !resident_news; ++month)
        resident_news = learn_routines(s, roster, coms, rng, store).resident_learned;
    EXPECT_TRUE(resident_news);
}
