#pragma once
// The routine chooser, on its list container. The container keeps one fixed element at
// position 0 (its heading); the entries follow it: 1 "はずす", 2 "おまかせ", then one per routine
// the slot's comedian knows. A later routine position can only be edited once the earlier ones
// are set: until then the chooser offers removal only.
//
// The chooser: its root (a child of the routine panel), the panel under it, and this list
// container. It closes itself when it stops being shown (the live panel left or the live
// opened), so it never comes back for a slot that has changed meanwhile.

#include "engine/scene.h"
#include "state/game_component.h"

namespace game {

class netachoicecon final : public game_component {
public:
    engine::object_template node_netapre;   // an entry: a button with a text
    engine::object_ref nnpre;               // the entry created last

    // The chooser's root, two levels above the list container.
    engine::game_object* chooser() const;

protected:
    void check_partners() const override;
    void on_enable() override;
    void on_disable() override;
};

// Removes every routine chooser open on the routine panel.
void close_routine_choosers(engine::game_object& panel);

}
