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

}
