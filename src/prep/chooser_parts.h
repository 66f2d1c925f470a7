#pragma once
// Where the pieces of a chooser are found: both choosers are a root (on the overview or the
// routine panel), a panel under it and the list container in the panel, whose children are the
// entries. An entry finds the overview's preview box through the overview above it.

#include "engine/game_object.h"
#include "engine/scene.h"

namespace game {

// The chooser's root, two levels above its list container.
engine::game_object* chooser_of_list(const engine::game_object& list);
engine::game_object* chooser_of_entry(const engine::game_object& entry);

// The preview box of the overview that holds `inside`, or none.
engine::object_ref preview_box_above(const engine::game_object& inside);

}
