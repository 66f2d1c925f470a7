// Wiring that fails loudly: a component checks the partners its builder was to hand it once its
// subtree is built, before it wakes, and each missing one is reported in one line naming the
// component, its object and what it looked for.

#include "engine/scene.h"
#include "engine/wiring.h"
#include "engine_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

class stage_hand final : public component {
public:
    // The log is kept by reference, so it must outlive the scene. Each test declares it before the
    // fixture, or outside the block that holds the fixture, and so it is destroyed later.
    explicit stage_hand(std::vector<std::string>& log)
        : m_log(log)
    {
    }
    object_ref curtain;
    object_template prop;

    // Neither test of a partner depends on the other, so a component lacking both gets two lines,
    // curtain first. Pushing to the log from a const method compiles because the member is a
    // reference.
    void check_partners() const override
    {
        m_log.push_back("check");
        need(*this, static_cast<bool>(curtain), "curtain (the stage curtain)");
        need(*this, static_cast<bool>(prop), "prop");
    }
    void awake() override { m_log.push_back("awake"); }

private:
    std::vector<std::string>& m_log;
};

// The handler captures this, so the object has to stay where it was made. Declared ahead of the
// fixture, it still catches faults while the scene is torn down.
struct caught_faults {
    std::vector<std::string> lines;
    wiring_handler before = set_wiring_handler([this](const std::string& line) { lines.push_back(line); });
    ~caught_faults() { set_wiring_handler(std::move(before)); }
};

}

TEST(EngineWiring, EachMissingPartnerIsOneLineNamingTheComponentItsObjectAndWhatItLookedFor)
{
    caught_faults faults;
    std::vector<std::string> log;
    engine_test::fixture f;
    f.scene.build([&](game_object& root) {
        auto& stage = root.add_child("stage");
        // Only the prop is handed over below; the curtain stays unset to give exactly one fault.
        auto& hand = stage.add_child("hand").add<stage_hand>(log);
        hand.prop = [](game_object& parent) -> game_object& { return parent.add_child("prop"); };
    });
    EXPECT_EQ(faults.lines,
        (std::vector<std::string> { "wiring: stage_hand on stage/hand has no curtain (the stage curtain)" }));
    EXPECT_EQ(log, (std::vector<std::string> { "check", "awake" }))
        << "checked before it wakes, once its builder is done";
}

TEST(EngineWiring, APartnerSetWhileTheSubtreeIsBuiltIsThereAndAnInstanceIsCheckedAsItIsMade)
{
    caught_faults faults;
    std::vector<std::string> log;
    engine_test::fixture f;
    game_object* holder = nullptr;
    f.scene.build([&](game_object& root) {
        holder = &root.add_child("holder");
        // Added before its partner exists; the builder hands the partner over afterwards.
        auto& hand = holder->add<stage_hand>(log);
        // This assignment comes after add has returned, so a check made inside add would report a
        // curtain that is merely late.
        hand.curtain = &root.add_child("curtain");
        hand.prop = [](game_object& parent) -> game_object& { return parent.add_child("prop"); };
    });
    EXPECT_TRUE(faults.lines.empty());

    // Neither partner is set here, and instantiate runs after build has finished, so the two lines
    // expected below can only come from a check of the new instance.
    object_template careless = [&](game_object& parent) -> game_object& {
        auto& o = parent.add_child("careless");
        o.add<stage_hand>(log);
        return o;
    };
    f.scene.instantiate(careless, *holder);
    EXPECT_EQ(faults.lines,
        (std::vector<std::string> { "wiring: stage_hand on holder/careless has no curtain (the stage curtain)",
            "wiring: stage_hand on holder/careless has no prop" }));
}

TEST(EngineWiringDeathTest, WithoutAHandlerAFaultEndsTheProgramAfterItsLine)
{
    std::vector<std::string> log;
    // The statement runs in a child process, which leaves this process without a scene. No
    // caught_faults is in place, so the default handling applies, and the pattern is matched
    // against the child's stderr.
    EXPECT_DEATH(
        {
            engine_test::fixture f;
            f.scene.build([&](game_object& root) { root.add_child("lonely").add<stage_hand>(log); });
        },
        "komorebi: wiring: stage_hand on lonely has no curtain");
}
