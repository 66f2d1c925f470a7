// The apartment view's wandering comedians played on a whole game: when the spawner sends them
// (never during the opening, 8 s after the view is shown, then once a minute), how they enter,
// walk, stop and talk, when they leave, and that the live opening cannot take the spawner away;
// the idle lines themselves; the self-removing component and the banner request at launch.

#include "engine/animator.h"
#include "engine/format.h"
#include "engine/text.h"
#include "screens/buttoncon.h"
#include "shell/anmdes.h"
#include "shell/characon.h"
#include "shell/chararandom.h"
#include "shell/textcon.h"
#include "shell_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using game::characon;

struct ambience : shell_test::game_fixture {
    engine::game_object& overlay()
    {
        return session.scene().root().find_path("hub")->get<game::buttoncon>()->overlay();
    }

    std::vector<engine::game_object*> walkers()
    {
        std::vector<engine::game_object*> out;
        auto& o = overlay();
        for (std::size_t i = 0; i < o.child_count(); ++i)
            if (!o.child(i).marked_for_removal())
                out.push_back(&o.child(i));
        return out;
    }

    // Frames until the first walker is on the way, up to `limit`; -1 if none came.
    int frames_to_walker(int limit)
    {
        for (int f = 1; f <= limit; ++f) {
            frames(1);
            if (!walkers().empty())
                return f;
        }
        return -1;
    }

    void ongoing_game() { run("wait 1\nset status.flag 1\ntap startb\n"); }

    // The first walker of an ongoing game, his stop put off for good.
    std::pair<engine::object_ref, characon*> walker_who_never_stops()
    {
        ongoing_game();
        EXPECT_GT(frames_to_walker(600), 0);
        engine::object_ref w = walkers().at(0);
        auto* c = w->get<characon>();
        c->timerandom = 1e9f;
        return { w, c };
    }
};

// 52 s on the clock when the view is shown, a walker once it passes 60: 480 frames of 1/60 s
// leave it at exactly 60, the 481st sends him.
constexpr int first_walker_frames = 481;

TEST(ShellAmbience, TheFirstWalkerComesEightSecondsAfterTheViewIsShownThenOneAMinute)
{
    ambience a;
    a.ongoing_game();
    EXPECT_EQ(a.frames_to_walker(600), first_walker_frames);
    ASSERT_EQ(a.walkers().size(), 1u);
    EXPECT_EQ(a.walkers()[0]->name(), "chara");
    auto* anim = a.walkers()[0]->get<engine::animator>();
    ASSERT_NE(anim, nullptr);
    ASSERT_NE(anim->set(), nullptr);
    // One of the roster's comedians, not its placeholder.
    std::set<std::string> names;
    for (std::size_t i = 1; i < a.g().charadatabase.charas.size(); ++i)
        names.insert(a.g().charadatabase.charas[i].canm);
    EXPECT_TRUE(names.count(anim->set()->name)) << anim->set()->name;

    // The clock restarts at 0: the next one 3,601 frames later (the clock above 60), while the
    // first may still walk.
    a.frames(3600);
    auto before = a.walkers().size();
    a.frames(1);
    EXPECT_EQ(a.walkers().size(), before + 1);
}

TEST(ShellAmbience, ShowingTheViewAgainClearsTheWalkersAndTheNextComesEightSecondsLater)
{
    ambience a;
    a.ongoing_game();
    a.run("wait 20\n");
    ASSERT_FALSE(a.walkers().empty());
    // The live panel hides the view's overlay; the apartment button closes it and shows it again.
    // The tap shows it before the frame's updates: that frame and the next already count.
    a.run("tap manbutton\nwait 1\ntap apabutton\n");
    a.frames(1);
    EXPECT_TRUE(a.walkers().empty());
    EXPECT_TRUE(a.overlay().shown());
    EXPECT_EQ(a.frames_to_walker(600), first_walker_frames - 2);
}

TEST(ShellAmbience, NoWalkerDuringTheOpeningAndTheFirstEightSecondsAfterIt)
{
    ambience a;
    a.run("wait 1\ntap startb\n");
    auto* opening = a.session.scene().root().find_path("opening");
    ASSERT_NE(opening, nullptr);
    engine::object_ref op = opening;
    int frame = 0;
    while (op && frame < 160 * 60) {
        a.frames(1);
        ++frame;
        ASSERT_TRUE(a.walkers().empty()) << "frame " << frame;
    }
    ASSERT_FALSE(op) << "the opening is still on";
    // The clock stood at 52 the whole opening.
    int after = a.frames_to_walker(600);
    EXPECT_GE(after, first_walker_frames - 2);
    EXPECT_LE(after, first_walker_frames);
}

struct walk_log {
    bool left;
    float scale_x;
    std::vector<float> x;   // by frame, from his creation
    int removed_after = -1;
    struct said {
        int frame;
        std::string text;
        float closetime;
        float bubble_scale_x;
        engine::rect bubble;
    };
    std::vector<said> lines;
};

