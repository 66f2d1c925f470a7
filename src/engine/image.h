#pragma once
// An image widget: which picture the front-end draws in the object's box, tinted by a colour.
// With tap response on, it is a tap target: the topmost one under the pointer takes the tap,
// and the nearest button on it or its ancestors gets the click. One with no button (an input
// blocker) simply swallows the tap.

#include "engine/component.h"
#include "engine/geometry.h"

#include <string>

namespace engine {

class image final : public component {
public:
    explicit image(std::string picture = {}, color colour = {}, bool tap_response = false)
        : component(frame_step::none)
        , picture(std::move(picture))
        , colour(colour)
        , tap_response(tap_response)
    {
    }

    std::string picture;
    color colour;
    bool visible = true;   // the widget's enabled flag: drawn and hit only when on
    bool tap_response = false;
};

}
