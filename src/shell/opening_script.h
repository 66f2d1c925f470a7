#pragma once
// The script of a new game's opening, in the order it plays: the guide fairy introducing
// herself and the house, ぽぽろ, まるたん and ぬくも reading the house's advertisement and talking
// themselves into it, and the fairy's closing explanations. Every spoken word and every wait is
// here, so the opening reads (and is rewritten) in one place; opcon plays the steps one after the
// other, and the two followers take their idle lines from here while they walk.
//
// Bubble room, for whoever edits the words: the fairy's window holds 5 lines of 17 characters,
// a talk2 bubble 3 lines of 12, a talk1 bubble 4 lines of 12. Every line is broken by hand.

#include <array>
#include <string_view>
#include <vector>

namespace game {

enum class opening_cue {
    fairy,          // a fairy bubble under the opening object, with no close time
    remove_fairy,   // removes the fairy bubble on screen
    enter,          // creates the walkers: まるたん, ぬくも, ぽぽろ, in this order
    line,           // a walker's line under that walker's fixed anchor
    stop,           // a walker's com = 2
    walk,           // a walker's com = 1
    retort,         // ぽぽろ's com = 4: he turns round and slaps
    month,          // requests the month turnover and removes the opening with everything under it
};

enum class opening_role { none, all, poporo, marutan, nukumo };

// talk1 is ぽぽろ's larger bubble for the exchange with the other two; talk2 is everyone's.
enum class opening_bubble { talk1, talk2 };

struct opening_action {
    opening_cue cue;
    opening_role who = opening_role::none;
    opening_bubble bubble = opening_bubble::talk2;
    float closetime = 0;
    std::string_view text;
};

struct opening_step {
    std::vector<opening_action> actions;   // done at once, in this order
    float wait;                            // seconds before the next step; the last step's is 0
};

// The walkers' commands (com), set by the opening; a walker clears a one-off command once done.
namespace walker_com {
inline constexpr int none = 0;
inline constexpr int walk = 1;     // face the way and walk on
inline constexpr int stop = 2;     // stand still
inline constexpr int going = 3;    // walking: what a walk command leaves behind
inline constexpr int retort = 4;   // ぽぽろ only: turn round and slap
}

// How far a walker moves each frame it walks, to the left. Per frame, not scaled by the frame
// time: the walk is the same on every machine and lines up with the script's stops.
inline constexpr float walker_step = 0.5f;

// The 49 steps, from 0.
const std::vector<opening_step>& opening_steps();

// What the two followers mumble while walking, in turn (0, 1, 2, then 0 again). ぬくも's line i
// answers まるたん's line i: after every resumption まるたん speaks 0.8 s before her.
extern const std::array<std::string_view, 3> marutan_idle_lines;
extern const std::array<std::string_view, 3> nukumo_idle_lines;

// The advertisement the three stop to read.
extern const std::string_view advertisement_text;

}
