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
    float length = 0;          // seconds
    bool loop = false;
    std::string end_event;     // operation sent to the object's components when the clip ends
    std::string next;          // state entered when a clip that does not loop ends ("" stays)
    // A state may drive its object's scale over the clip (a bubble popping open or shrinking
    // shut), eased out, from scale_from to scale_to; the sign of the x scale is kept for mirroring.
    bool drives_scale = false;
    float scale_from = 1;
    float scale_to = 1;
};

struct animation_transition {
    std::string from;          // "" for any state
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
