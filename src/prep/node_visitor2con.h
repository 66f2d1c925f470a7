#pragma once
// One entry of the line-up chooser. Its position in the list tells what it does: 0 "そのまま"
// keeps the slot, the last "はずす" empties it (a funny man takes the later funny men and his own
// straight man with him; the first funny man himself stays), any other puts that candidate into
// the slot with his first known routine. Then the fees are recounted, the routines of every
// empty slot cleared, and the chooser closes 0.02 s later. Only the first entry tapped in a
// chooser is taken.
//
// A chosen candidate reaches the slot through the chooser's request slot: until the chooser's
// next frame the slot holds the placeholder 1, and the routine reset waits 0.01 s for the real
// comedian.

#include "engine/scene.h"
#include "state/game_component.h"

namespace game {

class node_visitor2con final : public game_component {
public:
    int livememberint = 0;         // filled slots, counted at the tap
    engine::object_ref charabox;   // the overview's preview box, looked up when the entry first runs

    // Bound to the entry's button.
    void visitorchoice();

    engine::sequence delayview(int slot);
    engine::sequence delaydestroy();

protected:
    void start() override;
};

}
