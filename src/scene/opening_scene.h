#pragma once
// The opening of a new game under the opening object: first an input blocker carrying the
// house's advertisement (the hub beneath waits while the opening plays), then the three bubble
// anchors of the walkers (children 1 to 3), and the opening's bubble and walker templates.

#include "engine/game_object.h"
#include "state/globals.h"

namespace game {

void build_opening(engine::game_object& opening, globals& g);

}
