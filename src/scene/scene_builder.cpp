#include "scene/scene_builder.h"

#include "scene/shell_scene.h"
#include "scene/state_scene.h"

namespace game {

void build_scene(engine::scene& scene, globals& g)
{
    scene.build([&](engine::game_object& root) {
        root.size = engine::canvas_size;
        // Children of the root are drawn in this order, later ones on top: the screens first,
        // then the notices of the game state, then the guide's windows over everything.
        build_catalogues(root);
        build_shell_screens(root, g);
        build_status(root);
        build_shell_overlays(root, g);
    });
}

}
