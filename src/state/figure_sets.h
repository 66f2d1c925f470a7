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

// A figure's motion as the performers and the preview ask for it (their motionno), by the game's
// codes, and the trigger that starts it.
enum class figure_motion { stop = 0, poke = 1, run = 2 };

constexpr const char* trigger_of(figure_motion m)
{
    return m == figure_motion::run ? "run" : m == figure_motion::poke ? "poke" : "stop";
}

}
