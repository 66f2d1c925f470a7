#pragma once
// An animation set as data: the states of a figure or a widget, each with its clip length and
// loop flag, the transitions taken on named triggers, and the events fired at the end of a clip.
// The front-end draws a figure from the set's name, the current state and the time in it.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct animation_state {
    std::string name;
    float length = 0;   // seconds
    bool loop = false;
    std::string end_event;   // operation sent to the object's components when the clip ends
    std::string next;        // state entered when a clip that does not loop ends ("" stays)
    // A state may drive its object's scale over the clip (a bubble popping open or shrinking
    // shut), eased out, from scale_from to scale_to; the sign of the x scale is kept for mirroring.
    bool drives_scale = false;
    float scale_from = 1;
    float scale_to = 1;
    // How the front-end shows the state on an object's image (a guest's laugh, a reaction mark):
    // a picture drawn instead of the image's own ("" keeps it), a hop of up to `bob` canvas
    // pixels every `bob_period` seconds, and a drift upwards by `rise` pixels over the clip.
    std::string picture;
    float bob = 0;
    float bob_period = 0.3f;
    float rise = 0;

    // Fluent set-up: clip("open", 0.2f).then("idle").scaling(0.6f, 1).
    animation_state then(std::string state) const
    {
        auto s = *this;
        s.next = std::move(state);
        return s;
    }
    animation_state on_end(std::string event) const
    {
        auto s = *this;
        s.end_event = std::move(event);
        return s;
    }
    animation_state looping() const
    {
        auto s = *this;
        s.loop = true;
        return s;
    }
    animation_state showing(std::string pic) const
    {
        auto s = *this;
        s.picture = std::move(pic);
        return s;
    }
    animation_state hopping(float height, float period) const
    {
        auto s = *this;
        s.bob = height;
        s.bob_period = period;
        return s;
    }
    animation_state rising(float by) const
    {
        auto s = *this;
        s.rise = by;
        return s;
    }
    animation_state scaling(float from, float to) const
    {
        auto s = *this;
        s.drives_scale = true;
        s.scale_from = from;
        s.scale_to = to;
        return s;
    }
};

inline animation_state clip(std::string name, float length)
{
    animation_state s;
    s.name = std::move(name);
    s.length = length;
    return s;
}

struct animation_transition {
    std::string from;   // "" for any state
    std::string trigger;
    std::string to;
};

struct animation_set {
    std::string name;
    std::string default_state;
    std::vector<animation_state> states;
    std::vector<animation_transition> transitions;

    const animation_state* find(std::string_view state) const;
};

}
