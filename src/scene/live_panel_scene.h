#pragma once
// The live panel of the hub: the proposal sub-panel with the guide's offer and its two choices,
// the overview sub-panel (filled by the live preparation), the "let the month pass?" dialog, and
// the proposal window's template.

#include "engine/game_object.h"
#include "engine/scene.h"

namespace game {

class live_opening;
class live_proposal;

struct live_panel {
    engine::game_object* manzai = nullptr;
    engine::game_object* manzaiop = nullptr;
    engine::game_object* manzaichoice = nullptr;
    engine::game_object* manzaiagree = nullptr;
};

// The panel's buttons call the proposal's and the opening's operations.
live_panel build_live_panel(engine::game_object& hub, live_proposal& proposal, live_opening& opening);

// The proposal window: a speech bubble in the guide's voice, with its text as its only child.
engine::game_object& proposal_window(engine::game_object& parent);

}
