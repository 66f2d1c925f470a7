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
    compile();
    if (m_set) {
        m_state = m_set->default_state;
        m_current = m_set->find(m_state);
        m_place = m_current ? static_cast<int>(m_current - m_set->states.data()) : -1;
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

int animator::state_place(std::string_view name) const
{
    const animation_state* s = m_set ? m_set->find(name) : nullptr;
    return s ? static_cast<int>(s - m_set->states.data()) : -1;
}

int animator::trigger_bit(std::string_view name) const
{
    for (std::size_t i = 0; i < m_names.size(); ++i)
        if (m_names[i] == name)
            return static_cast<int>(i);
    return -1;
}

void animator::compile()
{
    m_steps.clear();
    m_names.clear();
    m_overflow = false;
    if (!m_set)
        return;
    for (auto& t : m_set->transitions) {
        int bit = trigger_bit(t.trigger);
        if (bit < 0 && m_names.size() < max_bits) {
            bit = static_cast<int>(m_names.size());
            m_names.push_back(t.trigger);
        }
        m_overflow = m_overflow || bit < 0;
        int from = t.from.empty() ? any_state : state_place(t.from);
        if (from == -1 && !t.from.empty())
            from = unknown_state;
        m_steps.push_back({ from, state_place(t.to), bit });
    }
}

void animator::set_trigger(std::string_view trigger)
{
    if (int bit = trigger_bit(trigger); bit >= 0)
        m_bits |= std::uint64_t { 1 } << bit;
    else if (std::find(m_others.begin(), m_others.end(), trigger) == m_others.end())
        m_others.emplace_back(trigger);
}

void animator::reset_trigger(std::string_view trigger)
{
    if (int bit = trigger_bit(trigger); bit >= 0)
        m_bits &= ~(std::uint64_t { 1 } << bit);
    else
        std::erase(m_others, trigger);
}

bool animator::trigger_set(std::string_view trigger) const
{
    if (int bit = trigger_bit(trigger); bit >= 0)
        return (m_bits >> bit) & 1;
    return std::find(m_others.begin(), m_others.end(), trigger) != m_others.end();
}

void animator::set_animation_set(const animation_set* set)
{
    m_set = set;
    m_bits = 0;
    m_others.clear();
    compile();
    play(set ? set->default_state : std::string {});
}

void animator::play(const std::string& state, float time)
{
    m_state = state;
    m_current = m_set ? m_set->find(m_state) : nullptr;
    m_place = m_current ? static_cast<int>(m_current - m_set->states.data()) : -1;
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
    for (std::size_t i = 0; i < m_steps.size() && (m_bits != 0 || (m_overflow && !m_others.empty())); ++i) {
        const step& t = m_steps[i];
        if (t.trigger >= 0 ? !((m_bits >> t.trigger) & 1) : !trigger_set(m_set->transitions[i].trigger))
            continue;
        if (t.from == unknown_state ? (m_place >= 0 || m_set->transitions[i].from != m_state)
                                    : (t.from != any_state && t.from != m_place))
            continue;
        if (t.trigger >= 0)
            m_bits &= ~(std::uint64_t { 1 } << t.trigger);
        else
            reset_trigger(m_set->transitions[i].trigger);
        const std::string& to = m_set->transitions[i].to;
        if (t.to >= 0 ? t.to != m_place : to != m_state) {
            play(to);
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
