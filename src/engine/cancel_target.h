#pragma once
// Marks a panel, chooser or dialog as one the back input can close, naming its way out: its close
// button, its "no" or "leave it as it is" button, the button elsewhere that toggles it shut, or
// nothing when the marked object is itself the way out (a veil that closes at a tap anywhere).
// The back input (Escape on the desktop, the driver's `back`) taps the way out of the topmost
// shown mark at its centre, through the normal input path, so it does exactly what the player's
// tap there would; where nothing shown is marked, or something covers that way out, back does
// nothing.

#include "engine/component.h"
#include "engine/scene.h"

namespace engine {

class cancel_target final : public component {
public:
    object_ref via;   // what to tap; unset: the marked object itself
};

}
