/*
 * Lowers the font size one unit at a time from the size stored by awake() until the estimate fits,
 * and records the text's revision so that update() refits only after a change.
 */
#include "engine/text_fit.h"

#include "engine/game_object.h"
#include "engine/text.h"
#include "engine/text_layout.h"

#include <algorithm>

namespace engine {

text_fit::text_fit(float smallest_, std::size_t lines_)
    : smallest(smallest_)
    , lines(std::max<std::size_t>(lines_, 1))
{
}

void text_fit::awake()
{
    m_text = object().get<text>();
    if (m_text)
        m_designed = m_text->font_size();
}

void text_fit::refit()
{
    if (!m_text)
        return;
    const vec2 box = object().size;
    // Stands when no tried size fits; the min keeps a label designed below smallest at its own
    // size.
    float chosen = std::min(smallest, m_designed);
    for (float f = m_designed; f >= smallest - 0.01f; f -= 1) {
        auto b = text_estimate::lay_out(m_text->str(), f, box.x);
        // A one-line label's box is drawn for its line: only the width can be wanting.
        if (b.lines.size() <= lines && b.size.x <= box.x && (lines == 1 || b.size.y <= box.y)) {
            chosen = f;
            break;
        }
    }
    m_text->set_font_size(chosen);
    // Read after set_font_size(), so a revision raised by that call does not cause another refit.
    m_seen = m_text->revision();
}

void text_fit::update()
{
    if (m_text && m_text->revision() != m_seen)
        refit();
}

}
