#pragma once
// まるたん walking behind ぽぽろ in the opening, muttering one of his three gloomy lines every
// 4.5 s while he walks. Stopping winds his clock to 0.1 s short of the next line, so he mutters
// again just after walking on; his first line comes 3.3 s in.

#include "shell/idle_walker.h"

namespace game {

class marutancon final : public idle_walker {
public:
    static constexpr float idle_close = 2.5f;   // close time of an idle line
    static constexpr float resume_at = 4.4f;    // timecount after a stop: next line 0.1 s after walking on
    static constexpr float first_timecount = 1.2f;

    marutancon();
};

}
