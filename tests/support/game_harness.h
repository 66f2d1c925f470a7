#pragma once
// A whole game for the tests that play it: a session on a memory store with fake services,
// played through the headless driver's own commands (frames, wait, tap, set, dump), so that a
// test sees what a player and a script would. The scene and the game values stay at hand for
// what a dump does not show.

#include "app/driver.h"
#include "engine/save_store.h"
#include "engine/services.h"
#include "scene/session.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace harness {

using strings = std::vector<std::string>;
using nlohmann::json;

struct play {
    explicit play(engine::save_values stored = {}, std::uint64_t seed = 1);

    // Runs a piece of script through the driver and returns the dumps it printed, in order. A
    // command the driver cannot carry out fails the test with the driver's message.
    std::vector<json> run(std::string_view script);
    // The same for a script that may fail: what the driver returned and wrote.
    struct outcome {
        app::driver_result result;
        std::vector<json> dumps;
        std::string errors;
    };
    outcome try_run(std::string_view script);

    json dump();
    void frames(int n);
    // A tap through the driver: the n-th shown button bound to the operation, and the frame
    // that handles it.
    void tap(std::string_view operation, std::size_t nth = 1);
    // The button that tap would press, or nullptr.
    engine::game_object* button(std::string_view operation, std::size_t nth = 1);

    game::globals& g() { return session.g(); }
    engine::scene& scene() { return session.scene(); }

    engine::memory_store store;
    engine::fake_services services;
    game::session session;
    // Unset: the driver's screenshot command fails, as in a build without a front-end.
    app::screenshot_fn screenshot;
};

// A scenario script by name, from tests/scenarios/scripts/NAME.txt: the same file a person can
// run with `komorebi --headless --script`. A missing file fails the test and gives "".
std::string script(std::string_view name);

// A value of a dump by a dotted path, list positions as numbers ("status.rooms.0.rc.1"), the
// same paths the driver's set takes; null when there is none.
json value_at(const json& dump, std::string_view path);

// The lists of a dump.
strings texts(const json& dump);
strings popups(const json& dump);
strings guide(const json& dump);
strings effects(const json& dump);
strings music(const json& dump);
bool has_text(const json& dump, std::string_view text);

}
