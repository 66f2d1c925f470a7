// The harness's reading of a dump by the driver's dotted paths.

#include "support/game_harness.h"

#include <gtest/gtest.h>

TEST(GameHarness, ReadsADumpByDottedPathAndGivesNullForWhatIsNotThere)
{
    auto dump = nlohmann::json::parse(R"({"status": {"yen": 5, "rooms": [{"rc": [1, 2]}]}, "texts": []})");
    struct case_ {
        const char* path;
        nlohmann::json expected;
    };
    // "status.rooms.1.rc" runs past the one-element array, "status.yen.more" has a key left over
    // at a number, and the empty path looks for an empty key in the root object.
    const case_ cases[] = {
        { "status.yen", 5 },
        { "status.rooms.0.rc.1", 2 },
        { "status.rooms.0.rc", { 1, 2 } },
        { "status.rooms.1.rc", nullptr },
        { "status.rooms.x", nullptr },
        { "status.yen.more", nullptr },
        { "status.nothing", nullptr },
        { "", nullptr },
    };
    for (auto& c : cases)
        EXPECT_EQ(harness::value_at(dump, c.path), c.expected) << c.path;
}

TEST(GameHarness, AFailedCommandComesBackWithTheDriversMessage)
{
    harness::play p;
    // The first dump is printed before the tap fails and the second is never reached, hence
    // exactly one dump below. try_run is used because run would itself fail this test.
    auto o = p.try_run("wait 1\ndump\ntap nosuchbutton\ndump\n");
    EXPECT_EQ(o.result, app::driver_result::failed);
    EXPECT_EQ(o.dumps.size(), 1u) << "the run stops at the failing line";
    EXPECT_NE(o.errors.find("no shown button bound to nosuchbutton"), std::string::npos) << o.errors;
}
