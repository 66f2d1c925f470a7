// Opening the live from the overview, played through the driver: paying with just enough money
// and one yen short, the start message and its wait with the guide on and off, the hand-over to
// the show's panel, a live without a first funny man, and the proposal window that stays one.

#include "prep_fixture.h"

#include <gtest/gtest.h>

using namespace prep_test;

namespace {

const std::string starting =
    "このメンバーでライブを開始しますね！\nどんなライブになるんでしょう……？\n\nおおやさんも一緒にライブの模様を\nチェッ"
    "クしてみましょう！！";

// The guide window opened last, in full.
std::string last_guide(prep& p)
{
    auto& spawner = p.at("msg");
    return spawner.child_count() ? spawner.child(spawner.child_count() - 1).get<::game::textcon>()->talktext : "";
}

struct handover {
    bool live_panel, show, hub, blocker;
};

handover state(prep& p)
{
    return { p.shown("hub/manzai"), p.at("manzaicom").shown_self(), p.at("hub").shown_self(),
        p.at("hub/noclick").shown_self() };
}

}

TEST(PrepLiveOpening, JustEnoughMoneyPaysAndHandsOverAfterTheStartMessage)
{
    // Costs of 10,000 and ぽぽろ's fee of 5,000.
    prep p(std::string(two_rooms) + "set status.yen 15000\n");
    // Someone wandering on the apartment view's overlay: the first of them goes with the opening.
    auto& overlay = p.at("hub/apartment/overlay");
    overlay.add_child("walker");
    overlay.add_child("walker");
    p.dump();
    p.run("tap openbutton\n");
    auto d = p.dump();
    EXPECT_EQ(p.st().yen, 0);
    EXPECT_EQ(effects(d), strings { "se_money" });
    EXPECT_TRUE(state(p).blocker);
    // The blocker takes the taps while the opening waits.
    p.run("frames 1\n");
    EXPECT_EQ(last_guide(p), starting);
    EXPECT_EQ(p.g().msgcon.msgclose, 5);
    p.run("tap dejun 2\nframes 1\n");
    EXPECT_EQ(p.overview().child_count(), 5u);

    // 5.2 s after the tap the hub goes and the show's panel comes.
    p.run("frames 308\n");
    auto before = state(p);
    EXPECT_TRUE(before.live_panel && before.hub && before.blocker && !before.show);
    p.run("frames 1\n");
    auto after = state(p);
    EXPECT_FALSE(after.live_panel);
    EXPECT_TRUE(after.show);
    EXPECT_FALSE(after.hub);
    EXPECT_FALSE(after.blocker);
    EXPECT_EQ(p.st().yen, 0);
    EXPECT_EQ(overlay.child_count(), 1u);
}

TEST(PrepLiveOpening, OneYenShortIsRefused)
{
    prep p(std::string(two_rooms) + "set status.yen 14999\n");
    p.dump();
    p.run("tap openbutton\nframes 1\n");
    auto d = p.dump();
    EXPECT_EQ(effects(d), strings { "se_click" });
    EXPECT_EQ(last_guide(p), "お金が足りませんよ！！");
    EXPECT_EQ(p.g().msgcon.msgclose, 2);
    EXPECT_EQ(p.st().yen, 14999);
    auto now = state(p);
    EXPECT_TRUE(now.live_panel && now.hub && !now.blocker && !now.show);
    // Every button works again.
    p.run("tap dejun 2\nframes 2\n");
    EXPECT_EQ(p.overview().child_count(), 6u);
    p.run("wait 6\n");
    EXPECT_FALSE(state(p).show);
}

TEST(PrepLiveOpening, WithTheGuideOffTheShowStartsAfterAFifthOfASecond)
{
    prep p(std::string(two_rooms) + "set status.yen 100000\nset msgcon.msgsystem false\n");
    auto windows = p.at("msg").child_count();
    p.run("tap openbutton\nframes 11\n");
    EXPECT_TRUE(state(p).hub);
    p.run("frames 1\n");
    EXPECT_TRUE(state(p).show);
    EXPECT_FALSE(state(p).hub);
    EXPECT_EQ(p.st().yen, 85000);
    EXPECT_EQ(p.at("msg").child_count(), windows);
}

TEST(PrepLiveOpening, NoLiveWithoutAFirstFunnyMan)
{
    // Nobody on the ground floor: the first slot stays empty.
    prep p("set status.rooms.0.rc [0,0,0,0,0]\nset status.rooms.5.rc [1,0,0,0,0]\nset status.yen 100000\n");
    ASSERT_EQ(p.st().livemember[0], 0);
    p.dump();
    p.run("tap openbutton\nframes 1\n");
    auto d = p.dump();
    EXPECT_EQ(effects(d), strings { "se_click" });
    EXPECT_EQ(last_guide(p), "１番手のボケがいませんよ！\n芸人さんをえらんでから\nライブを開きましょう！");
    EXPECT_EQ(p.st().yen, 100000);
    p.run("wait 6\n");
    auto now = state(p);
    EXPECT_TRUE(now.live_panel && now.hub && !now.blocker && !now.show);
}

TEST(PrepLiveOpening, TheLiveButtonOnConsecutiveFramesLeavesOneProposal)
{
    play s;
    s.run(ongoing_game() + "tap manbutton\ntap manbutton\ntap manbutton\nwait 1\n");
    auto& op = s.at("hub/manzai/manzaiop");
    int windows = 0;
    for (std::size_t i = 0; i < op.child_count(); ++i)
        windows += op.child(i).get<::game::textcon>() != nullptr;
    EXPECT_EQ(windows, 1);
    EXPECT_EQ(guide(s.dump()).size(), 1u);
}
