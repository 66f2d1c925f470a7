#pragma once
// A node of the scene tree: a name, a shown flag, ordered children, a local layout (position,
// scale and size, all local to the parent's centre) and its components. Objects are created
// under a parent and removed through the scene, which detaches them at the end of the frame;
// until then a removed object keeps its place among its siblings.

#include "engine/component.h"
#include "engine/geometry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

using object_id = std::uint64_t;

class game_object {
public:
    ~game_object();
    game_object(const game_object&) = delete;
    game_object& operator=(const game_object&) = delete;

    // Identity
    const std::string& name() const { return m_name; }
    void set_name(std::string name) { m_name = std::move(name); }
    object_id id() const { return m_id; }
    engine::scene& scene() const { return *m_scene; }

    // Tree. Children are in draw order: later siblings are drawn on top.
    game_object* parent() const { return m_parent; }
    std::size_t child_count() const { return m_children.size(); }
    game_object& child(std::size_t index) const { return *m_children.at(index); }
    std::size_t sibling_index() const;
    game_object* find_child(std::string_view name) const;
    // Finds a descendant by a path of child names, "panel/list/title".
    game_object* find_path(std::string_view path) const;
    bool is_ancestor_of(const game_object& other) const;
    game_object& add_child(std::string name);

    // Shown flag. shown() is shown in the hierarchy: this object and every parent are shown.
    bool shown_self() const { return m_shown; }
    bool shown() const;
    void set_shown(bool shown);
    bool marked_for_removal() const { return m_marked; }

    // Layout, local to the parent's centre. A negative x scale mirrors.
    vec2 position;
    vec2 scale { 1, 1 };
    vec2 size;
    bool clip_children = false;

    // Components, in the order added.
    template <class T, class... Args>
    T& add(Args&&... args)
    {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        ref.m_kind = &component::kind_tag<T>;
        attach(std::move(owned));
        return ref;
    }
    template <class T>
    T* get() const
    {
        for (auto& c : m_components) {
            // A final class is matched by its exact type, far cheaper than a cast through the
            // hierarchy: widgets are looked up this way many times a frame.
            if constexpr (std::is_final_v<T>) {
                if (c->template is_exactly<T>())
                    return static_cast<T*>(c.get());
            } else if (auto* t = dynamic_cast<T*>(c.get())) {
                return t;
            }
        }
        return nullptr;
    }
    // The first component of type T on this object or its descendants, depth first.
    template <class T>
    T* get_in_children() const
    {
        if (auto* t = get<T>())
            return t;
        for (auto& ch : m_children)
            if (auto* t = ch->template get_in_children<T>())
                return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<component>>& components() const { return m_components; }

private:
    friend class scene;
    game_object(engine::scene& scene, game_object* parent, std::string name, object_id id);

    void attach(std::unique_ptr<component> c);
    void propagate_shown(bool shown);

    engine::scene* m_scene;
    game_object* m_parent;
    std::string m_name;
    object_id m_id;
    bool m_shown = true;
    bool m_marked = false;
    // Components of this subtree, and of this object alone, that may do something in update():
    // the update phase passes over a subtree without any, and stops going through the children
    // once it has met all of theirs.
    std::size_t m_updating = 0;
    std::size_t m_own_updating = 0;
    std::vector<std::unique_ptr<game_object>> m_children;
    std::vector<std::unique_ptr<component>> m_components;
};

}
