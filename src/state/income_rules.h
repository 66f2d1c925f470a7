#pragma once
// What the income sequence does to the state, at its own pace: the month's rents (a new game's
// fixed first income) go into the money with the income notice, and a new game's first three
// tenants move into room 101 after it. minc stays set for the notice to show. The turnover saves
// the state as the sequence will leave it (after_income), so that a game closed during the
// notices keeps the month whole.

#include "state/charasta.h"
#include "state/status_globals.h"

#include <vector>

namespace game {

void pay_income(status_globals& s);
void move_in_first_tenants(status_globals& s, const std::vector<charasta>& roster);
// The state as the income sequence will leave it: what the turnover saves.
status_globals after_income(status_globals s, const std::vector<charasta>& roster);

}
