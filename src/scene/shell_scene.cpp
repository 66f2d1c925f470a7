#include "scene/shell_scene.h"

namespace game {

void build_shell_screens(engine::game_object&, globals&)
{
}

void build_shell_overlays(engine::game_object&, globals&)
{
}

}
