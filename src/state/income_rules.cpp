/*
 * Applies the month's income to the state, in separate steps or, through after_income, all at once
 * on a copy.
 */
#include "state/income_rules.h"

#include "state/status_rules.h"

namespace game {

void pay_income(status_globals& s)
{
    if (s.flag == 0)
        s.minc = first_month_income;
    s.yen = add_capped(s.yen, s.minc, money_cap);
}

// Needs at least four roster entries: comedians 1 to 3 take places 0 to 2.
void move_in_first_tenants(status_globals& s, const std::vector<charasta>& roster)
{
    auto& first_room = s.rooms[0];
    for (std::size_t place = 0; place < 3; ++place) {
        first_room.rc[place] = static_cast<int>(place) + 1;
        first_room.rcinc[place] = roster[place + 1].cinc;
    }
    s.flag = 1;
}

status_globals after_income(status_globals s, const std::vector<charasta>& roster)
{
    pay_income(s);
    s.minc = 0;
    // Must follow pay_income, which pays the first income only while flag is still 0.
    if (s.flag == 0)
        move_in_first_tenants(s, roster);
    return s;
}

}
