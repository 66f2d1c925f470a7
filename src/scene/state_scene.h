#pragma once
// The scene's objects for the game state: the catalogue components and the status object with
// its notice-popup area and popup template.

#include "engine/game_object.h"

namespace game {

void build_catalogues(engine::game_object& root);
void build_status(engine::game_object& root);

}
