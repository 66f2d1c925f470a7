/*
 * Fills the list when it is enabled and removes the whole chooser when it is disabled. Entries
 * carry only their text; node_netacon works out the action from the sibling index, so the order of
 * the add calls must match its positions.
 */
#include "prep/netachoicecon.h"

#include "engine/text.h"
#include "prep/chooser_parts.h"
#include "prep/lineup_rules.h"

namespace game {

engine::game_object* netachoicecon::chooser() const
{
    return chooser_of_list(object());
}

void netachoicecon::check_partners() const
{
    need(node_netapre, "node_netapre (a routine entry)");
}

void netachoicecon::on_enable()
{
    auto& s = g().status;
    int slot = s.dejunno, n = s.netano;
    auto add = [this](const std::string& words) {
        auto& entry = scene().instantiate(node_netapre, object());
        nnpre = &entry;
        if (auto* t = entry.get_in_children<engine::text>())
            t->set(words);
    };
    add("はずす");
    // With the first routine empty, position 1 or 2 stops here, which keeps the slot's routines a
    // leading run.
    if ((n == 1 || n == 2) && routine_at(s, 0, slot) == 0)
        return;
    if (n == 2 && routine_at(s, 1, slot) == 0)
        return;
    add("おまかせ");
    int c = slot >= 0 && slot < static_cast<int>(s.livemember.size()) ? s.livemember[slot] : 0;
    // Routines already in use are listed too: entry 3 + i must stay routine i of the known list.
    for (int r : known_routines(s, c))
        add(routine_name(g().comdatabase.coms, r));
}

void netachoicecon::on_disable()
{
    // A root already marked is left alone, so removal is not requested twice.
    if (auto* root = chooser(); root && !root->marked_for_removal())
        scene().remove(*root);
}

void close_routine_choosers(engine::game_object& panel)
{
    // Only a panel child that is itself a chooser's root is removed.
    for (std::size_t i = 0; i < panel.child_count(); ++i)
        if (auto* list = panel.child(i).get_in_children<netachoicecon>())
            if (auto* root = list->chooser(); root == &panel.child(i))
                panel.scene().remove(*root);
}

}
