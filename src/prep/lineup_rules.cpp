/*
 * Answers questions about the line-up from the status, rosters and routine tables passed in,
 * without changing them. candidates decides who fits a slot; nobody_to_offer calls it first and,
 * when it comes back empty, retraces its conditions to name the reason. Routine lookups go through
 * known_routines and routine_at, which turn an index out of range into an empty list or 0, so
 * unused_routines also works on shortened lists.
 */
#include "prep/lineup_rules.h"

#include <algorithm>
#include <array>

namespace game {

namespace {

// The first resident of rooms 101 to 105 stands in for the first funny man.
constexpr std::size_t ground_floor_rooms = 5;
constexpr std::size_t places = 5;

bool in_lineup(const std::vector<int>& livemember, int c)
{
    return std::find(livemember.begin(), livemember.end(), c) != livemember.end();
}

// The range is tested before indexing, so slot -1 or a slot cut off the list reads as empty.
bool filled(const std::vector<int>& livemember, int slot)
{
    return slot >= 0 && static_cast<std::size_t>(slot) < livemember.size() && livemember[slot] != 0;
}

}

column column_of(int slot)
{
    return slot < acts ? column::boke : column::tsukkomi;
}

const std::string& slot_title(int slot)
{
    static const std::array<std::string, slot_count> titles = { "１番手のボケ", "２番手のボケ", "３番手のボケ",
        "４番手のボケ", "５番手のボケ", "１番手のツッコミ", "２番手のツッコミ", "３番手のツッコミ", "４番手のツッコミ",
        "５番手のツッコミ" };
    static const std::string none;
    return slot >= 0 && slot < slot_count ? titles[static_cast<std::size_t>(slot)] : none;
}

bool lineup_ready(const status_globals& s)
{
    if (s.livemember.size() != slot_count || s.liveneta.size() != routine_positions)
        return false;
    return std::all_of(s.liveneta.begin(), s.liveneta.end(), [](auto& l) { return l.size() == slot_count; });
}

int filled_slots(const std::vector<int>& livemember)
{
    return static_cast<int>(std::count_if(livemember.begin(), livemember.end(), [](int c) { return c > 0; }));
}

int fee_total(const std::vector<int>& livemember, int guara)
{
    // Four filled slots at a guara of 500 cost 2000.
    return filled_slots(livemember) * guara;
}

int first_resident(const std::vector<roomsta>& rooms)
{
    for (std::size_t i = 0; i < std::min(rooms.size(), ground_floor_rooms); ++i)
        if (rooms[i].rc[0] != 0)
            return rooms[i].rc[0];
    return 0;
}

std::vector<int> candidates(const status_globals& s, const std::vector<charasta>& roster, int slot)
{
    std::vector<int> out;
    if (slot < 0 || slot >= slot_count)
        return out;
    // The act before a funny man must stand; a straight man needs his act's funny man.
    bool open = column_of(slot) == column::boke ? slot == 0 || filled(s.livemember, slot - 1)
                                                : filled(s.livemember, slot - acts);
    // Slot 0 is open from the start; slot 3 needs slot 2 filled, and slot 7 needs slot 7 - 5 = 2.
    if (!open)
        return out;
    // Places are the outer loop: rooms holding 3, 8 and 5 alone are offered as 3, 5, 8, not room
    // by room.
    for (std::size_t place = 0; place < places; ++place) {
        for (auto& room : s.rooms) {
            int r = room.rc[place];
            // The test against out keeps a resident found in two places from being offered twice.
            if (r == 0 || in_lineup(s.livemember, r) || in_lineup(out, r))
                continue;
            auto* who = roster_entry(roster, r);
            if (!who)
                continue;
            bool straight = who->cstyle == straight_style;
            // Both sides are booleans: a straight man passes for the tsukkomi column, any other
            // style for the boke column.
            if (straight == (column_of(slot) == column::tsukkomi))
                out.push_back(r);
        }
    }
    return out;
}

std::string nobody_to_offer(const status_globals& s, const std::vector<charasta>& roster, int slot)
{
    if (slot < 0 || slot >= slot_count || !candidates(s, roster, slot).empty())
        return {};
    bool boke = column_of(slot) == column::boke;
    if (boke && slot > 0 && !filled(s.livemember, slot - 1))
        return "先に前の番手のボケをえらんでね";
    if (!boke && !filled(s.livemember, slot - acts))
        return "先にこの番手のボケをえらんでね";
    // The slot is open here and candidates found nobody, so a resident who plays the part is taken
    // to be in the line-up already.
    for (auto& room : s.rooms)
        for (int r : room.rc)
            if (auto* who = r != 0 ? roster_entry(roster, r) : nullptr; who && (who->cstyle == straight_style) != boke)
                return "出られる芸人さんはみんな出演中です";
    return boke ? "ボケのできる住人がいません" : "ツッコミのできる住人がいません";
}

const charasta* roster_entry(const std::vector<charasta>& roster, int c)
{
    // Matches on cno, not on the position in the list; the pointer returned holds only while the
    // roster vector is left unchanged.
    auto it = std::find_if(roster.begin(), roster.end(), [c](const charasta& e) { return e.cno == c; });
    return it == roster.end() ? nullptr : &*it;
}

const std::vector<int>& known_routines(const status_globals& s, int c)
{
    static const std::vector<int> none;
    // Here c is the index itself, unlike in roster_entry. The reference points into the status or
    // at a static empty list, so no caller receives a dangling temporary.
    return c >= 0 && static_cast<std::size_t>(c) < s.charasave.size() ? s.charasave[static_cast<std::size_t>(c)] : none;
}

int routine_at(const status_globals& s, int n, int slot)
{
    if (n < 0 || static_cast<std::size_t>(n) >= s.liveneta.size())
        return 0;
    auto& list = s.liveneta[static_cast<std::size_t>(n)];
    return slot >= 0 && static_cast<std::size_t>(slot) < list.size() ? list[static_cast<std::size_t>(slot)] : 0;
}

std::vector<int> unused_routines(const status_globals& s, int slot)
{
    std::vector<int> out;
    int c = filled(s.livemember, slot) ? s.livemember[static_cast<std::size_t>(slot)] : 0;
    // With known routines 4, 7, 9 and 7 set at one of the slot's positions, the result is 4, 9;
    // zeros and repeats are dropped too.
    for (int r : known_routines(s, c)) {
        bool used = false;
        for (int n = 0; n < routine_positions; ++n)
            used = used || routine_at(s, n, slot) == r;
        if (r > 0 && !used && !in_lineup(out, r))
            out.push_back(r);
    }
    return out;
}

std::string routine_name(const std::vector<comsta>& coms, int cno)
{
    // Searches by cno and does not use it as an index.
    auto it = std::find_if(coms.begin(), coms.end(), [cno](const comsta& c) { return c.cno == cno; });
    return it == coms.end() ? std::string() : routine_title(*it);
}

}
