#pragma once
// The one scene of a game and its frame loop. It owns the object tree and everything a frame
// needs: the fixed 60 Hz clock, the input queue, the timed sequences, the animators and audio
// players, the mixer, the random source, and references to the save store and the platform
// services. One frame runs, in this order:
//   1 input       presses and releases of the frame are dispatched; a click runs its handler
//   2 start       start() of each shown, not yet started component, in creation order
//   3 update      update() of each started, shown component, in scene order
//   4 sequences   timed sequences whose wait is over resume, in the order they were started
//   5 animation   animators and audio players advance by dt; end-of-clip events fire
//   6 removal     objects marked for removal are detached with their subtrees
//      (then the scrolling lists lay out their entries for drawing)
//   7 save store  the writes of the frame are committed in one transaction
// Drawing is the front-end's business and happens after the frame.

#include "engine/audio.h"
#include "engine/game_object.h"
#include "engine/random.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class animator;
class audio_player;
class button;
class save_store;
class services;
class slider;
class vertical_list;

// A template builds a subtree under the given parent and returns its root.
using object_template = std::function<game_object&(game_object& parent)>;

// A reference to an object that may since have been removed: get() is then null.
class object_ref {
public:
    object_ref() = default;
    object_ref(game_object* object);
    game_object* get() const;
    explicit operator bool() const { return get() != nullptr; }
    game_object* operator->() const { return get(); }
    game_object& operator*() const { return *get(); }

private:
    engine::scene* m_scene = nullptr;
    object_id m_id = 0;
};

class scene {
public:
    static constexpr int frames_per_second = 60;
    static constexpr double dt = 1.0 / frames_per_second;

    scene(save_store& store, services& services, std::uint64_t seed);
    ~scene();
    scene(const scene&) = delete;
    scene& operator=(const scene&) = delete;

    // Building. Components added inside build() or instantiate() are woken once the whole
    // subtree is built, parents first: awake(), then on_enable() if shown.
    game_object& root() { return *m_root; }
    void build(const std::function<void(game_object& root)>& builder);
    game_object& instantiate(const object_template& tmpl, game_object& parent);
    // Marks the object; it is detached with its subtree in the removal phase of this frame.
    void remove(game_object& object);
    game_object* find(object_id id) const;

    // The frame loop.
    void run_frame();
    // The frame now running (or the next to run, between frames); time = frame × dt.
    std::int64_t frame() const { return m_frame; }
    double time() const { return static_cast<double>(m_frame) * dt; }
    std::int64_t frames_run() const { return m_frames_run; }

    // Input, in canvas coordinates; queued and dispatched at the start of the next frame.
    void pointer_down(vec2 p);
    void pointer_move(vec2 p);
    void pointer_up(vec2 p);
    void wheel(vec2 p, float lines);   // positive scrolls the content up (towards its end)
    // The back key: taps the topmost shown cancel_target at its centre (engine/cancel_target.h),
    // found when the input phase takes it up; the observer sees that tap's press and release.
    void back();
    bool pointer_pressed_this_frame() const { return m_pressed_this_frame; }
    // Told of each input event as the input phase takes it up, before it acts, so that a session
    // can be recorded: the kind, the point, the wheel's lines, for a release the button it clicks
    // (the one that took the press, released over it), if any, and whether it is the frame's last.
    struct input_note {
        enum class kind { down, move, up, wheel } what;
        vec2 at;
        float lines = 0;
        game_object* clicks = nullptr;
        bool last_of_frame = false;
    };
    using input_observer = std::function<void(const input_note&)>;
    void set_input_observer(input_observer observer) { m_input_observer = std::move(observer); }
    // The topmost shown object whose enabled image takes taps and holds the point, if any. Where
    // that is no button or draggable slider, a button or slider drawn above it whose tap area
    // (below) holds the point takes the tap instead, the nearest one when several do.
    game_object* hit_test(vec2 p) const;
    // The smallest tap area of a button or slider, in canvas units: a control smaller than this
    // in either direction takes presses over this much, centred on it (a fingertip is broader
    // than a small button's picture). 0, the default, keeps taps to the pictures themselves.
    void set_min_tap_size(float size) { m_min_tap_size = size; }
    float min_tap_size() const { return m_min_tap_size; }
    // The button object under the pointer that took the press, while it is held.
    game_object* held_button() const { return m_held_button.get(); }
    // Where a click at the centre of the object lands (for the driver's taps).
    rect world_rect(const game_object& object) const;
    vec2 world_scale(const game_object& object) const;
    // Whether the point lies inside every clipping ancestor of the object.
    bool inside_clips(const game_object& object, vec2 p) const;

