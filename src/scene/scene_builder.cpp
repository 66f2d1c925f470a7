#include "scene/scene_builder.h"

namespace game {

void build_scene(engine::scene& scene, globals&)
{
    scene.build([](engine::game_object& root) {
        root.size = engine::canvas_size;
    });
}

}
