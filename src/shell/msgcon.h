#pragma once
// The guide's message spawner. Any component posts a guide message by setting msgcon.msg and
// msgcon.msgclose in one step; on its next frame, while the guide is switched on, this opens a
// message window (a speech bubble named "msgwaku(Clone)") under its own object with that text and
// close time, and empties the slot. Windows are never closed here: overlapping ones all show,
// the newest on top.

#include "engine/scene.h"
#include "state/game_component.h"

namespace game {

class msgcon final : public game_component {
public:
    engine::object_template msgpre;   // the message window, set in the scene
    engine::object_ref msgp;          // the window created last

protected:
    void check_partners() const override;
    void update() override;
};

}
