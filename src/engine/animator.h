#pragma once
// An animation state machine on an object: plays the states of its animation set, takes the
// transitions its triggers ask for, and at the end of a clip sends the clip's event to the
// components of its object. A trigger stays set until a transition uses it; one whose transition
// leads to the state already playing is used up without restarting that state.
//
// Triggers and states are named by strings at the interface, but the animator works on their
// places in its set, worked out once when the set is taken: a frame's step compares numbers and
// tests bits, never strings, and setting a trigger allocates nothing.
//
// An animator with nothing to do but let time pass in a looping or finished clip (no trigger
// set, no scale to drive, no clip end to come) rests: the animation phase passes it over, and
// its clock is brought up to date, step by step exactly as the phase would have, when it is
// read or told something. The frames it rested through are the ones it was shown in. One that is
// hidden is frozen the same way, and the phase visits only the animators awake.

#include "engine/animation_set.h"
#include "engine/component.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class animator final : public component {
public:
    explicit animator(const animation_set* set = nullptr);
    ~animator() override;

    const animation_set* set() const { return m_set; }
    // Exchanges the animation set and plays its default state from the start.
    void set_animation_set(const animation_set* set);

    void set_trigger(std::string_view trigger);
    void reset_trigger(std::string_view trigger);
    bool trigger_set(std::string_view trigger) const;
    // Jumps to a state at the given time in it.
    void play(const std::string& state, float time = 0);

    const std::string& state() const { return m_state; }
    float state_time() const
    {
        if (m_resting || m_lagging)
            catch_up();
        return m_time;
    }

    // One animation step; called by the scene in the animation phase.
    void advance(float dt);
    // Whether the animation phase may pass it over.
    bool resting() const { return m_resting; }

protected:
    void awake() override;
    void on_enable() override;
    void on_disable() override;

private:
    friend class scene;

    // A transition with its states and trigger as places: `from` is -1 for any state, -2 for a
    // name the set has no state of (compared by name then); `trigger` is a bit of m_bits.
    struct step {
        int from;
        int to;
        int trigger;
    };
    static constexpr int any_state = -1;
    static constexpr int unknown_state = -2;
    static constexpr int max_bits = 64;

    void compile();
    int state_place(std::string_view name) const;
    int trigger_bit(std::string_view name) const;
    void take_transitions();
    void drive_scale(const animation_state& s);
    void end_clip(const animation_state& s);
    void step_time(float dt);
    void rest_if_idle();
    void wake_up();
    void catch_up() const;
    void settle() const;
    void freeze_hidden();

    const animation_set* m_set;
    std::string m_state;
    const animation_state* m_current = nullptr;   // m_state's entry in m_set, or null
    int m_place = -1;                             // its place among the set's states, or -1
    mutable float m_time = 0;
    bool m_end_fired = false;
    std::vector<step> m_steps;               // the set's transitions, in order
    std::vector<std::string_view> m_names;   // the set's trigger names, each once, by bit
    // The triggers set, of those the set names. While resting, only ones that lead back to the
    // state playing, used up by the step m_back_due (settle() clears them once it is past).
    mutable std::uint64_t m_bits = 0;
    // For each state, by place: the bits whose first transition from it leads back to it (used
    // up without a change) and those no transition from it takes (they stay set).
    std::vector<std::uint64_t> m_back;
    std::vector<std::uint64_t> m_stay;
    // Triggers no transition of the set names (they stay set, as nothing uses them up), and
    // those of a set with more than max_bits; rare.
    std::vector<std::string> m_others;
    bool m_overflow = false;   // some transition's trigger has no bit

    // Resting: the scene's count of animation steps when the clock was last brought up to date.
    bool m_resting = false;
    bool m_frozen = false;            // resting while hidden: no steps count
    mutable bool m_lagging = false;   // woken, with the steps it rested through not yet made up
    bool m_wake_when_shown = false;   // frozen with something still to do
    bool m_listed = false;            // among the scene's animators that the phase visits
    mutable std::int64_t m_rested_from = 0;
    std::int64_t m_back_due = 0;
    std::uint64_t m_order = 0;   // creation order among the scene's animators
};

}
