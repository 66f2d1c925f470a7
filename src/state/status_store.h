#pragma once
// The game state in the save store: every key, its default, the two-step load and the save.
// Keys: "flag" "yen" "month" "pop" "alv" "llv"; per room R = data01..data10: "rent"R "nopay"R
// "dis"R "rc"pR "rcinc"pR (p = 0..4); per comedian C and entry E = data000..: "neta"CE.
//
// Stored values the game itself writes are read back exactly. Values it can never write (a save
// edited from outside) are read safely, so that no number can index past a catalogue:
//   - an unknown comedian number in a room frees its place; a comedian found in a second place
//     keeps only the first; the remaining tenants close up to the front, with their incomes;
//   - an unknown routine number ends that comedian's list, a routine listed twice keeps its first
//     entry, and a list that would end up empty holds the starting routine;
//     such a list is written back as loaded, so that its dropped tail cannot return;
//   - grades are clamped to 1..4, the month to 1..12, months unpaid to 0..5, money to 0..the cap,
//     popularity, dissatisfaction and tenant incomes to the ranges in status_rules.h; any
//     non-zero flag reads 1;
//   - exactly the grade's leading rooms (3, 5, 8, 10) are built, at a rent of 60,000 to the
//     highest rent up gives; unbuilt rooms have rent 0 and no tenants.
//
// When a month's save reaches the file: the scene commits the writes of each frame together, at
// the end of the frame (engine/scene.h, phase 7).
//   1. The turnover's frame (monthcon::update, on the frame after the month-advance request) is
//      the month's commit: the learning writes every comedian's routine list
//      (save_routine_lists), and save_status writes every other key as the income sequence will
//      leave them (state/income_rules.h: the rent paid into the money, a new game's first three
//      tenants in room 101). One transaction holds the whole new month, so a game closed, killed
//      or cut off from power during the notices that follow keeps it, and no save mixes this
//      month's routines with last month's money and rooms.
//   2. The end of the income sequence (status::inccheck, 3 s after the turnover, 6 s with the
//      arrears notice) writes the keys once more: only what the player changed during the
//      notices (a purchase, a rent) differs, and only that reaches the file.
// The volume keys are written by the settings and flushed at once, a commit of their own that
// takes along whatever the frame has written before it.

#include "state/charasta.h"
#include "state/status_globals.h"

#include <string>
#include <vector>

namespace engine {
class save_store;
}

namespace game {

inline constexpr int room_count = 10;
inline constexpr int places_per_room = 5;

std::string room_key(const char* field, int room_index);               // "rent", 0 -> "rentdata01"
std::string place_key(const char* field, int place, int room_index);   // "rcinc", 4, 9 -> "rcinc4data10"
std::string routine_key(int comedian, int entry);                      // 1, 0 -> "netadata001data000"

// When the status component is created: money, month, popularity, grades, the ten rooms, and
// the empty line-up. Needs no catalogue.
void load_status(engine::save_store& store, status_globals& s, int comedian_count, int routine_count);
// When it first runs: each roster entry's known routines.
void load_routine_lists(engine::save_store& store, status_globals& s, const std::vector<charasta>& roster,
    int routine_count);

// At the month's turnover and at the end of its income sequence: every key but the routine lists.
void save_status(engine::save_store& store, const status_globals& s);
// Right after the month's learning: every comedian's routine list.
void save_routine_lists(engine::save_store& store, const status_globals& s);
// One comedian's list, entry by entry from the first; the keys past its end are left alone.
void save_routine_list(engine::save_store& store, int comedian, const std::vector<int>& list);

}
