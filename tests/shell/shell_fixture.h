#pragma once
// A whole game for the shell's tests: the play harness, ticked by hand, with short ways to read
// what the sound manager played.

#include "support/game_harness.h"

#include <string>
#include <vector>

namespace shell_test {

struct game_fixture : harness::play {
    // Past the sound manager's start-up: the title music plays and effects are heard.
    void settle()
    {
        frames(30);
        take_played();
    }

    struct played {
        std::vector<std::string> music;
        std::vector<std::string> effects;
    };
    // What was started since the last call, as the driver's dump lists it.
    played take_played()
    {
        auto j = session.dump();
        return { harness::music(j), harness::effects(j) };
    }
};

}
