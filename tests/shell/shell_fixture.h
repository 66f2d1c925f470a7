#pragma once
// A whole game for the shell's tests: a session on a memory store with fake services, ticked
// by hand, with short ways to read what the sound manager played.

#include "engine/save_store.h"
#include "engine/services.h"
#include "scene/session.h"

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
};

}
