#pragma once
// The show's steps: the director's timeline as a table of rows, and the questions the show's
// other actors ask about the step the show is at. The step is the game's own number,
// manzaicon_globals::program, as the dump shows it; the table and the answers live in
// manzaicon_timeline.cpp, and no other file knows a step number.
//
// A row says what its step does on each frame, how the step is left (after its seconds, counted
// in whole frames; at once; or when the step's routine ends), what it does on leaving and which
// step follows. The director's frame step runs the row of the current step; a step without a row
// does nothing. The rows, in step order:
//   0-3                      the music falls, the house goes dark, act 1 walks on and greets
//   10n+1 .. 10n+3           act n's routines 1 to 3 (n = 1..5)
//   10n+4 .. 10n+6           act n thanks the audience and walks off in the dark
//   10n+8 .. 10n+10          act n+1 walks on and greets (n = 1..4; act 5 ends at 56)
//   90-93                    the house lights, the applause, the two announcements, the hub

#include <span>

namespace game {

class manzaicon;

// The steps that other code goes to by name.
namespace step {
inline constexpr int idle = 0;       // no show runs (and the music falls at a show's start)
inline constexpr int closing = 90;   // the closing steps begin: the house lights come up
}

enum class leaving {
    after_seconds,      // once the step has lasted `seconds` (whole frames); the timer restarts
    at_once,            // on its first frame; the timer is kept
    with_its_routine,   // a routine step: the routine's sequence moves on when it ends
};

enum class tint {
    normal,
    dark,   // a performer out on stage is tinted dark: a walk-on before the lights, a walk-off
};

struct timeline_row {
    int step = 0;
    void (*each_frame)(manzaicon&, const timeline_row&) = nullptr;
    leaving leaves = leaving::after_seconds;
    double seconds = 0;
    // Returns the step that follows: `next`, or `otherwise` where the row's rule says so.
    int (*on_leaving)(manzaicon&, const timeline_row&) = nullptr;
    int next = 0;
    int otherwise = 0;   // the end of the act for a routine not set; the closing with no act left
    int act = -1;        // the act index 0-4 the step belongs to; -1 outside the acts
    int position = -1;   // the routine position 0-2 of a routine step
    tint performers = tint::normal;
};

// The rows in step order.
std::span<const timeline_row> timeline();
// The row of `program`; nullptr for a step without one.
const timeline_row* timeline_row_for(int program);
// The routine step of running number `no` (1-15: position (no-1) mod 3 of act index (no-1) div 3).
const timeline_row& routine_row(int no);

// ---- Questions --------------------------------------------------------------------------------

// A routine is being played: shouts count, and a skip stops the routine.
bool in_routine(int program);
// The first routine of the first act, where a flop makes a guest cold.
bool in_first_routine(int program);
// The performers on stage are tinted dark.
bool stage_is_dark(int program);
// The house is dark, from the end of the music's fall through the closing step: the audience is
// dimmed.
bool house_is_dark(int program);
// The announcements are on: the house laugh read as this step ends decides the result.
bool result_pending(int program);
// The show is closing, from the house lights to the hub's return: the house laugh stands still
// enough to be read as a number.
bool in_closing(int program);
// The result has been told and the show is about to hand back to the hub.
bool result_told(int program);

// A shout raises the level during a routine while the act has energy left and the level is
// below its top.
bool shout_accepted(int program, float stacount, int shoutint);

}
