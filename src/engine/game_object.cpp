/*
 * Looks up, shows, hides and tears down nodes of the scene tree. An object owns its children and
 * components and points back to its parent and scene. Changes in what is shown and newly attached
 * components are passed on to the scene, so its records follow the tree.
 */
#include "engine/game_object.h"

#include "engine/scene.h"

#include <algorithm>

namespace engine {

game_object::game_object(engine::scene& scene, game_object* parent, std::string name, object_id id)
    : m_scene(&scene)
    , m_parent(parent)
    , m_name(std::move(name))
    , m_id(id)
{
}

game_object::~game_object()
{
    // Children first, then this object's components, so that no component outlives its object.
    m_children.clear();
    m_components.clear();
    m_scene->forget_object(*this);
}

std::size_t game_object::sibling_index() const
{
    if (!m_parent)
        return 0;
    auto& siblings = m_parent->m_children;
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this)
            return i;
    return 0;
}

game_object* game_object::find_child(std::string_view name) const
{
    for (auto& c : m_children)
        if (c->m_name == name)
            return c.get();
    return nullptr;
}

game_object* game_object::find_path(std::string_view path) const
{
    const game_object* at = this;
    while (!path.empty() && at) {
        auto slash = path.find('/');
        at = at->find_child(path.substr(0, slash));
        // An empty path gives this object itself; a trailing slash is ignored, so "panel/" finds
        // "panel".
        path = slash == std::string_view::npos ? std::string_view {} : path.substr(slash + 1);
    }
    return const_cast<game_object*>(at);
}

bool game_object::is_ancestor_of(const game_object& other) const
{
    for (auto* p = other.m_parent; p; p = p->m_parent)
        if (p == this)
            return true;
    return false;
}

game_object& game_object::add_child(std::string name)
{
    return m_scene->create_object(this, std::move(name));
}

bool game_object::shown() const
{
    for (auto* o = this; o; o = o->m_parent)
        if (!o->m_shown)
            return false;
    return true;
}

void game_object::set_shown(bool shown)
{
    if (m_shown == shown)
        return;
    // Under a hidden parent only the flag changes; components hear of it when that parent is
    // shown.
    bool parents_shown = !m_parent || m_parent->shown();
    // Set before propagating, so that hooks calling shown() see the new state.
    m_shown = shown;
    if (parents_shown)
        propagate_shown(shown);
}

void game_object::propagate_shown(bool shown)
{
    // Only the part of the subtree whose own flags are on changes its shown-in-hierarchy state.
    for (std::size_t i = 0; i < m_components.size(); ++i) {
        auto& c = *m_components[i];
        if (!c.m_awoken)
            continue;
        if (shown)
            m_scene->enable(c);
        else
            m_scene->disable(c);
    }
    // Indexing, unlike iterators, stays valid if a hook adds a child and the vector reallocates.
    for (std::size_t i = 0; i < m_children.size(); ++i)
        if (m_children[i]->m_shown)
            m_children[i]->propagate_shown(shown);
}

void game_object::attach(std::unique_ptr<component> c)
{
    // Both back pointers must be set before registering, since object() and scene() dereference
    // them.
    c->m_object = this;
    c->m_scene = m_scene;
    component& ref = *c;
    m_components.push_back(std::move(c));
    if (ref.m_updates) {
        ++m_own_updating;
        // Starts at this object, so m_updating counts its own components as well as those of its
        // descendants.
        for (auto* o = this; o; o = o->m_parent)
            ++o->m_updating;
    }
    m_scene->register_component(ref);
}

}
