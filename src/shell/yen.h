#pragma once
// The money label of the apartment view: the player's money with thousands separators and no
// currency sign (the coin beside it says what it is), refreshed every frame.

#include "state/game_component.h"

namespace game {

class yen final : public game_component {
protected:
    void check_partners() const override;
    void update() override;
};

}
