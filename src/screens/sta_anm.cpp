#include "screens/sta_anm.h"

#include "engine/animator.h"
#include "engine/text.h"
#include "state/figure_sets.h"

namespace game {

void sta_anm::on_enable()
{
    auto* parent = object().parent();
    auto* name = parent && parent->child_count() > 3 ? parent->child(3).get<engine::text>() : nullptr;
    auto* figure = object().get<engine::animator>();
    auto& roster = g().charadatabase.charas;
    if (name && figure)
        for (auto& c : roster)
            if (c.cname == name->str() && c.cno >= 0 && c.cno < static_cast<int>(roster.size()))
                figure->set_animation_set(figure_set(roster[static_cast<std::size_t>(c.cno)].canm));
    pos = { start_x, object().position.y };
    object().position = pos;
    if (figure)
        figure->set_trigger("run");
    anmon = false;
}

void sta_anm::update()
{
    if (anmon)
        return;
    if (pos.x <= end_x) {
        pos.x = end_x;
        if (auto* figure = object().get<engine::animator>())
            figure->set_trigger("walk");
        anmon = true;
    } else {
        pos.x -= step;
    }
    object().position = pos;
}

}
