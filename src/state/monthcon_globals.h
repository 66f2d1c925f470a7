#pragma once
// The month turnover's request slot: set to ask for the month to advance on the next frame.

#include <nlohmann/json.hpp>

namespace game {

struct monthcon_globals {
    bool monthup = false;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(monthcon_globals, monthup)

}
