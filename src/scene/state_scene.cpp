#include "scene/state_scene.h"

namespace game {

void build_catalogues(engine::game_object&)
{
}

void build_status(engine::game_object&)
{
}

}
