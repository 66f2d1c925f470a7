// An animator that rests (passed over by the animation phase while it only lets time pass) must
// be indistinguishable from one stepped every frame. Three animators are played at random for
// thousands of frames (triggers set and reset, states jumped to, objects hidden and shown, a
// set exchanged, and one animator's clip end setting triggers on the other two and reading
// their clocks in the middle of the phase) beside a plain model of the stepping rules; state,
// clock (to the bit), triggers, scale and end events must agree on every frame.

#include "engine/animator.h"
#include "engine_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace engine;

const animation_set busy_set {
    "busy",
    "idle",
    {
        clip("idle", 0.5f).looping(),
        clip("pop", 0.3f).then("idle").on_end("popped"),
        clip("still", 0),
        clip("gone", 0.2f),
        clip("grow", 0.25f).then("idle").scaling(0.5f, 1),
    },
    {
        { "", "go_idle", "idle" },
        { "idle", "pop", "pop" },
        { "", "still", "still" },
        { "pop", "idle_again", "idle" },
        { "", "grow", "grow" },
        { "", "gone", "gone" },
        { "still", "pop", "pop" },
        { "nowhere", "pop", "pop" },
        { "", "lost", "nowhere" },
        { "", "go_idle", "still" },
    },
};

const animation_set guest_like_set {
    "guest_like",
    "stop",
    {
        clip("stop", 1).looping(),
        clip("laugh", 0.5f).looping(),
    },
    {
        { "", "stop", "stop" },
        { "", "laugh", "laugh" },
    },
};

const char* const names[] = { "go_idle", "pop", "still", "idle_again", "grow", "gone", "lost", "stop", "laugh",
    "unheard" };
const char* const states[] = { "idle", "pop", "still", "gone", "grow", "stop", "laugh", "nowhere" };

// The stepping rules, played every frame, as the animation phase has always played them.
struct model {
    const animation_set* set;
    std::string state;
    const animation_state* current = nullptr;
    float time = 0;
    bool end_fired = false;
    std::vector<std::string> triggers;
    vec2 scale { 1, 1 };
    bool shown = true;
    std::vector<std::string> events;

    explicit model(const animation_set* s)
        : set(s)
    {
        play(s->default_state);
    }
    bool has(std::string_view t) const { return std::find(triggers.begin(), triggers.end(), t) != triggers.end(); }
    void set_trigger(std::string_view t)
    {
        if (!has(t))
            triggers.emplace_back(t);
    }
    void reset_trigger(std::string_view t) { std::erase(triggers, t); }
    void play(const std::string& s, float t = 0)
    {
        state = s;
        current = set->find(s);
        time = t;
        end_fired = false;
    }
    void exchange(const animation_set* s)
    {
        set = s;
        triggers.clear();
        play(s->default_state);
    }
    // Returns the end event fired, if any.
    std::string advance(float dt)
    {
        for (std::size_t i = 0; i < set->transitions.size() && !triggers.empty(); ++i) {
            auto& t = set->transitions[i];
            if ((!t.from.empty() && t.from != state) || !has(t.trigger))
                continue;
            reset_trigger(t.trigger);
            if (t.to != state) {
                play(t.to);
                break;
            }
        }
        const animation_state* s = current;
        if (!s)
            return {};
        time += dt;
        if (s->drives_scale) {
            float k = s->length > 0 ? std::min(1.0f, time / s->length) : 1.0f;
            float eased = 1 - (1 - k) * (1 - k);
            float v = s->scale_from + (s->scale_to - s->scale_from) * eased;
            scale = { std::copysign(v, scale.x == 0 ? 1.0f : scale.x), v };
        }
        if (s->length <= 0 || time < s->length)
            return {};
        if (s->loop) {
            time = std::fmod(time, s->length);
            return {};
        }
        time = s->length;
        if (end_fired)
            return {};
        end_fired = true;
        std::string event = s->end_event, next = s->next;
        if (!next.empty())
            play(next);
        return event;
    }
};

// On the middle animator's object: its clip end sets triggers on the first and the last
// animator and reads their clocks, within the animation phase.
struct meddler final : component {
    animator* first = nullptr;
    animator* last = nullptr;
    std::vector<std::string> events;
    std::vector<float> seen;
    void on_animation_event(std::string_view e) override
    {
        events.emplace_back(e);
        seen.push_back(first->state_time());
        seen.push_back(last->state_time());
        first->set_trigger("pop");
        last->set_trigger("stop");
    }
};

