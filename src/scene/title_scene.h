#pragma once
// The title screen: the backdrop and the house's name, the start, credits and privacy buttons,
// the version, the credits sheet behind its veil and the privacy dialog's template.

#include "engine/game_object.h"

namespace game {

// `hub` and `opening` are what the start button shows.
engine::game_object& build_title(engine::game_object& root, engine::game_object& hub, engine::game_object& opening);

}
