#include "prep/choicecharacon.h"

#include "engine/animator.h"
#include "prep/lineup_rules.h"
#include "prep/overview_places.h"
#include "shell/textcon.h"

namespace game {

namespace {

constexpr const char* boke_name = "chara1";

// The walk-in: a hop of 20 units over the first 20 frames, and 3 units a frame across until
// the figure stands 70 units from the middle.
constexpr float top_of_hop = 221.5f;
constexpr float climb = 1;
constexpr float stride = 3;
constexpr float stops_short_of = 71;

}

void choicecharacon::check_partners() const
{
    need(serifpre, "serifpre (its speech bubble)");
    need_beside<engine::animator>("an animator on its object");
}

bool choicecharacon::is_boke() const
{
    return object().name() == boke_name;
}

int choicecharacon::routine(int neta) const
{
    auto& s = g().status;
    return routine_at(s, neta, s.dejunno);
}

void choicecharacon::clear_bubbles()
{
    for (std::size_t i = 0; i < object().child_count(); ++i)
        scene().remove(object().child(i));
}

void choicecharacon::on_enable()
{
    // A comedian without a routine is not previewed.
    if (routine(0) == 0 && routine(g().status.netano) == 0)
        object().set_shown(false);
    clear_bubbles();
    charain = true;
    if (is_boke()) {
        pos = overview_places::boke_enters_at;
        object().scale = { -1, 1 };
    } else {
        pos = overview_places::tsukkomi_enters_at;
        object().scale = { 1, 1 };
    }
    object().position = pos;
    motionno = figure_motion::run;
    motion = true;
}

void choicecharacon::update()
{
    if (charain) {
        if (pos.y <= top_of_hop)
            pos.y += climb;
        bool arrived = false;
        if (is_boke()) {
            if (pos.x <= -stops_short_of)
                pos.x += stride;
            else
                arrived = true;
        } else {
            if (pos.x >= stops_short_of)
                pos.x -= stride;
            else
                arrived = true;
        }
        object().position = pos;
        if (arrived) {
            motionno = figure_motion::stop;
            motion = true;
            int n = g().status.netano;
            if (routine(n) >= 1)
                start_sequence("manzailoop", manzailoop(n));
            else if (routine(n) == 0 && routine(0) >= 1)
                start_sequence("manzailoop", manzailoop(0));
            charain = false;
        }
    }
    // After the walk-in, so that a poke asked for in the arrival frame wins over its "stop".
    if (motion) {
        if (motionno == figure_motion::poke)
            start_sequence("tukkomi", tukkomi());
        object().get<engine::animator>()->set_trigger(trigger_of(motionno));
        motion = false;
    }
}

engine::sequence choicecharacon::manzailoop(int neta)
{
    int r = routine(neta);
    auto& coms = g().comdatabase.coms;
    if (r <= 0 || static_cast<std::size_t>(r) >= coms.size()) {
        clear_bubbles();
        co_return;
    }
    // The routine is read once per round of the loop; the next round reads the slot afresh.
    const comsta line = coms[static_cast<std::size_t>(r)];
    int lines = is_boke() ? 3 : 1;
    if (!is_boke()) {
        motionno = figure_motion::poke;
        motion = true;
    }
    for (int i = 0; i < lines; ++i) {
        auto at = static_cast<std::size_t>(i);
        // An empty line (a retort on the funny man's figure) shows no bubble: one of close time
        // 0 would never close, and every loop would add another.
        if (!line.cw[at].empty())
            m_serif(line.cw[at], line.ctime[at]);
        co_await engine::wait_seconds(line.ctime[at]);
    }
    start_sequence("manzailoop", manzailoop(neta));
}

engine::sequence choicecharacon::tukkomi()
{
    co_await engine::next_frame();
    g().soundman.request(effect::se_tukkomi);
}

void choicecharacon::m_serif(const std::string& stext, float sclose)
{
    serifp = &open_bubble(scene(), serifpre, object(), stext, sclose);
}

}
