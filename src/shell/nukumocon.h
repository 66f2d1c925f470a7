#pragma once
// ぬくも walking at the back of the trio in the opening, answering まるたん's gloom with one of
// her three agreeable remarks every 4.5 s while she walks. Stopping winds her clock to 0.9 s
// short of the next remark, so she speaks 0.8 s after まるたん once they walk on; her first
// remark comes 4.5 s in.

#include "shell/idle_walker.h"

namespace game {

class nukumocon final : public idle_walker {
public:
    static constexpr float idle_close = 3.0f;   // close time of an idle line
    static constexpr float resume_at = 3.6f;    // timecount after a stop: next line 0.9 s after walking on
    static constexpr float first_timecount = 0;

    nukumocon();
};

}