// Follows the first walker of a game started with the seed from creation to removal.
walk_log follow_first_walker(std::uint64_t seed)
{
    ambience a;
    a.session.scene().random().reseed(seed);
    a.ongoing_game();
    walk_log log {};
    if (a.frames_to_walker(600) < 0)
        return log;
    engine::object_ref w = a.walkers()[0];
    auto* c = w->get<characon>();
    log.left = c->left;
    log.scale_x = w->scale.x;
    std::set<engine::object_id> seen;
    for (int f = 0; f < 60 * 60 && w; ++f) {
        log.x.push_back(w->position.x);
        for (std::size_t i = 0; i < w->child_count(); ++i) {
            auto& b = w->child(i);
            auto r = a.session.scene().world_rect(b);
            if (seen.insert(b.id()).second) {
                auto* t = b.get<game::textcon>();
                log.lines.push_back(
                    { f, t ? t->talktext : "", t ? t->closetime : -1, a.session.scene().world_scale(b).x, r });
            } else if (r.size.x > log.lines.back().bubble.size.x) {
                // The widest it grew while open.
                log.lines.back().bubble = r;
            }
        }
        a.frames(1);
        if (!w)
            log.removed_after = f + 1;
    }
    return log;
}

TEST(ShellAmbience, AWalkerEntersOnHisSideFacesHisWayStopsToTalkAndLeavesOnTheFarSide)
{
    bool seen_left = false, seen_right = false;
    for (std::uint64_t seed = 1; seed <= 8 && !(seen_left && seen_right); ++seed) {
        auto log = follow_first_walker(seed);
        ASSERT_FALSE(log.x.empty());
        (log.left ? seen_left : seen_right) = true;
        SCOPED_TRACE(log.left ? "from the left" : "from the right");
        // Mirrored only when he comes from the left, so that he faces right.
        EXPECT_EQ(log.scale_x, log.left ? -1 : 1);
        EXPECT_NEAR(log.x.front(), log.left ? -characon::enter_x : characon::enter_x, 1);
        // 0.7 a frame towards the far side, or standing still.
        float dir = log.left ? 1 : -1;
        for (std::size_t f = 1; f < log.x.size(); ++f) {
            float d = (log.x[f] - log.x[f - 1]) * dir;
            ASSERT_TRUE(std::fabs(d) < 1e-3f || std::fabs(d - characon::step) < 1e-3f) << "frame " << f << " " << d;
        }
        ASSERT_GT(log.removed_after, 0) << "never left";
        EXPECT_GT(log.x.back() * dir, characon::leave_x - 1);
        // He stopped at least once, every stop a line of the table with its own close time, in
        // the bubble of his side: it is mirrored with him (its tail turned), its text is not.
        ASSERT_FALSE(log.lines.empty());
        float prev = 0;
        for (auto& l : log.lines) {
            bool known = false;
            for (auto& m : characon::lines())
                known = known || (m.text == l.text && m.closetime == l.closetime);
            EXPECT_TRUE(known) << l.text;
            EXPECT_EQ(l.bubble_scale_x < 0, log.left);
            // Within the canvas, however near an edge he stopped.
            EXPECT_GE(l.bubble.left(), -engine::canvas_size.x / 2);
            EXPECT_LE(l.bubble.right(), engine::canvas_size.x / 2);
            // 7 to 12 s apart.
            float at = static_cast<float>(l.frame) / 60;
            EXPECT_GE(at - prev, characon::stop_min - 0.05f);
            EXPECT_LE(at - prev, characon::stop_max + 0.05f);
            prev = at;
        }
        EXPECT_GE(log.lines.front().frame, 7 * 60 - 2);
        EXPECT_LE(log.lines.front().frame, 12 * 60 + 2);
    }
    EXPECT_TRUE(seen_left && seen_right);
}

TEST(ShellAmbience, AWalkerWhoNeverStopsLeavesAfterNineHundredTwentyUnitsAtPointSeven)
{
    ambience a;
    auto [w, c] = a.walker_who_never_stops();
    // He took his first step in the frame that followed his creation's.
    int walked = 0;
    while (w && walked < 2000) {
        a.frames(1);
        ++walked;
    }
    // (420 + 500) / 0.7 = 1314.3 frames of walking to pass the far side; the walker's first frame
    // only sets him walking, and the removal takes effect at the end of the frame that passed.
    auto expected = static_cast<int>(std::ceil((characon::enter_x + characon::leave_x) / characon::step));
    EXPECT_NEAR(walked, expected + 1, 1);
}

TEST(ShellAmbience, TheWalkersLineIsHeardWithTheTalkSoundOfItsCloseTime)
{
    // Each line's sound: longer than 5 s the long one, longer than 2 s the middle one.
    auto sound = [](float t) { return t > 5 ? "se_talk3" : t > 2 ? "se_talk2" : "se_talk1"; };
    ambience a;
    a.ongoing_game();
    a.settle();
    ASSERT_GT(a.frames_to_walker(600), 0);
    engine::object_ref w = a.walkers()[0];
    std::vector<std::string> heard;
    for (int f = 0; f < 13 * 60 && w && w->child_count() == 0; ++f) {
        a.frames(1);
        for (auto& e : a.take_played().effects)
            heard.push_back(e);
    }
    ASSERT_TRUE(w && w->child_count() == 1);
    a.frames(1);
    for (auto& e : a.take_played().effects)
        heard.push_back(e);
    auto* t = w->child(0).get<game::textcon>();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(heard, std::vector<std::string> { sound(t->closetime) });
}

