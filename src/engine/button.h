#pragma once
// A button: the operation it is bound to, by name, and the handler a click runs. A button that
// is not interactable still takes the tap and does nothing. One that looks unavailable is drawn
// as a button that is not interactable and still clicks: a bound reached, whose tap is answered
// (with a click, with a word) but changes nothing.

#include "engine/component.h"

#include <functional>
#include <string>

namespace engine {

class button final : public component {
public:
    button(std::string operation, std::function<void()> on_click)
        : component(frame_step::none)
        , operation(std::move(operation))
        , on_click(std::move(on_click))
    {
    }

    std::string operation;
    std::function<void()> on_click;
    bool interactable = true;
    bool looks_unavailable = false;

    // The label: the string of the first text widget on the button or below it, or "".
    std::string label() const;
    void click();
};

}
