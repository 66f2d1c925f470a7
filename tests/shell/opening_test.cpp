// The opening played frame by frame in a whole game: when each step's bubble appears and under
// which anchor, the walkers' stops, walks and retorts, their idle lines after each resumption,
// the month request at the very end; and the script itself, checked for room and reading time.

#include "engine/animator.h"
#include "engine/button.h"
#include "engine/format.h"
#include "engine/sequence.h"
#include "engine/text.h"
#include "shell/marutancon.h"
#include "shell/nukumocon.h"
#include "shell/opcon.h"
#include "shell/opening_script.h"
#include "shell/textcon.h"
#include "shell_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

using shell_test::game_fixture;

namespace {

using game::opening_cue;
using game::opening_role;

std::size_t units(std::string_view s)
{
    return engine::utf16_length(s);
}

// Frames from the tap on the start button to each step of the script.
std::vector<std::int64_t> step_frames()
{
    std::vector<std::int64_t> at;
    std::int64_t f = 0;
    for (auto& step : game::opening_steps()) {
        at.push_back(f);
        if (step.wait > 0)
            f += engine::frames_for(step.wait);
    }
    return at;
}

std::int64_t seconds(double s)
{
    return engine::frames_for(s);
}

struct bubble_seen {
    std::int64_t created;
    std::int64_t gone = -1;   // the first frame after which it no longer exists
    std::string parent;
    std::string text;
    float closetime;
    engine::vec2 size;
    engine::object_ref ref;
    float right = 0;   // the right edge of its full-size box on the canvas, as it opened
};

struct walker_frame {
    bool present = false;
    float x[3] {};   // ぽぽろ, まるたん, ぬくも
    float poporo_scale = 0;
    std::string state[3];
};

// One whole opening of a new game, recorded frame by frame from the tap (frame 0).
struct opening_trace {
    std::vector<bubble_seen> bubbles;    // in creation order
    std::vector<walker_frame> walkers;   // by frame
    std::vector<std::string> children;   // the opening's children just after the walkers came
    std::vector<std::pair<std::int64_t, std::string>> effects;
    std::int64_t month_at = -1;     // the first frame after which monthcon.monthup was set
    std::int64_t removed_at = -1;   // the first frame after which the opening was gone
    std::size_t rant_shown = 0;     // the most characters of the rant ever on screen
    // The walkers' idle lines as the player sees them: frames on which two open ones overlap or
    // one reaches past the canvas, and lines begun by a walker who had already left it.
    std::vector<std::int64_t> idle_overlaps, idle_off_canvas, idle_after_leaving;
};

const char* walker_names[3] = { "poporo", "marutan", "nukumo" };

void collect_bubbles(engine::game_object& o, std::int64_t frame, std::set<engine::object_id>& seen, opening_trace& t)
{
    if (auto* b = o.get<game::textcon>(); b && seen.insert(o.id()).second) {
        auto& sc = o.scene();
        float right = sc.world_rect(*o.parent()).centre.x + sc.world_scale(*o.parent()).x * o.position.x + o.size.x / 2;
        t.bubbles.push_back({ frame, -1, o.parent()->name(), b->talktext, b->closetime, o.size, &o, right });
    }
    for (std::size_t i = 0; i < o.child_count(); ++i)
        collect_bubbles(o.child(i), frame, seen, t);
}

// The open-size rectangle of a bubble on the canvas.
engine::rect open_box(const engine::game_object& b)
{
    auto& sc = b.scene();
    auto r = sc.world_rect(b);
    auto ps = sc.world_scale(*b.parent());
    r.size = { std::fabs(b.size.x * ps.x), std::fabs(b.size.y * ps.y) };
    return r;
}

void check_idle_lines(engine::game_object& opening, std::int64_t frame, opening_trace& t)
{
    std::vector<engine::rect> open;
    for (auto* name : { "marutan", "nukumo" }) {
        auto* w = opening.find_child(name);
        if (!w)
            continue;
        for (std::size_t i = 0; i < w->child_count(); ++i) {
            auto& b = w->child(i);
            if (b.marked_for_removal() || !b.get<game::textcon>())
                continue;
            auto r = open_box(b);
            open.push_back(r);
            if (r.left() < -engine::canvas_size.x / 2 || r.right() > engine::canvas_size.x / 2)
                t.idle_off_canvas.push_back(frame);
        }
        // A line begun this frame by a walker wholly past the left edge.
        auto wr = opening.scene().world_rect(*w);
        for (auto& s : t.bubbles)
            if (s.created == frame && s.parent == name && wr.right() <= -engine::canvas_size.x / 2)
                t.idle_after_leaving.push_back(frame);
    }
    for (std::size_t a = 0; a < open.size(); ++a)
        for (std::size_t b = a + 1; b < open.size(); ++b)
            if (open[a].left() < open[b].right() && open[b].left() < open[a].right() && open[a].bottom() < open[b].top()
                && open[b].bottom() < open[a].top())
                t.idle_overlaps.push_back(frame);
}

opening_trace record_opening()
{
    opening_trace t;
    game_fixture f;
    f.settle();
    f.tap("startb");
    auto* opening = f.scene().root().find_child("opening");
    if (!opening)
        return t;
    engine::object_ref op = opening;
    const std::string rant(game::opening_steps()[13].actions[0].text);
    std::set<engine::object_id> seen;
    for (std::int64_t frame = 0; frame < 9100; ++frame) {
        if (frame > 0)
            f.frames(1);
        for (auto& e : f.scene().audio().take_for_driver())
            if (e.what == engine::audio_event::kind::one_shot)
                t.effects.emplace_back(frame, e.clip);
        if (t.month_at < 0 && f.g().monthcon.monthup)
            t.month_at = frame;
        for (auto& b : t.bubbles)
            if (b.gone < 0 && !b.ref)
                b.gone = frame;
        if (!op) {
            if (t.removed_at < 0)
                t.removed_at = frame;
            t.walkers.emplace_back();
            continue;
        }
        collect_bubbles(*op.get(), frame, seen, t);
        for (auto& b : t.bubbles) {
            auto* w = b.text == rant && b.ref ? b.ref->get_in_children<engine::text>() : nullptr;
            if (w)
                t.rant_shown = std::max(t.rant_shown, units(w->str()));
        }

        check_idle_lines(*op.get(), frame, t);

        walker_frame w;
        auto* p = op->find_child("poporo");
        w.present = p != nullptr;
        if (w.present) {
            for (int i = 0; i < 3; ++i) {
                auto* o = op->find_child(walker_names[i]);
                w.x[i] = o ? o->position.x : 0;
                w.state[i] = o && o->get<engine::animator>() ? o->get<engine::animator>()->state() : "";
            }
            w.poporo_scale = p->scale.x;
            if (t.children.empty())
                for (std::size_t i = 0; i < op->child_count(); ++i)
                    t.children.push_back(op->child(i).name());
        }
        t.walkers.push_back(w);
    }
    return t;
}

class ShellOpening : public ::testing::Test {
protected:
    static void SetUpTestSuite() { trace = new opening_trace(record_opening()); }
    static void TearDownTestSuite()
    {
        delete trace;
        trace = nullptr;
    }
    static opening_trace* trace;