    // The scrolling lists laid out after each frame: those alive now.
    std::size_t scrolling_lists() const { return m_lists.size(); }

    // Platform pieces.
    save_store& store() { return *m_store; }
    void set_store(save_store& store) { m_store = &store; }
    engine::services& services() { return *m_services; }
    engine::random& random() { return m_random; }
    audio_mixer& mixer() { return m_mixer; }
    audio_log& audio() { return m_audio; }
    audio_library& clips() { return m_clips; }

    // The game's own global values, reached by the game's components.
    void set_context(void* context) { m_context = context; }
    template <class T>
    T& context() const
    {
        return *static_cast<T*>(m_context);
    }

private:
    friend class component;
    friend class game_object;
    friend class animator;
    friend class audio_player;
    friend class vertical_list;

    struct sequence_entry;
    struct input_event {
        enum class kind { down, move, up, wheel, back } what;
        vec2 at;
        float lines = 0;
    };

    // Lifecycle bookkeeping, called by objects and components.
    game_object& create_object(game_object* parent, std::string name);
    void register_component(component& c);
    void forget_component(component& c);
    void forget_object(game_object& o);
    void wake_subtree(game_object& top);
    void wake(component& c);
    void enable(component& c);
    void disable(component& c);
    // The component's update() does nothing: it is passed over from now on.
    void stop_updating(component& c);

    void start_sequence(component& owner, std::string name, sequence body);
    void stop_sequences(component& owner, std::string_view name, bool all);
    bool sequence_running(const component& owner, std::string_view name) const;
    void resume(sequence_entry& e);

    void dispatch_input();
    // The button a release at the point clicks: the one pressed (by default the one holding the
    // press now), when the point is over it and it is still shown.
    game_object* clicked_by_release(vec2 at, game_object* pressed = nullptr) const;
    void run_starts();
    void update_tree(game_object& o);
    void run_sequences();
    void run_animation();
    void run_removals();
    void layout_lists();

    input_observer m_input_observer;
    save_store* m_store;
    engine::services* m_services;
    engine::random m_random;
    audio_mixer m_mixer;
    audio_log m_audio;
    audio_library m_clips;
    void* m_context = nullptr;

    std::unique_ptr<game_object> m_root;
    std::unordered_map<object_id, game_object*> m_objects;
    object_id m_next_id = 1;
    int m_build_depth = 0;

    std::vector<component*> m_unstarted;   // creation order
    std::vector<component*> m_starting;    // the start phase's share of m_unstarted
    // Whether a component may have become ready to start since the last start phase: only one
    // being shown can, so a frame in which nothing was shown skips the phase.
    bool m_start_pending = false;
    std::vector<animator*> m_animators;     // those awake, in creation order
    std::vector<audio_player*> m_players;   // creation order
    bool m_players_gone = false;            // some entry of m_players is null
    std::size_t m_animating_at = 0;         // while the phase runs, its place in m_animators
    std::uint64_t m_next_animator_order = 0;
    // Animation phases done, and while one runs, the order of the animator it has come to: a
    // resting animator reckons from these how many steps it has missed.
    std::int64_t m_animation_steps = 0;
    bool m_animating = false;
    std::uint64_t m_animating_order = 0;
    // Puts an animator that woke up back among those the phase visits, in its place.
    void list_animator(animator& a);
    std::int64_t animation_steps(std::uint64_t order) const
    {
        return m_animation_steps + (m_animating && order < m_animating_order ? 1 : 0);
    }
    std::vector<vertical_list*> m_lists;
    std::vector<std::unique_ptr<sequence_entry>> m_sequences;   // start order
    std::vector<object_ref> m_removals;

    std::vector<input_event> m_input;
    object_ref m_pressed_button;   // the button that took the press
    object_ref m_held_button;
    object_ref m_dragged_slider;
    object_ref m_dragged_list;
    vec2 m_press_at;
    float m_drag_last_y = 0;
    bool m_dragging_list = false;
    bool m_pressed_this_frame = false;
    float m_min_tap_size = 0;

    std::int64_t m_frame = 0;
    std::int64_t m_frames_run = 0;
};

}
