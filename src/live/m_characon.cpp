/*
 * Plays one performer's part in an act: walk on, lines, motions, walk off. on_enable puts the
 * figure at its side and sets charain and a pending run motion; from then on update does the work
 * frame by frame. Within a frame, walking comes first, then the pending motion is triggered, then
 * the line asked for in serifno is spoken. The director steers it through public fields: neta sets
 * m_netano and m_dejun before it asks for a line, since the words are looked up with them.
 */
#include "live/m_characon.h"

#include "engine/animator.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "live/show_timeline.h"
#include "live/stage_places.h"
#include "live/timeline_rules.h"
#include "shell/textcon.h"

#include <algorithm>

namespace game {

namespace {

constexpr const char* nod = "うん ";
constexpr const char* greeting = "はいどーもー！！ ";
constexpr const char* thanks = "どうも\nありがとうございましたー！！ ";
constexpr float nod_close = 1;
constexpr float greeting_close = 2;
constexpr float thanks_close = 3;
// Equal to thanks_close, so he sets off as the thanks bubble's time runs out.
constexpr double walk_off_after = 3;   // seconds from the thanks

// How the figures move between the stage's places: 3 units a frame across, rising and stepping
// down 1 a frame.
constexpr float stride = 3;
using namespace stage_places;

}

void m_characon::check_partners() const
{
    need(serifpre, "serifpre (its speech bubble)");
    need_beside<engine::image>("an image on its object");
    need_beside<engine::animator>("an animator on its object");
}

// The role hangs on the object's name alone: with any name but "chara1" the figure enters, faces
// and leaves as the straight man.
bool m_characon::funny_man() const
{
    return object().name() == "chara1";
}

void m_characon::on_enable()
{
    // A bubble left open from the last act would otherwise come back with the figure.
    for (std::size_t i = 0; i < object().child_count(); ++i)
        scene().remove(object().child(i));

    charain = true;
    charaout = false;
    pos = funny_man() ? funny_entry : straight_entry;
    scl = { funny_man() ? -1.0f : 1.0f, object().scale.y };
    object().position = pos;
    object().scale = scl;
    serif[static_cast<std::size_t>(serif_line::nod1)] = nod;
    serif[static_cast<std::size_t>(serif_line::nod2)] = nod;
    serif[static_cast<std::size_t>(serif_line::greeting)] = greeting;
    serif[static_cast<std::size_t>(serif_line::thanks)] = thanks;
    motionno = figure_motion::run;
    motion = true;
}

void m_characon::update()
{
    object().get<engine::image>()->colour = stage_is_dark(g().manzaicon.program) ? lightoff : lighton;

    // The walks change only these working copies, which are written back below; without the fresh
    // read, a move made elsewhere would be undone.
    pos = object().position;
    scl = object().scale;
    if (charain)
        walk_on();
    if (charaout)
        walk_off();
    object().position = pos;
    object().scale = scl;

    // A motion is triggered once and the flag cleared, or the animator would be triggered again
    // each frame.
    if (motion) {
        if (motionno == figure_motion::poke)
            g().soundman.request(effect::se_tukkomi);
        object().get<engine::animator>()->set_trigger(trigger_of(motionno));
        motion = false;
    }

    speak_requested();
}

void m_characon::walk_on()
{
    // The climb goes on while y equals stage_top, so the figure can end up to 1 unit above it.
    if (pos.y <= stage_top)
        pos.y += 1;
    bool walking = funny_man() ? pos.x <= -middle : pos.x >= middle;
    if (walking) {
        pos.x += funny_man() ? stride : -stride;
        return;
    }
    motionno = figure_motion::stop;
    motion = true;
    charain = false;
}

void m_characon::walk_off()
{
    // Turned to face the way out, the figure walks to its side and steps down off the stage.
    if (funny_man()) {
        scl.x = 1;
        if (pos.x >= -exit_edge) {
            pos.x -= stride;
            // The step down begins only near the edge and runs alongside the walk, 1 down for
            // every 3 across.
            if (pos.x <= -step_down_from && pos.y >= floor_y)
                pos.y -= 1;
        }
        if (pos.x < -exit_edge)
            charaout = false;
    } else {
        scl.x = -1;
        if (pos.x <= exit_edge) {
            pos.x += stride;
            if (pos.x >= step_down_from && pos.y >= floor_y)
                pos.y -= 1;
        }
        if (pos.x > exit_edge)
            charaout = false;
    }
}

void m_characon::speak_requested()
{
    const auto d = lineup_of(g());
    const auto& bit = d.com(d.routine(m_netano, m_dejun));
    const auto code = static_cast<std::size_t>(serifno);
    switch (serifno) {
    case serif_line::line1:
    case serif_line::line2:
    case serif_line::line3: {
        // Codes 1, 3 and 5 halve to 0, 1 and 2, the indices of the routine's words and times.
        auto line = code / 2;
        m_serif(bit.cw[line], bit.ctime[line]);
        break;
    }
    case serif_line::nod1:
    case serif_line::nod2:
        m_serif(serif[code], nod_close);
        break;
    case serif_line::retort: {
        // His own retort to this routine, or routine 1's when this one has none.
        const auto& answer = d.com(spoken_retort(d, m_netano, m_dejun));
        m_serif(answer.cw[0], answer.ctime[0]);
        // This frame's motion check has already run, so the retort's motion and sound come on the
        // next update, one frame after the bubble.
        motionno = figure_motion::poke;
        motion = true;
        break;
    }
    case serif_line::greeting:
        m_serif(serif[code], greeting_close);
        break;
    case serif_line::thanks:
        m_serif(serif[code], thanks_close);
        break;
    default:
        // No request; anything else is not a line and stays where it is.
        return;
    }
    // Cleared once spoken; otherwise a new bubble would open every frame.
    serifno = serif_line::none;
}

void m_characon::m_serif(const std::string& stext, float sclose)
{
    serifp = &open_bubble(scene(), serifpre, object(), stext, sclose);
    // The thanks is known by its text, not its code, so any call with this same string starts the
    // walk-off.
    if (stext == serif[static_cast<std::size_t>(serif_line::thanks)])
        start_sequence("enddelay", enddelay());
}

engine::sequence m_characon::enddelay()
{
    co_await engine::wait_seconds(walk_off_after);
    motionno = figure_motion::run;
    motion = true;
    charaout = true;
}

}