    static std::vector<const bubble_seen*> under(const std::string& parent)
    {
        std::vector<const bubble_seen*> out;
        for (auto& b : trace->bubbles)
            if (b.parent == parent)
                out.push_back(&b);
        return out;
    }
};

opening_trace* ShellOpening::trace = nullptr;

const std::map<opening_role, std::string> anchor_names = {
    { opening_role::marutan, "marutantalk" },
    { opening_role::nukumo, "nukumotalk" },
    { opening_role::poporo, "poporotalk" },
};

}

TEST_F(ShellOpening, TheThreeAnchorsAreTheSecondThirdAndFourthChildrenAndTheWalkersComeAfter)
{
    auto& c = trace->children;
    ASSERT_GE(c.size(), 7u);
    EXPECT_EQ(c[game::opcon::marutan_anchor], "marutantalk");
    EXPECT_EQ(c[game::opcon::nukumo_anchor], "nukumotalk");
    EXPECT_EQ(c[game::opcon::poporo_anchor], "poporotalk");
    // Created in this order, after whatever the fairy has left behind.
    auto at = [&](const char* name) { return std::find(c.begin(), c.end(), name) - c.begin(); };
    EXPECT_LT(at("marutan"), at("nukumo"));
    EXPECT_LT(at("nukumo"), at("poporo"));
    EXPECT_LT(at("poporotalk"), at("marutan"));
}

