#include "state/status_rules.h"

#include <algorithm>
#include <array>

namespace game {

int popularity_level(int pop, int livelv)
{
    // The theatre grade caps the level: grade 1 up to 4, 2 up to 8, 3 up to 10, 4 up to 12.
    if (pop >= 5000 && livelv >= 4)
        return 12;
    if (pop >= 3500 && livelv >= 4)
        return 11;
    if (pop >= 2500 && livelv >= 3)
        return 10;
    if (pop >= 2000 && livelv >= 3)
        return 9;
    if (pop >= 1600 && livelv >= 2)
        return 8;
    if (pop >= 1200 && livelv >= 2)
        return 7;
    if (pop >= 900 && livelv >= 2)
        return 6;
    if (pop >= 600 && livelv >= 2)
        return 5;
    if (pop >= 240)
        return 4;
    if (pop < 15)
        return 1;
    if (pop < 80)
        return 2;
    return 3;
}

namespace {

// Indexed by level 1 to 12; a level outside is read at the nearest end.
std::size_t level_index(int poplv)
{
    return static_cast<std::size_t>(std::clamp(poplv, 1, 12) - 1);
}

std::size_t grade_index(int livelv)
{
    return static_cast<std::size_t>(std::clamp(livelv, 1, 4) - 1);
}

}

int audience_size(int poplv)
{
    static constexpr std::array<int, 12> sizes { 8, 10, 15, 20, 25, 30, 35, 40, 50, 60, 70, 80 };
    return sizes[level_index(poplv)];
}

const std::string& audience_taste(int poplv)
{
    // The taste of audience group number `poplv`.
    static const std::string classic = "ベタ好き", surreal = "シュール好き", gags = "ギャグ好き";
    static const std::array<const std::string*, 12> tastes { &classic, &classic, &gags, &gags, &surreal, &classic,
        &gags, &surreal, &classic, &gags, &surreal, &classic };
    return *tastes[level_index(poplv)];
}

int show_cost(int livelv)
{
    static constexpr std::array<int, 4> costs { 10000, 20000, 30000, 50000 };
    return costs[grade_index(livelv)];
}

int performer_fee(int livelv)
{
    static constexpr std::array<int, 4> fees { 5000, 10000, 15000, 20000 };
    return fees[grade_index(livelv)];
}

}
