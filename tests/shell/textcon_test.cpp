// Speech bubbles through a whole game: the opening size by the shout level, the talk sound and
// closing by the close time, the letter-by-letter reveal, and the clearing of extra children.

#include "engine/animator.h"
#include "engine/text.h"
#include "scene/shell_scene.h"
#include "shell/textcon.h"
#include "shell_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

using shell_test::game_fixture;
using strings = std::vector<std::string>;

namespace {

struct bubble_fixture : game_fixture {
    engine::object_ref bubble;

    // Creates a bubble as a creator does: instance, then text and close time in the same step.
    void post(const std::string& text, float closetime, const engine::object_template& tmpl = game::speech_bubble)
    {
        auto& b = scene().instantiate(tmpl, scene().root());
        b.get<game::textcon>()->talktext = text;
        b.get<game::textcon>()->closetime = closetime;
        bubble = &b;
    }
    std::string shown_text() { return bubble->get_in_children<engine::text>()->str(); }
    std::string state() { return bubble->get<engine::animator>()->state(); }
};

const engine::object_template speech_bubble = game::speech_bubble;
const engine::object_template guide_window = game::guide_window;

}

TEST(ShellBubble, TalkSoundAndClosingFollowTheCloseTime)
{
    struct case_ {
        float closetime;
        const engine::object_template* tmpl;
        strings sound;
        bool closes;
    };
    const case_ cases[] = {
        { 2, &speech_bubble, { "se_talk1" }, true },
        { 2.5f, &speech_bubble, { "se_talk2" }, true },
        { 5, &speech_bubble, { "se_talk2" }, true },
        { 6, &speech_bubble, { "se_talk3" }, true },
        { 0, &speech_bubble, {}, false },
        { 6, &guide_window, {}, true },
        { 1, &guide_window, {}, true },
    };
    for (auto& c : cases) {
        std::string what = std::to_string(c.closetime) + " s " + (c.tmpl == &guide_window ? "guide window" : "bubble");
        bubble_fixture f;
        f.settle();
        f.post("こんにちは", c.closetime, *c.tmpl);
        f.frames(1);
        EXPECT_EQ(f.take_played().effects, c.sound) << what;

        // Still open just before the close time (counted from the first run, the frame above).
        int close_frames = static_cast<int>(std::lround(c.closetime * 60));
        f.frames(close_frames > 0 ? close_frames - 1 : 600);
        ASSERT_TRUE(f.bubble) << what;
        EXPECT_EQ(f.state().rfind("close", 0), std::string::npos) << what << ": " << f.state();
        if (!c.closes)
            continue;
        f.frames(2);
        EXPECT_EQ(f.state().rfind("close", 0), 0u) << what << ": " << f.state();
        f.frames(20);   // the closing animation ends with closewindow
        EXPECT_FALSE(f.bubble) << what;
        EXPECT_TRUE(f.take_played().effects.empty()) << what << ": one talk sound only";
    }
}

TEST(ShellBubble, RevealCountsUtf16UnitsAtThreeHundredthsOfASecondEach)
{
    bubble_fixture f;
    f.post("あいうえお\nきくけこ", 0);   // ten units: the line break counts as one
    struct step {
        int frames_later;   // after the first run
        std::string shown;
    };
    const step steps[] = {
        { 0, "" },
        { 1, "" },
        { 2, "あ" },
        { 6, "あいう" },       // 0.1 s
        { 9, "あいうえお" },   // 0.15 s: a character due exactly on a frame
        { 17, "あいうえお\nきくけ" },
        { 18, "あいうえお\nきくけこ" },   // 0.3 s: complete
        { 60, "あいうえお\nきくけこ" },
    };
    f.frames(1);   // the first run
    int at = 0;
    for (auto& s : steps) {
        f.frames(s.frames_later - at);
        at = s.frames_later;
        EXPECT_EQ(f.shown_text(), s.shown) << "at frame +" << s.frames_later;
    }
    EXPECT_EQ(f.bubble->get<game::textcon>()->lastUpdateCharacter, 10);
}

TEST(ShellBubble, AShortCloseTimeCutsTheRevealShortAndAnEmptyTextShowsNothing)
{
    bubble_fixture f;
    f.settle();
    std::string long_text(180, 'x');   // a 5.4 s reveal
    f.post(long_text, 1);
    f.frames(1 + 60);   // the close trigger is set; the reveal is at about a third
    std::string at_close = f.shown_text();
    EXPECT_GT(at_close.size(), 0u);
    EXPECT_LT(at_close.size(), long_text.size());
    f.frames(30);
    EXPECT_FALSE(f.bubble);

    bubble_fixture empty;
    empty.post("", 0);
    empty.frames(5);
    EXPECT_EQ(empty.shown_text(), "");
    EXPECT_EQ(empty.bubble->get<game::textcon>()->lastUpdateCharacter, 0);
}

TEST(ShellBubble, OpeningSizeFollowsTheShoutLevelForBubblesAndGuideWindows)
{
    struct case_ {
        int shout;
        std::string state;   // the opening played
    };
    const case_ cases[] = { { 20, "open3" }, { 15, "open3" }, { 14, "open2" }, { 5, "open2" }, { 4, "open" },
        { 0, "open" } };
    for (auto* tmpl : { &speech_bubble, &guide_window }) {
        float sizes[3] = {};
        for (auto& c : cases) {
            bubble_fixture f;
            f.g().manzaicon.shoutint = c.shout;
            f.post("わっ", 0, *tmpl);
            f.frames(1);
            EXPECT_EQ(f.state(), c.state) << "shout " << c.shout;
            f.frames(60);
            // The size it holds once open; mirrored by nothing, so x and y agree.
            sizes[c.state == "open" ? 0 : c.state == "open2" ? 1 : 2] = f.bubble->scale.y;
            EXPECT_FLOAT_EQ(f.bubble->scale.x, f.bubble->scale.y);
        }
        EXPECT_FLOAT_EQ(sizes[0], 1);
        EXPECT_GT(sizes[1], sizes[0]);
        EXPECT_GT(sizes[2], sizes[1]);
    }
}

TEST(ShellBubble, AMirroredBubbleKeepsItsMirrorWhileItPops)
{
    bubble_fixture f;
    f.post("へい", 0);
    f.bubble->scale.x = -1;
    f.frames(30);
    EXPECT_FLOAT_EQ(f.bubble->scale.x, -1);
    EXPECT_FLOAT_EQ(f.bubble->scale.y, 1);
}

TEST(ShellBubble, TwoOrMoreChildrenAreAllCleared)
{
    bubble_fixture f;
    f.post("ひとこと", 0);
    f.bubble->add_child("extra");
    ASSERT_EQ(f.bubble->child_count(), 2u);
    f.frames(1);
    EXPECT_EQ(f.bubble->child_count(), 0u);
    f.frames(3);
    EXPECT_TRUE(f.bubble) << "the bubble itself stays";

    bubble_fixture one;
    one.post("ひとこと", 0);
    one.frames(3);
    EXPECT_EQ(one.bubble->child_count(), 1u) << "its own text alone is kept";
}
