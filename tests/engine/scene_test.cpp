// The engine's lifecycle contract, checked by ticking a scene by hand: the order of hooks and
// frame phases, when components start, deferred removal, and timed sequences.

#include "engine/button.h"
#include "engine/image.h"
#include "engine/save_store.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "engine/slider.h"
#include "engine_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

using engine_test::fixture;

// Logs every hook into a shared list, as "name:hook".
class probe final : public component {
public:
    // The log is kept by reference, so several probes given the same vector write into one list,
    // and the position of an entry shows when its hook ran relative to the other probes' hooks.
    probe(std::string name, std::vector<std::string>& log)
        : m_name(std::move(name))
        , m_log(log)
    {
    }
    // Optional extra work for a test to do in the middle of the update phase. It runs after the
    // ":update" entry is logged, so whatever it causes appears behind that entry.
    std::function<void(probe&)> on_update;

    void awake() override { m_log.push_back(m_name + ":awake"); }
    void on_enable() override { m_log.push_back(m_name + ":enable"); }
    void start() override { m_log.push_back(m_name + ":start"); }
    void update() override
    {
        m_log.push_back(m_name + ":update");
        if (on_update)
            on_update(*this);
    }
    void on_disable() override { m_log.push_back(m_name + ":disable"); }

    // A sequence that logs each step with the frame it runs in.
    sequence steps(std::string tag, double first_wait, double second_wait)
    {
        // The tag is taken by value, so the coroutine keeps its own copy across the waits and a
        // caller may pass a temporary. This first entry is written before any wait, within the
        // call that starts the sequence.
        m_log.push_back(tag + ":0@" + std::to_string(scene().frame()));
        co_await wait_seconds(first_wait);
        m_log.push_back(tag + ":1@" + std::to_string(scene().frame()));
        co_await wait_seconds(second_wait);
        m_log.push_back(tag + ":2@" + std::to_string(scene().frame()));
    }
    // Logs nothing before its wait, so a missing entry proves that the sequence never resumed.
    sequence one_frame(std::string tag)
    {
        co_await next_frame();
        m_log.push_back(tag + "@" + std::to_string(scene().frame()));
    }

private:
    std::string m_name;
    std::vector<std::string>& m_log;
};

}

// Three different orders are pinned here: waking follows the hierarchy, starting follows creation,
// and updating follows the hierarchy again. The probe on b is deliberately added before the one on
// a, because otherwise creation order and scene order would agree and the test could not tell them
// apart.
TEST(EngineScene, BuildWakesParentsFirstThenFramesStartBeforeUpdateInSceneOrder)
{
    fixture f;
    std::vector<std::string> log;
    f.scene.build([&](game_object& root) {
        auto& a = root.add_child("a");
        auto& b = a.add_child("b");
        b.add<probe>("b", log);   // created before its parent's component
        a.add<probe>("a", log);
        root.add_child("c").add<probe>("c", log);
    });
    // The probe on b exists first, yet a wakes first, so waking waits until the build callback has
    // set up the tree. Awake and enable run as a pair for one component before the next component
    // wakes.
    EXPECT_EQ(log, (std::vector<std::string> { "a:awake", "a:enable", "b:awake", "b:enable", "c:awake", "c:enable" }));
    log.clear();
    // All pending starts run before the first update of the frame, so an update may rely on what
    // another component prepared in its start.
    f.scene.run_frame();
    // Start in creation order (b was created first), update in scene order.
    EXPECT_EQ(log, (std::vector<std::string> { "b:start", "a:start", "c:start", "a:update", "b:update", "c:update" }));
    log.clear();
    f.scene.run_frame();
    EXPECT_EQ(log, (std::vector<std::string> { "a:update", "b:update", "c:update" }));
}

