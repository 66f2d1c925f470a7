// Whole live shows played on a game through the headless driver: the timeline of an act to the
// frame, duos with their retorts, short line-ups, shouting, skipping, the result by the house
// laugh, and two shows in a row.

#include "scenarios/show_play.h"

#include "live/m_characon.h"

#include <algorithm>

using namespace show_play;
using harness::has_text;

TEST(ScenarioShow, ASoloActToTheFrame)
{
    show_game s({ { "sbgm", -12.0f } });
    // ぽぽろ alone with his starting routine (13: lines of 2.8, 3.2 and 2.3 s).
    s.lineup({ 1 }, { 13 });
    float volume = s.scene().mixer().get("bgm");
    s.open();
    auto steps = s.run_until(93);
    // The music fell by 0.1 dB a frame through the opening fade and stays there.
    EXPECT_NEAR(s.scene().mixer().get("bgm"), volume - 0.1f * 421, 0.01f);
    for (auto& more : s.run_until(0))
        steps.push_back(more);

    // Every timed step lasts its seconds × 60 frames and is left on the next; the routine lasts
    // its three lines and the 2.5 s pause (one frame more, on which the sequence starts), then
    // the steps of routines 2 and 3, which are not set, pass at once.
    using p = std::pair<int, std::int64_t>;
    EXPECT_EQ(durations(steps),
        (std::vector<p> { { 0, 421 }, { 1, 301 }, { 2, 181 }, { 3, 181 }, { 11, 1 + 168 + 192 + 138 + 150 }, { 12, 1 },
            { 14, 1 }, { 15, 181 }, { 16, 301 }, { 90, 241 }, { 91, 61 }, { 92, 241 }, { 93, 481 } }));

    // The applause as he comes on, the greeting, his three lines, the thanks and the applause
    // after it (heard, not overwritten by his bubble's talk sound), the closing applause by the
    // house laugh, then the two announcements. (The guests' own laughs left out.)
    auto heard = effects_of(steps);
    std::erase_if(heard, [](const std::string& e) { return e == "se_laugh" || e == "se_laughsmall"; });
    int lppar = steps.at(9).left["laughcon"]["lppar"];
    strings closing = lppar >= 70 ? strings { "se_uke" } : lppar >= 30 ? strings { "se_yayauke" } : strings {};
    strings expected { "se_uke", "se_talk1", "se_talk2", "se_talk2", "se_talk2", "se_talk2", "se_uke" };
    expected.insert(expected.end(), closing.begin(), closing.end());
    expected.insert(expected.end(), { "se_talk2", "se_talk2" });
    EXPECT_EQ(heard, expected);
    EXPECT_EQ(harness::music(steps[0].left), strings {});
    EXPECT_EQ(harness::music(steps[1].left).at(0), "bgm_zero");

    // The panel closes: the hub is back with its music and volume, and the month turns next frame.
    auto end = s.run("frames 1\ndump\n").at(0);
    EXPECT_FALSE(s.panel().shown());
    EXPECT_TRUE(s.director().apartcom->shown());
    EXPECT_EQ(harness::music(end), strings { "bgm_apart" });
    EXPECT_FLOAT_EQ(s.scene().mixer().get("bgm"), volume);
    EXPECT_EQ(end["status"]["monthint"], 4);
    EXPECT_EQ(end["manzaicon"]["program"], 0);
    EXPECT_EQ(end["manzaicon"]["shoutint"], 0);
    EXPECT_EQ(end["manzaicon"]["liveend"], false);
}

TEST(ScenarioShow, WhatTheAudienceSeesOfASoloAct)
{
    show_game s;
    s.lineup({ 1 }, { 13 });
    s.open();
    s.frames_until(2);
    auto walking = s.dump();
    EXPECT_TRUE(has_text(walking, "1 / 1 組目 ぽぽろ"));
    EXPECT_TRUE(s.performer("chara1").shown());
    EXPECT_FALSE(s.performer("chara2").shown()) << "a solo act";
    s.frames_until(3);
    auto greeting = s.run("wait 1\ndump\n").at(0);
    EXPECT_TRUE(has_text(greeting, "はいどーもー！！ "));
    EXPECT_FALSE(s.button("skipb")) << "no skipping while an act plays";
    s.frames_until(11);
    auto line = s.run("wait 2\ndump\n").at(0);
    EXPECT_TRUE(has_text(line, "引っ越しの挨拶って\nおそばを配るでしょ "));
    s.frames_until(15);
    auto thanks = s.run("wait 1\ndump\n").at(0);
    EXPECT_TRUE(has_text(thanks, "どうも\nありがとうございましたー！！ "));
    EXPECT_TRUE(s.button("skipb")) << "skipping is offered for 3 s after the thanks";
    s.frames_until(16);
    EXPECT_FALSE(has_text(s.dump(), "1 / 1 組目 ぽぽろ")) << "the caption goes with the skip button";
    EXPECT_FALSE(s.button("skipb"));
    s.frames_until(92);
    auto closing = s.run("wait 1\ndump\n").at(0);
    EXPECT_TRUE(has_text(closing, "以上をもちまして\n本日の公演を終了とさせて頂きます。 "));
    EXPECT_TRUE(closing["manzaicon"]["liveend"].get<bool>());
}
