/*
 * Computes a show's thresholds and seating from plain numbers, keeping no state between calls.
 * Percentages and the sound threshold go through the integer ceiling, and the audience make-up is
 * unrolled from a fixed table into one group number per slot. The shuffle yields slot numbers only
 * and knows nothing of the groups in them.
 */
#include "live/show_rules.h"

#include "engine/random.h"

namespace game {

namespace {

// Slots per audience group (index 0 is group 1) for each popularity level 1 to 12, and the
// slots of the level in all (the guests and the empty slots after them).
struct makeup_row {
    std::array<int, 12> by_group;
    int slots;
};

// A row's groups must add up to no more than its slots, and its slots to no more than max_seats,
// because the fill does not check its index. The last row uses all 80.
constexpr std::array<makeup_row, 12> makeup_table { {
    { { 8 }, 20 },
    { { 5, 5 }, 20 },
    { { 3, 4, 8 }, 20 },
    { { 2, 3, 5, 10 }, 20 },
    { { 1, 2, 3, 6, 13 }, 40 },
    { { 0, 1, 2, 4, 8, 15 }, 40 },
    { { 0, 0, 1, 2, 5, 9, 18 }, 40 },
    { { 0, 0, 0, 2, 3, 5, 10, 20 }, 40 },
    { { 0, 0, 0, 1, 2, 3, 6, 13, 25 }, 60 },
    { { 0, 0, 0, 0, 1, 2, 4, 8, 15, 30 }, 60 },
    { { 0, 0, 0, 0, 0, 1, 2, 5, 9, 18, 35 }, 80 },
    { { 0, 0, 0, 0, 0, 0, 2, 3, 5, 10, 20, 40 }, 80 },
} };

}

int laugh_percent(int lp, int lpmax)
{
    // Widening before the multiplication keeps lp * 100 from overflowing an int. A house at 209 of
    // 300 gives 20900 / 300, rounded up to 70.
    return lpmax > 0 ? static_cast<int>(ceil_div(std::int64_t { lp } * 100, lpmax)) : 0;
}

int laugh_sound_threshold(int guestint)
{
    // With 20 guests this is (20 + 7) / 8 = 3.
    return static_cast<int>(ceil_div(guestint, 8));
}

int seat_lines(int livelv)
{
    return livelv >= 1 && livelv <= 4 ? 2 * livelv : 0;
}

audience_makeup audience_for(int poplv)
{
    audience_makeup out;
    if (poplv < 1 || poplv > 12)
        return out;
    const auto& row = makeup_table[static_cast<std::size_t>(poplv - 1)];
    std::size_t at = 0;
    // Level 3 writes three 1s, four 2s and eight 3s; slots 15 to 19 keep their initial 0 and stay
    // empty.
    for (std::size_t group = 0; group < row.by_group.size(); ++group)
        for (int n = 0; n < row.by_group[group]; ++n)
            out.glvnum[at++] = static_cast<int>(group) + 1;
    out.slots = row.slots;
    return out;
}

std::vector<int> seat_order(int slots, engine::random& rng)
{
    std::vector<int> left;
    for (int i = 0; i < slots; ++i)
        left.push_back(i);
    std::vector<int> order;
    order.reserve(left.size());
    while (!left.empty()) {
        int at = rng.range(0, static_cast<int>(left.size()));
        order.push_back(left[static_cast<std::size_t>(at)]);
        // Erasing closes the gap, so positions stay contiguous and no slot is drawn twice: taking
        // position 1 of {0, 1, 2} leaves {0, 2}.
        left.erase(left.begin() + at);
    }
    return order;
}

}