TEST(EngineScene, EnableOnEachHiddenToShownChangeAndStartOnceWhenFirstShown)
{
    fixture f;
    std::vector<std::string> log;
    game_object* panel = nullptr;
    game_object* inner = nullptr;
    f.scene.build([&](game_object& root) {
        panel = &root.add_child("panel");
        inner = &panel->add_child("inner");
        inner->add<probe>("p", log);
        // Hidden while still inside the build, before anything wakes. Awake runs regardless of
        // visibility, but enable waits until the object is really shown.
        panel->set_shown(false);
    });
    EXPECT_EQ(log, (std::vector<std::string> { "p:awake" }));
    f.scene.run_frame();
    EXPECT_EQ(log.size(), 1u) << "a hidden component neither starts nor updates";

    // One change of visibility and the hooks it should lead to. The steps build on each other, so
    // their order in the table matters: an object counts as shown when it and its parents are, and
    // hooks fire when that combined state changes, not whenever a flag is set.
    struct step {
        std::function<void()> act;
        std::vector<std::string> hooks;   // during the act and the frame after it
    };
    std::vector<step> steps {
        { [&] { panel->set_shown(true); }, { "p:enable", "p:start", "p:update" } },
        { [&] { inner->set_shown(false); }, { "p:disable" } },
        { [&] { panel->set_shown(false); }, {} },                          // already hidden in the hierarchy
        { [&] { inner->set_shown(true); }, {} },                           // still under a hidden parent
        { [&] { panel->set_shown(true); }, { "p:enable", "p:update" } },   // no second start
        { [&] { panel->set_shown(true); }, { "p:update" } },
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // Cleared before the act, because enable and disable fire inside set_shown while start and
        // update come from the frame that follows. Both belong to the expected list.
        log.clear();
        steps[i].act();
        f.scene.run_frame();
        EXPECT_EQ(log, steps[i].hooks) << "step " << i;
    }
}

TEST(EngineScene, ComponentCreatedDuringUpdateWakesAtOnceAndStartsNextFrame)
{
    fixture f;
    std::vector<std::string> log;
    probe* maker = nullptr;
    f.scene.build([&](game_object& root) { maker = &root.add_child("maker").add<probe>("m", log); });
    // Uses up the maker's own start and first update, so the frames checked below hold nothing but
    // the effects of the late component.
    f.scene.run_frame();
    maker->on_update = [&](probe& self) {
        self.on_update = nullptr;
        self.object().add_child("late").add<probe>("late", log);
        log.push_back("made");
    };
    log.clear();
    f.scene.run_frame();
    // The new probe wakes and is enabled inside add, before "made" is logged. It gets no update in
    // this frame, since its start has not run yet.
    EXPECT_EQ(log, (std::vector<std::string> { "m:update", "late:awake", "late:enable", "made" }));
    log.clear();
    f.scene.run_frame();
    EXPECT_EQ(log, (std::vector<std::string> { "late:start", "m:update", "late:update" }));
}

TEST(EngineScene, RemovalIsDeferredToTheEndOfTheFrame)
{
    fixture f;
    std::vector<std::string> log;
    game_object* list = nullptr;
    f.scene.build([&](game_object& root) {
        list = &root.add_child("list");
        for (int i = 0; i < 3; ++i)
            list->add_child("entry" + std::to_string(i)).add<probe>("e" + std::to_string(i), log);
    });
    f.scene.run_frame();
    game_object& first = list->child(0);
    // A checked handle taken while the object is alive. After the removal frame the plain
    // reference must not be used, but the handle can still be asked.
    object_ref first_ref(&first);
    log.clear();
    f.scene.remove(first);
    f.scene.remove(first);   // twice is harmless
    // Until the frame ends the marked entry keeps its place, so child counts and sibling indices
    // stay valid for code that is walking the list.
    EXPECT_EQ(list->child_count(), 3u);
    EXPECT_EQ(&list->child(0), &first);
    EXPECT_EQ(list->child(1).sibling_index(), 1u);
    f.scene.run_frame();
    // A marked object gets no further update and is disabled when it is detached.
    EXPECT_EQ(log, (std::vector<std::string> { "e1:update", "e2:update", "e0:disable" }));
    // Once the entry is detached the rest close up: entry1 moves from index 1 to index 0.
    EXPECT_EQ(list->child_count(), 2u);
    EXPECT_EQ(list->child(0).name(), "entry1");
    EXPECT_FALSE(first_ref);
}

