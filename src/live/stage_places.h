#pragma once
// The places the show's rules fix on the stage, in the stage's own coordinates (its centre at
// 0, 0): where the announcer's bubble opens, where each performer comes in and how far he walks,
// and where he steps down on the way off. The director, the performers and the layout tests read
// them here; how the stage itself is laid out is the scene's (scene/show_scene.cpp).

#include "engine/geometry.h"

namespace game::stage_places {

// The announcer's two closing words, under the director's object.
inline constexpr engine::vec2 announcer_at { -260, 120 };

// The funny man comes in from the left, the straight man from the right, each rising onto the
// stage until y -90 and walking to just inside 71 from the middle.
inline constexpr engine::vec2 funny_entry { -400, -110 };
inline constexpr engine::vec2 straight_entry { 400, -110 };
inline constexpr float stage_top = -91;   // below this a figure still rises
inline constexpr float middle = 71;       // the walk on ends past this distance from the centre

// On the way off a figure walks out beyond 401 on its side, stepping down from 330 on until
// y -110.
inline constexpr float exit_edge = 401;
inline constexpr float step_down_from = 330;
inline constexpr float floor_y = -109;   // it steps down while at or above this

}
