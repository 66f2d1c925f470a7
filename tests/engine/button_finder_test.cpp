// Which buttons count as shown, and in which order the n-th one bound to an operation is found:
// the order every scripted tap relies on.

#include "engine/button.h"
#include "engine/button_finder.h"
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
