/*
 * Rebuilds the routine rows on each showing: the name label's text is matched against the roster,
 * and the matched cno picks the list in status.charasave whose numbers index comdatabase.coms. The
 * rows are not refreshed while the list stays shown, so a new name takes a hide and a show.
 */
#include "screens/charalistcon.h"

#include "engine/vertical_list.h"

namespace game {

void charalistcon::check_partners() const
{
    need(nameobj, "nameobj (the detail's name label)");
    need(comspre, "comspre (a routine row)");
    need_beside<engine::vertical_list>("a vertical list on its object");
}

void charalistcon::on_enable()
{
    auto& list = object();
    // Starts at 1 to spare the heading. Removals wait for the end of the frame, so the indices
    // hold still during the loop.
    for (std::size_t i = 1; i < list.child_count(); ++i)
        scene().remove(list.child(i));
    list.get<engine::vertical_list>()->scroll_to_start();
    auto& coms = g().comdatabase.coms;
    auto& known = g().status.charasave;
    for (auto& c : g().charadatabase.charas) {
        if (c.cname != nameobj->str() || c.cno < 0 || c.cno >= static_cast<int>(known.size()))
            continue;
        for (int r : known[static_cast<std::size_t>(c.cno)]) {
            if (r < 0 || r >= static_cast<int>(coms.size()))
                continue;
            auto& row = scene().instantiate(comspre, list);
            if (auto* t = row.get_in_children<engine::text>())
                t->set(routine_title(coms[static_cast<std::size_t>(r)]));
        }
    }
}

}
