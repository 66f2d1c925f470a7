#pragma once
// The sound object: the music and effect players and the sound manager, with every clip of the
// game added to the scene's clip library.

#include "engine/game_object.h"

namespace game {

void build_sound(engine::game_object& root);

}
