// Which buttons count as shown, and in which order the n-th one bound to an operation is found:
// the order every scripted tap relies on.

#include "engine/button.h"
#include "engine/button_finder.h"
#include "engine/cancel_target.h"
#include "engine/image.h"
#include "engine/save_store.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "engine/text.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(ButtonFinder, FindsShownButtonsInDrawOrderSkippingHiddenAndRemovedSubtrees)
{
    memory_store store;
    fake_services services;
    engine::scene scene { store, services, 1 };
    game_object *first = nullptr, *inner = nullptr, *last = nullptr, *hidden_child = nullptr, *doomed = nullptr;
    scene.build([&](game_object& root) {
        auto add = [](game_object& parent, std::string name, std::string op) -> game_object& {
            auto& o = parent.add_child(std::move(name));
            o.add<button>(std::move(op), nullptr);
            return o;
        };
        first = &add(root, "first", "go");
        // A button's own children come before its later siblings.
        inner = &add(*first, "inner", "go");
        auto& hidden = root.add_child("hidden");
        hidden.set_shown(false);
        // Shown itself, but under a hidden parent.
        hidden_child = &add(hidden, "hidden_child", "go");
        doomed = &add(root, "doomed", "go");
        last = &add(root, "last", "go");
        last->add_child("label").add<text>("はい", 20);
        add(root, "other", "stop");
    });
    scene.remove(*doomed);

    EXPECT_EQ(find_button(scene.root(), "go"), first);
    EXPECT_EQ(find_button(scene.root(), "go", 2), inner);
    EXPECT_EQ(find_button(scene.root(), "go", 3), last) << "hidden and removed ones are passed over";
    EXPECT_EQ(find_button(scene.root(), "go", 4), nullptr);
    EXPECT_EQ(find_button(scene.root(), "none"), nullptr);
    EXPECT_EQ(find_button_labelled(scene.root(), "はい"), last);
    EXPECT_EQ(find_button_labelled(scene.root(), "いいえ"), nullptr);
    EXPECT_EQ(shown_buttons(scene.root()).size(), 4u);
    (void)hidden_child;
}

// The back input taps the way out of the topmost marked panel: the right one among several, only
// when the tap would reach it, the marked object itself when it names no button, and as an
// ordinary press and release that an input observer (a session recording) sees as a tap.
TEST(BackInput, TapsTheWayOutOfTheTopmostMarkedPanelWhenATapReachesIt)
{
    memory_store store;
    fake_services services;
    engine::scene scene { store, services, 1 };
    std::vector<std::string> clicks;
    game_object *lower = nullptr, *upper = nullptr, *cover = nullptr, *toggle = nullptr, *veil = nullptr;
    auto tappable = [](game_object& parent, std::string name, vec2 at, vec2 size) -> game_object& {
        auto& o = parent.add_child(std::move(name));
        o.position = at;
        o.size = size;
        o.add<image>("panel", color {}, true);
        return o;
    };
    auto button_on = [&](game_object& parent, std::string op, vec2 at) -> game_object& {
        auto& b = tappable(parent, op, at, { 60, 60 });
        b.add<button>(op, [&clicks, op] { clicks.push_back(op); });
        return b;
    };
    scene.build([&](game_object& root) {
        root.size = canvas_size;
        // A toggle on the bar opens and shuts the lower panel; the upper one has its own close.
        toggle = &button_on(root, "toggle", { 0, -500 });
        lower = &tappable(root, "lower", { 0, 0 }, { 600, 600 });
        lower->add<cancel_target>().via = toggle;
        upper = &tappable(root, "upper", { 0, 100 }, { 300, 300 });
        upper->add<cancel_target>().via = &button_on(*upper, "upper_close", { 100, 100 });
        button_on(*upper, "upper_other", { -100, -100 });
        cover = &tappable(root, "cover", { 100, 200 }, { 200, 200 });
        cover->set_shown(false);
        veil = &tappable(root, "veil", { 0, 0 }, canvas_size);
        veil->add<cancel_target>();
        veil->set_shown(false);
    });
    auto press_back = [&] {
        clicks.clear();
        scene.back();
        scene.run_frame();
        return clicks;
    };
    using list = std::vector<std::string>;
    EXPECT_EQ(press_back(), list { "upper_close" }) << "the topmost panel's way out";
    EXPECT_EQ(press_back(), list { "upper_close" }) << "its handler decides; back only taps";
    upper->set_shown(false);
    EXPECT_EQ(press_back(), list { "toggle" }) << "the panel beneath, through the button outside it";
    upper->set_shown(true);
    cover->set_shown(true);
    EXPECT_EQ(press_back(), list {}) << "a way out under something else is not tapped, nor anything beneath";
    cover->set_shown(false);
    lower->set_shown(false);
    upper->set_shown(false);
    EXPECT_EQ(press_back(), list {}) << "nothing marked is shown";

    // A veil that closes at any tap is its own way out: the press lands on it.
    veil->set_shown(true);
    std::vector<scene::input_note> notes;
    scene.set_input_observer([&](const scene::input_note& n) { notes.push_back(n); });
    struct watcher final : component {
        bool pressed = false;
        void update() override { pressed = pressed || scene().pointer_pressed_this_frame(); }
    };
    watcher* w = nullptr;
    scene.build([&](game_object& root) { w = &root.add_child("w").add<watcher>(); });
    EXPECT_EQ(press_back(), list {});
    EXPECT_TRUE(w->pressed);
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0].what, scene::input_note::kind::down);
    EXPECT_EQ(notes[1].what, scene::input_note::kind::up);
    EXPECT_EQ(notes[0].at.x, 0);
    EXPECT_TRUE(notes[1].last_of_frame);

    // Through a recording, a back on a button is a tap of that button.
    veil->set_shown(false);
    upper->set_shown(true);
    notes.clear();
    EXPECT_EQ(press_back(), list { "upper_close" });
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[1].clicks, upper->find_child("upper_close"));
}
