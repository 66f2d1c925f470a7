#pragma once
// The live show's panel: the theatre with its stage, seats, audience, laugh meter, performers,
// bars, caption and the shout and skip buttons, run by the show director. A child of the root,
// drawn over the hub, so that hiding the hub for the show never hides the show.

#include "engine/game_object.h"
#include "state/globals.h"

namespace game {

// Builds the panel, hidden, under the root and returns it. `hub` is the hub panel, shown again
// when the show ends.
engine::game_object& build_show(engine::game_object& root, engine::game_object& hub, globals& g);

}