TEST(EngineSequence, RunsToFirstWaitAtOnceAndResumesOnWholeFrames)
{
    // Two waits in seconds and the whole frames they should take at 60 frames a second. A part of
    // a frame counts as a full one: 0.02 s is 1.2 frames and takes 2. A wait that is a whole
    // number of frames takes exactly that many, so rounding errors in a difference such as 150.6 -
    // 44.3 must not add a frame to the 6378.
    struct wait_case {
        double first, second;
        std::int64_t first_frames, second_frames;
    };
    std::vector<wait_case> cases {
        { 0.02, 3, 2, 180 },
        { 1.0 / 60, 0.5, 1, 30 },
        { 0, 0.001, 1, 1 },   // never in the same frame
        { 0.9, 0.1, 54, 6 },
        { 44.3, 150.6 - 44.3, 2658, 6378 },
    };
    for (auto& c : cases) {
        fixture f;
        std::vector<std::string> log;
        probe* p = nullptr;
        f.scene.build([&](game_object& root) { p = &root.add_child("p").add<probe>("p", log); });
        // Starts the sequence at frame 5 rather than 0, so a wait measured from the start of the
        // scene instead of from the call would show up.
        for (int i = 0; i < 5; ++i)
            f.scene.run_frame();
        log.clear();
        p->start_sequence("s", p->steps("s", c.first, c.second));
        ASSERT_EQ(log, (std::vector<std::string> { "s:0@5" })) << "runs synchronously to its first wait";
        std::int64_t end = 5 + c.first_frames + c.second_frames;
        // The comparison includes the end frame because the last step is logged while that frame
        // runs. For the first case the end is 5 + 2 + 180 = 187, and the loop stops when the
        // counter reaches 188.
        while (f.scene.frame() <= end)
            f.scene.run_frame();
        std::vector<std::string> steps;
        // The probe's own start and update entries are in the same log, so only entries beginning
        // with "s:" are kept. Calling rfind with position 0 tests for a prefix.
        for (auto& l : log)
            if (l.rfind("s:", 0) == 0)
                steps.push_back(l);
        EXPECT_EQ(steps,
            (std::vector<std::string> { "s:0@5", "s:1@" + std::to_string(5 + c.first_frames),
                "s:2@" + std::to_string(end) }))
            << "waits " << c.first << " and " << c.second;
    }
}

TEST(EngineSequence, StopByNameHidingAndRemovalEndSequences)
{
    fixture f;
    std::vector<std::string> log;
    probe* p = nullptr;
    game_object* holder = nullptr;
    f.scene.build([&](game_object& root) {
        holder = &root.add_child("holder");
        p = &holder->add<probe>("p", log);
    });
    f.scene.run_frame();
    // Counts log entries with a given prefix. For the steps sequence the count tells how far it
    // got: 1 means it ended at its first wait, 3 means it ran to the end.
    auto count = [&](const std::string& prefix) {
        return std::count_if(log.begin(), log.end(), [&](auto& l) { return l.rfind(prefix, 0) == 0; });
    };

    p->start_sequence("a", p->steps("a1", 0.1, 0.1));
    // A second sequence under a name already in use does not replace the first. Both run, and
    // stopping the name ends both.
    p->start_sequence("a", p->steps("a2", 0.1, 0.1));
    p->start_sequence("b", p->steps("b", 0.1, 0.1));
    EXPECT_TRUE(p->sequence_running("a"));
    p->stop_sequence("a");
    EXPECT_FALSE(p->sequence_running("a"));
    // Two waits of 0.1 s take 6 frames each, so 20 frames are more than the 12 that b needs and
    // would also have let a1 and a2 finish had they survived.
    for (int i = 0; i < 20; ++i)
        f.scene.run_frame();
    EXPECT_EQ(count("a1:"), 1) << "both sequences named a ended at their first wait";
    EXPECT_EQ(count("a2:"), 1);
    EXPECT_EQ(count("b:"), 3);

    log.clear();
    p->start_sequence("c", p->steps("c", 0.1, 0.1));
    holder->set_shown(false);
    EXPECT_FALSE(p->sequence_running("c"));
    p->start_sequence("d", p->steps("d", 0.1, 0.1));
    EXPECT_EQ(count("d:"), 0) << "starting a sequence on a hidden object does nothing";
    // Showing the object again must not revive c. The count below stays at the one entry written
    // before the object was hidden.
    holder->set_shown(true);
    for (int i = 0; i < 20; ++i)
        f.scene.run_frame();
    EXPECT_EQ(count("c:"), 1);

    log.clear();
    p->start_sequence("e", p->one_frame("e"));
    f.scene.remove(*holder);
    // The component goes away with its holder at the end of the next frame, so the pointer is
    // dropped before that happens.
    p = nullptr;
    f.scene.run_frame();   // detached at the end of this frame, before its wait is over
    f.scene.run_frame();
    EXPECT_EQ(count("e@"), 0) << "removal ends the sequences of the removed components";
}

