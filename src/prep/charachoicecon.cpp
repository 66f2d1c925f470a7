#include "prep/charachoicecon.h"

#include "engine/cancel_target.h"
#include "engine/text.h"
#include "prep/chooser_parts.h"
#include "prep/lineup_rules.h"
#include "state/charachoicecon_globals.h"

namespace game {

void charachoicecon::check_partners() const
{
    need(node_visitor2pre, "node_visitor2pre (a chooser entry)");
    need(note, "note (why it has nobody to offer)");
}

void charachoicecon::on_enable()
{
    start_sequence("delayopen", delayopen());
}

void charachoicecon::on_disable()
{
    if (auto* root = chooser_of_list(object()); root && !root->marked_for_removal())
        scene().remove(*root);
}

engine::sequence charachoicecon::delayopen()
{
    for (std::size_t i = 0; i < object().child_count(); ++i)
        scene().remove(object().child(i));
    // The removals take effect at the end of the frame; the entries must take positions from 0,
    // because an entry tells what it stands for by its own position.
    co_await engine::wait_seconds(0.02);
    auto& s = g().status;
    auto& roster = g().charadatabase.charas;
    geinin = candidates(s, roster, s.dejunno);
    people = static_cast<int>(geinin.size());
    // Rather than only そのまま and はずす with nothing between them: why.
    note->set(nobody_to_offer(s, roster, s.dejunno));
    auto add = [this](const std::string& words) -> engine::game_object& {
        auto& entry = scene().instantiate(node_visitor2pre, object());
        vpre = &entry;
        if (auto* t = entry.get_in_children<engine::text>())
            t->set(words);
        return entry;
    };
    // Leaving the slot as it is: the chooser's way out for the back key.
    add("そのまま").add<engine::cancel_target>();
    for (int c : geinin)
        add(roster_entry(roster, c)->cname);
    add("はずす");
}

void charachoicecon::update()
{
    auto& request = g().charachoicecon.charachoiceno;
    if (request == no_candidate_request)
        return;
    auto& s = g().status;
    if (request >= 1 && static_cast<std::size_t>(request) <= geinin.size() && s.dejunno >= 0
        && s.dejunno < static_cast<int>(s.livemember.size()))
        s.livemember[static_cast<std::size_t>(s.dejunno)] = geinin[static_cast<std::size_t>(request - 1)];
    request = no_candidate_request;
}

}