TEST_F(ShellOpening, TheFairySpeaksOnHerStepsSilentlyAndIsRemovedByTheOpening)
{
    auto at = step_frames();
    ASSERT_EQ(at.size(), 49u);
    EXPECT_EQ(at[1], seconds(3));
    EXPECT_EQ(at[18], seconds(44.3));
    EXPECT_EQ(at[48], seconds(150.6));

    std::vector<std::pair<std::int64_t, std::string>> expected;
    std::vector<std::int64_t> removals;
    const auto& steps = game::opening_steps();
    for (std::size_t s = 0; s < steps.size(); ++s)
        for (auto& a : steps[s].actions) {
            if (a.cue == opening_cue::fairy)
                expected.emplace_back(at[s], std::string(a.text));
            if (a.cue == opening_cue::remove_fairy)
                removals.push_back(at[s]);
        }
    auto fairy = under("opening");
    ASSERT_EQ(fairy.size(), expected.size());
    ASSERT_EQ(removals.size(), expected.size());
    for (std::size_t i = 0; i < fairy.size(); ++i) {
        EXPECT_EQ(fairy[i]->created, expected[i].first) << i;
        EXPECT_EQ(fairy[i]->text, expected[i].second) << i;
        EXPECT_EQ(fairy[i]->closetime, 0) << i;
        EXPECT_EQ(fairy[i]->gone, removals[i]) << i << ": removed by the next step";
    }
    // Before the walkers come, only the start button's click is heard.
    for (auto& [frame, clip] : trace->effects)
        if (frame < at[18]) {
            EXPECT_EQ(clip, "se_click") << "frame " << frame;
        }
}

TEST_F(ShellOpening, TheRantIsCutOffWhileStillBeingRevealed)
{
    auto rant = game::opening_steps()[13].actions[0].text;
    // Shown from the frame after it is made until the frame of its removal, 1.2 s later.
    EXPECT_GE(trace->rant_shown, 30u);
    EXPECT_LT(trace->rant_shown, units(rant));
    EXPECT_LE(trace->rant_shown, static_cast<std::size_t>(1.2 / 0.03));
}

TEST_F(ShellOpening, EveryWalkersLineAppearsUnderItsSpeakersAnchorOnItsStep)
{
    auto at = step_frames();
    const auto& steps = game::opening_steps();
    std::map<std::string, std::vector<std::tuple<std::int64_t, std::string, float, game::opening_bubble>>> expected;
    for (std::size_t s = 0; s < steps.size(); ++s)
        for (auto& a : steps[s].actions)
            if (a.cue == opening_cue::line)
                expected[anchor_names.at(a.who)].emplace_back(at[s], std::string(a.text), a.closetime, a.bubble);

    float talk1_height = 0, talk2_height = 0;
    for (auto& [anchor, lines] : expected) {
        auto seen = under(anchor);
        ASSERT_EQ(seen.size(), lines.size()) << anchor;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            auto& [frame, text, closetime, kind] = lines[i];
            EXPECT_EQ(seen[i]->created, frame) << anchor << " " << i;
            EXPECT_EQ(seen[i]->text, text) << anchor << " " << i;
            EXPECT_FLOAT_EQ(seen[i]->closetime, closetime) << anchor << " " << i;
            // The bubble closes itself: gone a little after its close time.
            EXPECT_GT(seen[i]->gone, frame + seconds(closetime)) << anchor << " " << i;
            EXPECT_LT(seen[i]->gone, frame + seconds(closetime + 0.5)) << anchor << " " << i;
            (kind == game::opening_bubble::talk1 ? talk1_height : talk2_height) = seen[i]->size.y;
        }
    }
    EXPECT_GT(talk1_height, talk2_height) << "ぽぽろ's talk1 lines get the larger bubble";
}

