/*
 * Steps the tenant card through the room's list by calling the neighbouring row's own charabutton.
 * The rows are gathered afresh for each use, so a rebuilt list needs no notice here, and the
 * current tenant is found by comparing row texts with the card's name.
 */
#include "screens/tenant_switch.h"

#include "engine/game_object.h"
#include "screens/node_visitorcon.h"

namespace game {

void tenant_switch::check_partners() const
{
    need(rows, "rows (the room's tenant list)");
    need(name, "name (the card's name label)");
    need(back, "back (the arrow to the tenant before)");
    need(on, "on (the arrow to the tenant after)");
}

std::vector<engine::game_object*> tenant_switch::tenant_rows() const
{
    std::vector<engine::game_object*> out;
    for (std::size_t i = 0; i < rows->child_count(); ++i) {
        auto& row = rows->child(i);
        // Rows waiting for removal are still children until the frame ends and must not count as
        // tenants.
        if (!row.marked_for_removal() && row.get<node_visitorcon>())
            out.push_back(&row);
    }
    return out;
}

void tenant_switch::update()
{
    // An empty room's one row ("入居者はいません") is no tenant.
    bool several = tenant_rows().size() > 1;
    back->set_shown(several);
    on->set_shown(several);
}

void tenant_switch::step(int by)
{
    auto all = tenant_rows();
    if (all.empty())
        return;
    // Stays 0, the first row, when no row carries the card's name.
    std::size_t at = 0;
    for (std::size_t i = 0; i < all.size(); ++i)
        if (auto* t = all[i]->get_in_children<engine::text>(); t && t->str() == name->str())
            at = i;
    auto n = static_cast<long>(all.size());
    // Adding n keeps the index from going negative: with three rows, stepping by -1 from row 0
    // gives -1, then 2, the last row.
    auto next = static_cast<std::size_t>(((static_cast<long>(at) + by) % n + n) % n);
    all[next]->get<node_visitorcon>()->charabutton();
}

}
