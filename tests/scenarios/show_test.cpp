// Whole live shows played on a game through the headless driver: the timeline of an act to the
// frame, duos with their retorts, short line-ups, shouting, skipping, the result by the house
// laugh, and two shows in a row.

#include "scenarios/show_play.h"

#include "engine/animator.h"
#include "live/m_characon.h"
#include "live/stage_places.h"
#include "shell/textcon.h"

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
    // The time bar holds the act's planned time and runs down through its routines.
    auto& bar = *s.director().times;
    EXPECT_FLOAT_EQ(bar.maximum(), s.director().time1);
    EXPECT_FLOAT_EQ(bar.value(), s.director().time1);
    s.frames_until(11);
    auto line = s.run("wait 2\ndump\n").at(0);
    EXPECT_TRUE(has_text(line, "引っ越しの挨拶って\nおそばを配るでしょ "));
    EXPECT_NEAR(bar.value(), s.director().time1 - 2, 0.05f);
    s.frames_until(15);
    auto thanks = s.run("wait 1\ndump\n").at(0);
    EXPECT_TRUE(has_text(thanks, "どうも\nありがとうございましたー！！ "));
    EXPECT_TRUE(s.button("skipb")) << "skipping is offered for 3 s after the thanks";
    s.frames_until(16);
    EXPECT_FALSE(has_text(s.dump(), "1 / 1 組目 ぽぽろ")) << "the caption goes with the skip button";
    EXPECT_FALSE(s.button("skipb"));
    s.frames_until(91);
    EXPECT_FLOAT_EQ(bar.maximum(), 0);
    s.frames_until(92);
    auto closing = s.run("wait 1\ndump\n").at(0);
    EXPECT_TRUE(has_text(closing, "以上をもちまして\n本日の公演を終了とさせて頂きます。 "));
    EXPECT_TRUE(closing["manzaicon"]["liveend"].get<bool>());
}