TEST_F(ShellOpening, TheWalkersStopForEachLineAndWalkOnTogether)
{
    auto at = step_frames();
    auto& w = trace->walkers;
    ASSERT_GT(w.size(), static_cast<std::size_t>(at[48]));
    EXPECT_FALSE(w[at[18] - 1].present);
    ASSERT_TRUE(w[at[18]].present) << "created in the frame of step 18";

    // The stands: from the stop command's step to the walk command's, and where ぽぽろ stands.
    struct stand {
        int stop_step, walk_step;
        float poporo_x;
    };
    const stand stands[] = { { 19, 20, 160 }, { 21, 22, 100 }, { 23, 24, 40 }, { 25, 39, -65 } };
    for (auto& s : stands) {
        // A command set in the sequence phase is obeyed in the next frame's step, which still
        // moves once if the walker was walking.
        for (auto f = at[s.stop_step] + 1; f <= at[s.walk_step] + 1; ++f) {
            ASSERT_FLOAT_EQ(w[f].x[0], s.poporo_x) << "step " << s.stop_step << " frame " << f;
            if (f <= at[s.walk_step]) {
                EXPECT_EQ(w[f].state[1], "stop") << "まるたん, frame " << f;
                EXPECT_EQ(w[f].state[2], "stop") << "ぬくも, frame " << f;
            }
        }
        EXPECT_LT(w[at[s.walk_step] + 2].x[0], s.poporo_x) << "walks on after step " << s.walk_step;
        EXPECT_EQ(w[at[s.walk_step] + 2].state[0], "walk");
    }
    // Walking is half a unit a frame, all three at once, so they keep their places in the line.
    for (auto f = at[18]; f < at[48]; ++f) {
        ASSERT_FLOAT_EQ(w[f].x[1] - w[f].x[0], 120) << f;
        ASSERT_FLOAT_EQ(w[f].x[2] - w[f].x[0], 240) << f;
    }
    for (auto f = at[18] + 2; f <= at[19] + 1; ++f)
        ASSERT_FLOAT_EQ(w[f - 1].x[0] - w[f].x[0], 0.5f) << "coming in, frame " << f;
    EXPECT_FLOAT_EQ(w[at[39] + 2].x[0] - w[at[39] + 62].x[0], 30);
}

TEST_F(ShellOpening, PoporosRetortsTurnHimRoundSlapAndSound)
{
    auto at = step_frames();
    auto& w = trace->walkers;
    ASSERT_GT(w.size(), static_cast<std::size_t>(at[48]));
    EXPECT_FLOAT_EQ(w[at[25]].poporo_scale, 1);
    for (int step : { 25, 33 })
        EXPECT_EQ(w[at[step] + 1].state[0], "poke") << "step " << step;
    for (auto f = at[25] + 1; f <= at[39]; ++f)
        ASSERT_FLOAT_EQ(w[f].poporo_scale, -1) << "faces the other two, frame " << f;
    EXPECT_FLOAT_EQ(w[at[39] + 1].poporo_scale, 1) << "turns back to walk on";
    // Between the slaps he stands (the slap ends in standing).
    EXPECT_EQ(w[at[27]].state[0], "stop");

    std::vector<std::int64_t> retorts;
    for (auto& [frame, clip] : trace->effects)
        if (clip == "se_tukkomi")
            retorts.push_back(frame);
    ASSERT_EQ(retorts.size(), 2u);
    EXPECT_GT(retorts[0], at[25]);
    EXPECT_LE(retorts[0], at[25] + 3);
    EXPECT_GT(retorts[1], at[33]);
    EXPECT_LE(retorts[1], at[33] + 3);
}

