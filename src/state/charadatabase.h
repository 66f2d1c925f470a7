#pragma once
// The comedian roster: fills charadatabase.charas with the twenty records when it is created,
// before any component runs. Never changed afterwards.

#include "state/game_component.h"

namespace game {

class charadatabase final : public game_component {
protected:
    void awake() override;
};

}
