#pragma once
// The tables that derive the month's show from the house: the popularity level from the
// popularity points and the theatre grade, the audience's size and taste from the level, and
// the show's cost and the fee per performer from the theatre grade.

#include <algorithm>
#include <cstdint>
#include <string>

namespace game {

inline constexpr int money_cap = 99995000;
inline constexpr int first_month_income = 60000;

// Ranges of the values that grow without a bound of their own. Edited saves and the driver's
// `set` may start them anywhere, so every sum that reaches them saturates instead of wrapping.
inline constexpr int lowest_rent = 60000;
inline constexpr int highest_rent = 999999;          // where rent up stops (it adds 5,000 up to 994,999)
inline constexpr int max_dissatisfaction = 100000;   // far past the 100 at which a room stops paying
inline constexpr int max_tenant_income = money_cap;
inline constexpr int max_popularity = 99999999;

// value + amount, summed in 64 bits and kept within [0, cap].
constexpr int add_capped(int value, std::int64_t amount, int cap)
{
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t { value } + amount, 0, cap));
}

int popularity_level(int pop, int livelv);
int audience_size(int poplv);
const std::string& audience_taste(int poplv);
int show_cost(int livelv);
int performer_fee(int livelv);

}
