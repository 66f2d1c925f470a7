/*
 * Removes its object when the object's animation raises the matching event.
 */
#include "shell/anmdes.h"

#include "engine/scene.h"

namespace game {

void anmdes::des()
{
    scene().remove(object());
}

void anmdes::on_animation_event(std::string_view name)
{
    if (name == event)
        des();
}

}