TEST(ScenarioShow, ADuoNodsRetortsAndRepeatsTheFirstRetortWhereARoutineHasNone)
{
    show_game s;
    // ぽぽろ and ガンボ: routine 13 answered by 何言ってんだ！ (21, 1.5 s), then routine 1 (2.6, 2.5
    // and 3.0 s) with no retort of its own.
    s.lineup({ 1, 0, 0, 0, 0, 4 }, { 13, 0, 0, 0, 0, 21 }, { 1 });
    s.open();
    auto& funny = s.performer("chara1");
    auto& straight = s.performer("chara2");

    s.frames_until(2);
    s.frames(1);
    EXPECT_TRUE(has_text(s.dump(), "1 / 1 組目 ぽぽろ ＆ ガンボ"));
    auto* chara = straight.get<game::m_characon>();
    EXPECT_EQ(straight.get<engine::image>()->colour.b, chara->lightoff.b) << "dark while walking on";
    s.frames_until(3);
    // 110 strides of 3 bring each to the middle; they rose 20 to the stage and stand there.
    EXPECT_EQ(funny.position, (engine::vec2 { -70, -90 }));
    EXPECT_EQ(straight.position, (engine::vec2 { 70, -90 }));
    EXPECT_EQ(funny.scale.x, -1);
    EXPECT_EQ(funny.get<engine::animator>()->state(), "stop");
    EXPECT_EQ(straight.get<engine::image>()->colour.b, chara->lighton.b);

    s.frames_until(11);
    s.dump();
    auto routine_one = s.run_until(12);
    // Lines, two nods of 1 s, the retort and the pause.
    EXPECT_EQ(routine_one.back().frames, 1 + 168 + 60 + 192 + 60 + 138 + 90 + 150);
    auto heard = harness::effects(routine_one.back().left);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "se_tukkomi"), 1);

    // Routine 2: he says routine 1's retort, with its time, while the audience scores no retort.
    json punchline;
    strings heard_then;
    int frames = 0;
    int since_punchline = -1;
    while (s.g().manzaicon.program == 12) {
        s.frames(1);
        ++frames;
        if (frames == 1 + 156 + 20) {
            EXPECT_TRUE(has_text(s.dump(), "うん ")) << "he nods after the first line";
        }
        if (since_punchline >= 0)
            ++since_punchline;
        if (s.g().manzaicon.mathtime && punchline.is_null()) {
            punchline = s.dump();
            since_punchline = 0;
        }
        if (since_punchline == 30) {
            auto d = s.dump();
            EXPECT_TRUE(has_text(d, "何言ってんだ！ "));
            heard_then = harness::effects(d);
        }
    }
    EXPECT_EQ(frames, 1 + 156 + 60 + 150 + 60 + 180 + 90 + 150);
    ASSERT_FALSE(punchline.is_null());
    EXPECT_EQ(punchline["manzaicon"]["guestdata"].size(), 1u);
    EXPECT_EQ(punchline["manzaicon"]["guestdata"][0]["tuk"], 0);
    EXPECT_EQ(punchline["manzaicon"]["guestdata"][0]["dmgmath"], 0);
    EXPECT_EQ(punchline["manzaicon"]["guestdata"][0]["tubo2"], "ガンボ");
    EXPECT_EQ(straight.get<engine::animator>()->state(), "stop") << "the slap is over";
    EXPECT_EQ(std::count(heard_then.begin(), heard_then.end(), "se_tukkomi"), 1);

    // Both thank the audience; 3 s later both walk off, turned towards their sides, and are
    // gone before the house goes dark for good.
    s.frames_until(15);
    auto thanks = harness::texts(s.run("wait 1\ndump\n").at(0));
    EXPECT_EQ(std::count(thanks.begin(), thanks.end(), "どうも\nありがとうございましたー！！ "), 2);
    s.run("wait 2.1\n");
    EXPECT_EQ(funny.scale.x, 1);
    EXPECT_EQ(straight.scale.x, -1);
    EXPECT_EQ(funny.get<engine::animator>()->state(), "run");
    s.frames_until(16);
    s.run("wait 4.9\n");
    EXPECT_LT(funny.position.x, -401);
    EXPECT_GT(straight.position.x, 401);
    EXPECT_EQ(funny.position.y, game::stage_places::funny_entry.y) << "stepped down at the side";
    s.frames_until(90);
    EXPECT_FALSE(funny.shown());
    EXPECT_FALSE(straight.shown());
}

TEST(ScenarioShow, ShortLineUpsEndAtTheirFirstMissingRoutineOrAct)
{
    struct row {
        const char* what;
        std::vector<std::vector<int>> lineup;   // members, then routine lists 1 to 3
        std::vector<int> steps;                 // every step the show went through
        strings captions;                       // every caption shown, in order
    };
    const std::vector<int> close { 90, 91, 92, 93 };
    auto then_close = [&](std::vector<int> v) {
        v.insert(v.end(), close.begin(), close.end());
        return v;
    };
    const row rows[] = {
        { "routine 2 missing, routine 3 set: the act ends after routine 1", { { 1 }, { 13 }, { 0 }, { 1 } },
            then_close({ 0, 1, 2, 3, 11, 12, 14, 15, 16 }), { "1 / 1 組目 ぽぽろ" } },
        { "act 2 missing, act 3 set: the show ends after act 1, whose caption counts both",
            { { 1, 0, 3 }, { 13, 0, 24 } }, then_close({ 0, 1, 2, 3, 11, 12, 14, 15, 16 }), { "1 / 2 組目 ぽぽろ" } },
        { "a second act with no routines 2 and 3", { { 1, 3 }, { 13, 24 } },
            then_close({ 0, 1, 2, 3, 11, 12, 14, 15, 16, 18, 19, 20, 21, 22, 24, 25, 26 }),
            { "1 / 2 組目 ぽぽろ", "2 / 2 組目 ぬくも" } },
        { "five acts: the last one ends without the skip button", { { 1, 2, 3, 5, 6 }, { 13, 35, 24, 24, 11 } },
            then_close({ 0, 1, 2, 3, 11, 12, 14, 15, 16, 18, 19, 20, 21, 22, 24, 25, 26, 28, 29, 30, 31, 32, 34, 35, 36,
                38, 39, 40, 41, 42, 44, 45, 46, 48, 49, 50, 51, 52, 54, 55, 56 }),
            { "1 / 5 組目 ぽぽろ", "2 / 5 組目 まるたん", "3 / 5 組目 ぬくも", "4 / 5 組目 ちくわん",
                "5 / 5 組目 ぺっぺー" } },
        // Only an edited state can start a show without a first act: nobody is brought on.
        { "no first act: straight to the close", { { 0, 3 }, { 0, 24 } }, then_close({ 0, 1 }), {} },
    };
    for (auto& r : rows) {
        show_game s;
        auto l = r.lineup;
        l.resize(4);
        s.lineup(l[0], l[1], l[2], l[3]);
        s.open();
        std::vector<int> seen;
        strings captions;
        for (auto& st : s.run_until(0)) {
            seen.push_back(st.program);
            for (auto& t : harness::texts(st.left))
                if (t.find("組目") != std::string::npos && (captions.empty() || captions.back() != t))
                    captions.push_back(t);
            // Skipping is offered after each act's thanks but the fifth's.
            if (st.program % 10 == 4 && st.program < 90) {
                EXPECT_EQ(has_text(st.left, "スキップ"), st.program != 54) << r.what << " " << st.program;
            }
        }
        EXPECT_EQ(seen, r.steps) << r.what;
        EXPECT_EQ(captions, r.captions) << r.what;
    }
}

