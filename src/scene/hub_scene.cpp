#include "scene/hub_scene.h"

namespace game {

void build_hub(engine::game_object&, engine::game_object&, globals&)
{
}

}
