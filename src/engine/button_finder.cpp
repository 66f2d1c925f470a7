#include "engine/button_finder.h"

#include "engine/button.h"

namespace engine {

namespace {

void collect(game_object& o, std::vector<game_object*>& out)
{
    if (!o.shown_self() || o.marked_for_removal())
        return;
    if (o.get<button>())
        out.push_back(&o);
    for (std::size_t i = 0; i < o.child_count(); ++i)
        collect(o.child(i), out);
}

}

std::vector<game_object*> shown_buttons(game_object& root)
{
    std::vector<game_object*> out;
    collect(root, out);
    return out;
}

game_object* find_button(game_object& root, std::string_view operation, std::size_t nth)
{
    std::size_t seen = 0;
    for (auto* b : shown_buttons(root))
        if (b->get<button>()->operation == operation && ++seen == nth)
            return b;
    return nullptr;
}

game_object* find_button_labelled(game_object& root, std::string_view text)
{
    for (auto* b : shown_buttons(root))
        if (b->get<button>()->label() == text)
            return b;
    return nullptr;
}

game_object* button_reached_at(const scene& s, game_object& o)
{
    auto* hit = s.hit_test(s.world_rect(o).centre);
    while (hit && !hit->get<button>())
        hit = hit->parent();
    return hit;
}

}
