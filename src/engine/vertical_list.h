#pragma once
// A vertical list container: lays its shown children out from its top edge downwards, each by
// its own height, and scrolls them when they outgrow the box (mouse wheel and dragging). The
// object clips its children to its box. Children keep their order; the list only sets positions.

#include "engine/component.h"

namespace engine {

class vertical_list final : public component {
public:
    explicit vertical_list(float spacing = 8, float padding = 8);
    ~vertical_list() override;

    float spacing;
    float padding;

    float scroll() const { return m_scroll; }
    void scroll_by(float amount);
    void scroll_to_start() { m_scroll = 0; }
    float content_height() const;
    float max_scroll() const;
    // Positions the children now; the scene also does it at the end of every frame.
    void layout();

protected:
    void awake() override;

private:
    float m_scroll = 0;
};

}
