#pragma once
// The tenant detail's portrait: each time it is shown it takes the figure of the comedian named by
// the detail's name label (the fourth child of its parent), starts at the right edge and runs in,
// 15 units a frame, to x = -240, where it stops running and walks in place.

#include "engine/geometry.h"
#include "state/game_component.h"

namespace engine {
class text;
}

namespace game {

class sta_anm final : public game_component {
public:
    static constexpr float start_x = 480;
    static constexpr float end_x = -240;
    static constexpr float step = 15;   // per frame, not scaled by the frame time

    bool anmon = false;   // arrived at its place
    engine::vec2 pos;     // the local position as last set

    // The tenant detail's name label, which the portrait and the routine list read: the fourth
    // child of the portrait's parent.
    static constexpr std::size_t name_place = 3;
    static engine::text* name_label(const engine::game_object& portrait);

protected:
    void check_partners() const override;
    void on_enable() override;
    void update() override;
};

}
