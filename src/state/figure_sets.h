#pragma once
// The comedians' figure animations as data: one set per comedian, named by its resource name
// ("1_poporo" ... "19_mikan"), with the states the game's triggers ask for: "run" and "walk"
// (moving), "stop" (standing, breathing) and "poke" (the straight man's retort slap, then back to
// standing). Each trigger leads from any state to its own. The front-end draws the figure from the
// set's name, the state and the time in it.

#include "engine/animation_set.h"

#include <string_view>

namespace game {

// The set for a roster resource name; nullptr for "" (the placeholder has no figure) or an
// unknown name.
const engine::animation_set* figure_set(std::string_view canm);

}
