/*
 * Changes the passed state in place, one step of a month's end at a time. The order matters:
 * settle_fees updates the incomes and dissatisfaction that collect_rents judges a room by, and the
 * places an eviction clears are free for admit_arrivals afterwards. Throughout, 0 in rc is a free
 * place, a place's income sits at the same index in rcinc, and a rent of 0 means a room not built.
 */
#include "economy/month_rules.h"

#include "engine/random.h"
#include "engine/save_store.h"
#include "state/status_rules.h"
#include "state/status_store.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <numeric>

namespace game {

namespace {

constexpr int dissatisfaction_step = 20;
constexpr int dissatisfaction_refusal = 100;   // at this much a room pays no rent
// The count goes from 0 to 5 over five failed months, and the sixth in a row evicts.
constexpr int final_notice = 5;
constexpr int rebuilt_rent = 60000;
constexpr int learning_chance = 40;   // percent per roster entry and turnover

}

namespace {

// Whether any place of any room holds the number. For 0 that is any free place, which keeps the
// placeholder entry from ever drawing while the house has room.
bool held_anywhere(const status_globals& s, int number)
{
    for (auto& r : s.rooms)
        if (std::find(r.rc.begin(), r.rc.end(), number) != r.rc.end())
            return true;
    return false;
}

}

bool lives_in_house(const status_globals& s, int comedian)
{
    return comedian != 0 && held_anywhere(s, comedian);
}

void settle_fees(status_globals& s)
{
    for (auto& room : s.rooms) {
        int unmatched = 0;
        for (int j = 0; j < static_cast<int>(s.livemember.size()); ++j) {
            int performer = s.livemember[static_cast<std::size_t>(j)];
            auto place = std::find(room.rc.begin(), room.rc.end(), performer);
            // Without the test for 0, an empty slot in the line-up would match a free place and
            // pay it the fee.
            if (performer != 0 && place != room.rc.end()) {
                auto& income = room.rcinc[static_cast<std::size_t>(place - room.rc.begin())];
                income = add_capped(income, s.guara, max_tenant_income);
                room.rdis = 0;
            } else {
                ++unmatched;
            }
        }
        if (unmatched == static_cast<int>(s.livemember.size()))
            room.rdis = add_capped(room.rdis, dissatisfaction_step, max_dissatisfaction);
    }
}

learning_result learn_routines(status_globals& s, const std::vector<charasta>& roster, const std::vector<comsta>& coms,
    engine::random& rng, engine::save_store& store)
{
    learning_result result;
    int last_routine = static_cast<int>(coms.size()) - 1;
    for (std::size_t c = 0; c < roster.size() && c < s.charasave.size(); ++c) {
        // Both numbers are drawn for every entry, so the random sequence does not depend on who learns.
        int r = rng.range(0, 100);
        int t = rng.range(1, last_routine + 1);
        auto& known = s.charasave[c];
        bool straight_man = roster[c].cstyle == 0;
        bool suits =
            straight_man ? coms[static_cast<std::size_t>(t)].ctype >= 3 : coms[static_cast<std::size_t>(t)].ctype <= 2;
        // A draw of 39 passes and 40 does not. An entry with an empty list never learns, and a
        // known routine is not added twice.
        if (r < learning_chance && !known.empty() && suits && std::find(known.begin(), known.end(), t) == known.end()) {
            known.push_back(t);
            result.anyone_learned = true;
            if (lives_in_house(s, static_cast<int>(c)))
                result.resident_learned = true;
        }
        save_routine_list(store, static_cast<int>(c), known);
    }
    return result;
}

void evict(status_globals& s, roomsta& room)
{
    s.roomdel = room.rno;
    s.roomdels.push_back(room.rno);
    room.rnopay = 0;
    room.rdis = 0;
    // The rent stays above 0 so that the emptied room still counts as built and can take tenants.
    room.rrent = rebuilt_rent;
    room.rc.fill(0);
    room.rcinc.fill(0);
}

void collect_rents(status_globals& s)
{
    for (auto& room : s.rooms) {
        if (room.rc[0] == 0)
            continue;
        // Summed in 64 bits so that several large incomes cannot overflow an int.
        auto incomes = std::accumulate(room.rcinc.begin(), room.rcinc.end(), std::int64_t { 0 });
        // Incomes of 35,000 and 25,000 just cover a rent of 60,000. At a dissatisfaction of 100
        // the room fails however much it earns.
        if (room.rdis < dissatisfaction_refusal && incomes >= room.rrent) {
            s.minc = add_capped(s.minc, room.rrent, INT_MAX);
            room.rnopay = 0;
        } else if (room.rnopay >= final_notice) {
            evict(s, room);
        } else {
            ++room.rnopay;
        }
    }
}

void admit_arrivals(status_globals& s, const std::vector<charasta>& roster, engine::random& rng)
{
    for (auto& c : roster) {
        if (held_anywhere(s, c.cno) || s.pop < c.cpop)
            continue;
        // Drawn only for those who pass the test above, so the number of draws depends on the
        // state, unlike in learn_routines.
        if (rng.range(0, 100) >= c.crare)
            continue;
        for (auto& room : s.rooms) {
            if (room.rrent == 0)
                break;   // the built rooms are the leading ones: no place further on
            auto free = std::find(room.rc.begin(), room.rc.end(), 0);
            if (free == room.rc.end())
                continue;
            auto k = static_cast<std::size_t>(free - room.rc.begin());
            room.rc[k] = c.cno;
            room.rcinc[k] = c.cinc;
            // Reached only once a place is found; a comedian who finds the house full is not
            // recorded.
            s.newmember.push_back(c.cno);
            break;
        }
    }
}

}
