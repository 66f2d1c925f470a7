#pragma once
// A slider: a value clamped into [minimum, maximum]. Setting the value, from code or by
// dragging, calls on_value_changed at once, but only when the value actually changed.

#include "engine/component.h"

#include <functional>

namespace engine {

class slider final : public component {
public:
    slider(float minimum, float maximum, float value);

    float minimum() const { return m_min; }
    float maximum() const { return m_max; }
    float value() const { return m_value; }
    void set_value(float v);
    // Sets the value from a fraction 0..1 of the range (a drag along the track).
    void set_fraction(float f);
    float fraction() const;

    std::function<void()> on_value_changed;

private:
    float m_min;
    float m_max;
    float m_value;
};

}
