#pragma once
// The audience catalogue: fills guestdatabase.guests with the 227 templates when it is
// created, before any component runs. Never changed afterwards.

#include "state/game_component.h"

namespace game {

class guestdatabase final : public game_component {
protected:
    void awake() override;
};

}
