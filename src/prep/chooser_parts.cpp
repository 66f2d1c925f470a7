/*
 * Climbs parent links from a list or entry to the chooser's root, or to the nearest ancestor with
 * a manzaichoicecon; a broken chain gives nullptr or an empty reference.
 */
#include "prep/chooser_parts.h"

#include "prep/manzaichoicecon.h"

namespace game {

engine::game_object* chooser_of_list(const engine::game_object& list)
{
    auto* panel = list.parent();
    return panel ? panel->parent() : nullptr;
}

engine::game_object* chooser_of_entry(const engine::game_object& entry)
{
    auto* list = entry.parent();
    return list ? chooser_of_list(*list) : nullptr;
}

engine::object_ref preview_box_above(const engine::game_object& inside)
{
    // The search starts at the parent, so `inside` itself is not tried.
    for (auto* o = inside.parent(); o; o = o->parent())
        if (auto* overview = o->get<manzaichoicecon>())
            return overview->charabox;
    return {};
}

}