TEST(EngineSequence, ASequenceMayStopItselfOrStartItsSuccessor)
{
    fixture f;
    std::vector<int> seen;
    // Each link logs its number, waits a frame, then starts the next link under its own name and
    // stops that name, which hits both the successor and itself.
    struct chain final : component {
        std::vector<int>* seen;
        sequence run(int n)
        {
            seen->push_back(n);
            co_await next_frame();
            // Starting runs the successor to its first wait at once, so 2 is logged before this
            // link goes on. The stop then ends the successor while it waits, which is why neither
            // 3 nor -2 appears, and the current link still logs -1.
            if (n < 3)
                start_sequence("chain", run(n + 1));
            stop_sequence("chain");
            seen->push_back(-n);
        }
    };
    chain* c = nullptr;
    f.scene.build([&](game_object& root) {
        c = &root.add_child("c").add<chain>();
        // Must be set before the sequence starts, because run writes through this pointer before
        // its first wait.
        c->seen = &seen;
    });
    c->start_sequence("chain", c->run(1));
    for (int i = 0; i < 5; ++i)
        f.scene.run_frame();
    // stop_sequence ends every sequence of the name, the successor included; the running one
    // finishes its step and ends at its next wait or its end.
    EXPECT_EQ(seen, (std::vector<int> { 1, 2, -1 }));
}

TEST(EngineWidgets, SliderClampsAndCallsBackOnlyOnAChange)
{
    fixture f;
    slider* s = nullptr;
    int calls = 0;
    f.scene.build([&](game_object& root) { s = &root.add_child("s").add<slider>(-80.0f, 0.0f, -80.0f); });
    s->on_value_changed = [&] { ++calls; };
    // The value carries over from row to row and the call count is a running total. Clamping comes
    // before the comparison: -200 becomes -80, which is already the value, so there is no call,
    // and 5 after 10 gives 0 twice and one call for both.
    struct slider_case {
        float set;
        float expect;
        int calls;
    };
    std::vector<slider_case> cases { { -80, -80, 0 }, { -200, -80, 0 }, { -40, -40, 1 }, { -40, -40, 1 }, { 10, 0, 2 },
        { 5, 0, 2 }, { -79.5f, -79.5f, 3 } };
    for (auto& c : cases) {
        s->set_value(c.set);
        EXPECT_FLOAT_EQ(s->value(), c.expect) << "set " << c.set;
        EXPECT_EQ(calls, c.calls) << "set " << c.set;
    }
}

