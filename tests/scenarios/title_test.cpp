// The title screen played through the headless driver: its texts and version, the start button,
// the credits closed by a tap anywhere, and the privacy dialog's three buttons.

#include "engine/audio_player.h"
#include "engine/button.h"
#include "engine/image.h"
#include "engine/slider.h"
#include "shell/opbutton.h"
#include "shell/soundnote.h"
#include "shell/title_texts.h"
#include "support/game_harness.h"

#include <gtest/gtest.h>

namespace {

using harness::effects;
using harness::has_text;
using harness::strings;

// Keeps every dump a script prints, across runs.
struct scenario : harness::play {
    std::vector<nlohmann::json> dumps;

    void run(const std::string& script)
    {
        auto printed = harness::play::run(script);
        dumps.insert(dumps.end(), printed.begin(), printed.end());
    }
};

}

TEST(ScenarioTitle, TheTitleShowsTheHouseAndVersionAndStartOpensTheMainScreens)
{
    scenario s;
    s.services.version_string = "1.2.3";
    s.run("wait 1\ndump\ntap startb\ndump\nframes 1\ndump\n");
    ASSERT_EQ(s.dumps.size(), 3u);
    auto& title = s.dumps[0];
    EXPECT_TRUE(has_text(title, "こもれび館"));
    EXPECT_TRUE(has_text(title, "ver 1.2.3"));
    EXPECT_TRUE(has_text(title, "はじめる"));
    EXPECT_EQ(title["played"]["music"], nlohmann::json::array({ "bgm_op" }));
    EXPECT_EQ(title["soundman"]["mbgm"], "bgm_op");

    auto& started = s.dumps[1];
    EXPECT_EQ(started["soundman"]["mbgm"], "bgm_apart");
    EXPECT_EQ(effects(started), strings { "se_click" });
    EXPECT_EQ(started["played"]["music"], nlohmann::json::array({ "bgm_apart" }));
    EXPECT_FALSE(has_text(started, "はじめる")) << "the title is hidden";
    EXPECT_TRUE(has_text(started, "こもれび館")) << "the name on the house's sign board";
    auto& root = s.scene().root();
    EXPECT_TRUE(root.find_child("hub")->shown());
    EXPECT_TRUE(root.find_child("opening")->shown());
    EXPECT_FALSE(root.find_child("title")->shown());
    EXPECT_TRUE(effects(s.dumps[2]).empty());
}

TEST(ScenarioTitle, AStartTappedBeforeTheTitleMusicBeginsKeepsTheApartmentMusic)
{
    // The title music is asked for 0.2 s after launch; a quicker start has already asked for the
    // apartment's, which stays.
    for (const char* early : { "frames 1", "frames 5", "wait 0.15" }) {
        SCOPED_TRACE(early);
        scenario s;
        s.run(std::string(early) + "\nset status.flag 1\ntap startb\nwait 2\ndump\n");
        auto& d = s.dumps.back();
        EXPECT_EQ(d["soundman"]["mbgm"], "bgm_apart");
        EXPECT_EQ(d["played"]["music"], nlohmann::json::array({ "bgm_apart" }));
        EXPECT_EQ(s.g().soundman.bgm->clip()->name, "bgm_apart");
    }
}

TEST(ScenarioTitle, AFreshInstallIsToldWhereTheSoundIsTurnedOn)
{
    const std::string note(game::soundnote::words);
    struct case_ {
        const char* what;
        engine::save_values stored;
        bool told;
    };
    const case_ cases[] = {
        { "a fresh install", {}, true },
        { "music turned up", { { "sbgm", -20.0f } }, false },
        { "effects turned up", { { "sse", -20.0f } }, false },
        { "a game past its first month", { { "flag", 1 } }, false },
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        harness::play p(c.stored);
        auto d = p.run("wait 1\ndump\n").back();
        EXPECT_EQ(has_text(d, note), c.told);
    }
    // Raising a volume in the settings takes it away at once, never to come back.
    harness::play p;
    p.run("wait 1\n");
    p.scene().root().find_path("config/bgms")->get<engine::slider>()->set_value(-30);
    auto d = p.run("frames 1\ndump\n").back();
    EXPECT_FALSE(has_text(d, note));
}

TEST(ScenarioTitle, TheCreditsCloseAtTheNextTapAnywhereWhichReachesNothingBeneath)
{
    scenario s;
    s.run("wait 1\ntap credit\nframes 1\ndump\nframes 30\ndump\ntap startb\nframes 1\ndump\nframes 5\ndump\n");
    ASSERT_EQ(s.dumps.size(), 4u);
    EXPECT_EQ(effects(s.dumps[0]), strings { "se_click" });
    EXPECT_TRUE(has_text(s.dumps[0], "クレジット"));
    EXPECT_TRUE(has_text(s.dumps[0], "画面のどこかをタップすると閉じます")) << "open after the tap that opened it";
    EXPECT_TRUE(has_text(s.dumps[1], "画面のどこかをタップすると閉じます")) << "stays open without a tap";

    // The start button lies under the credits' veil: the tap closes the credits and clicks once
    // (the click is served in the next frame: the title's step runs after the sound manager's).
    auto& closed = s.dumps[2];
    EXPECT_FALSE(has_text(closed, "画面のどこかをタップすると閉じます"));
    EXPECT_EQ(effects(closed), strings { "se_click" });
    EXPECT_EQ(closed["soundman"]["mbgm"], "bgm_op") << "the start button did not run";
    EXPECT_TRUE(has_text(closed, "こもれび館"));
    EXPECT_TRUE(effects(s.dumps[3]).empty());
}

