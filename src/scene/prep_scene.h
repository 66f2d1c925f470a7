#pragma once
// The live overview inside the live panel: the line-up board with its two columns of slot
// buttons, the routine panel with its three rows in a container of their own, the rehearsal
// stage with the duo preview box, the information text and the start button, in this order as
// the overview's five fixed children; and the templates of the two choosers, their entries and
// the preview's speech bubble.

#include "engine/game_object.h"

namespace game {

class live_opening;

void build_overview(engine::game_object& manzaichoice, live_opening& opening);

}
