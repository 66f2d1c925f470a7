/*
 * Picks the portrait's figure and runs it in from the right, with on_enable as the reset and
 * update as the motion. The name label must be written before the portrait is shown, since it is
 * read only then. pos and anmon carry the run from frame to frame.
 */
#include "screens/sta_anm.h"

#include "engine/animator.h"
#include "engine/text.h"
#include "state/figure_sets.h"

namespace game {

void sta_anm::check_partners() const
{
    need_beside<engine::animator>("an animator on its object");
    engine::need(*this, name_label(object()), "a name label, the fourth child of its parent");
}

engine::text* sta_anm::name_label(const engine::game_object& portrait)
{
    auto* parent = portrait.parent();
    return parent && parent->child_count() > name_place ? parent->child(name_place).get<engine::text>() : nullptr;
}

void sta_anm::on_enable()
{
    auto& name = *name_label(object());
    auto& figure = *object().get<engine::animator>();
    auto& roster = g().charadatabase.charas;
    // If no roster entry matches the label, the figure keeps the set it had.
    for (auto& c : roster)
        if (c.cname == name.str() && c.cno >= 0 && c.cno < static_cast<int>(roster.size()))
            figure.set_animation_set(figure_set(roster[static_cast<std::size_t>(c.cno)].canm));
    pos = { start_x, object().position.y };
    object().position = pos;
    figure.set_trigger("run");
    anmon = false;
}

void sta_anm::update()
{
    if (anmon)
        return;
    // From 480 to -240 takes 48 steps of 15; the 49th update finds the end reached and switches to
    // walking.
    if (pos.x <= end_x) {
        pos.x = end_x;
        object().get<engine::animator>()->set_trigger("walk");
        anmon = true;
    } else {
        pos.x -= step;
    }
    object().position = pos;
}

}
