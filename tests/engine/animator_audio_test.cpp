// Animators and audio players advance in the animation phase of each frame.

#include "engine/animator.h"
#include "engine/audio_player.h"
#include "engine/format.h"
#include "engine/random.h"
#include "engine/save_store.h"
#include "engine/scene.h"
#include "engine/services.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Tests animation, audio, number and text formatting, and random draws. The animation and audio
// tests build a scene on a memory store and fake services, carry component pointers out of the
// build callback, and move time on only through run_frame, a step of 1/60 s, so clip lengths
// translate into frame counts. The random tests run two generators from one seed side by side,
// which works only while both make the same draws in the same order.
const animation_set bubble_set {
    "bubble",
    "open",
    {
        clip("open", 0.25f).then("idle").scaling(0, 1),
        clip("open2", 0.25f).then("idle").scaling(0, 1.3f),
        clip("idle", 1).looping(),
        clip("close", 0.2f).on_end("closewindow").scaling(1, 0),
    },
    {
        { "open", "open2", "open2" },
        { "", "close", "close" },
    },
};

// Sits on the animator's own object and collects the end events in the order they arrive. The name
// comes as a view, so it is copied into a string that the list owns.
struct listener final : component {
    std::vector<std::string> events;
    void on_animation_event(std::string_view e) override { events.emplace_back(e); }
};

}

TEST(EngineAnimator, TriggersWaitForATransitionAndClipEndsFireEvents)
{
    // The store and the services are declared before the scene, so they are destroyed after it.
    memory_store store;
    fake_services services;
    engine::scene scene(store, services, 1);
    animator* a = nullptr;
    listener* l = nullptr;
    scene.build([&](game_object& root) {
        auto& o = root.add_child("bubble");
        a = &o.add<animator>(&bubble_set);
        l = &o.add<listener>();
    });
    EXPECT_EQ(a->state(), "open");
    a->set_trigger("open2");
    scene.run_frame();
    EXPECT_EQ(a->state(), "open2");
    EXPECT_FALSE(a->trigger_set("open2"));
    // With the frame above this makes 16 steps, about 0.267 s, which is past the 0.25 s of open2,
    // so idle has begun. Idle drives no scale, so the 1.3 that open2 ended on stays.
    for (int i = 0; i < 15; ++i)
        scene.run_frame();
    EXPECT_EQ(a->state(), "idle") << "a clip that does not loop goes on to its next state";
    EXPECT_FLOAT_EQ(a->object().scale.y, 1.3f);

    a->set_trigger("open2");   // no transition from idle: stays set
    scene.run_frame();
    EXPECT_TRUE(a->trigger_set("open2"));
    a->set_trigger("close");
    // The first of these frames enters close, whose transition has an empty from and so starts
    // from idle too. Eleven steps are about 0.183 s, short of the clip's 0.2 s, so no event may
    // have fired yet.
    for (int i = 0; i < 11; ++i)
        scene.run_frame();
    EXPECT_EQ(a->state(), "close");
    EXPECT_TRUE(l->events.empty());
    // Twelve steps make 0.2 s in exact arithmetic, but a float clock may fall a hair short, so a
    // thirteenth frame is run before the event is expected.
    scene.run_frame();
    scene.run_frame();
    EXPECT_EQ(l->events, std::vector<std::string> { "closewindow" });
    EXPECT_FLOAT_EQ(a->object().scale.y, 0);
    // Close neither loops nor names a next state, so the animator stays at its end and must not
    // raise the event again.
    scene.run_frame();
    EXPECT_EQ(l->events.size(), 1u) << "the end event fires once";
}