TEST(ScenarioShow, BubblesThatNeverCloseDoNotComeBackWithTheNextAct)
{
    show_game s;
    // Act 1's funny man has the empty routine: three lines of nothing, with close time 0.
    s.lineup({ 1, 3 }, { 0, 24 });
    s.open();
    s.frames_until(12);
    s.frames(2);
    auto& funny = s.performer("chara1");
    auto never_closing = [&] {
        int n = 0;
        for (std::size_t i = 0; i < funny.child_count(); ++i)
            if (auto* bubble = funny.child(i).get<game::textcon>(); bubble && bubble->closetime == 0)
                ++n;
        return n;
    };
    EXPECT_EQ(never_closing(), 3) << "the empty lines stay up";
    s.frames_until(19);
    s.frames(1);
    EXPECT_EQ(never_closing(), 0) << "ぬくも walks on without them";
}

TEST(ScenarioShow, ShoutsCountDuringRoutinesUpToTwentyARoutineAndTwentyFiveAnAct)
{
    show_game s;
    s.lineup({ 1 }, { 13 }, { 1 });
    s.open();
    auto shouts = [&](int taps) {
        for (int i = 0; i < taps; ++i)
            s.tap("shoutb");
        return s.g().manzaicon.shoutint;
    };
    s.frames_until(2);
    EXPECT_EQ(shouts(2), 0) << "walking on";
    s.frames_until(3);
    EXPECT_EQ(shouts(2), 0) << "greeting";

    s.frames_until(11);
    s.frames(1);
    EXPECT_EQ(shouts(21), 20) << "the 21st shout of a routine is refused";
    EXPECT_FLOAT_EQ(s.director().stacount, 20);
    // The next line opens in the largest bubble.
    s.run("wait 3\n");
    auto* bubble = s.performer("chara1").get<game::m_characon>()->serifp.get();
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->get<engine::animator>()->state().back(), '3') << bubble->get<engine::animator>()->state();
    while (!s.g().manzaicon.mathtime)
        s.frames(1);
    EXPECT_EQ(s.g().manzaicon.guestdata.at(0).shout, 20) << "the punchline carries the level";
    EXPECT_EQ(shouts(1), 20) << "taps after the punchline reach nobody";

    // The routine ends at level 0; a tap in the frame between the two routines counts for the
    // next, and four more spend the act's energy.
    s.frames_until(12);
    EXPECT_EQ(s.g().manzaicon.shoutint, 0);
    EXPECT_EQ(shouts(1), 1);
    EXPECT_TRUE(s.director().netaon) << "routine 2 began in the same frame";
    EXPECT_EQ(shouts(5), 5) << "the 26th shout of the act finds no energy";
    EXPECT_FLOAT_EQ(s.director().stacount, 0);
    while (!s.g().manzaicon.mathtime)
        s.frames(1);
    EXPECT_EQ(s.g().manzaicon.guestdata.at(0).shout, 5);

    s.frames_until(15);
    EXPECT_EQ(shouts(3), 0) << "thanking";
}

