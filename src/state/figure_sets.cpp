/*
 * Builds one animation set for each roster entry with a resource name and hands out pointers into
 * that list. The list is made on the first lookup and then stays unchanged for the rest of the
 * run, so a caller may keep the pointer.
 */
#include "state/figure_sets.h"

#include "state/catalogue_data.h"

#include <deque>
#include <string>

namespace game {

namespace {

engine::animation_set make_set(std::string name)
{
    engine::animation_set set;
    set.name = std::move(name);
    set.default_state = "stop";
    set.states = {
        engine::clip("stop", 1.6f).looping(),
        engine::clip("walk", 0.8f).looping(),
        engine::clip("run", 0.4f).looping(),
        engine::clip("poke", 0.35f).then("stop"),
    };
    // State and trigger share one name, and the empty source state means any state.
    for (const char* trigger : { "stop", "walk", "run", "poke" })
        set.transitions.push_back({ "", trigger, trigger });
    return set;
}

const std::deque<engine::animation_set>& all_sets()
{
    static const std::deque<engine::animation_set> sets = [] {
        std::deque<engine::animation_set> made;
        for (auto& c : build_roster())
            if (!c.canm.empty())
                made.push_back(make_set(c.canm));
        return made;
    }();
    return sets;
}

}

// Entries with an empty canm were skipped while building, so "" matches nothing and ends at
// nullptr.
const engine::animation_set* figure_set(std::string_view canm)
{
    for (auto& s : all_sets())
        if (s.name == canm)
            return &s;
    return nullptr;
}

}