TEST(EngineAudio, PlayersLogWhatTheyStartAndStopAtTheClipsEnd)
{
    memory_store store;
    fake_services services;
    engine::scene scene(store, services, 1);
    auto& song = scene.clips().add("song", 0.5f);
    auto& click = scene.clips().add("click", 0.1f);
    audio_player *music = nullptr, *effects = nullptr;
    scene.build([&](game_object& root) {
        auto& o = root.add_child("sound");
        music = &o.add<audio_player>("bgm");
        effects = &o.add<audio_player>("se");
    });
    music->set_clip(&song);
    // Setting a clip again must leave no entry of its own: the log below holds just the song's
    // start and the one click played while the player was on.
    music->set_clip(&song);
    music->play();
    effects->set_on(false);
    effects->play_one_shot(click);   // a player that is off plays nothing
    effects->set_on(true);
    effects->play_one_shot(click);
    for (int i = 0; i < 29; ++i)
        scene.run_frame();
    EXPECT_TRUE(music->playing());
    scene.run_frame();
    EXPECT_FALSE(music->playing()) << "0.5 s = 30 frames";
    auto log = scene.audio().take_for_driver();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].clip, "song");
    EXPECT_EQ(log[0].what, audio_event::kind::play);
    EXPECT_EQ(log[1].clip, "click");
    EXPECT_EQ(log[1].group, "se");
    EXPECT_EQ(scene.audio().take_for_output().size(), 2u) << "the output has its own copy";

    // Volumes are in decibels: -20 gives 10^(-20/20) = 0.1, while -80 counts as silence and gives
    // exactly 0, not the 0.0001 of the formula.
    scene.mixer().set("bgm", -80);
    EXPECT_EQ(scene.mixer().gain("bgm"), 0);
    scene.mixer().set("bgm", -20);
    EXPECT_NEAR(scene.mixer().gain("bgm"), 0.1f, 1e-6);
}

TEST(EngineFormat, SeparatorsPaddingAndUtf16Units)
{
    struct case_ {
        std::int64_t n;
        std::string expect;
    };
    for (auto& c : std::vector<case_> { { 0, "0" }, { 999, "999" }, { 1000, "1,000" }, { 60000, "60,000" },
             { 99995000, "99,995,000" }, { -1234567, "-1,234,567" } })
        EXPECT_EQ(thousands(c.n), c.expect);
    EXPECT_EQ("data" + zero_pad(1, 2), "data01");
    EXPECT_EQ("data" + zero_pad(10, 2), "data10");
    EXPECT_EQ("data" + zero_pad(0, 3), "data000");
    // The width is a minimum: a number that is already longer keeps all its digits.
    EXPECT_EQ(zero_pad(1234, 2), "1234");

    std::string mixed = "ab\nあい１！";   // every game text is in the BMP: one unit a character
    EXPECT_EQ(utf16_length(mixed), 7u);
    EXPECT_EQ(utf16_prefix(mixed, 0), "");
    EXPECT_EQ(utf16_prefix(mixed, 4), "ab\nあ");
    EXPECT_EQ(utf16_prefix(mixed, 99), mixed);
    // The literal is split because b is a hex digit and would otherwise be read as part of the
    // escape before it.
    std::string astral =
        "a\xF0\x9F\x98\x80"
        "b";   // a character outside the BMP counts two
    EXPECT_EQ(utf16_length(astral), 4u);
    // Two units would be the a and the first half of the pair, so the prefix stops after one.
    EXPECT_EQ(utf16_prefix(astral, 2), "a") << "a surrogate pair is never split";
}

TEST(EngineRandom, RangesAndSeeds)
{
    engine::random a(42), b(42);
    bool hit_low = false, hit_high = false;
    for (int i = 0; i < 2000; ++i) {
        int v = a.range(0, 5);
        EXPECT_EQ(v, b.range(0, 5)) << "one seed, one sequence";
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 5);
        // The integer range leaves out its upper end, so 0 and 4 are the extremes, and both must
        // turn up within the 2000 draws.
        hit_low |= v == 0;
        hit_high |= v == 4;
        float f = a.range(0.5f, 1.5f);
        // The result is dropped, but the draw keeps b in step with a for the next round's
        // comparison.
        b.range(0.5f, 1.5f);
        ASSERT_GE(f, 0.5f);
        ASSERT_LE(f, 1.5f);
    }
    EXPECT_TRUE(hit_low && hit_high);
    EXPECT_EQ(a.range(3, 3), 3) << "an empty range yields its start";
    EXPECT_EQ(a.range(2.0f, 2.0f), 2.0f);
}

