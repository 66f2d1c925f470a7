/*
 * Runs the object tree frame by frame: components are woken, started and updated, coroutine
 * sequences are resumed, and queued pointer input becomes clicks, drags and scrolling. Code called
 * from here may build, hide or remove objects in the middle of a phase, which is why several loops
 * walk by index, queues are swapped out before they are consumed, and a removal is only marked
 * until its own phase. Each object counts the updating components at and below it, so that idle
 * subtrees are skipped; whatever detaches or silences a component has to correct those counts up
 * to the root.
 */
#include "engine/scene.h"

#include "engine/animator.h"
#include "engine/audio_player.h"
#include "engine/button.h"
#include "engine/button_finder.h"
#include "engine/grid_layout.h"
#include "engine/image.h"
#include "engine/save_store.h"
#include "engine/slider.h"
#include "engine/vertical_list.h"

#include <algorithm>
#include <cmath>

namespace engine {

// A started coroutine and its owner. Ending one only sets flags and frees the coroutine; the entry
// itself stays in m_sequences until the sweep in run_sequences(), so indices hold while sequences
// run.
struct scene::sequence_entry {
    component* owner;
    std::string name;
    sequence::handle handle;
    bool running = false;   // inside resume(): destroy only once it has suspended
    bool cancelled = false;