namespace {

// Frame by frame until the closing begins: every hit record handed out (the frames on which one
// was pending, each pending alone).
struct fast_forward {
    std::vector<game::toguest> records;
    int frames = 0;
    bool alone = true;
};

fast_forward watch_until_closing(show_game& s)
{
    fast_forward f;
    while (s.g().manzaicon.program != 90 && f.frames < 600) {
        s.frames(1);
        ++f.frames;
        auto& m = s.g().manzaicon;
        if (m.mathtime) {
            f.alone = f.alone && m.guestdata.size() == 1;
            if (!m.guestdata.empty())
                f.records.push_back(m.guestdata.front());
        }
    }
    return f;
}

std::vector<std::string> funny_men(const std::vector<game::toguest>& records)
{
    std::vector<std::string> out;
    for (auto& r : records)
        out.push_back(r.tubo1 + " " + std::to_string(r.dmg));
    return out;
}

}

TEST(ScenarioShow, SkippingBeforeTheFirstActEvaluatesTheWholeLineUpAtOnce)
{
    show_game s({ { "sbgm", -10.0f } });
    // Two duos; act 2 has no routine 2, so its routine 3 is not played either.
    s.lineup({ 1, 3, 0, 0, 0, 4, 8 }, { 13, 24, 0, 0, 0, 21, 31 }, { 1, 0 }, { 5, 3 });
    s.open();
    s.run("wait 2\n");
    s.tap("skipb");
    EXPECT_FALSE(s.button("skipb"));
    auto f = watch_until_closing(s);

    EXPECT_LE(f.frames, 60) << "within about a second";
    EXPECT_TRUE(f.alone);
    const auto& coms = s.g().comdatabase.coms;
    EXPECT_EQ(funny_men(f.records),
        (strings { "ぽぽろ " + std::to_string(coms[13].cdmg), "ぽぽろ " + std::to_string(coms[1].cdmg),
            "ぽぽろ " + std::to_string(coms[5].cdmg), "ぬくも " + std::to_string(coms[24].cdmg) }));
    EXPECT_FALSE(s.performer("chara1").shown());
    EXPECT_FALSE(s.performer("chara2").shown());

    // The music stays where the fade had brought it until the panel closes.
    float lowered = s.scene().mixer().get("bgm");
    EXPECT_LT(lowered, -20);
    s.frames_until(93);
    EXPECT_FLOAT_EQ(s.scene().mixer().get("bgm"), lowered);
    s.frames_until(0);
    EXPECT_FLOAT_EQ(s.scene().mixer().get("bgm"), -10);
}

TEST(ScenarioShow, SkippingAfterTheFirstActEvaluatesItAgainFromNoLaughter)
{
    show_game s;
    s.lineup({ 1, 3 }, { 13, 24 });
    s.open();
    s.frames_until(15);
    s.frames(30);
    int laughed = s.g().laughcon.lpnow;
    EXPECT_GT(laughed, 0) << "act 1 made them laugh";
    s.tap("skipb");
    EXPECT_EQ(s.g().laughcon.lpnow, 0) << "the house laugh starts again";
    auto f = watch_until_closing(s);
    EXPECT_TRUE(f.alone);
    EXPECT_EQ(funny_men(f.records).size(), 2u);
    EXPECT_EQ(f.records.at(0).tubo1, "ぽぽろ");
    EXPECT_EQ(f.records.at(1).tubo1, "ぬくも");
    // The thanks are cut short with the performers.
    EXPECT_FALSE(s.performer("chara1").shown());
    EXPECT_EQ(s.performer("chara1").child_count(), 0u);
}

