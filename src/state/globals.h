#pragma once
// The game's global values: one set per running game, one member per component class that owns
// global values, read and written directly by the components (g.status.yen, g.soundman.mse).
// Kept out of C++ statics so that tests and benchmarks can run many games in one process.

#include "economy/monthcon_globals.h"
#include "live/show_globals.h"
#include "prep/charachoicecon_globals.h"
#include "screens/apartbcon_globals.h"
#include "shell/shell_globals.h"
#include "state/catalogue_globals.h"
#include "state/status_globals.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace game {

struct globals {
    charadatabase_globals charadatabase;
    comdatabase_globals comdatabase;
    guestdatabase_globals guestdatabase;
    status_globals status;
    monthcon_globals monthcon;
    manzaicon_globals manzaicon;
    laughcon_globals laughcon;
    soundman_globals soundman;
    msgcon_globals msgcon;
    apartbcon_globals apartbcon;
    charachoicecon_globals charachoicecon;
};

// The global values as the driver's dump shows them: one key per component class. The fixed
// catalogues are left out (--dump-catalogues prints them).
nlohmann::json to_json(const globals& g);
// Reads the values back from such a dump (the driver's `set`). Returns what was wrong, if anything.
std::optional<std::string> from_json(const nlohmann::json& j, globals& g);

}