TEST_F(ShellOpening, TheIdleLinesComeAfterEachResumptionAndTakeTurns)
{
    auto at = step_frames();
    struct follower {
        const char* name;
        const std::array<std::string_view, 3>* lines;
        double first;    // after the walkers are created
        double resume;   // after each walk command
        float closetime;
    };
    const follower followers[] = {
        { "marutan", &game::marutan_idle_lines, 3.3, 0.1, game::marutancon::idle_close },
        { "nukumo", &game::nukumo_idle_lines, 4.5, 0.9, game::nukumocon::idle_close },
    };
    const int stops[] = { 19, 21, 23, 25 };
    const int walks[] = { 20, 22, 24, 39 };
    for (auto& who : followers) {
        auto lines = under(who.name);
        ASSERT_GE(lines.size(), 8u) << who.name;
        // In turn: 0, 1, 2, 0 ...
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i]->text, (*who.lines)[i % 3]) << who.name << " " << i;
            EXPECT_FLOAT_EQ(lines[i]->closetime, who.closetime) << who.name << " " << i;
        }
        auto near = [&](std::int64_t expected, const char* when) {
            auto hit = std::find_if(lines.begin(), lines.end(),
                [&](auto* b) { return b->created >= expected - 1 && b->created <= expected + 2; });
            EXPECT_NE(hit, lines.end()) << who.name << " " << when << ": none near frame " << expected;
        };
        near(at[18] + seconds(who.first), "first line");
        for (int s : walks)
            near(at[s] + seconds(who.resume), "after walking on");
        // None while they stand.
        for (std::size_t k = 0; k < std::size(stops); ++k)
            for (auto* b : lines)
                EXPECT_FALSE(b->created > at[stops[k]] + 1 && b->created <= at[walks[k]] + 1)
                    << who.name << " spoke at frame " << b->created << " while standing";
        // Walking on without a stop, one every 4.5 s.
        for (std::size_t i = 1; i < lines.size(); ++i) {
            bool stood = false;
            for (int s : stops)
                stood = stood || (lines[i - 1]->created < at[s] && lines[i]->created > at[s]);
            if (!stood) {
                EXPECT_NEAR(static_cast<double>(lines[i]->created - lines[i - 1]->created), 270, 1)
                    << who.name << " " << i;
            }
        }
    }
}

TEST_F(ShellOpening, IdleLinesOpenOnScreenEvenWhileTheWalkersAreComingIn)
{
    for (auto* who : { "marutan", "nukumo" })
        for (auto* b : under(who))
            EXPECT_LE(b->right, engine::canvas_size.x / 2) << who << " line at frame " << b->created;
}

TEST_F(ShellOpening, IdleLinesNeitherOverlapNorLeaveTheCanvasAndEndOnceTheWalkerHasGone)
{
    auto first = [](const std::vector<std::int64_t>& v) { return v.empty() ? -1 : v.front(); };
    EXPECT_TRUE(trace->idle_overlaps.empty()) << "first at frame " << first(trace->idle_overlaps);
    EXPECT_TRUE(trace->idle_off_canvas.empty()) << "first at frame " << first(trace->idle_off_canvas);
    EXPECT_TRUE(trace->idle_after_leaving.empty()) << "first at frame " << first(trace->idle_after_leaving);
    // Nor is a talk sound heard once both have gone (x = -420 puts a walker's right edge on the
    // canvas's left one).
    std::int64_t gone = -1;
    for (std::size_t f = 0; f < trace->walkers.size() && gone < 0; ++f) {
        auto& w = trace->walkers[f];
        if (w.present && w.x[1] <= -420 && w.x[2] <= -420)
            gone = static_cast<std::int64_t>(f);
    }
    ASSERT_GT(gone, 0) << "the walkers never left";
    for (auto& [frame, clip] : trace->effects)
        EXPECT_FALSE(frame > gone && clip.starts_with("se_talk")) << clip << " at frame " << frame;
}