TEST(ScenarioTitle, ThePrivacyDialogsButtons)
{
    struct case_ {
        std::string button;
        bool opens;
        bool stays;
    };
    const case_ cases[] = { { "no", false, false }, { "yes", true, false }, { "urllink", true, true } };
    for (auto& c : cases) {
        scenario s;
        s.run("wait 1\ntap privacyb\ndump\ntap " + c.button + "\nframes 7\ndump\nframes 1\ndump\n");
        ASSERT_EQ(s.dumps.size(), 3u) << c.button;
        EXPECT_TRUE(has_text(s.dumps[0], "プライバシーについて")) << c.button;
        EXPECT_EQ(effects(s.dumps[0]), strings { "se_click" }) << c.button;
        EXPECT_TRUE(has_text(s.dumps[1], "プライバシーについて")) << c.button << ": still shrinking in frame 8";
        EXPECT_EQ(has_text(s.dumps[2], "プライバシーについて"), c.stays) << c.button << ": frame 9";
        EXPECT_EQ(s.services.opened, c.opens ? strings { game::privacy_page_address() } : strings {}) << c.button;
        // A script sees the same address in its dump (scripts/test checks it for an installed game).
        EXPECT_EQ(s.dumps[2]["opened"], nlohmann::json(s.services.opened)) << c.button;
    }
}

// A button on the credits (the browser's link to its licences page) takes its tap and leaves the
// credits open; any other tap still closes them. The desktop build has no such link, so the test
// puts one there as the browser's scene does.
TEST(ScenarioTitle, AButtonOnTheCreditsTakesItsTapAndLeavesThemOpen)
{
    scenario s;
    auto* sheet = s.scene().root().find_path("title/credit/panel");
    ASSERT_NE(sheet, nullptr);
    auto* screen = s.scene().root().find_child("title")->get<game::opbutton>();
    screen->licences_address = "licenses.html";
    s.scene().build([&](engine::game_object&) {
        auto& link = sheet->add_child("licences");
        link.position = { 0, -350 };
        link.size = { 460, 56 };
        link.add<engine::image>("", engine::color {}, true);
        link.add<engine::button>("licences", [screen] { screen->licences(); });
    });
    s.run("wait 1\ntap credit\nframes 2\ntap licences\nframes 2\ndump\n");
    EXPECT_EQ(s.services.opened, strings { "licenses.html" });
    EXPECT_TRUE(has_text(s.dumps.back(), "画面のどこかをタップすると閉じます")) << "still open";
    // A press held over the link over several frames, as a finger gives it, leaves them open too.
    s.scene().pointer_down(s.scene().world_rect(*sheet->find_child("licences")).centre);
    s.run("frames 3\n");
    s.scene().pointer_up(s.scene().world_rect(*sheet->find_child("licences")).centre);
    s.run("frames 2\ndump\n");
    EXPECT_EQ(s.services.opened.size(), 2u);
    EXPECT_TRUE(has_text(s.dumps.back(), "画面のどこかをタップすると閉じます"));
    s.run("tap privacyb\nframes 2\ndump\n");   // below the sheet, on the veil
    EXPECT_FALSE(has_text(s.dumps.back(), "画面のどこかをタップすると閉じます"));
    EXPECT_EQ(s.services.opened.size(), 2u);
}

// Each build's credits name the game's licence and what that build is made with, and its privacy
// notice says where that build keeps the save.
TEST(ScenarioTitle, EachBuildsCreditsAndPrivacyNoticeSayWhatIsTrueOfIt)
{
    auto names_all = [](std::string_view text, std::initializer_list<std::string_view> names) {
        std::string missing;
        for (auto n : names)
            if (text.find(n) == std::string_view::npos)
                missing += std::string(n) + " ";
        return missing;
    };
    EXPECT_EQ(names_all(game::desktop_credits_text,
                  { "MIT", "SDL2", "SDL2_ttf", "SDL2_mixer", "Cairo", "fontconfig", "SQLite", "nlohmann/json",
                      "Noto Sans CJK", "SIL OFL" }),
        "");
    EXPECT_EQ(names_all(game::web_credits_text,
                  { "MIT", "SDL2", "SDL2_ttf", "SDL2_mixer", "SQLite", "zlib", "libpng", "FreeType", "pixman", "Cairo",
                      "Noto Sans CJK JP", "SIL OFL" }),
        "");
    EXPECT_NE(game::desktop_privacy_text.find("このパソコン"), std::string_view::npos);
    EXPECT_EQ(game::web_privacy_text.find("パソコン"), std::string_view::npos);
    EXPECT_NE(game::web_privacy_text.find("ブラウザ"), std::string_view::npos);
    // This build's are the desktop's.
    EXPECT_EQ(game::credits_text, game::desktop_credits_text);
    EXPECT_EQ(game::privacy_text, game::desktop_privacy_text);
}
