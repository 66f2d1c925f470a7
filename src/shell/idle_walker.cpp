#include "shell/idle_walker.h"

#include "engine/animator.h"
#include "engine/game_object.h"
#include "engine/sequence.h"
#include "shell/bubble_fit.h"
#include "shell/opening_script.h"
#include "shell/shell_animations.h"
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
    // Under the walker himself, so the line goes along with him. Once he has walked out by the
    // left edge he keeps his thoughts to himself: no bubble, no talk sound. (Coming in from the
    // right he already speaks, his line slid into view.)
    // (Its bubble finds its own place over him, and keeps out of sight while he is still
    // coming in, or while it would cover a line of the story.)
    if (!past_left_edge(scene(), object()))
        open_bubble(scene(), talk2pre, object(), m_lines[static_cast<std::size_t>(i)], m_close);
    timecount = 0;
    i = (i + 1) % static_cast<int>(m_lines.size());
}

void idle_walker::trigger(const char* name)
{
    object().get<engine::animator>()->set_trigger(name);
}

void idle_walker::check_partners() const
{
    need(talk2pre, "talk2pre (the idle lines' bubble)");
    need_beside<engine::animator>("an animator on its object");
}

}
