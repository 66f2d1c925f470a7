#pragma once
// The game's global values: one set per running game, one member per component class that owns
// global values, read and written directly by the components (g.status.yen, g.soundman.mse).
// Kept out of C++ statics so that tests and benchmarks can run many games in one process.
//
// Every folder's meeting points live here in state, the bottom of the game's folders: the game
// state, the request slots (music, effect, guide message, month advance, candidate, open room) and
// the live show's values with its hit record. They are read and written across folders, so the
// folder that owns a component does not own the values it shares; a folder above state reaches
// them without including a folder beside or above it.

#include "state/apartbcon_globals.h"
#include "state/catalogue_globals.h"
#include "state/charachoicecon_globals.h"
#include "state/monthcon_globals.h"
#include "state/shell_globals.h"
#include "state/show_globals.h"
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
