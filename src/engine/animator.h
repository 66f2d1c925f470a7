#pragma once
// An animation state machine on an object: plays the states of its animation set, takes the
// transitions its triggers ask for, and at the end of a clip sends the clip's event to the
// components of its object. A trigger stays set until a transition uses it; one whose transition
// leads to the state already playing is used up without restarting that state.

#include "engine/animation_set.h"
#include "engine/component.h"

#include <set>
#include <string>

namespace engine {

class animator final : public component {
public:
    explicit animator(const animation_set* set = nullptr);
    ~animator() override;

    const animation_set* set() const { return m_set; }
    // Exchanges the animation set and plays its default state from the start.
    void set_animation_set(const animation_set* set);

    void set_trigger(const std::string& trigger) { m_triggers.insert(trigger); }
    void reset_trigger(const std::string& trigger) { m_triggers.erase(trigger); }
    bool trigger_set(const std::string& trigger) const { return m_triggers.count(trigger) != 0; }
    // Jumps to a state at the given time in it.
    void play(const std::string& state, float time = 0);

    const std::string& state() const { return m_state; }
    float state_time() const { return m_time; }

    // One animation step; called by the scene in the animation phase.
    void advance(float dt);

protected:
    void awake() override;

private:
    const animation_set* m_set;
    std::string m_state;
    const animation_state* m_current = nullptr;   // m_state's entry in m_set, or null
    float m_time = 0;
    bool m_end_fired = false;
    std::set<std::string, std::less<>> m_triggers;
};

}
