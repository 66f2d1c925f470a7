/*
 * Stacks the shown children downwards and shifts the stack by a scroll offset held between zero
 * and the overflow. awake() enters the list in the scene's m_lists and the destructor takes it
 * out, so the scene holds no dangling pointer. content_height() and layout() must skip and measure
 * children alike, or the scroll range would not match what is placed.
 */
#include "engine/vertical_list.h"

#include "engine/game_object.h"
#include "engine/scene.h"

#include <algorithm>

namespace engine {

vertical_list::vertical_list(float spacing, float padding)
    : component(frame_step::none)
    , spacing(spacing)
    , padding(padding)
{
}

vertical_list::~vertical_list()
{
    // Lists go with their objects in the removal phase, never while the lists are laid out.
    std::erase(scene().m_lists, this);
}

void vertical_list::awake()
{
    object().clip_children = true;
    scene().m_lists.push_back(this);
}

float vertical_list::content_height() const
{
    float h = 2 * padding;
    bool first = true;
    for (std::size_t i = 0; i < object().child_count(); ++i) {
        auto& c = object().child(i);
        if (!c.shown_self())
            continue;
        h += c.size.y * std::abs(c.scale.y) + (first ? 0 : spacing);
        first = false;
    }
    return h;
}

float vertical_list::max_scroll() const
{
    return std::max(0.0f, content_height() - object().size.y);
}

void vertical_list::scroll_by(float amount)
{
    m_scroll = std::clamp(m_scroll + amount, 0.0f, max_scroll());
}

void vertical_list::layout()
{
    // Clamped again because children may have shrunk or been hidden since the last scroll.
    m_scroll = std::clamp(m_scroll, 0.0f, max_scroll());
    // The origin is the box's centre and y grows upwards: height 200, padding 8 and no scroll
    // start at 92, so a child 40 high is centred at 72.
    float y = object().size.y / 2 - padding + m_scroll;
    for (std::size_t i = 0; i < object().child_count(); ++i) {
        auto& c = object().child(i);
        if (!c.shown_self())
            continue;
        float h = c.size.y * std::abs(c.scale.y);
        c.position.y = y - h / 2;
        y -= h + spacing;
    }
}

}