TEST(ShellAmbience, TheIdleLines)
{
    auto& lines = characon::lines();
    const float close[18] = { 4, 3, 4, 4, 4, 3, 4, 2, 2.5f, 4, 5, 4, 4, 3, 6, 1.5f, 4.5f, 4 };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        auto text = std::string(lines[i].text);
        EXPECT_EQ(lines[i].closetime, close[i]);
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(text.back(), ' ');
        // The bubble holds 4 lines of 12 characters.
        std::istringstream rows(text.substr(0, text.size() - 1));
        int count = 0;
        std::size_t longest = 0;
        for (std::string row; std::getline(rows, row); ++count)
            longest = std::max(longest, engine::utf16_length(row));
        EXPECT_LE(count, 4);
        EXPECT_LE(longest, 12u);
        // Revealed well before it closes, like the routines' lines.
        EXPECT_LT(0.03 * static_cast<double>(engine::utf16_length(text)), lines[i].closetime * 0.8);
    }
    EXPECT_EQ(lines[1].text, "ごはん何にしよう……？ ");
    EXPECT_EQ(lines[15].text, "鬱 ");
    EXPECT_NE(lines[0].text.find("こもれび館"), std::string_view::npos);
    // The song: four lines, the longest of them all.
    EXPECT_EQ(std::count(lines[14].text.begin(), lines[14].text.end(), '\n'), 3);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i != 14) {
            EXPECT_LT(engine::utf16_length(lines[i].text), engine::utf16_length(lines[14].text)) << i;
        }
    }
}

TEST(ShellAmbience, TheLiveOpeningTakesAWalkerAtMostAndTheWalkersComeBackAfterTheShow)
{
    ambience a;
    a.ongoing_game();
    a.run(
        "wait 9\n"
        "set status.yen 5000000\n"
        "tap manbutton\nwait 0.1\ntap manzaiopen\nframes 1\n"
        "set status.livemember [1,0,0,0,0,2,0,0,0,0]\n"
        "set status.liveneta.0 [1,0,0,0,0,1,0,0,0,0]\n"
        "frames 1\ntap openbutton\nwait 5.3\n");
    ASSERT_FALSE(a.session.scene().root().find_path("hub")->shown());
    ASSERT_NE(a.overlay().get<game::chararandom>(), nullptr);
    // Skip to the end and let the month turn, then close the live panel the way a player does.
    a.run("wait 3\ntap skipb\nwait 20\n");
    ASSERT_TRUE(a.session.scene().root().find_path("hub")->shown());
    a.run("tap manbutton\nwait 0.5\ntap apabutton\n");
    ASSERT_TRUE(a.overlay().shown());
    EXPECT_EQ(a.frames_to_walker(600), first_walker_frames - 1);
}

TEST(ShellAmbience, AnAnimationsEndEventRemovesItsObject)
{
    ambience a;
    auto& root = a.session.scene().root();
    auto& puff = root.add_child("puff");
    auto& des = puff.add<game::anmdes>();
    engine::object_ref ref = &puff;
    a.frames(1);
    ASSERT_TRUE(ref);
    des.des();
    a.frames(1);
    EXPECT_FALSE(ref);
}

TEST(ShellAmbience, TheBannerIsAskedForOnceAtLaunch)
{
    ambience a;
    EXPECT_EQ(a.services.banner_requests, 1);
    a.ongoing_game();
    a.run("wait 10\n");
    EXPECT_EQ(a.services.banner_requests, 1);
}

}

namespace {

TEST(ShellAmbience, AStopFallingDueOutOfSightIsLetPassAndHeWalksOn)
{
    ambience a;
    auto [w, c] = a.walker_who_never_stops();
    // Walk him past the edge he entered from the other side of: wholly off the canvas, still
    // short of the far side's limit.
    float dir = c->left ? 1 : -1;
    while (w && w->position.x * dir < characon::leave_x - 40)
        a.frames(1);
    ASSERT_TRUE(w);
    ASSERT_GT(w->position.x * dir, engine::canvas_size.x / 2 + w->size.x / 2);
    a.take_played();
    // Due now: no bubble, no talk sound, and he keeps walking until he is gone.
    c->timerandom = 0.01f;
    int frames = 0;
    while (w && frames < 200) {
        a.frames(1);
        ++frames;
        if (w) {
            ASSERT_EQ(w->child_count(), 0u) << "a line nobody can see, frame " << frames;
        }
    }
    EXPECT_FALSE(w) << "he stopped out of sight";
    EXPECT_TRUE(a.take_played().effects.empty());
}

}