TEST_F(ShellOpening, TheEndRequestsTheMonthOnceAndRemovesEverything)
{
    auto at = step_frames();
    EXPECT_EQ(trace->month_at, at[48]) << "nothing requested before the last step";
    EXPECT_EQ(trace->removed_at, at[48]) << "the opening goes in the same frame";
    for (auto& b : trace->bubbles)
        EXPECT_LE(b.gone, at[48]) << b.parent << ": " << b.text;
}

TEST(ShellOpeningScript, EveryLineFitsItsBubbleAndItsTime)
{
    struct room {
        std::size_t lines, width;
    };
    const room fairy_window { 5, 17 }, talk1 { 4, 12 }, talk2 { 3, 12 };
    auto fits = [](std::string_view text, room r, const std::string& what) {
        std::size_t n = 0;
        std::size_t start = 0;
        for (;;) {
            auto end = text.find('\n', start);
            auto line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
            while (!line.empty() && line.back() == ' ')
                line.remove_suffix(1);
            EXPECT_LE(units(line), r.width) << what << ": " << line;
            ++n;
            if (end == std::string_view::npos)
                break;
            start = end + 1;
        }
        EXPECT_LE(n, r.lines) << what;
    };
    // Revealed in at most half its time on screen, and no more than 10 characters a second to read.
    auto readable = [](std::string_view text, float shown, const std::string& what) {
        EXPECT_LE(units(text) * 0.03, shown / 2) << what;
        EXPECT_LE(static_cast<float>(units(text)), 10 * shown) << what;
    };

    const auto& steps = game::opening_steps();
    ASSERT_EQ(steps.size(), 49u);
    for (std::size_t s = 0; s < steps.size(); ++s)
        for (auto& a : steps[s].actions) {
            std::string what = "step " + std::to_string(s);
            if (a.cue == opening_cue::fairy) {
                fits(a.text, fairy_window, what);
                if (s == 13) {
                    // The rant: about 90 characters that the next step cuts short.
                    EXPECT_GE(units(a.text), 80u);
                    EXPECT_LE(units(a.text), 95u);
                    EXPECT_GT(units(a.text) * 0.03, steps[s].wait) << "still being revealed when removed";
                } else {
                    readable(a.text, steps[s].wait, what);
                }
            } else if (a.cue == opening_cue::line) {
                EXPECT_GT(a.closetime, 0) << what;
                fits(a.text, a.bubble == game::opening_bubble::talk1 ? talk1 : talk2, what);
                readable(a.text, a.closetime, what);
            }
        }
    for (auto line : game::marutan_idle_lines) {
        fits(line, talk2, "まるたん idle");
        readable(line, game::marutancon::idle_close, "まるたん idle");
    }
    for (auto line : game::nukumo_idle_lines) {
        fits(line, talk2, "ぬくも idle");
        readable(line, game::nukumocon::idle_close, "ぬくも idle");
    }
    EXPECT_EQ(steps.back().actions.at(0).cue, opening_cue::month);
}

TEST(ShellOpeningScript, TheFixedLinesStandAsWritten)
{
    const auto& steps = game::opening_steps();
    auto line = [&](std::size_t step, std::size_t action) {
        return std::string(steps.at(step).actions.at(action).text);
    };
    EXPECT_EQ(line(3, 0), "そうです！　妖精です！");
    EXPECT_EQ(line(11, 0), "いや……");
    EXPECT_EQ(line(25, 1), "いや興味持てよ！！ ");
    for (std::size_t s : { 28, 30 }) {
        EXPECT_EQ(line(s, 0), "はい ") << s;
        EXPECT_EQ(line(s, 1), "まあ ") << s;
    }
    EXPECT_EQ(line(38, 0), "はい ");
    EXPECT_EQ(game::nukumo_idle_lines[2], "まるたんさんなら\nいけるんじゃないですか！ ");
}
