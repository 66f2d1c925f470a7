#include "scene/show_scene.h"

namespace game {

engine::game_object& build_show(engine::game_object& root, engine::game_object&, globals&)
{
    // The theatre lands here with the live show; for now an empty panel that the live opening
    // shows.
    auto& show = root.add_child("manzaicom");
    show.size = engine::canvas_size;
    show.set_shown(false);
    return show;
}

}
