#pragma once
// The rules of a month's end, as plain functions on the game state: the performers' fees and the
// rooms' dissatisfaction, the monthly learning of routines, the rents with arrears and eviction,
// and the arrival of new tenants. The month label's component calls them in order.

#include "state/charasta.h"
#include "state/comsta.h"
#include "state/status_globals.h"

#include <vector>

namespace engine {
class random;
class save_store;
}

namespace game {

// Each tenant in the line-up earns the fee and makes their room content again; a room none of
// whose tenants performed grows 20 more dissatisfied.
void settle_fees(status_globals& s);

struct learning_result {
    bool anyone_learned = false;
    bool resident_learned = false;   // a comedian living in the house learned something
};
// Every roster entry, resident or not, may learn one routine that suits its manner; each list
// is written to the store right after its entry's turn.
learning_result learn_routines(status_globals& s, const std::vector<charasta>& roster, const std::vector<comsta>& coms,
    engine::random& rng, engine::save_store& store);

// Collects the rents of the occupied rooms into minc; a room that cannot pay counts another
// month unpaid, and one already at its final notice is emptied.
void collect_rents(status_globals& s);
void evict(status_globals& s, roomsta& room);

// Comedians drawn by the house's popularity move into the first free places of the built rooms.
void admit_arrivals(status_globals& s, const std::vector<charasta>& roster, engine::random& rng);

bool lives_in_house(const status_globals& s, int comedian);

// What the income sequence does to the state, at its own pace: the month's rents (a new game's
// fixed first income) go into the money with the income notice, and a new game's first three
// tenants move into room 101 after it. minc stays set for the notice to show.
void pay_income(status_globals& s);
void move_in_first_tenants(status_globals& s, const std::vector<charasta>& roster);
// The state as the income sequence will leave it: what the turnover saves.
status_globals after_income(status_globals s, const std::vector<charasta>& roster);

}
