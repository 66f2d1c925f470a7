/*
 * Redraws the house from status.rooms each frame: a rent above 0 marks a room as built, and each
 * number in rc is looked up in the roster to choose a figure's animation set. check_partners
 * demands the pictures and labels beforehand, which is why update uses them untested.
 */
#include "screens/housecon.h"

#include "engine/animator.h"
#include "engine/image.h"
#include "state/figure_sets.h"

namespace game {

void housecon::check_partners() const
{
    for (std::size_t i = 0; i < rooms_shown; ++i) {
        engine::need(*this, roomobj[i] && roomobj[i]->get<engine::image>(), "a picture for each of the ten rooms");
        engine::need(*this, counts[i], "a count label on each room's door card");
        for (auto* figure : figures[i])
            engine::need(*this, figure && figure->get<engine::animator>(), "an animated figure for each tenant place");
    }
}

void housecon::update()
{
    auto& rooms = g().status.rooms;
    auto& roster = g().charadatabase.charas;
    for (std::size_t i = 0; i < rooms_shown; ++i) {
        // A place in the house with no entry in status.rooms gets a null r, and so is drawn
        // unbuilt, with its figures hidden and a blank card.
        const roomsta* r = i < rooms.size() ? &rooms[i] : nullptr;
        bool built = r && r->rrent > 0;
        roomobj[i]->get<engine::image>()->picture = built ? "room_built" : "room_unbuilt";
        int living = 0;
        for (std::size_t k = 0; k < places; ++k) {
            auto* figure = figures[i][k];
            int who = r ? r->rc[k] : 0;
            const engine::animation_set* set = nullptr;
            // A 0 is a free place; a number past the end of the roster is treated alike, neither
            // shown nor counted.
            if (who > 0 && who < static_cast<int>(roster.size()))
                set = figure_set(roster[static_cast<std::size_t>(who)].canm);
            figure->set_shown(set != nullptr);
            // Adds 1 or 0: with two figures shown and three hidden, living ends at 2 and the card
            // reads 2人.
            living += set != nullptr;
            // Exchanging the set restarts the figure's clip: only when the tenant changed.
            if (auto* a = figure->get<engine::animator>(); set && a->set() != set)
                a->set_animation_set(set);
        }
        // The door's name card: how many live there, or that a built room stands empty.
        counts[i]->set(living > 0 ? std::to_string(living) + "人" : built ? std::string("空室") : std::string());
    }
}

}
