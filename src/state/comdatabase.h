#pragma once
// The routine catalogue: fills comdatabase.coms with the 43 routines when it is
// created, before any component runs. Never changed afterwards.

#include "state/game_component.h"

namespace game {

class comdatabase final : public game_component {
protected:
    void awake() override;
};

}
