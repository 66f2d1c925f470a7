#pragma once
// The opening of a new game under the opening object: the fairy's bubbles, the three bubble
// anchors of the walkers, and the walkers' templates.

#include "engine/game_object.h"
#include "state/globals.h"

namespace game {

void build_opening(engine::game_object& opening, globals& g);

}
