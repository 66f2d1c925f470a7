#pragma once
// The rules of the month's line-up as plain functions: which slot is which, who may be offered
// for a slot, who stands in for the first funny man, what the performers cost, and the routine
// lists of a slot. Slots 0 to 4 hold the funny men of acts 1 to 5, slots 5 to 9 their straight
// men; 0 in a slot means nobody.

#include "state/charasta.h"
#include "state/comsta.h"
#include "state/roomsta.h"
#include "state/status_globals.h"

#include <string>
#include <vector>

namespace game {

inline constexpr int slot_count = 10;
inline constexpr int acts = 5;   // funny-man slots; the straight man of slot k is k + acts
inline constexpr int routine_positions = 3;
inline constexpr int straight_style = 0;   // cstyle of a straight man; any other style plays the funny man

enum class column { boke, tsukkomi };

column column_of(int slot);
// "１番手のボケ" … "５番手のツッコミ".
const std::string& slot_title(int slot);

// The line-up lists have their full shape (ten slots, three lists of ten routines). Every rule
// below and every component that writes them looks first: an edited state may have cut them.
bool lineup_ready(const status_globals& s);

// Filled slots (greater than 0) and the fees they cost: every filled slot is paid.
int filled_slots(const std::vector<int>& livemember);
int fee_total(const std::vector<int>& livemember, int guara);

// The first resident of the first of the five ground-floor rooms that has one; 0 for none.
int first_resident(const std::vector<roomsta>& rooms);

// The comedians a chooser for `slot` offers: all rooms' first residents in room order, then all
// second residents, and so on; only residents on the roster, none already in a slot, funny men
// for the funny-man column and straight men for the other, and only where the act before (or,
// for a straight man, the act's funny man) is filled.
std::vector<int> candidates(const status_globals& s, const std::vector<charasta>& roster, int slot);

// Why a chooser for the slot has nobody to offer, in one line for the chooser to say; "" when it
// has somebody. In the order the reasons are looked at: the act before a funny man is empty, the
// act of a straight man has no funny man, nobody living here plays that part, everybody who does
// is already in the line-up.
std::string nobody_to_offer(const status_globals& s, const std::vector<charasta>& roster, int slot);

// The roster entry of comedian c, or nullptr.
const charasta* roster_entry(const std::vector<charasta>& roster, int c);

// The routines comedian c knows (status.charasave), empty for a number outside the list.
const std::vector<int>& known_routines(const status_globals& s, int c);
// Value at liveneta[n][slot], 0 when the lists are shorter.
int routine_at(const status_globals& s, int n, int slot);
// The known routines that are none of the slot's three, in learned order.
std::vector<int> unused_routines(const status_globals& s, int slot);
// A routine's name in rows and lists: its first line without line breaks; "" for an unknown one.
std::string routine_name(const std::vector<comsta>& coms, int cno);

}
