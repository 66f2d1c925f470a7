#pragma once
// The spawner of the apartment view's wandering comedians, on the layer they walk in. Each time
// the layer is shown it clears the walkers and sets its clock to 52 s; then, whenever the clock
// passes 60 s, it sends one comedian of the roster (any of the 19, tenant or not) and starts
// again from 0. So the first walker comes 8 s after the view is shown and then one a minute;
// several can be on the way at once. While the opening is on screen the clock stands still.
//
// The live opening removes the first child of this layer: the spawner is the layer's own
// component, never a child of it, so only a walker can be taken that way.

#include "engine/scene.h"
#include "engine/sequence.h"
#include "state/game_component.h"

#include <cstdint>

namespace game {

class chararandom final : public game_component {
public:
    static constexpr float restart_at = 52;   // the clock each time the view is shown
    static constexpr float send_after = 60;   // a walker is sent once the clock passes this

    engine::object_template chara;   // a wandering comedian (carries characon and an animator)
    float timecount = restart_at;    // seconds since the last walker was sent
    engine::object_ref opobj;        // the opening; while it is shown, nobody is sent

    // The walkers on the layer now (those marked for removal already gone).
    int walkers() const;

protected:
    void check_partners() const override;
    void on_enable() override;
    void update() override;

private:
    // The clock in whole frames (timecount is this times the frame time), so that a minute is
    // 3,600 frames on every machine and build, not a sum of floating-point steps.
    std::int64_t m_frames = engine::frames_for(restart_at);
};

}
