#pragma once
// The tenant detail's list of learned routines. Each time it is shown it looks the comedian up by
// the detail's name label and lists the routines they know, in the order learned, each by its
// first line on one line. Its first child (the list's heading) stays through every rebuild.

#include "engine/scene.h"
#include "engine/text.h"
#include "state/game_component.h"

namespace game {

class charalistcon final : public game_component {
public:
    // Set in the scene.
    engine::text* nameobj = nullptr;   // the detail's name label
    engine::object_template comspre;   // one routine row: a text widget

protected:
    void check_partners() const override;
    void on_enable() override;
};

}
