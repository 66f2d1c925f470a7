#include "screens/node_visitorcon.h"

#include "engine/text.h"
#include "screens/charalistcon.h"
#include "screens/sta_anm.h"

namespace game {

void node_visitorcon::check_partners() const
{
    need(charastatus, "charastatus (the tenant detail)");
    need(portrait, "portrait (the tenant detail's figure)");
    need(routines, "routines (the tenant detail's routine list)");
}

void node_visitorcon::charabutton()
{
    g().soundman.request(effect::se_click);
    charastatus->set_shown(true);
    charabuttonshow();
}

void node_visitorcon::charabuttonshow()
{
    auto* row_text = object().get_in_children<engine::text>();
    if (!row_text)
        return;
    for (auto& c : g().charadatabase.charas) {
        if (c.cname != row_text->str())
            continue;
        start_sequence("visbutton", visbutton());
        sta_anm::name_label(portrait->object())->set(c.cname);
    }
}

engine::sequence node_visitorcon::visbutton()
{
    // The detail is part of the scene and is never removed; the rows are, so the sequence keeps
    // its own hold on the two parts.
    auto* figure = &portrait->object();
    auto* list = &routines->object();
    figure->set_shown(false);
    list->set_shown(false);
    co_await engine::wait_seconds(0.02);
    figure->set_shown(true);
    list->set_shown(true);
}

}
