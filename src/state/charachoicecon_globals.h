#pragma once
// The line-up chooser's request slot: the entry a player tapped, handed to the chooser, which
// owns the candidate list, and served on its next frame.

#include <nlohmann/json.hpp>

namespace game {

inline constexpr int no_candidate_request = 99;

struct charachoicecon_globals {
    int charachoiceno = no_candidate_request;   // position of the tapped candidate (1 = first)
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(charachoicecon_globals, charachoiceno)

}
