/*
 * Plays a notice that opens, stays and closes by itself in 3 seconds (0.2 + 2.6 + 0.2), then
 * removes its object.
 */
#include "state/infopop.h"

namespace game {

const engine::animation_set& infopop::animations()
{
    static const engine::animation_set set {
        "infopop",
        "open",
        {
            engine::clip("open", 0.2f).then("idle").scaling(0.6f, 1),
            engine::clip("idle", 2.6f).then("close"),
            engine::clip("close", 0.2f).on_end("des").scaling(1, 0.7f),
        },
        {},
    };
    return set;
}

void infopop::on_animation_event(std::string_view event)
{
    // Same name as the event the close clip fires at its end.
    if (event == "des")
        scene().remove(object());
}

}
