// The game's wiring: the built scene hands every component its partners, and a component built
// without them names each one it misses instead of doing nothing.

#include "engine/wiring.h"
#include "live/manzaicon.h"
#include "screens/live_opening.h"
#include "support/game_harness.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace {

struct caught_faults {
    std::vector<std::string> lines;
    engine::wiring_handler before =
        engine::set_wiring_handler([this](const std::string& line) { lines.push_back(line); });
    ~caught_faults() { engine::set_wiring_handler(std::move(before)); }
};

}

TEST(SceneWiring, TheBuiltGameHandsEveryComponentItsPartners)
{
    caught_faults faults;
    harness::play game;
    // The templates made during play are checked as they are made: a show and the hub's lists.
    game.run(
        "wait 1\nset status.flag 1\ntap startb\nframes 2\ntap apabutton\nwait 0.5\ntap nobutton 1\n"
        "wait 0.5\ntap manbutton\nwait 0.1\ntap manzaiopen\nframes 1\ntap dejun 1\nwait 0.5\n"
        "tap netajunbutton 1\nwait 0.5\nset status.livemember [1,0,0,0,0,0,0,0,0,0]\n"
        "set status.liveneta.0 [13,0,0,0,0,0,0,0,0,0]\ntap openbutton\nwait 12\n");
    EXPECT_TRUE(faults.lines.empty()) << faults.lines.front();
}

TEST(SceneWiring, AShowDirectorBuiltAloneNamesEachPartnerItLacks)
{
    caught_faults faults;
    harness::play game;
    game.scene().build([](engine::game_object& root) {
        // Hidden, so that it is only built and checked, not prepared.
        auto& panel = root.add_child("bare_show");
        panel.set_shown(false);
        panel.add<game::manzaicon>();
        auto& hub = root.add_child("bare_hub");
        hub.set_shown(false);
        hub.add<game::live_opening>().noclick = &hub;
    });
    ASSERT_FALSE(faults.lines.empty());
    EXPECT_EQ(faults.lines.front(), "wiring: manzaicon on bare_show has no chara1 (the funny man on stage)");
    for (const char* missing : { "chara2", "m_light", "lighton and lightoff", "seat with its rows", "seatpre",
             "seatpre2", "times", "stas", "namet", "skipbutton", "anapre", "apartcom", "mixer" }) {
        bool named = false;
        for (auto& line : faults.lines)
            named = named || line.find("manzaicon on bare_show has no " + std::string(missing)) != std::string::npos;
        EXPECT_TRUE(named) << missing;
    }
    EXPECT_NE(std::find(faults.lines.begin(), faults.lines.end(),
                  "wiring: live_opening on bare_hub has no manzaicom (the live show)"),
        faults.lines.end());
    for (auto& line : faults.lines)
        EXPECT_EQ(line.find("noclick"), std::string::npos) << "a partner handed over is not reported: " << line;
}
