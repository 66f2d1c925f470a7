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
    : component(frame_step::none)
    , m_set(set)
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
    if (m_listed)
        std::erase(scene().m_animators, this);
}

void animator::awake()
{
    m_order = scene().m_next_animator_order++;
    scene().m_animators.push_back(this);
    m_listed = true;
}

int animator::state_place(std::string_view name) const
{
    const animation_state* s = m_set ? m_set->find(name) : nullptr;
    return s ? static_cast<int>(s - m_set->states.data()) : -1;
}

int animator::trigger_bit(std::string_view name) const
{
    // Names are short: their lengths and first letters tell most apart, the rest byte by byte.
    const std::size_t size = name.size();
    const char* text = name.data();
    for (std::size_t i = 0; i < m_names.size(); ++i) {
        std::string_view n = m_names[i];
        if (n.size() != size)
            continue;
        std::size_t k = 0;
        while (k < size && n[k] == text[k])
            ++k;
        if (k == size)
            return static_cast<int>(i);
    }
    return -1;
}

void animator::compile()
{
    m_steps.clear();
    m_names.clear();
    m_back.clear();
    m_stay.clear();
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
    // From each state, each bit's first transition: back to the state, elsewhere, or none.
    const std::size_t states = m_set->states.size();
    m_back.assign(states, 0);
    m_stay.assign(states, 0);
    for (std::size_t p = 0; p < states; ++p) {
        std::uint64_t seen = 0;
        for (const step& t : m_steps) {
            if (t.trigger < 0 || (t.from != any_state && t.from != static_cast<int>(p)))
                continue;
            std::uint64_t bit = std::uint64_t { 1 } << t.trigger;
            if (seen & bit)
                continue;
            seen |= bit;
            if (t.to == static_cast<int>(p))
                m_back[p] |= bit;
        }
        m_stay[p] = ~seen;
    }
}

void animator::set_trigger(std::string_view trigger)
{
    if (int bit = trigger_bit(trigger); bit >= 0) {
        const std::uint64_t b = std::uint64_t { 1 } << bit;
        if (m_resting && !m_overflow && m_place >= 0 && (m_back[static_cast<std::size_t>(m_place)] & b)) {
            // It leads back to the state playing: the next step would only use it up, so the
            // animator rests on and it counts as used up once that step is past.
            if (m_bits)
                settle();
            if (!m_bits)
                m_back_due = scene().animation_steps(m_order);
            m_bits |= b;
            return;
        }
        wake_up();
        m_bits |= b;
    } else if (std::find(m_others.begin(), m_others.end(), trigger) == m_others.end()) {
        wake_up();
        m_others.emplace_back(trigger);
    }
}

void animator::reset_trigger(std::string_view trigger)
{
    settle();
    if (int bit = trigger_bit(trigger); bit >= 0)
        m_bits &= ~(std::uint64_t { 1 } << bit);
    else
        std::erase(m_others, trigger);
}

bool animator::trigger_set(std::string_view trigger) const
{
    settle();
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
    wake_up();
    m_lagging = false;   // the clock is set anew
    m_state = state;
    m_current = m_set ? m_set->find(m_state) : nullptr;
    m_place = m_current ? static_cast<int>(m_current - m_set->states.data()) : -1;
    m_time = time;
    m_end_fired = false;
}

// ---- resting ------------------------------------------------------------------------------

void animator::on_enable()
{
    if (!m_resting || !m_frozen)
        return;
    // Hidden with something to do, or with triggers set (which wait for the next step it takes,
    // whatever they lead to): back to the animation phase.
    if (m_wake_when_shown || m_bits) {
        wake_up();
        return;
    }
    m_frozen = false;
    m_rested_from = scene().animation_steps(m_order);
}

void animator::on_disable()
{
    // One that is awake is frozen by the next animation phase, which passes it over; the steps
    // it missed before it woke were steps while shown.
    if (m_lagging)
        catch_up();
    if (m_resting && !m_frozen) {
        catch_up();
        settle();
        m_frozen = true;
    }
}