TEST(ScenarioShow, ASkipDuringARoutineLeavesNoPunchlinePending)
{
    // The button is hidden during routines; only an edited state reaches this. The routine's
    // record must not stand in front of the fast-forward's own.
    show_game s;
    s.lineup({ 1 }, { 13 }, { 1 });
    s.open();
    s.frames_until(11);
    while (!s.g().manzaicon.mathtime)
        s.frames(1);
    s.director().skipb();
    EXPECT_FALSE(s.g().manzaicon.mathtime);
    EXPECT_TRUE(s.g().manzaicon.guestdata.empty());
    auto f = watch_until_closing(s);
    EXPECT_TRUE(f.alone);
    EXPECT_EQ(f.records.size(), 2u);
}

TEST(ScenarioShow, TheHouseLaughDecidesTheApplauseThePopularityAndTheGuidesVerdict)
{
    const std::string best =
        "大盛況でしたね！！\nこれでアパートの人気も\n大分上がったはずですよ！\n\n来月もこの調子でいきましょう！！ ";
    const std::string good =
        "盛り上がってましたね！\nこれでアパートの人気も上がったはず！\n\n来月はさらにウケるよう頑張りましょう！！ ";
    const std::string meh =
        "パッとしない盛り上がりでしたね……\nアパートの人気に影響したかどうか……\n\n来月こそは\n客席を爆笑の渦に包みましょ"
        "う！！ ";
    const std::string flop =
        "……\n\nもしかしたらアパートの人気\n下がってるかもしれませんね……\n\n来月は反省点を改善して挑みましょう！！ ";
    struct row {
        int lppar;
        int gain;   // times the audience size
        const std::string& verdict;
        const char* applause;
    };
    const row rows[] = {
        { 100, 2, best, "se_uke" },
        { 99, 1, good, "se_uke" },
        { 70, 1, good, "se_uke" },
        { 69, 0, meh, "se_yayauke" },
        { 30, 0, meh, "se_yayauke" },
        { 29, 0, flop, nullptr },
    };
    for (auto& r : rows) {
        show_game s;
        // An empty theatre (no rows for an unknown grade), so that nobody's laugh moves the meter
        // from what the driver sets.
        s.run("set status.pop 100\nset status.livelv 0\n");
        s.lineup({ 1 }, { 13 });
        s.open();
        s.frames(2);
        s.tap("skipb");
        s.frames_until(90);
        int guests = s.g().status.guestint;
        auto percent = std::to_string(r.lppar * 10);
        s.run("set laughcon.lpmax 1000\nset laughcon.lpnow " + percent + "\nset laughcon.lp " + percent + "\n");
        s.dump();
        s.frames_until(91);
        auto applause = s.run("frames 1\ndump\n").at(0);
        EXPECT_EQ(applause["laughcon"]["lppar"], r.lppar);
        EXPECT_EQ(harness::effects(applause), r.applause ? strings { r.applause } : strings {}) << r.lppar;

        s.frames_until(93);
        EXPECT_EQ(s.g().status.pop, 100 + r.gain * guests) << r.lppar;
        auto verdict = harness::guide(s.run("wait 3\ndump\n").at(0));
        EXPECT_NE(std::find(verdict.begin(), verdict.end(), r.verdict), verdict.end()) << r.lppar;
        s.frames_until(0);
        s.run("wait 0.2\n");
        EXPECT_TRUE(harness::guide(s.dump()).empty()) << "the verdict stays 8 s";
    }
}