TEST(EngineAnimatorRest, ARestingAnimatorIsOneSteppedEveryFrame)
{
    engine_test::fixture f;
    game_object* objects[3] = {};
    animator* anims[3] = {};
    meddler* m = nullptr;
    f.scene.build([&](game_object& root) {
        for (int i = 0; i < 3; ++i) {
            objects[i] = &root.add_child("a" + std::to_string(i));
            anims[i] = &objects[i]->add<animator>(i == 2 ? &guest_like_set : &busy_set);
        }
        m = &objects[1]->add<meddler>();
    });
    m->first = anims[0];
    m->last = anims[2];
    std::vector<model> models { model(&busy_set), model(&busy_set), model(&guest_like_set) };
    std::vector<std::string> model_events;
    std::vector<float> model_seen;

    std::mt19937 rng(24);
    auto any = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    const auto dt = static_cast<float>(scene::dt);
    for (int frame = 0; frame < 6000; ++frame) {
        // Now and then, something is done to one of them; mostly they are left alone, to rest.
        if (any(4) == 0) {
            int k = any(3);
            animator& a = *anims[k];
            model& md = models[static_cast<std::size_t>(k)];
            switch (any(12)) {
            case 0:
            case 1:
            case 2:
            case 3: {
                const char* n = names[any(10)];
                a.set_trigger(n);
                md.set_trigger(n);
                break;
            }
            case 4: {
                const char* n = names[any(10)];
                a.reset_trigger(n);
                md.reset_trigger(n);
                break;
            }
            case 5: {
                std::string s = states[any(8)];
                float t = static_cast<float>(any(40)) / 100;
                a.play(s, t);
                md.play(s, t);
                break;
            }
            case 6:
            case 7: {
                bool shown = !objects[k]->shown_self();
                objects[k]->set_shown(shown);
                md.shown = shown;
                break;
            }
            case 8:
                if (k == 0) {
                    const animation_set* s = any(2) ? &busy_set : &guest_like_set;
                    a.set_animation_set(s);
                    md.exchange(s);
                }
                break;
            default:
                ASSERT_EQ(a.state_time(), md.time) << "frame " << frame;
                break;
            }
        }
        // The middle one's clip ends often, while the others may be resting.
        if (frame % 40 == 0) {
            anims[1]->set_trigger("go_idle");
            models[1].set_trigger("go_idle");
            anims[1]->set_trigger("pop");
            models[1].set_trigger("pop");
        }
        // The guest's habit: the same trigger on most frames.
        if (any(3) != 0) {
            anims[2]->set_trigger("stop");
            models[2].set_trigger("stop");
        }
        f.scene.run_frame();
        for (std::size_t k = 0; k < 3; ++k) {
            model& md = models[k];
            if (!md.shown)
                continue;
            std::string event = md.advance(dt);
            if (!event.empty() && k == 1) {
                model_events.push_back(event);
                model_seen.push_back(models[0].time);
                model_seen.push_back(models[2].time);
                models[0].set_trigger("pop");
                models[2].set_trigger("stop");
            }
        }
        for (std::size_t k = 0; k < 3; ++k) {
            const animator& a = *anims[k];
            const model& md = models[k];
            ASSERT_EQ(a.state(), md.state) << "frame " << frame << " animator " << k;
            // The clock is read only now and then, so that long rests are caught up on at once.
            if (frame % 97 == 0) {
                ASSERT_EQ(a.state_time(), md.time) << "frame " << frame << " animator " << k;
            }
            for (const char* n : names)
                ASSERT_EQ(a.trigger_set(n), md.has(n)) << "frame " << frame << " animator " << k << " " << n;
            ASSERT_EQ(objects[k]->scale, md.scale) << "frame " << frame << " animator " << k;
        }
        ASSERT_EQ(m->events, model_events) << "frame " << frame;
        ASSERT_EQ(m->seen, model_seen) << "frame " << frame;
    }
    EXPECT_GT(m->events.size(), 20u) << "the middle animator's clip ended now and then";
}

}
