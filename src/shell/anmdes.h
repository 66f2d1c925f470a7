#pragma once
// Lets an object's own animation remove it: the animation's end event "des" calls des(). No
// component calls it.

#include "state/game_component.h"

namespace game {

class anmdes final : public game_component {
public:
    static constexpr std::string_view event = "des";

    // Removes the object that carries this component.
    void des();

protected:
    void on_animation_event(std::string_view name) override;
};

}
