/*
 * Reads a button's label from its text widget and runs its handler if clicking is allowed.
 */
#include "engine/button.h"

#include "engine/game_object.h"
#include "engine/text.h"

namespace engine {

std::string button::label() const
{
    if (auto* t = object().get_in_children<text>())
        return t->str();
    return {};
}

void button::click()
{
    if (interactable && on_click)
        on_click();
}

}
