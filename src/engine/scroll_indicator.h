#pragma once
// A bar beside a scrolling list that shows the list has more than it shows: its thumb (the bar's
// one child) is as long against the bar as the list's box is against its content, and sits
// where the list is scrolled to. Bar and thumb are drawn only while the list overflows.

#include "engine/component.h"

namespace engine {

class vertical_list;

class scroll_indicator final : public component {
public:
    vertical_list* list = nullptr;

    // The shortest thumb, so that a long list's thumb is still easy to see.
    static constexpr float shortest_thumb = 24;

protected:
    void update() override;
};

}
