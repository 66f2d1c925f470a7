#include "shell/idle_walker.h"

#include "engine/animator.h"
#include "engine/game_object.h"
#include "shell/opening_script.h"
#include "shell/textcon.h"

namespace game {

idle_walker::idle_walker(const std::array<std::string_view, 3>& lines, float first_timecount, float resume_at,
    float close)
    : timecount(first_timecount)
    , m_lines(lines)
    , m_resume_at(resume_at)
    , m_close(close)
{
}

void idle_walker::start()
{
    trigger("walk");
    com = walker_com::going;
}

void idle_walker::update()
{
    if (move)
        object().position.x -= walker_step;
    switch (com) {
    case walker_com::going:
        move = true;
        timecount += static_cast<float>(engine::scene::dt);
        if (timecount > idle_every)
            speak();
        break;
    case walker_com::stop:
        timecount = m_resume_at;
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

void idle_walker::speak()
{
    // Under the walker himself, so the line goes along with him.
    if (talk2pre) {
        auto& bubble = scene().instantiate(talk2pre, object());
        keep_on_screen(bubble);
        if (auto* t = bubble.get<textcon>()) {
            t->talktext = m_lines[static_cast<std::size_t>(i)];
            t->closetime = m_close;
        }
    }
    timecount = 0;
    i = (i + 1) % static_cast<int>(m_lines.size());
}

void idle_walker::keep_on_screen(engine::game_object& bubble)
{
    // The walkers come in from beyond the right edge and speak early on: slide a line that
    // would open off screen back in. It then travels with the walker, further into view.
    constexpr float margin = 8;
    float overhang = scene().world_rect(bubble).right() - (engine::canvas_size.x / 2 - margin);
    float sx = scene().world_scale(object()).x;
    if (overhang > 0 && sx != 0)
        bubble.position.x -= overhang / sx;
}

void idle_walker::trigger(const char* name)
{
    if (auto* anim = object().get<engine::animator>())
        anim->set_trigger(name);
}

}
