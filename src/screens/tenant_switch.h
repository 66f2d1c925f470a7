#pragma once
// The tenant card's own way to the room's other tenants: its two arrows open the card of the
// tenant in the row before or after the one it shows, as a tap on that row would, so that the
// rows the card lies over stay within reach. The arrows are there only while the room has more
// than one tenant; they go round from the last tenant to the first.

#include "engine/scene.h"
#include "engine/text.h"
#include "state/game_component.h"

namespace game {

class tenant_switch final : public game_component {
public:
    // Set in the scene.
    engine::object_ref rows;        // the room's tenant list
    engine::text* name = nullptr;   // the card's name label
    engine::object_ref back, on;    // the arrows to the tenant before and the one after

    // Bound to the arrows: -1 the tenant before, 1 the one after.
    void step(int by);

protected:
    void check_partners() const override;
    void update() override;

private:
    std::vector<engine::game_object*> tenant_rows() const;
};

}
