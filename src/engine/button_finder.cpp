/*
 * Walks the object tree for shown buttons and picks one by operation, by label or by what a tap
 * would hit. Each search collects afresh in draw order, and the tap checks climb from the object
 * hit through its parents, as a tap may land on something inside the button.
 */
#include "engine/button_finder.h"

#include "engine/button.h"
#include "engine/cancel_target.h"

namespace engine {

namespace {

template <class T>
void collect(game_object& o, std::vector<game_object*>& out)
{
    // Returning here skips the children too, so a hidden parent hides its whole subtree.
    if (!o.shown_self() || o.marked_for_removal())
        return;
    if (o.get<T>())
        out.push_back(&o);
    for (std::size_t i = 0; i < o.child_count(); ++i)
        collect<T>(o.child(i), out);
}

}

std::vector<game_object*> shown_buttons(game_object& root)
{
    std::vector<game_object*> out;
    collect<button>(root, out);
    return out;
}

game_object* find_button(game_object& root, std::string_view operation, std::size_t nth)
{
    std::size_t seen = 0;
    // Only matching operations are counted: nth = 2 gives the second match, and nth = 0 gives
    // nullptr.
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

game_object* back_target(const scene& s, game_object& root)
{
    std::vector<game_object*> marked;
    collect<cancel_target>(root, marked);
    if (marked.empty())
        return nullptr;
    auto* mark = marked.back()->get<cancel_target>();
    game_object* top = mark->via ? mark->via.get() : marked.back();
    // An object named by via did not pass through collect(), so it is checked here.
    if (!top->shown() || top->marked_for_removal())
        return nullptr;
    // The tap lands on the way out itself or inside it, with no other button in between.
    for (auto* hit = s.hit_test(s.world_rect(*top).centre); hit; hit = hit->parent()) {
        if (hit == top)
            return top;
        if (hit->get<button>())
            return nullptr;
    }
    return nullptr;
}

}
