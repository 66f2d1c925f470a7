#pragma once
// The line-up chooser, on its list container: when it opens it lists the residents the rules
// admit for the slot being edited, between "そのまま" (leave the slot) and "はずす" (empty it).
// An entry's tap reaches it through the request slot charachoicecon.charachoiceno, which it
// serves on its next frame by putting the chosen candidate into the slot.
//
// The chooser: its root (a child of the overview), the panel under it, and this list container
// in the panel. It closes itself when it stops being shown (the live panel left, the live
// opened): its candidates would be stale by the time it came back.

#include "engine/scene.h"
#include "engine/text.h"
#include "state/game_component.h"

#include <vector>

namespace game {

class charachoicecon final : public game_component {
public:
    engine::object_template node_visitor2pre;   // an entry: a button with a text
    engine::text* note = nullptr;               // says why, when it has nobody to offer
    engine::object_ref vpre;                    // the entry created last
    int people = 0;                             // candidates listed
    std::vector<int> geinin;                    // their comedian numbers, in listing order
    // Set by the first entry tapped. The chooser closes 0.02 s after it; a second entry tapped in
    // that time is not taken: its routine reset would die with the chooser and leave the slot
    // with one comedian and another's routine.
    bool answered = false;

    engine::sequence delayopen();

protected:
    void check_partners() const override;
    void on_enable() override;
    void on_disable() override;
    void update() override;
};

}
