#pragma once
// Starting the game again at its title on a save the player loaded from another device (the
// settings' セーブを読み込む asks for it through the services). The game that asked is ended first,
// so that nothing of it writes afterwards; then the save's whole contents are replaced in one
// commit, and a new game is built on the same save store and services.

#include "scene/session.h"

#include <cstdint>
#include <memory>

namespace engine {
class save_store;
class services;
}

namespace app {

// The new game, or null (and `ended` left as it is) when no start on another save was asked for.
std::unique_ptr<game::session> start_again(std::unique_ptr<game::session>& ended, engine::save_store& store,
    engine::services& services, std::uint64_t seed);

}
