#pragma once
// The main screens under the hub object: the apartment view with the house, the month and money
// labels, the three main buttons and their panels (rooms, tenants, publicity, the live panel).

#include "engine/game_object.h"
#include "state/globals.h"

namespace game {

// `config` is the settings panel, built with the volume sliders as a sibling drawn over the hub.
void build_hub(engine::game_object& hub, engine::game_object& config, globals& g);

}
