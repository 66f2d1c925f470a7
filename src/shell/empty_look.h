#pragma once
// An empty place drawn as one: while the label of its object (the first text on it or below it)
// reads the placeholder its screen writes for nobody or nothing there ("---------", the "no
// tenants" row), the object shows another picture and its label a fainter ink; otherwise its own.
// Only the look changes: what the place does when tapped is its screen's.

#include "engine/geometry.h"
#include "state/game_component.h"

#include <string>

namespace game {

class empty_look final : public game_component {
public:
    std::string placeholder;     // the label's words for an empty place
    std::string empty_picture;   // drawn instead of the object's own ("" for none)
    engine::color empty_ink;

protected:
    void awake() override;
    void update() override;

private:
    std::string m_picture;
    engine::color m_ink;
    bool m_taken = false;
};

}
