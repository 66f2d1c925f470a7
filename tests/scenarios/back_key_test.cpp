// The back key (Escape on the desktop, the driver's `back`) played through the headless driver:
// wherever a panel, chooser or dialog is open, it does exactly what a tap on its way out does —
// the same game afterwards, frame for frame, sounds included — and where nothing can be closed it
// does nothing at all.

#include "support/game_harness.h"

#include <gtest/gtest.h>

namespace {

using harness::json;

const char* const start_hub = "wait 1\nset status.flag 1\nset status.rooms.0.rc [1,2,0,0,0]\ntap startb\nframes 2\n";
const char* const open_lineup = "tap manbutton\nwait 0.5\ntap manzaiopen\nwait 0.5\n";

// The dump after `then`, played on a new game after `setup`.
json after(const std::string& setup, const std::string& then)
{
    harness::play p;
    auto dumps = p.run(setup + "dump\n" + then + "\nwait 0.5\ndump\n");
    return dumps.size() == 2 ? dumps[1] : json();
}

json before(const std::string& setup)
{
    harness::play p;
    auto dumps = p.run(setup + "dump\n");
    return dumps.empty() ? json() : dumps[0];
}

}

TEST(ScenarioBackKey, ClosesWhatIsOpenExactlyAsItsWayOutWould)
{
    struct case_ {
        const char* what;
        std::string setup;
        std::string way_out;   // the player's tap that closes it
    };
    const std::string hub = start_hub;
    const std::string apartment = hub + "tap apabutton\nwait 0.5\n";
    const std::string room = apartment + "tap nobutton\nwait 0.5\n";
    const std::string publicity = apartment + "tap cmbutton\nframes 2\n";
    const std::string lineup = hub + open_lineup;
    for (auto& c :
        std::vector<case_> {
            { "the credits, closed by a tap anywhere", "wait 1\ntap credit\nframes 2\n", "down 0 0\nup 0 0\nframes 1" },
            { "the privacy dialog", "wait 1\ntap privacyb\nframes 2\n", "tap no" },
            { "the apartment panel", apartment, "tap apabutton" },
            { "a room's detail", room, "tap roomclose" },
            { "a tenant's card over the room", room + "tap charabutton\nwait 0.5\n", "tap characlose" },
            { "the purchases", publicity, "tap cmbutton" },
            { "the purchase's confirmation", publicity + "tap b1b\nframes 2\n", "tap agno" },
            { "the settings", hub + "tap conbutton\nframes 2\n", "tap conbutton 2" },
            { "the live panel's proposal", hub + "tap manbutton\nwait 0.5\n", "tap manbutton" },
            { "skipping the month's live", hub + "tap manbutton\nwait 0.5\ntap manzaiclose\nframes 2\n",
                "tap agreeno" },
            { "the line-up chooser (そのまま)", lineup + "tap dejun\nwait 0.5\n", "tap visitorchoice 1" },
            { "the routine chooser",
                lineup + "tap dejun\nwait 0.5\ntap visitorchoice 2\nwait 0.5\ntap netajunbutton\nwait 0.5\n",
                "tap netaclose" },
            { "the line-up overview, left as the live button leaves it", lineup, "tap manbutton" },
        }) {
        SCOPED_TRACE(c.what);
        auto open = before(c.setup);
        auto by_back = after(c.setup, "back");
        auto by_tap = after(c.setup, c.way_out);
        ASSERT_FALSE(by_tap.is_null());
        EXPECT_TRUE(by_tap["buttons"] != open["buttons"] || by_tap["texts"] != open["texts"])
            << "the tap closes something";
        EXPECT_EQ(by_back, by_tap) << "back:\n" << by_back.dump() << "\ntap:\n" << by_tap.dump();
    }
}

TEST(ScenarioBackKey, DoesNothingWhereNothingCanBeClosed)
{
    const std::string hub = start_hub;
    struct case_ {
        std::string setup;
        const char* shown;   // a button that shows the state was reached
    };
    for (auto& c : std::vector<case_> {
             { "wait 1\n", "startb" },   // the title
             { hub, "apabutton" },       // the hub with no panel open
             // the show: no way out of a live but to watch it or skip it
             { "wait 1\nset status.flag 1\nset status.yen 1000000\nset status.livemember [1,0,0,0,0,2,0,0,0,0]\n"
               "tap startb\nframes 2\n"
                     + std::string(open_lineup) + "tap openbutton\nwait 10\n",
                 "shoutb" },
         }) {
        SCOPED_TRACE(c.setup);
        auto buttons = before(c.setup)["buttons"];
        ASSERT_NE(std::find(buttons.begin(), buttons.end(), c.shown), buttons.end()) << buttons.dump();
        EXPECT_EQ(after(c.setup, "back"), after(c.setup, "frames 1"));
    }
}

TEST(ScenarioBackKey, TwoPressesCloseTheTopmostFirstThenTheOneBeneath)
{
    // A tenant's card over a room over the apartment panel: each press closes one, the top first.
    harness::play p;
    auto dumps = p.run(std::string(start_hub)
        + "tap apabutton\nwait 0.5\ntap nobutton\nwait 0.5\ntap charabutton\nwait 0.5\ndump\n"
          "back\nwait 0.5\ndump\nback\nwait 0.5\ndump\nback\nwait 0.5\ndump\nback\nwait 0.5\ndump\n");
    ASSERT_EQ(dumps.size(), 5u);
    auto shown = [](const json& d, const char* op) {
        auto& b = d["buttons"];
        return std::find(b.begin(), b.end(), op) != b.end();
    };
    EXPECT_TRUE(shown(dumps[0], "characlose"));
    EXPECT_FALSE(shown(dumps[1], "characlose"));
    EXPECT_TRUE(shown(dumps[1], "roomclose"));
    EXPECT_FALSE(shown(dumps[2], "roomclose"));
    EXPECT_TRUE(shown(dumps[2], "cmbutton")) << "the room list is still open";
    EXPECT_FALSE(shown(dumps[3], "cmbutton")) << "the apartment panel is closed";
    EXPECT_EQ(dumps[4]["buttons"], dumps[3]["buttons"]) << "and then nothing is left to close";
}
