/*
 * Shows the comedian of the slot being edited in the preview box, on the figure that matches the
 * slot's column. A hidden figure is shown and dressed at once; one already shown goes through the
 * restart sequence and is dressed after its wait. Either way the slot is read at the moment of
 * dressing, so a restart picks up changes made meanwhile.
 */
#include "prep/preview_box.h"

#include "engine/animator.h"
#include "prep/lineup_rules.h"
#include "state/figure_sets.h"

namespace game {

namespace {

void dress(engine::game_object& figure, globals& g)
{
    auto& s = g.status;
    int slot = s.dejunno;
    // An empty or out-of-range slot gives 0, which leaves the set null, so the animator does not
    // keep the previous comedian's.
    int c = slot >= 0 && static_cast<std::size_t>(slot) < s.livemember.size() ? s.livemember[slot] : 0;
    auto* who = c > 0 ? roster_entry(g.charadatabase.charas, c) : nullptr;
    const engine::animation_set* set = who ? figure_set(who->canm) : nullptr;
    if (auto* a = figure.get<engine::animator>())
        a->set_animation_set(set);
}

}

engine::game_object* preview_figure(const engine::object_ref& box, int n)
{
    auto* b = box.get();
    if (!b || n < 0 || static_cast<std::size_t>(n) >= b->child_count())
        return nullptr;
    return &b->child(static_cast<std::size_t>(n));
}

void preview_edited_slot(engine::component& owner, globals& g, const engine::object_ref& box)
{
    auto* b = box.get();
    if (!b)
        return;
    b->set_shown(true);
    int shown = column_of(g.status.dejunno) == column::tsukkomi ? 1 : 0;
    if (auto* figure = preview_figure(box, shown)) {
        if (figure->shown_self()) {
            owner.start_sequence("delaychara", restart_figure(g, box, shown));
        } else {
            figure->set_shown(true);
            dress(*figure, g);
        }
    }
    if (auto* other = preview_figure(box, 1 - shown))
        other->set_shown(false);
}

// The box reference is taken by value to last through the wait; g is not copied and must outlive
// the sequence.
engine::sequence restart_figure(globals& g, engine::object_ref box, int n)
{
    if (auto* figure = preview_figure(box, n))
        figure->set_shown(false);
    co_await engine::wait_seconds(0.02);
    // Looked up again, since the box or its child may have gone during the wait.
    if (auto* figure = preview_figure(box, n)) {
        figure->set_shown(true);
        dress(*figure, g);
    }
}

}
