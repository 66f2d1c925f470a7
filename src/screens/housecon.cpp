#include "screens/housecon.h"

#include "engine/animator.h"
#include "engine/image.h"
#include "state/figure_sets.h"

namespace game {

void housecon::update()
{
    auto& rooms = g().status.rooms;
    auto& roster = g().charadatabase.charas;
    for (std::size_t i = 0; i < rooms_shown; ++i) {
        const roomsta* r = i < rooms.size() ? &rooms[i] : nullptr;
        bool built = r && r->rrent > 0;
        if (auto* o = roomobj[i])
            if (auto* img = o->get<engine::image>())
                img->picture = built ? "room_built" : "room_unbuilt";
        int living = 0;
        for (std::size_t k = 0; k < places; ++k) {
            auto* figure = figures[i][k];
            if (!figure)
                continue;
            int who = r ? r->rc[k] : 0;
            const engine::animation_set* set = nullptr;
            if (who > 0 && who < static_cast<int>(roster.size()))
                set = figure_set(roster[static_cast<std::size_t>(who)].canm);
            figure->set_shown(set != nullptr);
            living += set != nullptr;
            // Exchanging the set restarts the figure's clip: only when the tenant changed.
            if (auto* a = figure->get<engine::animator>(); a && set && a->set() != set)
                a->set_animation_set(set);
        }
        // The door's name card: how many live there, or that a built room stands empty.
        if (auto* count = counts[i])
            count->set(living > 0 ? std::to_string(living) + "人" : built ? std::string("空室") : std::string());
    }
}

}
