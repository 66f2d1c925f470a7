/*
 * Maps the game state to integer keys in the save store and back. Loading goes in two steps:
 * load_status clamps the single values, builds the ten rooms and lets settle_tenants put their
 * places in order, and load_routine_lists fills one list per roster entry, repairing the stored
 * copy where it had to drop something. Loading and saving build their keys with the same helpers,
 * so a change to a key's form affects both and orphans the values stored under the old one.
 */
#include "state/status_store.h"

#include "engine/format.h"
#include "engine/save_store.h"
#include "state/status_rules.h"

#include <algorithm>
#include <array>

namespace game {

namespace {

// The longest routine list read back: the game learns far fewer, this only bounds a bad save.
constexpr int max_routine_entries = 1000;
constexpr int max_rnopay = 5;

// How many of the leading rooms each grade of the house has built.
int built_rooms(int apartlv)
{
    // Indexed by grade minus one, with grades outside 1 to 4 read at the nearest end: grade 2
    // gives 5 rooms, the whole 101 to 105 row.
    constexpr std::array<int, 4> built = { 3, 5, 8, 10 };
    return built[static_cast<std::size_t>(std::clamp(apartlv, 1, 4) - 1)];
}

std::string room_part(int room_index)
{
    return "data" + engine::zero_pad(room_index + 1, 2);
}

// Indexes 0 to 4 give 101 to 105 and 5 to 9 give 201 to 205, so index 7 is room 203.
int room_number(int room_index)
{
    return room_index < 5 ? 101 + room_index : 201 + (room_index - 5);
}

// Frees places holding unknown comedians or a comedian already housed, then closes the gaps so
// that places fill from the front again.
void settle_tenants(std::vector<roomsta>& rooms, int comedian_count)
{
    // Shared by all rooms, so a comedian listed twice stays in the first place met in room order.
    // With 10 comedians, places 0, 4, 4, 12, 7 become 4, 7, 0, 0, 0.
    std::vector<bool> housed(static_cast<std::size_t>(std::max(comedian_count, 0)), false);
    for (auto& r : rooms) {
        std::array<int, places_per_room> rc {}, rcinc {};
        std::size_t kept = 0;
        for (std::size_t p = 0; p < places_per_room; ++p) {
            int c = r.rc[p];
            // The range tests must stay ahead of the housed lookup, which they keep inside the
            // vector.
            if (c <= 0 || c >= comedian_count || housed[static_cast<std::size_t>(c)])
                continue;
            housed[static_cast<std::size_t>(c)] = true;
            rc[kept] = c;
            // The income moves with its tenant, since the two arrays are matched by position.
            rcinc[kept] = r.rcinc[p];
            ++kept;
        }
        r.rc = rc;
        r.rcinc = rcinc;
    }
}

}

std::string room_key(const char* field, int room_index)
{
    return field + room_part(room_index);
}

std::string place_key(const char* field, int place, int room_index)
{
    return field + std::to_string(place) + room_part(room_index);
}

std::string routine_key(int comedian, int entry)
{
    return "netadata" + engine::zero_pad(comedian, 3) + "data" + engine::zero_pad(entry, 3);
}

void load_status(engine::save_store& store, status_globals& s, int comedian_count, int)
{
    s.flag = store.get_int("flag", 0) != 0 ? 1 : 0;
    s.yen = std::clamp(store.get_int("yen", 0), 0, money_cap);
    s.monthint = std::clamp(store.get_int("month", 3), 1, 12);
    s.pop = std::clamp(store.get_int("pop", 0), 0, max_popularity);
    s.apartlv = std::clamp(store.get_int("alv", 1), 1, 4);
    s.livelv = std::clamp(store.get_int("llv", 1), 1, 4);

    s.rooms.clear();
    int built = built_rooms(s.apartlv);
    for (int i = 0; i < room_count; ++i) {
        roomsta r;
        r.rno = room_number(i);
        // Exactly the grade's leading rooms are built, each at a rent the room detail can give.
        r.rrent =
            i < built ? std::clamp(store.get_int(room_key("rent", i), lowest_rent), lowest_rent, highest_rent) : 0;
        r.rnopay = std::clamp(store.get_int(room_key("nopay", i), 0), 0, max_rnopay);
        r.rdis = std::clamp(store.get_int(room_key("dis", i), 0), 0, max_dissatisfaction);
        for (int p = 0; p < places_per_room && i < built; ++p) {
            r.rc[static_cast<std::size_t>(p)] = store.get_int(place_key("rc", p, i), 0);
            r.rcinc[static_cast<std::size_t>(p)] =
                std::clamp(store.get_int(place_key("rcinc", p, i), 0), 0, max_tenant_income);
        }
        s.rooms.push_back(r);
    }
    // Runs once every room has been read, because duplicates are looked for across rooms.
    settle_tenants(s.rooms, comedian_count);

    // The line-up has no keys in the store, so each load starts it with ten empty slots and three
    // lists of ten zeros.
    s.livemember.assign(10, 0);
    s.liveneta.assign(3, std::vector<int>(10, 0));
}

void load_routine_lists(engine::save_store& store, status_globals& s, const std::vector<charasta>& roster,
    int routine_count)
{
    // Routine 0 is not a known one, since a stored 0 marks the end of a list.
    auto known = [&](int routine) { return routine > 0 && routine < routine_count; };
    s.charasave.clear();
    for (std::size_t c = 0; c < roster.size(); ++c) {
        auto& list = s.charasave.emplace_back();
        int comedian = static_cast<int>(c);
        // A 0 at entry 0 means no list is stored. The comedian then gets the starting routine, and
        // the loop below stops at once on that same entry.
        bool stored = store.get_int(routine_key(comedian, 0), 0) != 0;
        if (!stored)
            list.push_back(roster[c].cboke);
        bool cleaned = false;   // an entry was dropped: the stored list differs from the one loaded
        for (int e = 0; e < max_routine_entries; ++e) {
            int routine = store.get_int(routine_key(comedian, e), 0);
            if (routine == 0)
                break;
            // An unknown number cuts the list here, while a duplicate is merely skipped. With 200
            // routines, stored entries 5, 5, 9999, 7 load as just 5; the repair below then writes
            // 5 to entry 0 and zeroes entries 1 to 3.
            if (!known(routine)) {
                cleaned = true;
                break;
            }
            if (std::find(list.begin(), list.end(), routine) == list.end())
                list.push_back(routine);
            else
                cleaned = true;
        }
        // Reached with an empty list when the very first stored entry is unknown.
        if (list.empty())
            list.push_back(roster[c].cboke);
        // Learning rewrites only the entries it knows, so a stored tail past the cut would come
        // back once the list grew over it: store the list as loaded and clear the rest.
        if (stored && cleaned) {
            save_routine_list(store, comedian, list);
            for (int e = static_cast<int>(list.size());
                 e < max_routine_entries && store.get_int(routine_key(comedian, e), 0) != 0; ++e)
                store.set_int(routine_key(comedian, e), 0);
        }
    }
}

// Values go out as they stand, since the ranges are applied on loading. The line-up, the pending
// notices and the figures derived each frame are not written.
void save_status(engine::save_store& store, const status_globals& s)
{
    store.set_int("flag", s.flag);
    store.set_int("yen", s.yen);
    store.set_int("month", s.monthint);
    store.set_int("pop", s.pop);
    store.set_int("alv", s.apartlv);
    store.set_int("llv", s.livelv);
    // Bounded by both counts, so a shorter room list writes only the rooms it has and a longer one
    // never goes past the tenth room's keys.
    for (int i = 0; i < static_cast<int>(s.rooms.size()) && i < room_count; ++i) {
        auto& r = s.rooms[static_cast<std::size_t>(i)];
        store.set_int(room_key("rent", i), r.rrent);
        store.set_int(room_key("nopay", i), r.rnopay);
        store.set_int(room_key("dis", i), r.rdis);
        for (int p = 0; p < places_per_room; ++p) {
            store.set_int(place_key("rc", p, i), r.rc[static_cast<std::size_t>(p)]);
            store.set_int(place_key("rcinc", p, i), r.rcinc[static_cast<std::size_t>(p)]);
        }
    }
}

void save_routine_lists(engine::save_store& store, const status_globals& s)
{
    for (std::size_t c = 0; c < s.charasave.size(); ++c)
        save_routine_list(store, static_cast<int>(c), s.charasave[c]);
}

void save_routine_list(engine::save_store& store, int comedian, const std::vector<int>& list)
{
    // No length is stored, because reading stops at the first 0 and an absent key reads as 0. A
    // list growing from 4 to 4, 9 therefore needs only entry 1 added.
    for (std::size_t e = 0; e < list.size(); ++e)
        store.set_int(routine_key(comedian, static_cast<int>(e)), list[e]);
}

}
