#include "engine/text.h"

namespace engine {

text::text(std::string value, float font_size, color colour)
    : component(frame_step::none)
    , m_value(std::move(value))
    , m_font_size(font_size)
    , m_colour(colour)
{
}

void text::set(std::string value)
{
    if (value == m_value)
        return;
    m_value = std::move(value);
    ++m_revision;
}

void text::set_font_size(float size)
{
    if (size != m_font_size) {
        m_font_size = size;
        ++m_revision;
    }
}

void text::set_colour(color c)
{
    if (!(c == m_colour)) {
        m_colour = c;
        ++m_revision;
    }
}

void text::set_align(text_align a)
{
    if (a != m_align) {
        m_align = a;
        ++m_revision;
    }
}

}
