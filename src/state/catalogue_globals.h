#pragma once
// The three fixed catalogues as the game's global values: filled once when their components are
// created, before any component runs, and never changed.

#include "state/charasta.h"
#include "state/comsta.h"
#include "state/gueststa.h"

#include <vector>

namespace game {

struct charadatabase_globals {
    std::vector<charasta> charas;
};

struct comdatabase_globals {
    std::vector<comsta> coms;
};

struct guestdatabase_globals {
    std::vector<gueststa> guests;
};

}
