// A month with a live, played through the screens from the hub: the proposal, the overview, a
// line-up of two acts picked in the choosers, the paid opening, the show to its end, and the
// month's turnover on the next frame with the performers' fees in their rooms' incomes.

#include "scenarios/show_play.h"

#include <gtest/gtest.h>

using namespace show_play;

TEST(ScenarioLiveMonth, AMonthWithALivePaysThePerformersAtTheTurnover)
{
    // Room 101: ぽぽろ, ガンボ (a straight man) and まるたん at 15,000 each against its rent of
    // 60,000: short by 15,000 unless all three perform.
    harness::play p({ { "flag", 1 }, { "yen", 100000 }, { "rc0data01", 1 }, { "rc1data01", 4 }, { "rc2data01", 2 },
        { "rcinc0data01", 15000 }, { "rcinc1data01", 15000 }, { "rcinc2data01", 15000 } });
    p.run(harness::script("ongoing_game") + "frames 2\n");

    // The proposal, the overview with ぽぽろ and his routine ready in act 1; ガンボ as his straight
    // man, まるたん alone in act 2, each with the routine he knows.
    p.run(
        "tap manbutton\nwait 0.1\ntap manzaiopen\nframes 1\n"
        "tap dejun 6\nframes 2\ntap-text ガンボ\nwait 0.1\n"
        "tap dejun 2\nframes 2\ntap-text まるたん\nwait 0.1\n");
    auto chosen = p.dump();
    EXPECT_EQ(chosen["status"]["livemember"], json::parse("[1,2,0,0,0,4,0,0,0,0]"));
    EXPECT_EQ(chosen["status"]["liveneta"][0], json::parse("[13,35,0,0,0,21,0,0,0,0]"));
    int cost = chosen["status"]["cost"];
    int fees = chosen["status"]["allguara"];
    int fee = chosen["status"]["guara"];
    EXPECT_EQ(fees, 3 * fee);

    // The opening pays, announces the show and hands over to the theatre.
    p.run("tap openbutton\nwait 5.3\n");
    EXPECT_EQ(p.g().status.yen, 100000 - cost - fees);
    auto& show = *p.scene().root().find_child("manzaicom");
    ASSERT_TRUE(show.shown());
    EXPECT_FALSE(p.scene().root().find_child("hub")->shown());

    // The show to its end: both acts, their captions counting two.
    strings captions;
    int lppar = 0;
    int pop = p.g().status.pop;
    for (int i = 0; i < 60 * 120 && show.shown(); ++i) {
        p.frames(1);
        if (i % 30 == 0)
            for (auto& t : harness::texts(p.dump()))
                if (t.find("組目") != std::string::npos && (captions.empty() || captions.back() != t))
                    captions.push_back(t);
        if (p.g().manzaicon.program == 92)
            lppar = p.g().laughcon.lppar;
    }
    EXPECT_EQ(captions, (strings { "1 / 2 組目 ぽぽろ ＆ ガンボ", "2 / 2 組目 まるたん" }));
    ASSERT_FALSE(show.shown());
    EXPECT_EQ(p.g().status.pop, pop + (lppar >= 100 ? 2 : lppar >= 70 ? 1 : 0) * p.g().status.guestint);

    // The turnover on the next frame: the three fees make the rent, which is paid.
    auto turned = p.run("frames 1\ndump\n").at(0);
    auto room = turned["status"]["rooms"][0];
    for (int place = 0; place < 3; ++place)
        EXPECT_EQ(room["rcinc"][place], 15000 + fee) << place;   // (a newcomer may take place 3)
    EXPECT_EQ(room["rdis"], 0);
    EXPECT_EQ(room["rnopay"], 0);
    EXPECT_EQ(harness::popups(turned), strings { "先月の家賃が入金されました！！\n入金額 60000円" });
    EXPECT_EQ(turned["status"]["monthint"], 4);
    EXPECT_TRUE(p.scene().root().find_child("hub")->shown());

    // The yard comes back with the hub: its clock runs again from 52, the first walker 8 s later.
    auto yard = p.run("wait 8.1\ndump\n").at(0);
    EXPECT_EQ(harness::value_at(yard, "chararandom.walkers"), 1);
}
