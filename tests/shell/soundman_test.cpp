// The sound manager's slots through a whole game: start-up timing, one effect per frame, unknown
// names, and music that keeps looping without restarting.

#include "engine/audio_player.h"
#include "shell_fixture.h"

#include <gtest/gtest.h>

#include <optional>

using shell_test::game_fixture;
using strings = std::vector<std::string>;

TEST(ShellSoundman, TitleMusicAfterAFifthOfASecondAndEffectsHeardOnlyFromTwoFifths)
{
    game_fixture f;
    auto& s = f.g().soundman;
    ASSERT_NE(s.bgm, nullptr);
    ASSERT_NE(s.se, nullptr);
    EXPECT_EQ(s.bgm->group(), "bgm");
    EXPECT_EQ(s.se->group(), "se");
    EXPECT_FALSE(s.se->on()) << "the effect player is off from creation";

    // Frame 0 starts the sequence; its 0.2 s wait ends in frame 12, whose sequence phase comes
    // after the sound manager's frame step: the track starts in frame 13.
    f.frames(12);
    EXPECT_FALSE(s.mbgm.has_value());
    f.frames(1);
    EXPECT_EQ(s.mbgm, "bgm_op");
    EXPECT_TRUE(f.take_played().music.empty());
    f.frames(1);
    EXPECT_EQ(f.take_played().music, strings { "bgm_op" });

    // An effect requested early is served without a sound and does not linger.
    s.mse = "se_click";
    f.frames(1);
    EXPECT_FALSE(s.mse.has_value());
    f.frames(9);   // frame 24: the effect player comes on in its sequence phase
    EXPECT_FALSE(s.se->on());
    f.frames(1);
    EXPECT_TRUE(s.se->on());
    EXPECT_TRUE(f.take_played().effects.empty());
    s.mse = "se_click";
    f.frames(1);
    EXPECT_EQ(f.take_played().effects, strings { "se_click" });
}

TEST(ShellSoundman, EffectSlotServesTheLastOfOneFramesWritesAndKeepsUnknownNames)
{
    struct case_ {
        const char* what;
        strings writes;   // in one frame, before the sound manager's step
        strings heard;
        std::optional<std::string> left;   // the slot after the frame
    };
    const case_ cases[] = {
        { "two buttons click in one frame", { "se_click", "se_click" }, { "se_click" }, std::nullopt },
        { "money then click", { "se_money", "se_click" }, { "se_click" }, std::nullopt },
        { "unknown name", { "se_nothing" }, {}, "se_nothing" },
        { "a valid request replaces an unknown one", { "se_nothing", "se_money" }, { "se_money" }, std::nullopt },
        { "a music name is no effect", { "bgm_apart" }, {}, "bgm_apart" },
    };
    for (auto& c : cases) {
        game_fixture f;
        f.settle();
        for (auto& w : c.writes)
            f.g().soundman.mse = w;
        f.frames(1);
        EXPECT_EQ(f.take_played().effects, c.heard) << c.what;
        EXPECT_EQ(f.g().soundman.mse, c.left) << c.what;
        f.frames(3);
        EXPECT_TRUE(f.take_played().effects.empty()) << c.what << ": nothing more follows";
        EXPECT_EQ(f.g().soundman.mse, c.left) << c.what;
    }
}

TEST(ShellSoundman, SameEffectInTwoFramesSoundsTwice)
{
    game_fixture f;
    f.settle();
    f.g().soundman.mse = "se_laugh";
    f.frames(1);
    f.g().soundman.mse = "se_laugh";
    f.frames(1);
    EXPECT_EQ(f.take_played().effects, (strings { "se_laugh", "se_laugh" }));
}

TEST(ShellSoundman, MusicPlaysOnWhenRewrittenSwitchesFromTheStartAndLoops)
{
    game_fixture f;
    f.settle();
    auto& s = f.g().soundman;

    // Written every frame while it plays: no restart.
    for (int i = 0; i < 120; ++i) {
        s.mbgm = "bgm_apart";
        f.frames(1);
    }
    EXPECT_EQ(f.take_played().music, strings { "bgm_apart" });
    EXPECT_TRUE(s.bgm->playing());
    EXPECT_GT(s.bgm->position(), 1.9f);

    // A misspelt name leaves the current track playing.
    s.mbgm = "bgm_aprt";
    f.frames(5);
    EXPECT_TRUE(f.take_played().music.empty());
    EXPECT_EQ(s.bgm->clip()->name, "bgm_apart");
    EXPECT_TRUE(s.bgm->playing());

    // Another name switches in the same frame, from the beginning.
    s.mbgm = "bgm_manzaichoice";
    f.frames(60);
    s.mbgm = "bgm_apart";
    f.frames(1);
    EXPECT_EQ(f.take_played().music, (strings { "bgm_manzaichoice", "bgm_apart" }));
    EXPECT_LT(s.bgm->position(), 0.02f) << "one frame into the new track";

    // bgm_zero lasts 4 s: it ends and starts again at once.
    s.mbgm = "bgm_zero";
    f.frames(1);
    EXPECT_EQ(f.take_played().music, strings { "bgm_zero" });
    f.frames(4 * 60 - 3);
    EXPECT_TRUE(f.take_played().music.empty());
    f.frames(5);
    EXPECT_EQ(f.take_played().music, strings { "bgm_zero" });
    EXPECT_TRUE(s.bgm->playing());
}

TEST(ShellSoundman, EveryClipOfTheListIsInTheSceneAndARequestByItPlaysIt)
{
    game_fixture f;
    f.settle();
    auto& s = f.g().soundman;
    // A request by an effect of the list is heard by its name, and its name finds it again.
    for (std::size_t i = 0; i < game::effect_names.size(); ++i) {
        auto e = static_cast<game::effect>(i);
        EXPECT_EQ(game::effect_named(game::name_of(e)), e);
        EXPECT_FALSE(game::music_named(game::name_of(e))) << "an effect is no music";
        s.request(e);
        f.frames(1);
        EXPECT_EQ(f.take_played().effects, strings { std::string(game::name_of(e)) });
        EXPECT_FALSE(s.mse.has_value());
    }
    for (std::size_t i = 0; i < game::music_names.size(); ++i) {
        auto m = static_cast<game::music>(i);
        EXPECT_EQ(game::music_named(game::name_of(m)), m);
        s.request(m);
        f.frames(1);
        EXPECT_EQ(s.bgm->clip()->name, game::name_of(m)) << "playing the track asked for";
    }
    EXPECT_FALSE(game::effect_named("se_nothing"));
}
