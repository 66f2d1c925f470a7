#include "shell/chararandom.h"

#include "engine/animator.h"
#include "engine/game_object.h"
#include "state/figure_sets.h"

namespace game {

void chararandom::on_enable()
{
    m_frames = engine::frames_for(restart_at);
    timecount = restart_at;
    auto& self = object();
    for (std::size_t i = 0; i < self.child_count(); ++i)
        scene().remove(self.child(i));
}

int chararandom::walkers() const
{
    int n = 0;
    auto& self = object();
    for (std::size_t i = 0; i < self.child_count(); ++i)
        n += self.child(i).marked_for_removal() ? 0 : 1;
    return n;
}

void chararandom::check_partners() const
{
    need(chara, "chara (a wandering comedian)");
    need(opobj, "opobj (the opening)");
}

void chararandom::update()
{
    // The opening goes for good once it has played (or at once in a game past its first month).
    if (auto* op = opobj.get(); op && op->shown())
        return;
    ++m_frames;
    timecount = static_cast<float>(static_cast<double>(m_frames) * engine::scene::dt);
    if (m_frames <= engine::frames_for(send_after))
        return;
    // Position 0 of the roster is its placeholder: 1 to the last are the comedians.
    auto& roster = g().charadatabase.charas;
    if (roster.size() < 2)
        return;
    int who = scene().random().range(1, static_cast<int>(roster.size()));
    auto& walker = scene().instantiate(chara, object());
    walker.get<engine::animator>()->set_animation_set(figure_set(roster[static_cast<std::size_t>(who)].canm));
    m_frames = 0;
    timecount = 0;
}

}
