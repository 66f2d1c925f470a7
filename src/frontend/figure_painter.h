#pragma once
// Draws the comedians. There is no figure art: each of the nineteen animation sets ("1_poporo"
// ... "19_mikan") names one comedian, drawn here from vector shapes with Cairo in the house's
// warm cartoon style (big heads, chunky brown outlines), each with their own face, hair, colours,
// outfit and one detail of character; the five straight men wear a suit and tie, stand straighter
// and swing a paper fan when they retort. The animator's state and the time in it give the pose:
// "stop" (standing, breathing, blinking), "walk" and "run" (legs and arms swinging, the body
// bobbing; running is faster, wider and leans in), "poke" (the retort: wind up, a fast slap
// forward with the body leaning into it, then easing back). Any other state stands.
//
// The figure is drawn into a box of width x height in the context's current user space, origin
// at the box's top-left: it stands on the bottom edge, centred, facing right, scaled to keep its
// proportions. A caller mirrors it with a negative x scale. Nothing is cached here: every call
// paints afresh (the renderer keeps the frames it has painted in its picture cache).
//
// Where things are: the shared rig (colours, pen, shapes, poses, the torso) in figure_rig.h,
// one look per comedian in figures/<name>.cpp (their colours, build and the parts that are theirs
// alone, see figure_look.h), and the body put together from both in figure_painter.cpp.

#include "engine/geometry.h"

#include <cairo.h>

#include <string_view>

namespace frontend {

class figure_painter {
public:
    // Width over height of the box a figure fills best; in other boxes it keeps its proportions.
    static constexpr double aspect = 96.0 / 134.0;

    // Whether an animation set of this name is one of the comedians' figures.
    static bool is_figure(std::string_view set_name);

    // Paints the figure of `set_name` in `state` at `state_time` seconds into the box. The tint's
    // colour multiplies every colour of the figure (the stage's dark lights); its alpha is left to
    // the caller, who fades a figure as one piece. Paints nothing for a name that is not a figure
    // or a box without area.
    static void paint(cairo_t* cr, std::string_view set_name, std::string_view state, float state_time, double width,
        double height, engine::color tint = {});
};

}
