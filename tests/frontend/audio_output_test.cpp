/*
 * Drives the audio output against a real SDL_mixer device and against a driver that cannot open.
 * The fixture builds a scene with a music player and an effects player; a test changes players or
 * mixer levels, calls update, and then reads the result back from SDL_mixer's channels. Nothing is
 * expected to reach a channel before that update.
 */
#include "frontend/audio_output.h"

#include "engine/audio_player.h"
#include "engine/game_object.h"
#include "frontend_fixture.h"

#include <SDL_mixer.h>

#include <cstdlib>
#include <string>

namespace {

using frontend::audio_output;
using frontend_test::scene_holder;

class FrontendAudioOutput : public ::testing::Test {
protected:
    void SetUp() override
    {
        h.scene.clips().add("se_click", 0.08f);
        h.scene.clips().add("se_money", 0.6f);
        h.scene.clips().add("bgm_zero", 4);
        h.scene.build([this](engine::game_object& root) {
            auto& o = root.add_child("sound");
            music = &o.add<engine::audio_player>("bgm");
            effects = &o.add<engine::audio_player>("se");
        });
        // Only the music player has a clip of its own; the effects player is given one with each
        // one-shot.
        music->set_clip(h.scene.clips().find("bgm_zero"));
    }

    // The player's key, as the model's events carry it.
    std::uint64_t last_player()
    {
        auto events = h.scene.audio().take_for_driver();
        return events.empty() ? 0 : events.back().player;
    }

    scene_holder h;
    engine::audio_player* music = nullptr;
    engine::audio_player* effects = nullptr;
};

TEST_F(FrontendAudioOutput, PlaysStopsAndFollowsTheMixer)
{
    audio_output out(h.scene.clips());
    if (!out.has_device())
        GTEST_SKIP() << "no audio device, not even SDL's dummy one";
    // Has to come before the count below and the first play, so that neither depends on how far
    // loading has got.
    out.wait_until_ready();
    EXPECT_EQ(out.clips_ready(), 3u);

    h.scene.mixer().set("bgm", -6.0206f);   // half the amplitude
    music->play();
    std::uint64_t key = last_player();
    out.update(h.scene);
    int ch = out.channel_of(key);
    // Fatal on failure, because SDL_mixer takes channel -1 to mean all channels and the checks
    // below would then answer for the wrong thing.
    ASSERT_GE(ch, 0);
    EXPECT_LT(ch, audio_output::player_channels) << "a channel kept for the player";
    EXPECT_TRUE(Mix_Playing(ch));
    // A volume of -1 only queries. Half of MIX_MAX_VOLUME, 128, is 64.
    EXPECT_EQ(Mix_Volume(ch, -1), 64);

    // An amplitude of 0.0001 times 128 is about 0.013, which is 0 as a whole volume.
    h.scene.mixer().set("bgm", -80);
    out.update(h.scene);
    EXPECT_EQ(Mix_Volume(ch, -1), 0) << "the gain follows the mixer every frame";

    // Playing again restarts on the same channel; stopping halts it.
    music->play();
    out.update(h.scene);
    EXPECT_EQ(out.channel_of(key), ch);
    music->stop();
    out.update(h.scene);
    EXPECT_FALSE(Mix_Playing(ch));

    // A one-shot takes a shared channel at the effects' level.
    h.scene.mixer().set("se", 0);
    effects->play_one_shot(*h.scene.clips().find("se_money"));
    out.update(h.scene);
    int shared_playing = 0;
    // The shared channels follow directly after the players' own, so the music's channel is
    // outside this scan. At 0 dB the one-shot plays at the full 128.
    for (int i = audio_output::player_channels; i < audio_output::player_channels + audio_output::shared_channels; ++i)
        shared_playing += Mix_Playing(i) && Mix_Volume(i, -1) == MIX_MAX_VOLUME;
    EXPECT_EQ(shared_playing, 1);
}

TEST_F(FrontendAudioOutput, WithoutADeviceTheGameRunsSilently)
{
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // Copied because the setenv below may invalidate the pointer from getenv; afterwards that
    // pointer is only tested for null.
    std::string saved = before ? before : "";
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    {
        // The inner block destroys the output before the environment is restored.
        audio_output out(h.scene.clips());
        EXPECT_FALSE(out.has_device());
        music->play();
        std::uint64_t key = last_player();
        out.update(h.scene);   // drains the events and does nothing else
        EXPECT_EQ(out.channel_of(key), -1);
    }
    // A variable that was unset is removed again, not left behind as an empty string.
    if (before)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
}

}