TEST(EngineInput, TopmostTapTargetWinsAndABlockerSwallowsTheTap)
{
    fixture f;
    std::vector<std::string> clicks;
    game_object *under = nullptr, *over = nullptr, *blocker = nullptr, *child_of_button = nullptr;
    // Positions are centres relative to the parent. "under" spans x from -100 to 100 and "over"
    // from -50 to 150, so they overlap around 0. The icon sits at 50 + 80 = 130 and spans 120 to
    // 140.
    f.scene.build([&](game_object& root) {
        root.size = canvas_size;
        under = &root.add_child("under");
        under->size = { 200, 100 };
        under->add<image>("button", color {}, true);
        under->add<button>("under", [&] { clicks.push_back("under"); });
        over = &root.add_child("over");
        over->position = { 50, 0 };
        over->size = { 200, 100 };
        over->add<image>("button", color {}, true);
        over->add<button>("over", [&] { clicks.push_back("over"); });
        child_of_button = &over->add_child("icon");
        child_of_button->size = { 20, 20 };
        child_of_button->position = { 80, 0 };
        child_of_button->add<image>("star", color {}, true);
        blocker = &root.add_child("noclick");
        blocker->size = canvas_size;
        blocker->add<image>("blocker", color { 0, 0, 0, 0.3f }, true);
        blocker->set_shown(false);
    });
    // The press and the release are both handed in before the frame runs, and a pair arriving
    // within one frame still has to count as a click.
    auto tap = [&](vec2 p) {
        f.scene.pointer_down(p);
        f.scene.pointer_up(p);
        f.scene.run_frame();
    };
    struct tap_case {
        vec2 at;
        std::string expect;   // "" for no click
    };
    std::vector<tap_case> cases {
        { { -80, 0 }, "under" },   // only the lower one is there
        { { 0, 0 }, "over" },      // both are there: the later sibling is on top
        { { 130, 0 }, "over" },    // on the icon: the click goes to its button ancestor
        { { 300, 0 }, "" },        // nothing there
    };
    for (auto& c : cases) {
        clicks.clear();
        tap(c.at);
        EXPECT_EQ(clicks, c.expect.empty() ? std::vector<std::string> {} : std::vector<std::string> { c.expect })
            << c.at.x << "," << c.at.y;
    }

    clicks.clear();
    blocker->set_shown(true);
    tap({ 0, 0 });
    EXPECT_TRUE(clicks.empty()) << "the blocker swallows the tap";
    blocker->set_shown(false);

    // A release elsewhere is no click; a non-interactable button takes the tap and does nothing.
    f.scene.pointer_down({ 0, 0 });
    f.scene.pointer_up({ -300, 0 });
    f.scene.run_frame();
    EXPECT_TRUE(clicks.empty());
    // The button underneath also covers this point, so an empty list shows that the disabled
    // button keeps the tap instead of letting it through.
    over->get<button>()->interactable = false;
    tap({ 0, 0 });
    EXPECT_TRUE(clicks.empty());
}

