#pragma once
// The month's line-up as the show's rules read it: the ten slots (status.livemember), the three
// routine lists (status.liveneta) and the two catalogues their numbers name. The rules take this
// view rather than a component, so they are tested on tables of their own, without a game.
//
// Every read is safe, because the tables can hold anything the driver's `set` or an edited state
// puts there: a slot or routine position outside the tables reads 0 (nobody, no routine); a
// comedian or routine number outside its catalogue reads the catalogue's entry 0 (the placeholder
// "エラー", the empty routine), while the number itself still counts as set.
//
// The view holds references to the tables: make one where it is used and let it go.

#include "state/charasta.h"
#include "state/comsta.h"

#include <cstddef>
#include <vector>

namespace game {

struct globals;

inline constexpr int acts_max = 5;
inline constexpr int routines_per_act = 3;
inline constexpr int straight_offset = 5;   // line-up slot of act a's straight man: a + 5

// The position a number from outside reads in a list: the number itself when it is a position
// of the list, otherwise 0, the list's first entry (the catalogues' placeholder, the first slot).
// The list must not be empty.
template <class List>
std::size_t position_or_first(const List& list, int index)
{
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? static_cast<std::size_t>(index) : 0;
}

class lineup_view {
public:
    lineup_view(const std::vector<int>& livemember, const std::vector<std::vector<int>>& liveneta,
        const std::vector<charasta>& roster, const std::vector<comsta>& coms)
        : m_livemember(livemember)
        , m_liveneta(liveneta)
        , m_roster(roster)
        , m_coms(coms)
    {
    }

    // The numbers as the tables hold them.
    int member(int slot) const;                  // comedian number in line-up slot 0-9
    int routine(int position, int slot) const;   // routine number at position 0-2 of slot 0-9

    // The records they name.
    const charasta& chara(int cno) const;
    const comsta& com(int rno) const;
    const charasta& funny_man(int act) const { return chara(member(act)); }
    const charasta& straight_man(int act) const { return chara(member(act + straight_offset)); }
    bool has_straight_man(int act) const { return member(act + straight_offset) != 0; }

private:
    const std::vector<int>& m_livemember;
    const std::vector<std::vector<int>>& m_liveneta;
    const std::vector<charasta>& m_roster;
    const std::vector<comsta>& m_coms;
};

// The running game's line-up.
lineup_view lineup_of(const globals& g);

}
