#pragma once
// The duo preview box as the slot buttons and the routine entries drive it: child 0 is the funny
// man's figure, child 1 the straight man's. Showing a figure runs its walk-in anew; a figure
// already shown is restarted by hiding it and showing it again 0.02 s later.

#include "engine/component.h"
#include "engine/scene.h"
#include "state/globals.h"

namespace game {

engine::game_object* preview_figure(const engine::object_ref& box, int n);

// Shows the box and the figure of the slot being edited (status.dejunno) with its comedian's
// animation set, restarting it if it is already shown, and hides the other figure. A restart
// runs as `owner`'s sequence "delaychara".
void preview_edited_slot(engine::component& owner, globals& g, const engine::object_ref& box);

// Hides figure n, waits 0.02 s, shows it with the set of the comedian in the edited slot.
engine::sequence restart_figure(globals& g, engine::object_ref box, int n);

}
