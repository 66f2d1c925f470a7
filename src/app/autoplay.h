#pragma once
// Autoplay: a bot plays the game month by month, headless, using only what a player can do. It
// reads the screen's state the way a player reads the screen, and acts only by tapping shown
// buttons through the normal input path (the driver's tap and the shared button finder), so a
// button that is hidden, covered or switched off stops it just as it would stop a player.
//
// Strategies:
//   careful  keeps a reserve, sends dunning letters to rooms two to four months behind, buys the
//            next extension when what lies above the reserve pays for it, spends a quarter of the
//            rest on the biggest advertising it covers, and stages a live every month with the
//            best-liked line-up it can afford, each performer with up to three routines of the
//            kind the month's audience likes, the strongest first
//   idle     lets every month pass without a live and buys nothing
//
// Each month the bot plays gives one row of the report; months_csv() writes them, the same bytes
// for the same seed and strategy.

#include "scene/session.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

enum class strategy { careful, idle };

std::optional<strategy> strategy_named(std::string_view name);
std::string_view strategy_name(strategy s);

// One month as it went, from the hub before the bot acted to the end of the month's turnover.
struct month_row {
    int month = 0;              // months played, from 1
    int calendar = 0;           // the calendar month after the turnover (1..12)
    int money = 0;              // yen once the month's rents are in
    int pop = 0;                // popularity after the turnover
    int poplv = 0;              // its level
    int livelv = 0;             // theatre grade
    int apartlv = 0;            // room grade
    int residents = 0;          // tenants after the turnover
    int rents_paid = 0;         // rooms that paid at the turnover
    int rents_unpaid = 0;       // occupied rooms that did not
    int evictions = 0;          // rooms vacated at the turnover
    int arrivals = 0;           // comedians who moved in at the turnover
    int routines_learned = 0;   // routines learned at the turnover, by everyone on the roster
    int audience = 0;           // guests of the month's live (0 without a live)
    int costs = 0;              // what the live cost, costs and fees (0 without a live)
    int spent = 0;              // spent on publicity and extensions this month
    int laugh = -1;             // the house laugh percentage at the result (-1 without a live)
    int result = -1;            // the result row: 0 below 30, 1 from 30, 2 from 70, 3 from 100 (-1 without a live)
    int pop_gained = 0;         // popularity gained this month (publicity and the live)
};

struct autoplay_outcome {
    std::vector<month_row> months;
    std::string error;   // empty when every month was played
};

// Plays `months` months from the session's current state (a new game's title, or a saved game's).
// `on_month` sees each row as soon as its month has turned.
autoplay_outcome autoplay(game::session& session, int months, strategy strategy,
    const std::function<void(const month_row&)>& on_month = {});

std::string months_csv(const std::vector<month_row>& months);
std::string summary_text(const autoplay_outcome& outcome, strategy strategy, std::uint64_t seed);

}
