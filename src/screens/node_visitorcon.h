#pragma once
// One row of a room's tenant list: the comedian's display name on a tappable row. A tap opens the
// tenant detail, writes the name into its name label and restarts the portrait and the routine
// list, which look the comedian up again by that name.

#include "engine/scene.h"
#include "state/game_component.h"

namespace game {

class node_visitorcon final : public game_component {
public:
    engine::object_ref charastatus;   // the tenant detail, set by the row's template

    // Bound to the row's button.
    void charabutton();

private:
    void charabuttonshow();
    // Hides the portrait and the routine list and shows them again 0.02 s later, so that each
    // runs its on-show step with the new name.
    engine::sequence visbutton();
};

}
