#pragma once
// The base of every behaviour in the game: a component is attached to one object and receives
// the lifecycle hooks in the order the scene guarantees:
//   check_partners  once, when the component is created (for a template, after its whole
//              subtree is built): every partner its builder was to hand it is there (wiring.h)
//   awake      once, right after
//   on_enable  each time its object becomes shown in the hierarchy (also at creation if shown)
//   start      once, before its first update
//   update     every frame while its object is shown
//   on_disable each time its object stops being shown in the hierarchy, or is removed
// Timed sequences belong to a component; they end when its object is hidden or removed.

#include "engine/sequence.h"

#include <string>
#include <string_view>

namespace engine {

class game_object;
class scene;

class component {
public:
    virtual ~component();
    component(const component&) = delete;
    component& operator=(const component&) = delete;

    game_object& object() const { return *m_object; }
    engine::scene& scene() const { return *m_scene; }

    // Starts `body` under `name`: it runs at once up to its first wait. Starting a sequence on a
    // component whose object is not shown does nothing.
    void start_sequence(std::string name, sequence body);
    // Ends every running sequence of this component started under `name`.
    void stop_sequence(std::string_view name);
    void stop_all_sequences();
    bool sequence_running(std::string_view name) const;

    bool started() const { return m_started; }
    bool enabled() const { return m_enabled; }

protected:
    component() = default;

    // Names each partner the component needs with engine::need(); a missing one is a wiring
    // fault. Its builder has set them all by now.
    virtual void check_partners() const { }
    virtual void awake() { }
    virtual void on_enable() { }
    virtual void start() { }
    virtual void update() { }
    virtual void on_disable() { }
    // An end-of-clip event of the animator on this object (an operation such as "closewindow").
    virtual void on_animation_event(std::string_view) { }

private:
    friend class game_object;
    friend class scene;
    friend class animator;

    game_object* m_object = nullptr;
    engine::scene* m_scene = nullptr;
    bool m_awoken = false;
    bool m_enabled = false;
    bool m_started = false;
};

}
