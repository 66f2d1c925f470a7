#include "live/guest_rules.h"

#include "live/show_rules.h"

#include <array>

namespace game {

namespace {

using by_taste = std::array<int, 3>;

int for_taste(const by_taste& row, int taste)
{
    return taste >= 1 && taste <= 3 ? row[static_cast<std::size_t>(taste - 1)] : 0;
}

// Scores by taste (classic, surreal, gags) for the funny man's manner (classic 1/4, surreal 2/5,
// gag 3/6), for the routine's type (0 classic, 1 surreal, 2 gag) and for the retort's (3-5).
constexpr std::array<by_taste, 3> style_rows { { { 30, 10, 20 }, { 10, 40, 10 }, { 10, 10, 30 } } };
constexpr std::array<by_taste, 3> routine_rows { { { 40, 10, 30 }, { 10, 40, 20 }, { 20, 15, 40 } } };
constexpr std::array<by_taste, 3> retort_rows { { { 30, 10, 20 }, { 10, 40, 20 }, { 10, 12, 30 } } };

// The laugh factor of each kind of reaction in tenths (per 100 of strength), and the fixed
// factor of a big laugh.
constexpr int laugh_tenths = 12;
constexpr int small_laugh_tenths = 8;
constexpr int flop_tenths = 5;
constexpr int big_laugh_factor = 2;
constexpr int retort_default = 105;

}

int style_score(int gei, int taste)
{
    // Manners 1 to 3 and 4 to 6 are the same three manners.
    if (gei < 1 || gei > 6)
        return 0;
    return for_taste(style_rows[static_cast<std::size_t>((gei - 1) % 3)], taste);
}

int routine_score(int boke, int taste)
{
    if (boke < 0 || boke > 2)
        return 0;
    return for_taste(routine_rows[static_cast<std::size_t>(boke)], taste);
}

int retort_score(int tuk, int taste, int gein, int boken)
{
    if (tuk < 3 || tuk > 5)
        return static_cast<int>(ceil_div(gein + boken, 2));
    return for_taste(retort_rows[static_cast<std::size_t>(tuk - 3)], taste);
}

std::int64_t reaction_hundredths(int favourite, int bhana, int thana, int hana, int shout, int scores, int reserve,
    int cold)
{
    std::int64_t charm = std::int64_t { favourite } * (std::int64_t { bhana } + std::int64_t { thana } * hana);
    return charm * (100 + 2 * std::int64_t { shout }) + 100 * (std::int64_t { scores } - reserve - cold);
}

reaction_kind reaction_of(std::int64_t uke)
{
    if (uke >= 10000)
        return reaction_kind::big_laugh;
    if (uke >= 7000)
        return reaction_kind::laugh;
    if (uke >= 4000)
        return reaction_kind::small_laugh;
    return reaction_kind::flop;
}

namespace {

int tenths_of(reaction_kind kind)
{
    switch (kind) {
    case reaction_kind::laugh:
        return laugh_tenths;
    case reaction_kind::small_laugh:
        return small_laugh_tenths;
    default:
        return flop_tenths;
    }
}

}

double laugh_factor(std::int64_t uke)
{
    auto kind = reaction_of(uke);
    if (kind == reaction_kind::big_laugh)
        return big_laugh_factor;
    return static_cast<double>(uke) * tenths_of(kind) / 100000.0;
}

int laugh_points(std::int64_t uke, int dmgmath, int dmg)
{
    std::int64_t s = dmgmath == 0 ? retort_default : dmgmath;
    auto kind = reaction_of(uke);
    if (kind == reaction_kind::big_laugh)
        return static_cast<int>(ceil_div(big_laugh_factor * s * dmg, 100));
    // (uke / 100 in percent) × (tenths / 10) × (s / 100) × dmg, over one denominator.
    return static_cast<int>(ceil_div(uke * tenths_of(kind) * s * dmg, 100LL * 10 * 100 * 100));
}

}
