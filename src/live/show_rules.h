#pragma once
// The rules of a show's seating as plain functions: how many lines of seats a theatre grade
// builds, which audience groups fill a popularity level's slots, and the draw that shuffles the
// slots over the seats.

#include "state/lineup_view.h"   // position_or_first

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {
class random;
}

namespace game {

inline constexpr int seats_per_block = 5;
inline constexpr int seats_per_line = 10;   // one block from each of the two row templates
inline constexpr int max_seats = 80;

// The ceiling of a / b for b > 0, exact for every sign of a: the show's percentages and laugh
// points are ceilings of exact fractions, which floating point misses at the thresholds.
constexpr std::int64_t ceil_div(std::int64_t a, std::int64_t b)
{
    return a >= 0 ? (a + b - 1) / b : -((-a) / b);
}

// The house laugh as a percentage of the capacity, rounded up; 0 for no capacity.
int laugh_percent(int lp, int lpmax);
// How many guests must laugh at once for a laugh sound: an eighth of the audience, rounded up.
int laugh_sound_threshold(int guestint);

// Lines of seats built for a theatre grade: 2, 4, 6, 8 for grades 1 to 4; none for any other.
int seat_lines(int livelv);

// The audience make-up of a popularity level, slot by slot: all slots of group 1 first, then
// group 2 and so on, then the empty slots (group 0). `slots` is the number filled (G); a level
// outside 1 to 12 fills none.
struct audience_makeup {
    std::array<int, max_seats> glvnum {};
    int slots = 0;
};
audience_makeup audience_for(int poplv);

// A uniformly random permutation of 0 .. slots-1: each draw takes a position among the entries
// still left, appends that entry and takes it out.
std::vector<int> seat_order(int slots, engine::random& rng);

}
