#pragma once
// The close button of a card inside a panel (the room detail, the tenant detail): a click
// sounds and hides its card, and leaves everything around it as it is.

#include "engine/scene.h"
#include "state/game_component.h"

namespace game {

class panel_closer final : public game_component {
public:
    engine::object_ref panel;   // the card it closes, set in the scene

    // Bound to the close button.
    void close();

protected:
    void check_partners() const override;
};

}
