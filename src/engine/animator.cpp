#include "engine/animator.h"

#include "engine/game_object.h"
#include "engine/scene.h"

#include <algorithm>
#include <cmath>

namespace engine {

const animation_state* animation_set::find(std::string_view state) const
{
    for (auto& s : states)
        if (s.name == state)
            return &s;
    return nullptr;
}

animator::animator(const animation_set* set)
    : m_set(set)
{
    if (m_set) {
        m_state = m_set->default_state;
        m_current = m_set->find(m_state);
    }
}

animator::~animator()
{
    auto& list = scene().m_animators;
    std::replace(list.begin(), list.end(), this, static_cast<animator*>(nullptr));
}

void animator::awake()
{
    scene().m_animators.push_back(this);
}

void animator::set_trigger(std::string_view trigger)
{
    if (!trigger_set(trigger))
        m_triggers.emplace_back(trigger);
}

void animator::reset_trigger(std::string_view trigger)
{
    std::erase(m_triggers, trigger);
}

bool animator::trigger_set(std::string_view trigger) const
{
    return std::find(m_triggers.begin(), m_triggers.end(), trigger) != m_triggers.end();
}

void animator::set_animation_set(const animation_set* set)
{
    m_set = set;
    m_triggers.clear();
    play(set ? set->default_state : std::string {});
}

void animator::play(const std::string& state, float time)
{
    m_state = state;
    m_current = m_set ? m_set->find(m_state) : nullptr;
    m_time = time;
    m_end_fired = false;
}

void animator::advance(float dt)
{
    if (!m_set)
        return;
    // A trigger aimed at the state already playing is used up without restarting it: left set,
    // it would cut the next state it was not meant for short (a figure asked to stand on every
    // idle frame would leave its next laugh after one frame).
    for (std::size_t i = 0; i < m_set->transitions.size() && !m_triggers.empty(); ++i) {
        auto& t = m_set->transitions[i];
        if ((!t.from.empty() && t.from != m_state) || !trigger_set(t.trigger))
            continue;
        reset_trigger(t.trigger);
        if (t.to != m_state) {
            play(t.to);
            break;
        }
    }
    // The state's clip, looked up when the state was entered: this runs for every animator
    // on every frame.
    const animation_state* s = m_current;
    if (!s)
        return;
    m_time += dt;
    if (s->drives_scale) {
        float t = s->length > 0 ? std::min(1.0f, m_time / s->length) : 1.0f;
        float eased = 1 - (1 - t) * (1 - t);
        float v = s->scale_from + (s->scale_to - s->scale_from) * eased;
        auto& sc = object().scale;
        sc.x = std::copysign(v, sc.x == 0 ? 1.0f : sc.x);
        sc.y = v;
    }
    if (s->length <= 0 || m_time < s->length)
        return;
    if (s->loop) {
        m_time = std::fmod(m_time, s->length);
        return;
    }
    m_time = s->length;
    if (m_end_fired)
        return;
    m_end_fired = true;
    // Copy what we need: the event may exchange the set or remove the object.
    std::string event = s->end_event;
    std::string next = s->next;
    if (!next.empty())
        play(next);
    if (!event.empty()) {
        auto& comps = object().components();
        for (std::size_t i = 0; i < comps.size(); ++i)
            comps[i]->on_animation_event(event);
    }
}

}
