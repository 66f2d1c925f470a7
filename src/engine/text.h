#pragma once
// A text widget: a UTF-8 string drawn in the object's box. The front-end rasterises it and keeps
// the result until the string or the style changes (revision() tells it when).
// A text revealed letter by letter shows a beginning of a whole text and is laid out as the
// whole would be: its lines break where the whole text's do and the block keeps the whole
// text's size, so no letter moves as the next ones arrive and the first line stays where the
// whole text will start.

#include "engine/component.h"
#include "engine/geometry.h"

#include <cstdint>
#include <string>

namespace engine {

enum class text_align { left, centre, right };

class text final : public component {
public:
    explicit text(std::string value = {}, float font_size = 28, color colour = { 0.25f, 0.18f, 0.12f, 1 });

    const std::string& str() const { return m_value; }
    void set(std::string value);
    // Shows the first `shown_bytes` bytes of `whole` (cut at a character's start), laid out as
    // `whole`. set() ends the reveal.
    void reveal(std::string whole, std::size_t shown_bytes);
    // The text the lines are laid out by: the whole of a revealed text, else str().
    const std::string& layout_str() const { return m_whole.empty() ? m_value : m_whole; }

    float font_size() const { return m_font_size; }
    void set_font_size(float size);
    color colour() const { return m_colour; }
    void set_colour(color c);
    text_align align() const { return m_align; }
    void set_align(text_align a);

    // Bumped by every change that alters how the text looks.
    std::uint64_t revision() const { return m_revision; }

private:
    std::string m_value;
    std::string m_whole;   // while revealing: the whole text, of which m_value is the beginning
    float m_font_size;
    color m_colour;
    text_align m_align = text_align::centre;
    std::uint64_t m_revision = 1;
};

}
