/*
 * Value changes after construction go through set_value, so clamping and notification happen in
 * one place.
 */
#include "engine/slider.h"

#include <algorithm>

namespace engine {

slider::slider(float minimum, float maximum, float value, slider_input input)
    : component(frame_step::none)
    , input(input)
    , m_min(minimum)
    , m_max(std::max(minimum, maximum))
    , m_value(std::clamp(value, m_min, m_max))
{
}

void slider::set_value(float v)
{
    float clamped = std::clamp(v, m_min, m_max);
    if (clamped == m_value)
        return;
    // Stored before the callback runs, so a listener reads the new value.
    m_value = clamped;
    if (on_value_changed)
        on_value_changed();
}

void slider::set_maximum(float maximum)
{
    m_max = std::max(m_min, maximum);
    set_value(m_value);
}

void slider::set_fraction(float f)
{
    set_value(m_min + std::clamp(f, 0.0f, 1.0f) * (m_max - m_min));
}

float slider::fraction() const
{
    // An empty range gives 0 instead of dividing by zero.
    return m_max > m_min ? (m_value - m_min) / (m_max - m_min) : 0;
}

}
