#pragma once
// The animation sets of the speech bubbles and of the guide's message window, as data. Both pop
// open (larger for a louder show: "open2", "open3"), hold, and on "close" shrink shut and send
// "closewindow", by which the bubble removes itself. Each opening size has its own hold and
// closing state so that a bubble shrinks from the size it opened at.

#include "engine/animation_set.h"

namespace game {

// Seconds a speech bubble takes to shrink shut after its close time.
inline constexpr float bubble_close_time = 0.15f;

const engine::animation_set& bubble_animations();
const engine::animation_set& msgwindow_animations();

}