TEST(EngineAudio, AReaderTheGameDoesNotHaveGetsNoCopyToPileUp)
{
    memory_store store;
    fake_services services;
    engine::scene scene(store, services, 1);
    auto& click = scene.clips().add("click", 0.1f);
    audio_player* effects = nullptr;
    scene.build([&](game_object& root) { effects = &root.add_child("sound").add<audio_player>("se"); });
    // Played while both readers still get a copy: the output's must vanish when it is turned off,
    // and the driver's count is this one plus the hundred below, 101.
    effects->play_one_shot(click);
    // A headless run: no sound output reads the log, and what it held is let go at once.
    scene.audio().keep_for_output(false);
    for (int i = 0; i < 100; ++i)
        effects->play_one_shot(click);
    EXPECT_TRUE(scene.audio().take_for_output().empty());
    EXPECT_EQ(scene.audio().take_for_driver().size(), 101u);
    // A window without a driver, the other way round.
    scene.audio().keep_for_output(true);
    scene.audio().keep_for_driver(false);
    effects->play_one_shot(click);
    EXPECT_EQ(scene.audio().take_for_output().size(), 1u);
    EXPECT_TRUE(scene.audio().take_for_driver().empty());
}

// The draws are the game's own arithmetic, so one seed gives one game in every build. On the
// desktop's library they must also be exactly what its standard distributions give, which the
// saved recordings, the seeded tests and the autoplay figures were made with.
TEST(EngineRandom, DrawsMatchTheDesktopLibrarysDistributions)
{
#ifdef __GLIBCXX__
    struct int_case {
        int a, b;
    };
    const int_case ints[] = { { 0, 1 }, { 0, 2 }, { 0, 3 }, { 0, 100 }, { -7, 7 }, { 1, 43 }, { 0, 1 << 30 },
        { std::numeric_limits<int>::min(), std::numeric_limits<int>::max() } };
    for (auto [lo, hi] : ints) {
        engine::random ours(7);
        std::mt19937_64 theirs(7);
        // The span is taken in 64 bits, since INT_MAX - INT_MIN = 4294967295 does not fit an int.
        // The range is half-open, so for [-7, 7) the offsets run from 0 to 13.
        std::uniform_int_distribution<std::uint64_t> dist(0, static_cast<std::uint64_t>(std::int64_t(hi) - lo) - 1);
        for (int i = 0; i < 5000; ++i)
            ASSERT_EQ(ours.range(lo, hi), static_cast<int>(lo + static_cast<std::int64_t>(dist(theirs))))
                << "[" << lo << ", " << hi << ") draw " << i;
    }
    struct float_case {
        float a, b;
    };
    const float_case floats[] = { { 0, 1 }, { 0.5f, 1.5f }, { -3, 3 }, { 100, 100.0001f }, { 0, 1e-30f },
        { -1e30f, 1e30f } };
    for (auto [lo, hi] : floats) {
        engine::random ours(11);
        std::mt19937_64 theirs(11);
        // The standard distribution leaves out its upper bound, so the bound is moved one double
        // up to let hi itself be drawn. A value above hi is cut back to it before it is narrowed
        // to float.
        std::uniform_real_distribution<double> dist(lo, std::nextafter(static_cast<double>(hi), HUGE_VAL));
        for (int i = 0; i < 5000; ++i) {
            double v = dist(theirs);
            ASSERT_EQ(ours.range(lo, hi), static_cast<float>(v > hi ? hi : v))
                << "[" << lo << ", " << hi << "] draw " << i;
        }
    }
#endif
    // The same numbers on every build (these are the desktop's).
    engine::random r(1);
    std::vector<int> ints_seen;
    for (int i = 0; i < 6; ++i)
        ints_seen.push_back(r.range(0, 100));
    EXPECT_EQ(ints_seen, (std::vector<int> { 13, 13, 45, 2, 35, 91 }));
    // Drawn from the same generator after the six integers, so it also depends on how much of the
    // sequence they used. The hex literal, about -0.0585, pins the exact bits.
    EXPECT_EQ(r.range(-1.0f, 1.0f), -0x1.df3272p-5f);
}