TEST(EngineInput, SmallControlsTakeTapsOverTheMinimumTapAreaWhereNothingAboveTakesThem)
{
    fixture f;
    std::vector<std::string> clicks;
    slider* volume = nullptr;
    f.scene.build([&](game_object& root) {
        root.size = canvas_size;
        // A tappable panel behind everything. The enlarged areas must win over what is drawn below
        // their control, or this panel would take every tap that misses a picture.
        auto& backdrop = root.add_child("backdrop");
        backdrop.size = canvas_size;
        backdrop.add<image>("panel", color {}, true);
        auto add_button = [&](game_object& parent, std::string name, vec2 at, vec2 size) {
            auto& b = parent.add_child(name);
            b.position = at;
            b.size = size;
            b.add<image>("button", color {}, true);
            // The name is captured by copy because the callback runs long after this helper has
            // returned, while the list of clicks is shared by reference.
            b.add<button>(name, [&clicks, name] { clicks.push_back(name); });
        };
        add_button(root, "on", { 0, 0 }, { 120, 40 });
        add_button(root, "next", { 0, 70 }, { 120, 40 });
        add_button(root, "covered", { -200, 0 }, { 40, 40 });
        auto& cover = root.add_child("cover");   // drawn after the button it partly covers
        cover.position = { -200, 60 };
        cover.size = { 200, 60 };
        cover.add<image>("panel", color {}, true);
        auto& clipper = root.add_child("list");
        clipper.position = { 250, 0 };
        clipper.size = { 200, 60 };
        clipper.clip_children = true;
        add_button(clipper, "row", { 0, 0 }, { 100, 30 });
        auto& s = root.add_child("volume");
        s.position = { 0, -200 };
        s.size = { 200, 20 };
        s.add<image>("", color {}, true);
        volume = &s.add<slider>(0.0f, 1.0f, 0.0f);
    });
    struct tap_case {
        vec2 at;
        std::string expect;   // "" for no click
    };
    // With a minimum of 80, a picture 40 high gains 20 above and below, and a side already 80 or
    // longer is left alone. "on" therefore reaches y from -40 to 40 and "next" from 30 to 110. At
    // y = 33 the pictures are 13 and 17 away, so "on" wins; at 38 they are 18 and 12 away, so
    // "next" does.
    const std::vector<tap_case> grown {
        { { 0, -35 }, "on" },                            // below the picture, inside its area
        { { 65, 0 }, "" },                               // beside it: the picture is wide enough already, so no wider
        { { 0, 33 }, "on" },                             // both areas hold it: the nearer picture wins
        { { 0, 38 }, "next" }, { { 0, 105 }, "next" },   // the exact picture of "next"
        { { -200, 25 }, "covered" }, { { -200, 35 }, "" },   // over the panel drawn above it: the panel keeps the tap
        { { 250, 28 }, "row" }, { { 250, 35 }, "" },         // outside the list's clip
        { { 0, -45 }, "" },                                  // outside the area
    };
    auto play = [&](const std::vector<tap_case>& cases) {
        for (auto& c : cases) {
            clicks.clear();
            f.tap(c.at);
            EXPECT_EQ(clicks, c.expect.empty() ? std::vector<std::string> {} : std::vector<std::string> { c.expect })
                << c.at.x << "," << c.at.y << " with tap areas of " << f.scene.min_tap_size();
        }
    };
    // Without a minimum the pictures alone take taps.
    play({ { { 0, -35 }, "" }, { { 0, 15 }, "on" }, { { -200, 25 }, "" } });
    // The same scene is used before and after this call, so the new minimum has to take effect on
    // controls that already exist.
    f.scene.set_min_tap_size(80);
    play(grown);

    // A slider is grabbed within its area too.
    f.scene.pointer_down({ 50, -230 });
    f.scene.pointer_up({ 50, -230 });
    f.scene.run_frame();
    // The press is 30 below the centre of a bar only 20 high, so it lands through the enlarged
    // area, which reaches 40. The value comes from x along the real width: (50 + 100) / 200 =
    // 0.75.
    EXPECT_FLOAT_EQ(volume->value(), 0.75f);
}

TEST(EngineInput, PointerPressedThisFrameLastsOneFrame)
{
    fixture f;
    f.scene.build([](game_object&) {});
    // Pressed before the watcher exists. The press waits for the next frame, and the second build
    // in between must not lose it.
    f.scene.pointer_down({ 0, 0 });
    struct watcher final : component {
        std::vector<bool> seen;
        void update() override { seen.push_back(scene().pointer_pressed_this_frame()); }
    };
    watcher* w = nullptr;
    f.scene.build([&](game_object& root) { w = &root.add_child("w").add<watcher>(); });
    f.scene.run_frame();
    f.scene.pointer_up({ 0, 0 });
    f.scene.run_frame();
    EXPECT_EQ(w->seen, (std::vector<bool> { true, false })) << "the press is dispatched before the frame's updates";
    f.scene.pointer_down({ 0, 0 });
    f.scene.run_frame();
    // The pointer is still down in this second frame, yet the watcher sees false: the flag marks
    // the moment of the press, not that the pointer is held.
    f.scene.run_frame();
    EXPECT_EQ(w->seen, (std::vector<bool> { true, false, true, false }));
}
