#pragma once
// A grid for instances: an object with a grid layout places each instance created under it in
// the next cell, by the instance's position among its siblings, row by row from the top, left to
// right. Blocks made from templates that each lay themselves out at the origin take their places
// this way (the rows of a theatre's seats).

#include "engine/component.h"
#include "engine/geometry.h"

namespace engine {

class game_object;

class grid_layout final : public component {
public:
    grid_layout(int columns, vec2 pitch, vec2 first)
        : component(frame_step::none)
        , columns(columns < 1 ? 1 : columns)
        , pitch(pitch)
        , first(first)
    {
    }

    int columns;
    vec2 pitch;   // from one cell's centre to the next: x to the right, y down the rows
    vec2 first;   // the centre of cell 0 (top left), local to the object

    // The centre of cell `index`.
    vec2 cell(std::size_t index) const;
    // Moves a child to the cell of its sibling position; the scene calls it for every instance
    // created under the object.
    void place(game_object& child) const;
};

}
