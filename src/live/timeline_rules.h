#pragma once
// The rules of the show's timeline as plain functions: which routines a performance plays, which retort
// the straight man says, how long an act is planned to last, the hit record of a punchline, the
// act caption, how long a timed step lasts in whole frames, and the closing applause and result
// by the house laugh. The director and the performers call them; the line-up rules read the
// line-up through its view (state/lineup_view.h), so they are tested on tables of their own.

#include "state/lineup_view.h"
#include "state/show_globals.h"
#include "state/sounds.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

inline constexpr int running_numbers = acts_max * routines_per_act;   // neta(1) .. neta(15)
inline constexpr int shout_max = 20;
inline constexpr float shout_cost = 4;      // energy a shout takes
inline constexpr float energy_full = 100;   // energy at the start of each act

// ---- Steps ------------------------------------------------------------------------------------
// (The steps themselves, and what they are for, are in live/show_timeline.h.)

// Frames a timed step of `seconds` lasts: it is left on the next frame. Counting whole frames
// keeps every step the same length on every machine and build.
std::int64_t step_frames(double seconds);

// ---- Routines ---------------------------------------------------------------------------------

// Position (0-2) and act index (0-4) of running number 1-15.
inline int position_of(int no)
{
    return (no - 1) % routines_per_act;
}
inline int act_of(int no)
{
    return (no - 1) / routines_per_act;
}

// The acts of the line-up: those whose funny man is set, also after an empty act.
int acts_in(const lineup_view& lineup);

// The running numbers of every routine the performance plays, in order: acts up to the first one
// without a funny man; in each, routine 1, then routine 2 if set, then routine 3 if 2 and 3 are set.
std::vector<int> routines_played(const lineup_view& lineup);

// The retort the straight man says for position k of act a: his own for that position, or
// routine 1's when the position's own has no line (none is set, or the number names no routine)
// and the routine itself is set. The bubble, the wait and the time plan all follow it. (The
// punchline's hit record carries the position's own retort all the same, so the audience scores
// none.)
int spoken_retort(const lineup_view& lineup, int k, int act);

// The planned length of act index `act` in seconds: for each routine that is set, its three
// lines and the closing pause, and its spoken retort with the two nods when there is one. For an
// act with a straight man this is the time the act's routines take to play.
float planned_time(const lineup_view& lineup, int act);

// The hit record of routine position `position` of act index `act`, delivered at shout level
// `shout`: the funny man's style, charm and name, the routine's type and strength, the straight
// man's charm and name, and the position's own retort's type and strength.
toguest hit_record(const lineup_view& lineup, int act, int position, int shout);

// "2 / 3 組目 ぽぽろ ＆ まるたん"; `straight` empty for a solo act.
std::string act_caption(int num, int netacount, std::string_view funny, std::string_view straight);

// ---- The end of the show ----------------------------------------------------------------------

// The closing applause: se_uke from 70 %, se_yayauke from 30 %, none below.
std::optional<effect> closing_applause(int lppar);

struct show_result {
    int gain_times;   // popularity rises by this many times the audience size
    std::string_view message;
};
show_result result_for(int lppar);
// The result table's row: 3 from 100 %, 2 from 70 %, 1 from 30 %, 0 below.
int result_row(int lppar);

}
