#pragma once
// The tables that derive the month's show from the house: the popularity level from the
// popularity points and the theatre grade, the audience's size and taste from the level, and
// the show's cost and the fee per performer from the theatre grade.

#include <string>

namespace game {

inline constexpr int money_cap = 99995000;
inline constexpr int first_month_income = 60000;

int popularity_level(int pop, int livelv);
int audience_size(int poplv);
const std::string& audience_taste(int poplv);
int show_cost(int livelv);
int performer_fee(int livelv);

}
