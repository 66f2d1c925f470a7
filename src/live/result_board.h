#pragma once
// What the show's end says in figures, beside the guide's verdict: while the show closes (from
// the house lights to the hub's return) the house laugh meter carries its percentage as a number,
// and once the result is told the popularity it brought stands beside the guide's message
// ("人気 +160"). Only shown: the result itself is the director's.

#include "engine/scene.h"
#include "engine/text.h"
#include "state/game_component.h"

#include <string>

namespace game {

class manzaicon;

class result_board final : public game_component {
public:
    // Set in the scene.
    manzaicon* director = nullptr;
    engine::object_ref percent_tab;   // on the meter, holding the percentage
    engine::text* percent = nullptr;
    engine::object_ref gain_plate;   // beside the guide's window, holding the popularity gained
    engine::text* gain = nullptr;

    static std::string percent_text(int lppar);
    static std::string gain_text(int gained);

protected:
    void check_partners() const override;
    void update() override;
};

}
