#pragma once
// The game's three fixed catalogues, built once at start and never changed: the comedian roster,
// the routine catalogue and the audience templates; how a seated guest draws its template; and
// the catalogues as JSON for the headless dump. The routine texts live in routine_script.inc.

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/random.h"
#include "state/charasta.h"
#include "state/comsta.h"
#include "state/gueststa.h"

namespace game {

// Building. Each list is in number order: roster entry n is comedian n (20 entries, 0 the
// placeholder), routine n is routine n (43 entries, 0 the empty routine); the audience templates
// are grouped 1 to 12, in each group plain, charm-lovers, (from group 10) one more plain at 1100,
// then favourites (227 in all).
std::vector<charasta> build_roster();
std::vector<comsta> build_routines();
std::vector<gueststa> build_guests();

// Drawing a template for a seated guest of `group`: with count templates in the group,
// k = rng.range(0, count) and the k-th template of the group in list order, so each is equally
// likely. A group with no templates (0 is the empty seat, or anything outside 1-12) gives nullptr
// and draws nothing from `rng`; the caller leaves the seat empty. The pointer is into `guests`.
const gueststa* draw_guest(const std::vector<gueststa>& guests, int group, engine::random& rng);

// {"charas": [...], "coms": [...], "guests": [...]}, every record an object keyed by its field
// names; `cw` and `ctime` are arrays of three, `canm` the resource name.
nlohmann::json catalogues_json(const std::vector<charasta>& charas, const std::vector<comsta>& coms,
    const std::vector<gueststa>& guests);

}
