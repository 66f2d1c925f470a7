#include "screens/node_visitorcon.h"

#include "engine/text.h"
#include "screens/charalistcon.h"
#include "screens/sta_anm.h"

namespace game {

namespace {

struct detail_parts {
    engine::game_object* portrait = nullptr;
    engine::game_object* routines = nullptr;
    engine::text* name = nullptr;
};

// The name label is the fourth child of the portrait's parent.
detail_parts parts_of(engine::game_object* panel)
{
    detail_parts p;
    if (!panel)
        return p;
    if (auto* a = panel->get_in_children<sta_anm>()) {
        p.portrait = &a->object();
        if (auto* parent = p.portrait->parent(); parent && parent->child_count() > 3)
            p.name = parent->child(3).get<engine::text>();
    }
    if (auto* l = panel->get_in_children<charalistcon>())
        p.routines = &l->object();
    return p;
}

}

void node_visitorcon::charabutton()
{
    g().soundman.mse = "se_click";
    if (auto* panel = charastatus.get(); panel && !panel->shown_self())
        panel->set_shown(true);
    charabuttonshow();
}

void node_visitorcon::charabuttonshow()
{
    auto* row_text = object().get_in_children<engine::text>();
    if (!row_text)
        return;
    auto parts = parts_of(charastatus.get());
    for (auto& c : g().charadatabase.charas) {
        if (c.cname != row_text->str())
            continue;
        start_sequence("visbutton", visbutton());
        if (parts.name)
            parts.name->set(c.cname);
    }
}

engine::sequence node_visitorcon::visbutton()
{
    engine::object_ref panel = charastatus;
    auto parts = parts_of(panel.get());
    if (parts.portrait)
        parts.portrait->set_shown(false);
    if (parts.routines)
        parts.routines->set_shown(false);
    co_await engine::wait_seconds(0.02);
    // The detail is part of the scene and is never removed; the rows are.
    parts = parts_of(panel.get());
    if (parts.portrait)
        parts.portrait->set_shown(true);
    if (parts.routines)
        parts.routines->set_shown(true);
}

}
