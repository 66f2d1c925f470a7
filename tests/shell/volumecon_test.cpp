// The volume settings: what a fresh install and a stored value put on the sliders and the
// mixer, and that a slider change is stored at once and comes back after a restart.

#include "engine/slider.h"
#include "shell_fixture.h"

#include <gtest/gtest.h>

namespace {

// Borrowed pointers into a session's scene, so they must not be used once that session is gone.
struct volume_sliders {
    engine::slider* bgm;
    engine::slider* se;
};

volume_sliders sliders_of(game::session& s)
{
    // The lookups are dereferenced directly, so the scene must already hold config with its bgms
    // and ses children. Both tests call this after the first frame has run.
    auto* config = s.scene().root().find_child("config");
    return { config->find_child("bgms")->get<engine::slider>(), config->find_child("ses")->get<engine::slider>() };
}

// One run of the game over a store that the caller owns. The services are declared first because
// members are built in that order, and the session's constructor needs them ready.
struct restarted {
    engine::fake_services services;
    game::session session;
    explicit restarted(engine::save_store& store)
        : session(store, services, 2)
    {
    }
};

}

TEST(ShellVolume, StoredVolumesReachTheSlidersAndTheMixerInTheFirstFrame)
{
    struct case_ {
        const char* what;
        engine::save_values stored;
        float bgm, se;   // on the sliders and the mixer after the first frame
    };
    // A key that is absent gives -80. The sliders span -80 to 0, so a stored 12 comes out as 0 and
    // -200 as -80. The f suffix matters: the last row stores an int on purpose and gets the value
    // of an absent key.
    const case_ cases[] = {
        { "fresh install", {}, -80, -80 },
        { "both stored", { { "sbgm", -12.5f }, { "sse", -3.0f } }, -12.5f, -3 },
        { "only the music stored", { { "sbgm", -40.0f } }, -40, -80 },
        { "out of the sliders' range: the mixer gets the clamped value", { { "sbgm", 12.0f }, { "sse", -200.0f } }, 0,
            -80 },
        { "stored as a whole number reads as absent", { { "sbgm", -20 } }, -80, -80 },
    };
    for (auto& c : cases) {
        engine::memory_store store(c.stored);
        restarted game(store);
        game.session.run_frame();
        auto sliders = sliders_of(game.session);
        auto& mixer = game.session.scene().mixer();
        EXPECT_FLOAT_EQ(sliders.bgm->value(), c.bgm) << c.what;
        EXPECT_FLOAT_EQ(sliders.se->value(), c.se) << c.what;
        // No case expects 99, so that argument cannot make a comparison pass by accident.
        EXPECT_FLOAT_EQ(mixer.get("bgm", 99), c.bgm) << c.what;
        EXPECT_FLOAT_EQ(mixer.get("se", 99), c.se) << c.what;
    }
}

TEST(ShellVolume, MovingASliderStoresAtOnceAndTheValueComesBackAfterARestart)
{
    // The store lives outside the inner block: the first session is destroyed at its end, and the
    // values can reach the second one through the store alone.
    engine::memory_store store;
    {
        restarted first(store);
        first.session.run_frame();
        EXPECT_FALSE(store.values().contains("sbgm")) << "a fresh install stores no volume by itself";
        auto sliders = sliders_of(first.session);
        sliders.bgm->set_value(-20);
        // No frame runs between the slider's change and these checks, so storing and mixing must
        // both happen inside the set call.
        EXPECT_FLOAT_EQ(store.get_float("sbgm", 0), -20) << "stored in the step of the change";
        EXPECT_FLOAT_EQ(first.session.scene().mixer().get("bgm"), -20);
        EXPECT_FALSE(store.values().contains("sse"));
        // On a range of -80 to 0, a fraction of 0.75 is -80 + 0.75 * 80 = -20, the same level the
        // music slider was given directly.
        sliders.se->set_fraction(0.75f);
        EXPECT_FLOAT_EQ(store.get_float("sse", 0), -20);
        EXPECT_FLOAT_EQ(first.session.scene().mixer().get("se"), -20);
    }
    restarted second(store);
    second.session.run_frame();
    auto sliders = sliders_of(second.session);
    EXPECT_FLOAT_EQ(sliders.bgm->value(), -20);
    EXPECT_FLOAT_EQ(sliders.se->value(), -20);
    EXPECT_FLOAT_EQ(second.session.scene().mixer().get("bgm"), -20);
    EXPECT_FLOAT_EQ(second.session.scene().mixer().get("se"), -20);
}