void animator::freeze_hidden()
{
    m_resting = true;
    m_frozen = true;
    m_wake_when_shown = true;
}

void animator::settle() const
{
    if (m_resting && m_bits && !m_frozen && scene().animation_steps(m_order) > m_back_due)
        m_bits = 0;
}

void animator::wake_up()
{
    if (!m_resting)
        return;
    // The steps it missed are made up for when its clock is next read or stepped: a transition
    // it was woken for sets the clock anew, and then none need making up at all.
    m_lagging = !m_frozen;
    settle();
    m_resting = false;
    m_frozen = false;
    m_wake_when_shown = false;
    if (!m_listed) {
        scene().list_animator(*this);
        m_listed = true;
    }
}

void animator::catch_up() const
{
    if (m_frozen)
        return;
    const std::int64_t now = scene().animation_steps(m_order);
    const animation_state* s = m_current;
    if (s && m_rested_from < now) {
        // What step_time() does to a clip that loops or has ended, and nothing else, once for
        // every step missed.
        const auto dt = static_cast<float>(scene::dt);
        const float length = s->length;
        const bool loop = s->loop;
        float t = m_time;
        for (std::int64_t n = now - m_rested_from; n > 0; --n) {
            t += dt;
            if (length <= 0 || t < length)
                continue;
            if (loop)
                t = t < 2 * length ? t - length : std::fmod(t, length);
            else
                t = length;
        }
        m_time = t;
    }
    m_rested_from = now;
    m_lagging = false;
}

void animator::rest_if_idle()
{
    if (m_bits != 0 || (m_overflow && !m_others.empty()))
        return;
    const animation_state* s = m_current;
    if (s && (s->drives_scale || !(s->length <= 0 || s->loop || m_end_fired)))
        return;
    m_resting = true;
    m_frozen = false;
    // This phase's step is done.
    m_rested_from = scene().animation_steps(m_order) + 1;
}

// ---- the animation step -------------------------------------------------------------------------

void animator::advance(float dt)
{
    step_time(dt);
    rest_if_idle();
}

void animator::step_time(float dt)
{
    if (!m_set)
        return;
    if (m_bits != 0 || (m_overflow && !m_others.empty())) {
        // Triggers that only lead back to the state playing are used up at once.
        if (m_place >= 0 && !m_overflow
            && (m_bits & ~(m_back[static_cast<std::size_t>(m_place)] | m_stay[static_cast<std::size_t>(m_place)])) == 0)
            m_bits &= ~m_back[static_cast<std::size_t>(m_place)];
        else
            take_transitions();
    }
    if (m_lagging)
        catch_up();
    // The state's clip, looked up when the state was entered: this runs for every animator
    // on every frame.
    const animation_state* s = m_current;
    if (!s)
        return;
    m_time += dt;
    if (s->drives_scale)
        drive_scale(*s);
    if (s->length <= 0 || m_time < s->length)
        return;
    if (s->loop) {
        // Within one clip's length past its end the remainder is the difference, exactly.
        m_time = m_time < 2 * s->length ? m_time - s->length : std::fmod(m_time, s->length);
        return;
    }
    m_time = s->length;
    if (!m_end_fired)
        end_clip(*s);
}

void animator::take_transitions()
{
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
}

void animator::drive_scale(const animation_state& s)
{
    float t = s.length > 0 ? std::min(1.0f, m_time / s.length) : 1.0f;
    float eased = 1 - (1 - t) * (1 - t);
    float v = s.scale_from + (s.scale_to - s.scale_from) * eased;
    auto& sc = object().scale;
    sc.x = std::copysign(v, sc.x == 0 ? 1.0f : sc.x);
    sc.y = v;
}

void animator::end_clip(const animation_state& s)
{
    m_end_fired = true;
    // Copy what we need: the event may exchange the set or remove the object.
    std::string event = s.end_event;
    std::string next = s.next;
    if (!next.empty())
        play(next);
    if (!event.empty()) {
        auto& comps = object().components();
        for (std::size_t i = 0; i < comps.size(); ++i)
            comps[i]->on_animation_event(event);
    }
}

}
