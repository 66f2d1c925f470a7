#pragma once
// The month label and the month's turnover. Shows the month ("4月") every frame; on the frame
// after monthcon.monthup was set it settles the month that ends — fees, learning, rents,
// arrears and evictions (except at a new game's first turnover) — asks status for the income
// sequence, lets newcomers move in, advances the calendar, writes the whole new month to the
// save on that same frame and plays the label's "monthtext".

#include "engine/animation_set.h"
#include "state/game_component.h"

namespace game {

class monthcon final : public game_component {
public:
    // The guide's word at a turnover at which a tenant learned a routine.
    static constexpr const char* learned_message = "住人の誰かが\n新しいネタを習得したみたいですよ！！";

    static const engine::animation_set& animations();

    // Clears the line-up after the turnover, all but the first duo's funny man and his routines.
    engine::sequence delay();

protected:
    void update() override;

private:
    void settle_month();
};

}
