#pragma once
// One of the three rows of the routine panel; its position among the rows is the routine
// position it shows for the slot being edited. The row can be tapped only while the slot has a
// comedian; a tap makes its position the one being edited and opens the routine chooser over
// the panel, closing a line-up chooser that would stand over it.
//
// The rows sit in a container of their own inside the routine panel, so the chooser, made the
// last child of the row's parent's parent, lands on the routine panel and never among the
// overview's own children.

#include "engine/scene.h"
#include "state/game_component.h"

namespace game {

class netajuncon final : public game_component {
public:
    // What a row without a routine reads.
    static constexpr const char* no_routine = "--------------------";

    engine::object_template netachoicepre;   // the routine chooser

    // Bound to the row's button.
    void netajunbutton();

protected:
    void check_partners() const override;
    void update() override;
};

}
