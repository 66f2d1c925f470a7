#include "shell/nukumocon.h"

#include "engine/animator.h"
#include "engine/game_object.h"
#include "shell/opening_script.h"
#include "shell/textcon.h"

namespace game {

void nukumocon::start()
{
    trigger("walk");
    com = walker_com::going;
}

void nukumocon::update()
{
    if (move)
        object().position.x -= walker_step;
    switch (com) {
    case walker_com::going:
        move = true;
        timecount += static_cast<float>(engine::scene::dt);
        if (timecount > idle_every)
            remark();
        break;
    case walker_com::stop:
        timecount = resume_at;
        trigger("stop");
        move = false;
        com = walker_com::none;
        break;
    case walker_com::walk:
        trigger("walk");
        move = true;
        com = walker_com::going;
        break;
    default:
        break;
    }
}

void nukumocon::remark()
{
    // Under the walker herself, so the remark goes along with her.
    if (talk2pre) {
        auto& bubble = scene().instantiate(talk2pre, object());
        if (auto* t = bubble.get<textcon>()) {
            t->talktext = nukumo_idle_lines[static_cast<std::size_t>(i)];
            t->closetime = idle_close;
        }
    }
    timecount = 0;
    i = (i + 1) % static_cast<int>(nukumo_idle_lines.size());
}

void nukumocon::trigger(const char* name)
{
    if (auto* anim = object().get<engine::animator>())
        anim->set_trigger(name);
}

}
