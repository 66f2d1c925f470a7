#pragma once
// A slider: a value clamped into [minimum, maximum]. Setting the value, from code or by
// dragging, calls on_value_changed at once, but only when the value actually changed. A
// display-only slider (a bar that shows a value: a timer, a meter) takes no taps or drags; a tap
// on it goes on as if it were not a slider.

#include "engine/component.h"

#include <functional>

namespace engine {

enum class slider_input { draggable, display_only };

class slider final : public component {
public:
    slider(float minimum, float maximum, float value, slider_input input = slider_input::draggable);

    float minimum() const { return m_min; }
    float maximum() const { return m_max; }
    float value() const { return m_value; }
    void set_value(float v);
    // A new maximum (never below the minimum); the value is clamped into the new range, with
    // on_value_changed if that moved it.
    void set_maximum(float maximum);
    // Sets the value from a fraction 0..1 of the range (a drag along the track).
    void set_fraction(float f);
    float fraction() const;

    slider_input input;
    std::function<void()> on_value_changed;

private:
    float m_min;
    float m_max;
    float m_value;
};

}
