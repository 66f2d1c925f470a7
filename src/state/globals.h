#pragma once
// The game's global values: one set per running game, one member per component class that owns
// global values, read and written directly by the components (g.status.yen, g.soundman.mse).
// Kept out of C++ statics so that tests and benchmarks can run many games in one process.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace game {

struct globals {
};

// The global values as the driver's dump shows them: one key per component class.
nlohmann::json to_json(const globals& g);
// Reads the values back from such a dump (the driver's `set`). Returns what was wrong, if anything.
std::optional<std::string> from_json(const nlohmann::json& j, globals& g);

}
