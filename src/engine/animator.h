#pragma once
// An animation state machine on an object: plays the states of its animation set, takes the
// transitions its triggers ask for, and at the end of a clip sends the clip's event to the
// components of its object. A trigger stays set until a transition uses it; one whose transition
// leads to the state already playing is used up without restarting that state.

#include "engine/animation_set.h"
#include "engine/component.h"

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
    // The triggers set, each once. Rarely more than one: a vector that keeps its room, since
    // some figures set a trigger on every frame and a tree of nodes would allocate each time.
    std::vector<std::string> m_triggers;
};

}
