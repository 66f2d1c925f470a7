// Engine pieces the theatre stands on, ticked by hand: sliders whose range changes and bars that
// only show a value, instances that take their places in a grid, and triggers aimed at the state
// already playing.

#include "engine/animator.h"
#include "engine/button.h"
#include "engine/grid_layout.h"
#include "engine/image.h"
#include "engine/scene.h"
#include "engine/slider.h"
#include "engine/vertical_list.h"
#include "engine_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

using engine_test::fixture;

TEST(EngineWidgets, SliderMaximumCanBeSetAndClampsTheValue)
{
    fixture f;
    slider* s = nullptr;
    int calls = 0;
    f.scene.build([&](game_object& root) { s = &root.add_child("meter").add<slider>(0.0f, 100.0f, 80.0f); });
    s->on_value_changed = [&] { ++calls; };
    struct max_case {
        float maximum;
        float expect_max, expect_value, expect_fraction;
        int calls;
    };
    std::vector<max_case> cases {
        { 400, 400, 80, 0.2f, 0 },   // a larger range keeps the value
        { 50, 50, 50, 1, 1 },        // a smaller one clamps it, with the change event
        { -10, 0, 0, 0, 2 },         // never below the minimum; an empty range reads empty
        { 250, 250, 0, 0, 2 },
    };
    for (auto& c : cases) {
        s->set_maximum(c.maximum);
        EXPECT_FLOAT_EQ(s->maximum(), c.expect_max) << c.maximum;
        EXPECT_FLOAT_EQ(s->value(), c.expect_value) << c.maximum;
        EXPECT_FLOAT_EQ(s->fraction(), c.expect_fraction) << c.maximum;
        EXPECT_EQ(calls, c.calls) << c.maximum;
    }
    s->set_value(250);
    EXPECT_FLOAT_EQ(s->value(), 250) << "the new maximum is reachable";
}

TEST(EngineInput, DisplayOnlySliderTakesNoTapAndLetsTheButtonUnderItHaveIt)
{
    fixture f;
    slider *draggable = nullptr, *bar = nullptr;
    int clicks = 0;
    f.scene.build([&](game_object& root) {
        root.size = canvas_size;
        auto& a = root.add_child("volume");
        a.position = { 0, 200 };
        a.size = { 200, 40 };
        a.add<image>("", color {}, true);
        draggable = &a.add<slider>(0.0f, 100.0f, 0.0f);
        // A button whose face carries a display-only bar (the shout button and its energy).
        auto& b = root.add_child("shout");
        b.size = { 200, 80 };
        b.add<image>("button", color {}, true);
        b.add<button>("shoutb", [&] { ++clicks; });
        auto& energy = b.add_child("energy");
        energy.size = { 200, 40 };
        energy.add<image>("", color {}, true);
        bar = &energy.add<slider>(0.0f, 100.0f, 100.0f, slider_input::display_only);
    });
    f.tap({ 50, 200 });
    EXPECT_FLOAT_EQ(draggable->value(), 75) << "an ordinary slider follows the tap";
    f.tap({ -50, 0 });
    EXPECT_FLOAT_EQ(bar->value(), 100) << "a bar that only shows its value keeps it";
    EXPECT_EQ(clicks, 1) << "and the tap reaches the button under it";
}

TEST(EngineScene, InstancesUnderAGridTakeTheirCellsInCreationOrder)
{
    fixture f;
    game_object* rows = nullptr;
    f.scene.build([&](game_object& root) {
        rows = &root.add_child("rows");
        rows->add<grid_layout>(2, vec2 { 360, 64 }, vec2 { -180, 224 });
    });
    // A block lays itself out at the origin with its own seats; the grid moves only the block.
    object_template block = [](game_object& parent) -> game_object& {
        auto& b = parent.add_child("block");
        b.position = { 5, 5 };
        auto& seat = b.add_child("seat");
        seat.position = { -128, 0 };
        return b;
    };
    std::vector<vec2> expect { { -180, 224 }, { 180, 224 }, { -180, 160 }, { 180, 160 }, { -180, 96 } };
    for (std::size_t i = 0; i < expect.size(); ++i) {
        auto& b = f.scene.instantiate(block, *rows);
        EXPECT_EQ(b.sibling_index(), i);
        EXPECT_EQ(b.position, expect[i]) << "block " << i;
        EXPECT_EQ(b.child(0).position, (vec2 { -128, 0 })) << "the block's own layout is kept";
    }
    // Without a grid the template's layout stands.
    auto& plain = f.scene.instantiate(block, f.scene.root());
    EXPECT_EQ(plain.position, (vec2 { 5, 5 }));
}

TEST(EngineAnimator, ATriggerForThePlayingStateIsUsedUpWithoutRestartingIt)
{
    const animation_set guest_set {
        "guest",
        "stop",
        { clip("stop", 1).looping(), clip("laugh", 0.5f).looping() },
        { { "", "laugh", "laugh" }, { "", "stop", "stop" } },
    };
    fixture f;
    animator* a = nullptr;
    f.scene.build([&](game_object& root) { a = &root.add_child("guest").add<animator>(&guest_set); });
    // Asked to stand on every idle frame: it keeps standing, its clip runs on, nothing is left over.
    for (int i = 0; i < 30; ++i) {
        a->set_trigger("stop");
        f.scene.run_frame();
    }
    EXPECT_EQ(a->state(), "stop");
    EXPECT_NEAR(a->state_time(), 0.5f, 1e-4f) << "the standing clip was not restarted";
    EXPECT_FALSE(a->trigger_set("stop"));

    // The laugh that follows is not cut short by a stale "stop".
    a->set_trigger("laugh");
    for (int i = 0; i < 20; ++i)
        f.scene.run_frame();
    EXPECT_EQ(a->state(), "laugh");
    // A "laugh" while laughing is used up too, and a later "stop" still ends the laugh.
    a->set_trigger("laugh");
    f.scene.run_frame();
    EXPECT_FALSE(a->trigger_set("laugh"));
    EXPECT_NEAR(a->state_time(), 21.0f / 60, 1e-4f) << "the looping laugh ran on";
    a->set_trigger("stop");
    f.scene.run_frame();
    EXPECT_EQ(a->state(), "stop");
}

TEST(EngineScene, ARemovedScrollingListLeavesNothingBehind)
{
    engine_test::fixture f;
    engine::game_object* panel = nullptr;
    f.scene.build([&](engine::game_object& root) { panel = &root.add_child("panel"); });
    // A chooser opened and closed over and over, as months go by.
    for (int i = 0; i < 50; ++i) {
        auto& chooser = f.scene.instantiate(
            [](engine::game_object& parent) -> engine::game_object& {
                auto& list = parent.add_child("list");
                list.add<engine::vertical_list>();
                return list;
            },
            *panel);
        f.scene.run_frame();
        f.scene.remove(chooser);
        f.scene.run_frame();
    }
    EXPECT_EQ(f.scene.scrolling_lists(), 0u);
}
