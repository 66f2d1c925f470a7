// The guide-message slot: one window per post under the spawner, named for the driver, with the
// post's text and close time; the last post of a frame wins; nothing shows while the guide is off.

#include "scene/scene_builder.h"
#include "shell/textcon.h"
#include "shell_fixture.h"

#include <gtest/gtest.h>

using shell_test::game_fixture;
using strings = std::vector<std::string>;

namespace {

strings guide(game_fixture& f)
{
    return f.session.dump()["guide"].get<strings>();
}

void post(game_fixture& f, const std::string& text, float close)
{
    f.g().msgcon.msg = text;
    f.g().msgcon.msgclose = close;
}

}

TEST(ShellGuide, APostOpensOneWindowWithItsTextAndCloseTimeAndEmptiesTheSlot)
{
    game_fixture f;
    f.settle();
    post(f, "家賃の支払いが遅れています", 3);
    post(f, "今月のライブは大成功！", 8);   // replaces the first before the spawner's frame
    f.frames(1);
    EXPECT_EQ(f.g().msgcon.msg, "");
    EXPECT_FLOAT_EQ(f.g().msgcon.msgclose, 8) << "the close time is never reset";
    auto* spawner = f.scene().root().find_child("msg");
    ASSERT_EQ(spawner->child_count(), 1u);
    auto& window = spawner->child(0);
    EXPECT_EQ(window.name(), game::guide_window_name);
    EXPECT_EQ(window.get<game::textcon>()->talktext, "今月のライブは大成功！");
    EXPECT_FLOAT_EQ(window.get<game::textcon>()->closetime, 8);

    // Closes 8 s after it opens, with no talk sound.
    f.frames(8 * 60 - 1);
    EXPECT_EQ(guide(f), strings { "今月のライブは大成功！" });
    f.frames(20);
    EXPECT_TRUE(guide(f).empty());
    EXPECT_TRUE(f.take_played().effects.empty());
}

TEST(ShellGuide, ASecondPostOpensOverTheFirstWhichClosesOnItsOwnSchedule)
{
    game_fixture f;
    f.settle();
    post(f, "ひとつめ", 2);
    f.frames(60);
    post(f, "ふたつめ", 4);
    f.frames(15);
    EXPECT_EQ(guide(f), (strings { "ひとつめ", "ふたつめ" })) << "the newest last, on top";
    f.frames(90);
    EXPECT_EQ(guide(f), strings { "ふたつめ" });
    f.frames(180);
    EXPECT_TRUE(guide(f).empty());
}

TEST(ShellGuide, WhileTheGuideIsOffPostsWaitAndSwitchingItOnReplacesThem)
{
    game_fixture f;
    f.settle();
    f.g().msgcon.msgsystem = false;
    post(f, "お客さんが来ました", 3);
    f.frames(120);
    EXPECT_TRUE(guide(f).empty());
    EXPECT_EQ(f.g().msgcon.msg, "お客さんが来ました") << "it waits in the slot";

    // What the guide switch does when turned on.
    f.g().msgcon.msgsystem = true;
    post(f, "私が空からサポートしますよ！", 2);
    f.frames(1);
    EXPECT_EQ(guide(f), strings { "" }) << "the window opens empty and reveals";
    f.frames(60);
    EXPECT_EQ(guide(f), strings { "私が空からサポートしますよ！" });
    f.frames(80);
    EXPECT_TRUE(guide(f).empty()) << "shown for 2 s only, and none of the earlier posts follow";
    f.frames(60);
    EXPECT_TRUE(guide(f).empty());
}
