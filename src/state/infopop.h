#pragma once
// A notice popup's own life: it pops open, stays long enough to be read before the next notice
// (they come 3 s apart), shrinks away and removes itself. The status component never removes one.

#include "engine/animation_set.h"
#include "state/game_component.h"

namespace game {

class infopop final : public game_component {
public:
    static const engine::animation_set& animations();

protected:
    void on_animation_event(std::string_view event) override;
};

}
