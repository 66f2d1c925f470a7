/*
 * Swaps an object's picture and label ink each frame by comparing the label's text with the
 * placeholder, and goes back to the look awake() took from the object.
 */
#include "shell/empty_look.h"

#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/text.h"

namespace game {

void empty_look::awake()
{
    if (auto* img = object().get<engine::image>())
        m_picture = img->picture;
    if (auto* t = object().get_in_children<engine::text>())
        m_ink = t->colour();
    m_taken = true;
}

void empty_look::update()
{
    auto* t = object().get_in_children<engine::text>();
    if (!t || !m_taken)
        return;
    bool empty = t->str() == placeholder;
    if (auto* img = object().get<engine::image>())
        img->picture = empty ? empty_picture : m_picture;
    auto ink = empty ? empty_ink : m_ink;
    // Keeps the label's current alpha, so a fade on it survives the swap.
    ink.a = t->colour().a;
    t->set_colour(ink);
}

}
