#pragma once
// Every clip the game plays, in the order of the clip list (state/sounds.h): its name, the
// length the front-end synthesises it at, and the sound manager's field that holds it.

#include "shell/soundman.h"
#include "state/sounds.h"

#include <span>
#include <string_view>

namespace game {

struct sound_clip {
    std::string_view name;
    float seconds;
    const engine::audio_clip* soundman::*field;
};

// Music first, then the effects, each in the list's order.
std::span<const sound_clip> sound_clips();
const sound_clip& clip_of(music track);
const sound_clip& clip_of(effect e);

}
