#pragma once
// One running game: its global values and its scene, built and wired. The windowed game, the
// headless driver, the tests and the benchmarks all play through a session.

#include "engine/scene.h"
#include "state/globals.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class save_store;
class services;
}

namespace game {

class session {
public:
    session(engine::save_store& store, engine::services& services, std::uint64_t seed);
    session(const session&) = delete;
    session& operator=(const session&) = delete;

    engine::scene& scene() { return m_scene; }
    globals& g() { return m_globals; }
    void run_frame() { m_scene.run_frame(); }

    // The driver's view of the game: every component class's global values, the frame and
    // time, the shown texts, popups and guide windows, what was played since the last dump, and
    // (headless) the addresses the game asked to open.
    nlohmann::json dump();
    // The game runs without a save file (the store is a memory store because the file could not
    // be used): the guide tells the player at start. Call before the first frame.
    void tell_unsaved();
    // The save was damaged, kept aside under the file name `kept_as`, and a new game begins: the
    // guide tells the player at start. Call before the first frame.
    void tell_moved_aside(const std::string& kept_as);
    // Sets one global value by a dotted path ("status.yen", "status.rooms.0.rnopay").
    // Returns what was wrong, or nothing on success.
    std::optional<std::string> set(std::string_view path, const nlohmann::json& value);

private:
    globals m_globals;
    engine::scene m_scene;
};

}
