#pragma once
// The base of the game's own components: an engine component that reaches the game's global
// values through its scene.

#include "engine/component.h"
#include "engine/scene.h"
#include "state/globals.h"

namespace game {

class game_component : public engine::component {
protected:
    globals& g() const { return scene().context<globals>(); }
};

}
