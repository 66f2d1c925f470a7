#include "scene/opening_scene.h"

namespace game {

void build_opening(engine::game_object&, globals&)
{
}

}
