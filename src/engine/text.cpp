/*
 * Each setter compares before it stores and bumps the revision only on a real difference, so
 * repeating the same call every frame causes no new rasterising.
 */
#include "engine/text.h"

#include <algorithm>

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
    // An equal string still counts as a change during a reveal, because the layout must switch
    // from the whole text to this one.
    if (value == m_value && m_whole.empty())
        return;
    m_value = std::move(value);
    m_whole.clear();
    ++m_revision;
}

void text::reveal(std::string whole, std::size_t shown_bytes)
{
    shown_bytes = std::min(shown_bytes, whole.size());
    // Steps back over UTF-8 continuation bytes: for "é" (c3 a9), 1 shown byte becomes 0.
    while (shown_bytes > 0 && shown_bytes < whole.size()
        && (static_cast<unsigned char>(whole[shown_bytes]) & 0xc0) == 0x80)
        --shown_bytes;   // never half a character
    // Comparing lengths is enough, since m_value is a beginning of the same whole.
    if (whole == m_whole && m_value.size() == shown_bytes)
        return;
    m_value = whole.substr(0, shown_bytes);
    m_whole = std::move(whole);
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
