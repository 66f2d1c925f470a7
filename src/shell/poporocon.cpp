#include "shell/poporocon.h"

#include "engine/animator.h"
#include "engine/game_object.h"
#include "shell/opening_script.h"

namespace game {

void poporocon::start()
{
    trigger("walk");
    com = walker_com::going;
}

void poporocon::update()
{
    // The step comes before the command: one told to walk in the sequence phase takes his first
    // step a frame after turning to walk.
    if (move)
        object().position.x -= walker_step;
    switch (com) {
    case walker_com::walk:
        object().scale.x = 1;
        trigger("walk");
        move = true;
        com = walker_com::going;
        break;
    case walker_com::stop:
        trigger("stop");
        move = false;
        com = walker_com::none;
        break;
    case walker_com::going:
        move = true;
        break;
    case walker_com::retort:
        g().soundman.request(effect::se_tukkomi);
        // Mirrored: he faces back towards the two behind him.
        object().scale.x = -1;
        trigger("poke");
        move = false;
        com = walker_com::none;
        break;
    default:
        break;
    }
}

void poporocon::trigger(const char* name)
{
    object().get<engine::animator>()->set_trigger(name);
}

void poporocon::check_partners() const
{
    need_beside<engine::animator>("an animator on its object");
}

}
