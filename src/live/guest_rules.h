#pragma once
// How one line works on one guest, as plain functions: the three taste scores of a hit record,
// the reaction strength, the laugh factor and the laugh points, and which kind of reaction the
// strength makes. Strengths are kept in hundredths (an exact integer) so that a strength of
// exactly 100, 70 or 40 lands where the rules put it, and laugh points are exact ceilings.

#include <cstdint>

namespace game {

// Tastes: 1 classic jokes, 2 the surreal, 3 gags; anything else scores 0 everywhere.
// The funny man's manner (1-6; manners 1/4, 2/5, 3/6 alike) against the taste.
int style_score(int gei, int taste);
// The routine's type (0 classic, 1 surreal, 2 gag) against the taste.
int routine_score(int boke, int taste);
// The retort's type (3-5) against the taste; no retort scores the mean of the other two,
// rounded up.
int retort_score(int tuk, int taste, int gein, int boken);

// The reaction strength in hundredths: favourite (1 or 2) × (funny man's charm + straight
// man's charm × the guest's regard for it) × (100 + 2 × shout) / 100, plus the scores, less the
// guest's reserve and `cold` (10 for a cold guest).
std::int64_t reaction_hundredths(int favourite, int bhana, int thana, int hana, int shout, int scores, int reserve,
    int cold);

enum class reaction_kind { big_laugh, laugh, small_laugh, flop };
// 100 or more a big laugh, 70 to 99 a laugh, 40 to 69 a small laugh, below 40 a flop.
reaction_kind reaction_of(std::int64_t uke_hundredths);

// The laugh factor of a strength: 2 from 100 on, otherwise the strength in percent times 1.2,
// 0.8 or 0.5 by its kind (negative for a negative strength).
double laugh_factor(std::int64_t uke_hundredths);
// The laugh points of a reaction: the ceiling of the factor × the retort's percentage (0 reads
// 105) × the routine's strength, computed exactly.
int laugh_points(std::int64_t uke_hundredths, int dmgmath, int dmg);

}
