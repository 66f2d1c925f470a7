#pragma once
// A whole game for the shell's tests: a session on a memory store with fake services, ticked
// by hand, with short ways to read what the sound manager played.

#include "engine/button.h"
#include "engine/save_store.h"
#include "engine/services.h"
#include "scene/session.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace shell_test {

struct game_fixture {
    engine::memory_store store;
    engine::fake_services services;
    game::session session { store, services, 1 };

    game::globals& g() { return session.g(); }
    engine::scene& scene() { return session.scene(); }

    void frames(int n)
    {
        for (int i = 0; i < n; ++i)
            session.run_frame();
    }
    // The first shown button bound to the operation, in draw order.
    engine::game_object* find_button(const std::string& operation) { return find_button(scene().root(), operation); }
    // A tap at the centre of that button through the normal input path, and the frame that
    // handles it.
    void tap(const std::string& operation)
    {
        auto* b = find_button(operation);
        if (!b) {
            ADD_FAILURE() << "no shown button bound to " << operation;
            return;
        }
        auto at = scene().world_rect(*b).centre;
        scene().pointer_down(at);
        scene().pointer_up(at);
        frames(1);
    }
    // Past the sound manager's start-up: the title music plays and effects are heard.
    void settle() { frames(30); take_played(); }

    struct played {
        std::vector<std::string> music;
        std::vector<std::string> effects;
    };
    // What was started since the last call, as the driver's dump lists it.
    played take_played()
    {
        auto j = session.dump()["played"];
        return { j["music"].get<std::vector<std::string>>(), j["effects"].get<std::vector<std::string>>() };
    }

private:
    static engine::game_object* find_button(engine::game_object& o, const std::string& operation)
    {
        if (!o.shown_self() || o.marked_for_removal())
            return nullptr;
        if (auto* b = o.get<engine::button>(); b && b->operation == operation)
            return &o;
        for (std::size_t i = 0; i < o.child_count(); ++i)
            if (auto* hit = find_button(o.child(i), operation))
                return hit;
        return nullptr;
    }
};

}
