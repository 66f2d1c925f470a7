#pragma once
// The privacy dialog over the title screen: "yes" opens the privacy page in the browser and
// closes the dialog, "no" only closes it, and the link opens its own address and leaves the
// dialog open. Closing shrinks the window by a tenth each frame and removes the whole dialog once
// it is a tenth of its size: the ninth frame, counting the frame of the tap.

#include "engine/scene.h"
#include "state/game_component.h"

#include <string>

namespace game {

class privacy final : public game_component {
public:
    // Set in the scene.
    engine::object_ref thisobj;   // the dialog's window, which shrinks
    std::string address;          // the privacy page opened by yes()

    // Bound to the dialog's buttons.
    void yes();
    void no();
    void urllink(const std::string& url);

private:
    void close();
    engine::sequence closing();
};

}
