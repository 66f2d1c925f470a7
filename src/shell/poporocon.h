#pragma once
// ぽぽろ walking past the house in the opening: he walks left and obeys the opening's commands
// (walker_com) through com. He plays the trio's straight man here: his retort turns him round to
// face the other two, who walk behind him, and slaps.

#include "state/game_component.h"

namespace game {

class poporocon final : public game_component {
public:
    int com = 0;         // walker_com; set by the opening
    bool move = false;   // whether he steps this frame

protected:
    void check_partners() const override;
    void start() override;
    void update() override;

private:
    void trigger(const char* name);
};

}
