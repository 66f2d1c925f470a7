#pragma once
// The title's version label: "ver " and the build's version, written when it first runs.

#include "state/game_component.h"

namespace game {

class ver final : public game_component {
protected:
    void check_partners() const override;
    void start() override;
};

}
