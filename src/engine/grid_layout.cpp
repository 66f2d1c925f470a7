/*
 * Sets a child's position from its sibling index: with 3 columns, index 4 takes column 1 of row 1,
 * counting from 0.
 */
#include "engine/grid_layout.h"

#include "engine/game_object.h"

namespace engine {

vec2 grid_layout::cell(std::size_t index) const
{
    auto n = static_cast<std::size_t>(columns);
    return { first.x + static_cast<float>(index % n) * pitch.x, first.y - static_cast<float>(index / n) * pitch.y };
}

void grid_layout::place(game_object& child) const
{
    child.position = cell(child.sibling_index());
}

}