TEST(ScenarioShow, TheShowsEndShowsTheHouseLaughAndThePopularityGainedAsNumbers)
{
    // Rows of the table above: the best, a good one, one without gain.
    for (int lppar : { 100, 85, 40 }) {
        SCOPED_TRACE(lppar);
        show_game s;
        s.run("set status.pop 100\nset status.livelv 0\n");
        s.lineup({ 1 }, { 13 });
        s.open();
        s.frames(2);
        auto before = s.dump();
        EXPECT_FALSE(has_text(before, "0%")) << "no number before the show closes";
        s.tap("skipb");
        s.frames_until(90);
        auto percent = std::to_string(lppar * 10);
        s.run(
            "set laughcon.lpmax 1000\nset laughcon.lpnow " + percent + "\nset laughcon.lp " + percent + "\nframes 1\n");
        // From the house lights on, the meter carries the percentage.
        for (int step : { 90, 91, 92 }) {
            s.frames_until(step);
            auto d = s.run("frames 1\ndump\n").at(0);
            EXPECT_TRUE(has_text(d, std::to_string(lppar) + "%")) << "step " << step;
            EXPECT_FALSE(has_text(d, "人気 +0") || has_text(d, "人気 +" + std::to_string(s.g().status.guestint)))
                << "no gain told before the verdict, step " << step;
        }
        // With the verdict, the popularity it brought, for as long as the verdict is up.
        s.frames_until(93);
        int gained = s.g().status.pop - 100;
        auto told = s.run("frames 1\ndump\n").at(0);
        EXPECT_TRUE(has_text(told, "人気 +" + std::to_string(gained)));
        EXPECT_TRUE(has_text(told, std::to_string(lppar) + "%"));
        EXPECT_FALSE(harness::guide(told).empty()) << "beside the guide's verdict";
        auto late = s.run("wait 7.5\ndump\n").at(0);
        EXPECT_TRUE(has_text(late, "人気 +" + std::to_string(gained)));
        // Gone with the show.
        s.frames_until(0);
        auto after = s.run("frames 1\ndump\n").at(0);
        EXPECT_FALSE(has_text(after, "人気 +" + std::to_string(gained)));
        EXPECT_FALSE(has_text(after, std::to_string(lppar) + "%"));
    }
}

TEST(ScenarioShow, ASecondShowStartsCleanAndPlaysLikeTheFirst)
{
    show_game s;
    s.run("set status.pop 240\n");   // 20 guests in the 20 seats of a grade 1 theatre
    s.lineup({ 1, 0, 0, 0, 0, 4 }, { 13, 0, 0, 0, 0, 21 }, { 1 });
    s.open();
    auto first = s.run_until(0);
    ASSERT_FALSE(first.empty());

    // The month has turned meanwhile and cleared all but slot 0 of the line-up: the same again.
    s.frames(5);
    s.run("set status.pop 240\n");
    s.lineup({ 1, 0, 0, 0, 0, 4 }, { 13, 0, 0, 0, 0, 21 }, { 1 });
    s.open();
    s.frames(3);
    const auto& m = s.g().manzaicon;
    EXPECT_EQ(std::count(m.glvnum.begin(), m.glvnum.end(), 0), 80) << "cleared after seating";
    EXPECT_TRUE(m.guestrandom.empty());
    EXPECT_EQ(std::count(m.seatnum.begin(), m.seatnum.end(), true), 0);
    EXPECT_FALSE(m.mathtime);
    EXPECT_TRUE(m.guestdata.empty());
    EXPECT_EQ(m.shoutint, 0);
    EXPECT_FALSE(m.liveend);
    EXPECT_EQ(s.director().seat->child(1).child_count(), 4u) << "only this show's rows";
    EXPECT_EQ(s.performer("chara1").child_count(), 0u);
    EXPECT_EQ(s.director().mathno, 0);

    auto second = s.run_until(0);
    ASSERT_FALSE(second.empty());
    second.front().frames += 3;
    EXPECT_EQ(durations(second), durations(first));
}

TEST(ScenarioShow, TheSameSeedAndPlayGiveTheSameShow)
{
    auto play_once = [] {
        show_game s({}, 7);
        s.run("set status.pop 240\n");
        s.lineup({ 1, 3, 0, 0, 0, 4 }, { 13, 24, 0, 0, 0, 21 }, { 1 }, { 5 });
        s.open();
        std::vector<json> dumps;
        for (auto& st : s.run_until(0))
            dumps.push_back(st.left);
        return dumps;
    };
    auto a = play_once();
    auto b = play_once();
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i)
        EXPECT_EQ(a[i], b[i]) << "step " << i;
    EXPECT_GT(a.back()["laughcon"]["lpmax"].get<int>(), 0) << "an audience came and laughed";
}
