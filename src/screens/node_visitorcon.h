#pragma once
// One row of a room's tenant list: the comedian's display name on a tappable row. A tap opens the
// tenant detail, writes the name into its name label and restarts the portrait and the routine
// list, which look the comedian up again by that name.

#include "engine/scene.h"
#include "state/game_component.h"

namespace game {

class charalistcon;
class sta_anm;

class node_visitorcon final : public game_component {
public:
    // Set by the row's template: the tenant detail, its portrait and its routine list.
    engine::object_ref charastatus;
    sta_anm* portrait = nullptr;
    charalistcon* routines = nullptr;

    // Bound to the row's button.
    void charabutton();

protected:
    void check_partners() const override;

private:
    void charabuttonshow();
    // Hides the portrait and the routine list and shows them again 0.02 s later, so that each
    // runs its on-show step with the new name.
    engine::sequence visbutton();
};

}