    void destroy()
    {
        // Clearing the handle lets destroy() be called again on an ended entry, as the scene's
        // destructor may do.
        if (handle) {
            handle.destroy();
            handle = {};
        }
    }
};

// Only the id is kept, and get() looks it up afresh each time. Ids are handed out by counting up
// from 1, so the 0 of a null reference belongs to no object.
object_ref::object_ref(game_object* object)
    : m_scene(object ? &object->scene() : nullptr)
    , m_id(object ? object->id() : 0)
{
}

game_object* object_ref::get() const
{
    return m_scene ? m_scene->find(m_id) : nullptr;
}

scene::scene(save_store& store, engine::services& services, std::uint64_t seed)
    : m_store(&store)
    , m_services(&services)
    , m_random(seed)
{
    // The root is made and entered by hand, because create_object() needs a parent to own the new
    // object.
    m_root.reset(new game_object(*this, nullptr, "root", m_next_id++));
    m_objects.emplace(m_root->id(), m_root.get());
}

scene::~scene()
{
    // Coroutines go first, while the components their locals may refer to still exist.
    for (auto& e : m_sequences)
        e->destroy();
    m_sequences.clear();
    // m_root is declared before m_objects and the component lists, so left to itself it would be
    // destroyed after them. Resetting it here lets the objects go while those members are still
    // alive.
    m_root.reset();
}

// ---- building -------------------------------------------------------------------------------

void scene::build(const std::function<void(game_object& root)>& builder)
{
    // A depth and not a flag, since builders may nest: an instantiate() inside build() takes it
    // through 1, 2, 1, 0, and only the outermost call, back at 0, wakes what was built.
    ++m_build_depth;
    builder(*m_root);
    --m_build_depth;
    if (m_build_depth == 0)
        wake_subtree(*m_root);
}

game_object& scene::instantiate(const object_template& tmpl, game_object& parent)
{
    ++m_build_depth;
    game_object& made = tmpl(parent);
    --m_build_depth;
    // The grid places the new child before this call wakes it.
    if (auto* grid = parent.get<grid_layout>())
        grid->place(made);
    if (m_build_depth == 0)
        wake_subtree(made);
    return made;
}

game_object& scene::create_object(game_object* parent, std::string name)
{
    // The parent's m_children owns the object; m_objects only points to it, so its entry must be
    // erased when the object dies.
    auto* o = new game_object(*this, parent, std::move(name), m_next_id++);
    parent->m_children.emplace_back(o);
    m_objects.emplace(o->id(), o);
    return *o;
}

void scene::register_component(component& c)
{
    // Listed whether shown or not, which fixes its place in the start order; during a build the
    // waking is left to wake_subtree().
    m_unstarted.push_back(&c);
    if (m_build_depth == 0)
        wake(c);
}

void scene::wake_subtree(game_object& top)
{
    // Parents first, components of one object in the order added. A component may build more
    // objects while it wakes; indices keep the walk valid, and the flags keep it from waking twice.
    for (std::size_t i = 0; i < top.m_components.size(); ++i)
        if (!top.m_components[i]->m_awoken)
            wake(*top.m_components[i]);
    for (std::size_t i = 0; i < top.m_children.size(); ++i)
        wake_subtree(*top.m_children[i]);
}

void scene::wake(component& c)
{
    // Set before awake(), because a build() called from there walks the whole tree again and would
    // come back to this component.
    c.m_awoken = true;
    c.check_partners();
    c.awake();
    // Checked after awake(), which may itself have hidden or removed the object.
    if (c.m_object->shown() && !c.m_object->marked_for_removal())
        enable(c);
}

void scene::enable(component& c)
{
    if (c.m_enabled)
        return;
    // Set before on_enable(), so that a sequence started there is not turned away by
    // start_sequence().
    c.m_enabled = true;
    if (!c.m_started)
        m_start_pending = true;
    c.on_enable();
}

void scene::stop_updating(component& c)
{
    // Without this check a second call would lower the counts twice. m_own_updating covers the
    // object alone, m_updating the object and all below it, so the loop lowers the latter on the
    // object and every ancestor.
    if (!c.m_updates)
        return;
    c.m_updates = false;
    --c.m_object->m_own_updating;
    for (auto* o = c.m_object; o; o = o->m_parent)
        --o->m_updating;
}

void scene::disable(component& c)
{
    if (!c.m_enabled)
        return;
    // Cleared first, so on_disable() cannot start a new sequence after the old ones were stopped.
    c.m_enabled = false;
    // Hiding a component's object ends all of its running sequences.
    stop_sequences(c, {}, true);
    c.on_disable();
}

void scene::forget_component(component& c)
{
    // Nulled and not erased, since run_starts() may be walking m_starting by index; it drops the
    // nulls when it is done.
    std::replace(m_unstarted.begin(), m_unstarted.end(), &c, static_cast<component*>(nullptr));
    std::replace(m_starting.begin(), m_starting.end(), &c, static_cast<component*>(nullptr));
    for (auto& e : m_sequences)
        if (e->owner == &c) {
            // The entry keeps the dead owner's address until the sweep. The flag stops a new
            // component at the same address from being taken for the owner.
            e->cancelled = true;
            if (!e->running)
                e->destroy();
        }
}

void scene::forget_object(game_object& o)
{
    m_objects.erase(o.id());
}

void scene::remove(game_object& object)
{
    // The mark works at once: updates, starts, hit tests and new sequences pass the object over
    // although it is still in the tree.
    if (object.m_marked || &object == m_root.get())
        return;
    object.m_marked = true;
    m_removals.emplace_back(&object);
}

game_object* scene::find(object_id id) const
{
    auto it = m_objects.find(id);
    return it == m_objects.end() ? nullptr : it->second;
}

// ---- sequences ------------------------------------------------------------------------------

void scene::start_sequence(component& owner, std::string name, sequence body)
{
    // From here on the coroutine belongs to this function or to the entry, and one of them must
    // destroy it.
    auto handle = body.release();
    if (!handle)
        return;
    // disable() has already stopped the sequences of a hidden owner; one begun now would escape
    // that.
    if (!owner.m_enabled || owner.m_object->marked_for_removal()) {
        handle.destroy();
        return;
    }
    handle.promise().owner = this;
    auto entry = std::make_unique<sequence_entry>(sequence_entry { &owner, std::move(name), handle });
    sequence_entry& e = *entry;
    // Listed before its first run, so that the body can find or stop itself by name. It runs up to
    // its first wait before start_sequence() returns.
    m_sequences.push_back(std::move(entry));
    resume(e);
}

void scene::resume(sequence_entry& e)
{
    e.running = true;
    e.handle.resume();
    e.running = false;
    if (e.cancelled || e.handle.done()) {
        // Finishing counts as cancelled too, so the sweep and sequence_running() need test only
        // one flag.
        e.cancelled = true;
        e.destroy();
    }
}

void scene::stop_sequences(component& owner, std::string_view name, bool all)
{
    for (auto& e : m_sequences) {
        // Names may repeat, so each live match is stopped; with all set the name is not looked at.
        if (e->owner != &owner || e->cancelled || (!all && e->name != name))
            continue;
        e->cancelled = true;
        if (!e->running)
            e->destroy();
    }
}

bool scene::sequence_running(const component& owner, std::string_view name) const
{
    for (auto& e : m_sequences)
        if (e->owner == &owner && !e->cancelled && e->name == name)
            return true;
    return false;
}

void scene::run_sequences()
{
    // Sequences started during this phase are appended and checked too, but a fresh wait is
    // never over in the frame it began.
    for (std::size_t i = 0; i < m_sequences.size(); ++i) {
        // This reference survives growth of m_sequences during resume(), because the vector holds
        // pointers to the entries.
        sequence_entry& e = *m_sequences[i];
        if (e.cancelled || e.running || !e.handle)
            continue;
        // With resume_frame at 90 the sequence is passed over in frame 89 and resumed in frame 90.
        if (e.handle.promise().resume_frame <= m_frame)
            resume(e);
    }
    std::erase_if(m_sequences, [](const auto& e) { return e->cancelled && !e->running; });
}

// ---- the frame ------------------------------------------------------------------------------

void scene::run_frame()
{
    dispatch_input();

    // A component shown by a click in the input phase has set the flag, so it starts and gets its
    // first update in this same frame.
    if (m_start_pending)
        run_starts();
    update_tree(*m_root);
    run_sequences();
    run_animation();
    run_removals();
    layout_lists();
    // Committed after the removals, so that values written by on_disable() belong to this frame's
    // transaction.
    m_store->commit_frame();

    // Advanced after the phases, which therefore share one frame() and time().
    ++m_frame;
    ++m_frames_run;
    m_pressed_this_frame = false;
}

void scene::run_starts()
{
    // Start, in creation order. Components created from here on start next frame; those not
    // shown yet stay waiting in their place. One shown during the phase itself is seen by the
    // next frame's.
    m_start_pending = false;
    // Leaves m_unstarted empty to collect what start() creates.
    m_starting.swap(m_unstarted);
    for (std::size_t i = 0; i < m_starting.size(); ++i) {
        component* c = m_starting[i];
        if (!c || !c->m_enabled || !c->m_awoken || c->m_object->marked_for_removal())
            continue;
        m_starting[i] = nullptr;
        c->m_started = true;
        c->start();
    }
    std::erase(m_starting, nullptr);
    // Leftovers are older than what was created meanwhile, so they go in front. With A, B, C
    // waiting and B hidden, A and C start; if C creates D, the list ends as B, D.
    m_starting.insert(m_starting.end(), m_unstarted.begin(), m_unstarted.end());
    m_unstarted.swap(m_starting);
    m_starting.clear();
    std::erase(m_unstarted, nullptr);
}

void scene::update_tree(game_object& o)
{
    // A subtree without a component that does something each frame is passed over whole.
    if (!o.m_shown || o.m_marked || o.m_updating == 0)
        return;
    // Count and size are read again each turn, since an update() may add components or turn out to
    // have nothing to do.
    for (std::size_t i = 0; o.m_own_updating != 0 && i < o.m_components.size(); ++i) {
        component& c = *o.m_components[i];
        if (c.m_started && c.m_enabled && c.m_updates)
            c.update();
        // An update may hide or remove its own object; its later components and its children are
        // then left out.
        if (!o.m_shown || o.m_marked)
            return;
    }
    // The children's share, as it stands now: what a child gains from here on is not started
    // yet, and what one loses it loses only in its own update.
    std::size_t left = o.m_updating - o.m_own_updating;
    for (std::size_t i = 0; left != 0 && i < o.m_children.size(); ++i) {
        game_object& child = *o.m_children[i];
        // Taken before the visit, because the child's count may fall during it while left was
        // reckoned with the old one. With 3 below and shares of 0, 2, 1, left goes 3, 3, 1, 0 and
        // further children are not looked at.
        const std::size_t share = child.m_updating;
        if (share == 0)
            continue;
        update_tree(child);
        // The clamp keeps the unsigned left from wrapping round when a share has grown since left
        // was taken.
        left -= std::min(left, share);
    }
}

void scene::run_animation()
{
    auto dt_f = static_cast<float>(dt);
    m_animating = true;
    for (m_animating_at = 0; m_animating_at < m_animators.size(); ++m_animating_at) {
        animator* a = m_animators[m_animating_at];
        // Tells animation_steps() how far the phase has come. After 10 phases, with the 11th at
        // order 5, order 3 counts 11 steps and order 7 still 10.
        m_animating_order = a->m_order;
        if (a->m_resting)
            continue;
        if (!a->m_enabled)
            a->freeze_hidden();   // no steps while hidden
        else
            a->advance(dt_f);
    }
    m_animating = false;
    ++m_animation_steps;
    // Those that came to rest leave the list until they wake.
    std::erase_if(m_animators, [](animator* a) {
        if (!a->m_resting)
            return false;
        a->m_listed = false;
        return true;
    });
    // A null is a player that has gone; such entries are swept out after the walk, so that no
    // index shifts during it.
    for (std::size_t i = 0; i < m_players.size(); ++i)
        if (auto* p = m_players[i]; p && p->m_enabled)
            p->advance(dt_f);
    if (std::exchange(m_players_gone, false))
        std::erase(m_players, nullptr);
}

void scene::list_animator(animator& a)
{
    // The search needs m_animators sorted by m_order, and inserting at the lower bound keeps it
    // so.
    auto at = std::lower_bound(m_animators.begin(), m_animators.end(), a.m_order,
        [](const animator* x, std::uint64_t order) { return x->m_order < order; });
    // An index, because insert() invalidates the iterator. With the phase at 4, an insertion at 2
    // moves the current animator to 5 and m_animating_at follows; one at 5 or later is still
    // visited in this phase.
    auto place = static_cast<std::size_t>(at - m_animators.begin());
    m_animators.insert(at, &a);
    // Woken during the phase at a place it has passed: it stays where it was in the list.
    if (m_animating && place <= m_animating_at)
        ++m_animating_at;
}

void scene::run_removals()
{
    // A component's on_disable may remove more objects: keep going until none is left.
    while (!m_removals.empty()) {
        auto batch = std::exchange(m_removals, {});
        for (auto& ref : batch) {
            // Null when an ancestor earlier in the batch has already taken this object with it.
            game_object* o = ref.get();
            if (!o || !o->m_parent)
                continue;
            // Hidden while still attached, so on_disable() can reach the object's parents and
            // siblings.
            if (o->shown())
                o->propagate_shown(false);
            auto& siblings = o->m_parent->m_children;
            // Looked up only now, since on_disable() may have changed the list of siblings.
            auto it = std::find_if(siblings.begin(), siblings.end(), [o](auto& c) { return c.get() == o; });
            if (it == siblings.end())
                continue;
            std::unique_ptr<game_object> doomed = std::move(*it);
            siblings.erase(it);
            // The whole subtree leaves, so each ancestor loses its full count; this must be read
            // before the object is destroyed.
            for (auto* p = o->m_parent; p; p = p->m_parent)
                p->m_updating -= doomed->m_updating;
            doomed.reset();
        }
    }
}

void scene::layout_lists()
{
    for (auto* l : m_lists)
        if (l->m_enabled)
            l->layout();
}

// ---- geometry and input ---------------------------------------------------------------------

vec2 scene::world_scale(const game_object& object) const
{
    vec2 s { 1, 1 };
    for (auto* o = &object; o; o = o->m_parent) {
        s.x *= o->scale.x;
        s.y *= o->scale.y;
    }
    return s;
}

rect scene::world_rect(const game_object& object) const
{
    vec2 at = object.position;
    // Each ancestor scales the point, then adds its own position, from the innermost outwards: a
    // child at x 10 under a parent at 100 with scale 2 lies at 100 + 2 * 10 = 120.
    for (auto* p = object.m_parent; p; p = p->m_parent) {
        at.x = p->position.x + p->scale.x * at.x;
        at.y = p->position.y + p->scale.y * at.y;
    }
    vec2 s = world_scale(object);
    // A negative scale mirrors the object; the absolute value keeps the size usable for
    // contains().
    return { at, { std::fabs(object.size.x * s.x), std::fabs(object.size.y * s.y) } };
}

bool scene::inside_clips(const game_object& object, vec2 p) const
{
    // Begins at the parent, as clip_children bounds an object's children and not the object
    // itself.
    for (auto* a = object.m_parent; a; a = a->m_parent)
        if (a->clip_children && !world_rect(*a).contains(p))
            return false;
    return true;
}

namespace {

// The search includes the object itself, so a picture inside a button finds the button. Null gives
// null, which lets a hit_test() result be passed straight in.
template <class T>
game_object* nearest_with(game_object* o)
{
    for (; o; o = o->parent())
        if (o->get<T>())
            return o;
    return nullptr;
}

// The nearest slider that takes drags; display-only bars are passed over.
game_object* nearest_draggable_slider(game_object* o)
{
    for (; o; o = o->parent())
        if (auto* s = o->get<slider>(); s && s->input == slider_input::draggable)
            return o;
    return nullptr;
}

// Whether a press on the object works a control (a button or a slider to drag).
bool is_control(game_object* o)
{
    return nearest_with<button>(o) || nearest_draggable_slider(o);
}

// How far the point lies outside the rectangle (0 inside).
float distance_outside(const rect& r, vec2 p)
{
    // On each axis at most one difference is positive. For x from 10 to 30 and y from 0 to 20, the
    // point (33, 24) is 3 and 4 outside, hence 5 away.
    float dx = std::max({ r.left() - p.x, 0.0f, p.x - r.right() });
    float dy = std::max({ r.bottom() - p.y, 0.0f, p.y - r.top() });
    return std::hypot(dx, dy);
}

}

game_object* scene::hit_test(vec2 p) const
{
    // Objects in drawing order: a later one is drawn above an earlier one.
    game_object* hit = nullptr;
    // Visited objects count from 1, so with nothing hit the -1 lets any reaching control qualify.
    int hit_order = -1, order = 0;
    struct reach {
        game_object* object;
        int order;
        float distance;
    };
    std::vector<reach> reaching;   // controls whose tap area, not their picture, holds the point
    std::function<void(game_object&)> visit = [&](game_object& o) {
        if (!o.m_shown || o.m_marked)
            return;
        ++order;
        if (auto* img = o.get<image>(); img && img->visible && img->tap_response && img->enabled()) {
            rect r = world_rect(o);
            if (r.contains(p)) {
                if (inside_clips(o, p)) {
                    hit = &o;
                    hit_order = order;
                }
            } else if (m_min_tap_size > 0 && (r.size.x < m_min_tap_size || r.size.y < m_min_tap_size)) {
                // Only the short side grows: with a minimum of 44, a 30 x 60 button takes presses
                // over 44 x 60.
                rect area { r.centre, { std::max(r.size.x, m_min_tap_size), std::max(r.size.y, m_min_tap_size) } };
                if (area.contains(p) && inside_clips(o, p) && is_control(&o))
                    reaching.push_back({ &o, order, distance_outside(r, p) });
            }
        }
        for (auto& c : o.m_children)
            visit(*c);
    };
    visit(*m_root);
    // A picture that belongs to a control wins over every tap area.
    if (reaching.empty() || is_control(hit))
        return hit;
    // Only a control drawn above whatever the point is over may reach it: a panel laid over a
    // button keeps the button's tap area from reaching out of it.
    game_object* nearest = nullptr;
    float best = 0;
    // The comparison is strict, so at equal distance the control drawn first is kept.
    for (auto& r : reaching)
        if (r.order > hit_order && (!nearest || r.distance < best)) {
            nearest = r.object;
            best = r.distance;
        }
    return nearest ? nearest : hit;
}

namespace {

void slide_to(game_object& o, const scene& s, vec2 p)
{
    rect r = s.world_rect(o);
    // Avoids dividing by a zero width. The fraction is not clamped here: on a slider from 200 to
    // 300, x 225 gives 0.25 and x 320 gives 1.2.
    if (r.size.x <= 0)
        return;
    o.get<slider>()->set_fraction((p.x - r.left()) / r.size.x);
}

constexpr float drag_threshold = 12;   // canvas pixels before a press becomes a list drag
constexpr float wheel_step = 60;       // canvas pixels per wheel line

}

void scene::pointer_down(vec2 p)
{
    m_input.push_back({ input_event::kind::down, p });
}
void scene::pointer_move(vec2 p)
{
    m_input.push_back({ input_event::kind::move, p });
}
void scene::pointer_up(vec2 p)
{
    m_input.push_back({ input_event::kind::up, p });
}
void scene::wheel(vec2 p, float lines)
{
    m_input.push_back({ input_event::kind::wheel, p, lines });
}
void scene::back()
{
    m_input.push_back({ input_event::kind::back, {} });
}

game_object* scene::clicked_by_release(vec2 at, game_object* pressed) const
{
    // The observer's note asks while m_pressed_button still holds the press; the up case has
    // cleared it by then and passes the button in.
    if (!pressed)
        pressed = m_pressed_button.get();
    // Sliding off the button, or its being hidden or removed since the press, means no click.
    if (!pressed || nearest_with<button>(hit_test(at)) != pressed || !pressed->shown() || pressed->marked_for_removal())
        return nullptr;
    return pressed;
}

void scene::dispatch_input()
{
    // Input queued by a handler lands in the fresh m_input and waits for the next frame.
    auto events = std::exchange(m_input, {});
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (events[i].what == input_event::kind::back) {
            // Found now, after the earlier input of the frame has had its effect.
            game_object* target = back_target(*this, *m_root);
            if (!target)
                continue;
            vec2 at = world_rect(*target).centre;
            // The back event becomes a press, with its release inserted right behind it, so both
            // take the ordinary path below. References into events are taken only after this, as
            // insert() may move the elements.
            events[i] = { input_event::kind::down, at };
            events.insert(events.begin() + static_cast<std::ptrdiff_t>(i) + 1, { input_event::kind::up, at });
        }
        auto& ev = events[i];
        if (m_input_observer) {
            // The cast relies on both enums listing down, move, up and wheel in the same order;
            // back has become a press by now.
            input_note note { static_cast<input_note::kind>(ev.what), ev.at, ev.lines };
            if (ev.what == input_event::kind::up)
                note.clicks = clicked_by_release(ev.at);
            note.last_of_frame = i + 1 == events.size();
            m_input_observer(note);
        }
        switch (ev.what) {
        case input_event::kind::down: {
            m_pressed_this_frame = true;
            game_object* target = hit_test(ev.at);
            m_press_at = ev.at;
            m_drag_last_y = ev.at.y;
            m_dragging_list = false;
            m_pressed_button = nearest_with<button>(target);
            m_held_button = m_pressed_button;
            m_dragged_slider = nearest_draggable_slider(target);
            m_dragged_list = nearest_with<vertical_list>(target);
            // A draggable slider takes the press from any button around it and jumps to the point
            // at once.
            if (auto* s = m_dragged_slider.get()) {
                m_pressed_button = {};
                m_held_button = {};
                slide_to(*s, *this, ev.at);
            }
            break;
        }
        case input_event::kind::move: {
            // Comes before the list, so dragging a slider inside a list does not scroll it.
            if (auto* s = m_dragged_slider.get()) {
                slide_to(*s, *this, ev.at);
                break;
            }
            auto* l = m_dragged_list.get();
            if (!l)
                break;
            // Only vertical travel from the press counts, and exactly 12 is not yet a drag.
            // m_drag_last_y still holds the press height, so the first scroll makes up the whole
            // distance.
            if (!m_dragging_list && std::fabs(ev.at.y - m_press_at.y) > drag_threshold) {
                // A drag scrolls the list and is no click.
                m_dragging_list = true;
                m_pressed_button = {};
                m_held_button = {};
            }
            if (m_dragging_list) {
                l->get<vertical_list>()->scroll_by(ev.at.y - m_drag_last_y);
                m_drag_last_y = ev.at.y;
            }
            break;
        }
        case input_event::kind::up: {
            // Read out and cleared before click(), so the handler finds no press still held.
            game_object* pressed = m_pressed_button.get();
            m_pressed_button = {};
            m_held_button = {};
            m_dragged_slider = {};
            m_dragged_list = {};
            m_dragging_list = false;
            if (!pressed)
                break;
            if (clicked_by_release(ev.at, pressed))
                pressed->get<button>()->click();
            break;
        }
        case input_event::kind::wheel:
            // Scrolls the nearest list around whatever is under the pointer, whether or not a
            // press is held; 2 lines make 120 pixels.
            if (auto* l = nearest_with<vertical_list>(hit_test(ev.at)))
                l->get<vertical_list>()->scroll_by(ev.lines * wheel_step);
            break;
        case input_event::kind::back:
            break;   // turned into its tap above
        }
    }
}

}
