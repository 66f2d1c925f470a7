/*
 * Bounds-checked lookups over the line-up tables and catalogues. The number readers answer 0
 * outside their table and the record readers fall back to entry 0, so a result of member or
 * routine can go straight to chara or com.
 */
#include "state/lineup_view.h"

#include "state/globals.h"

namespace game {

int lineup_view::member(int slot) const
{
    return slot >= 0 && static_cast<std::size_t>(slot) < m_livemember.size()
        ? m_livemember[static_cast<std::size_t>(slot)]
        : 0;
}

int lineup_view::routine(int position, int slot) const
{
    if (position < 0 || static_cast<std::size_t>(position) >= m_liveneta.size())
        return 0;
    const auto& list = m_liveneta[static_cast<std::size_t>(position)];
    return slot >= 0 && static_cast<std::size_t>(slot) < list.size() ? list[static_cast<std::size_t>(slot)] : 0;
}

const charasta& lineup_view::chara(int cno) const
{
    // position_or_first needs a non-empty list, hence the default record, static because a
    // reference to it is returned.
    static const charasta none;
    return m_roster.empty() ? none : m_roster[position_or_first(m_roster, cno)];
}

const comsta& lineup_view::com(int rno) const
{
    static const comsta none;
    return m_coms.empty() ? none : m_coms[position_or_first(m_coms, rno)];
}

lineup_view lineup_of(const globals& g)
{
    return { g.status.livemember, g.status.liveneta, g.charadatabase.charas, g.comdatabase.coms };
}

}
