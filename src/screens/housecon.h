#pragma once
// The house on the apartment view: its ten rooms, two floors of five, each drawn built or not yet
// built, and in each built room the small figures of the comedians who live there, in the order
// of their places, with the number of them on the door. Follows the game state every frame.

#include "engine/game_object.h"
#include "engine/text.h"
#include "state/game_component.h"

#include <array>

namespace game {

class housecon final : public game_component {
public:
    static constexpr std::size_t rooms_shown = 10;
    static constexpr std::size_t places = 5;

    // Set in the scene: each room's picture, and for each place the figure standing in it.
    std::array<engine::game_object*, rooms_shown> roomobj {};
    std::array<std::array<engine::game_object*, places>, rooms_shown> figures {};
    std::array<engine::text*, rooms_shown>
        counts {};   // "3人" on the door's card; "空室" for a built room nobody lives in

protected:
    void check_partners() const override;
    void update() override;
};

}
