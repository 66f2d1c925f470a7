/*
 * Builds the two animation sets as constant data, each on the first call of its accessor, and
 * hands out the same object from then on. The states are written by hand, while the transitions
 * are derived from them by one shared helper, so a trigger carries exactly the name of its state.
 */
#include "live/show_animations.h"

namespace game {

namespace {

void every_trigger_leads_to_its_state(engine::animation_set& set)
{
    for (auto& s : set.states)
        set.transitions.push_back({ "", s.name, s.name });
}

}

const engine::animation_set& guest_animations()
{
    // A function-local static is initialised once and lives until the program exits, so callers
    // may keep the reference.
    static const engine::animation_set set = [] {
        engine::animation_set s;
        s.name = "guest";
        s.default_state = "stop";
        s.states = {
            engine::clip("stop", 1).looping(),
            engine::clip("laugh", 0.5f).looping().hopping(7, 0.25f),
        };
        // This must come after the states are assigned: it loops over them, and on an empty list
        // it would add no transitions.
        every_trigger_leads_to_its_state(s);
        return s;
    }();
    return set;
}

const engine::animation_set& reaction_animations()
{
    static const engine::animation_set set = [] {
        engine::animation_set s;
        s.name = "reaction";
        s.default_state = "stop";
        s.states = {
            engine::clip("stop", 1).looping(),
            engine::clip("def", 1).looping().showing("fx_sweat").hopping(2, 1),
            engine::clip("poi1", 0.4f).looping().showing("fx_laugh_left").hopping(5, 0.2f),
            engine::clip("poi2", 0.4f).looping().showing("fx_laugh_right").hopping(5, 0.2f),
            engine::clip("hap", 1.2f).looping().showing("fx_hearts").rising(12),
            engine::clip("slp", 1.5f).looping().showing("fx_zzz").rising(36),
        };
        every_trigger_leads_to_its_state(s);
        return s;
    }();
    return set;
}

}
