#pragma once
// Every clip the game plays: its name (the name a music or effect request uses), the length the
// front-end synthesises it at, and the sound manager's field that holds it.

#include "shell/soundman.h"

#include <span>
#include <string_view>

namespace game {

struct sound_clip {
    std::string_view name;
    float seconds;
    const engine::audio_clip* soundman::*field;
};

// Music first, then the effects, each in name order.
std::span<const sound_clip> sound_clips();

}
