// Speech bubbles as a player sees them, frame after frame through the new game's opening and a
// show of five duos: each over its speaker's head with the tail on him, and no two of them over
// each other.

#include "engine/animator.h"
#include "shell/bubble_layout.h"
#include "shell/textcon.h"
#include "show_play.h"
#include "support/game_harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

struct open_bubble {
    std::string line;
    engine::rect at;                // as it is once popped open
    engine::game_object* speaker;   // none: a window or an announcement, which keep their place
    bool settled;                   // fully open: neither popping open nor shrinking away
    const game::bubble_layout* layout;
};

std::vector<open_bubble> bubbles_drawn(engine::scene& sc)
{
    std::vector<open_bubble> out;
    std::function<void(engine::game_object&)> walk = [&](engine::game_object& o) {
        if (!o.shown_self() || o.marked_for_removal())
            return;
        auto* layout = o.get<game::bubble_layout>();
        auto* text = o.get<game::textcon>();
        // Laid out (its text box sized), drawn, and not shrinking away as it closes.
        auto* anim = o.get<engine::animator>();
        const bool closing = anim && anim->state().starts_with("close");
        if (layout && text && layout->text_size().x > 0 && layout->drawn() && !closing
            && o.name() != game::msgwaku_name) {
            engine::game_object* who = layout->parent_speaks ? o.parent() : layout->speaker.get();
            out.push_back(
                { text->talktext, game::bubble_open_rect(sc, o), who, anim && anim->state() == "idle", layout });
        }
        for (std::size_t i = 0; i < o.child_count(); ++i)
            walk(o.child(i));
    };
    walk(sc.root());
    return out;
}

bool overlap(const engine::rect& a, const engine::rect& b)
{
    return a.left() < b.right() && b.left() < a.right() && a.bottom() < b.top() && b.bottom() < a.top();
}

// The tail's tip may stand this far above the place its template asks for: a bubble moved up
// clear of another is still read as his.
constexpr float tail_reach = 130;

// Checks the bubbles drawn now; returns how many had a speaker.
int check_bubbles(engine::scene& sc, const std::string& when)
{
    auto open = bubbles_drawn(sc);
    int spoken = 0;
    for (std::size_t i = 0; i < open.size(); ++i) {
        auto& b = open[i];
        // Two lines may cross for the moment one pops open where the other shrinks away.
        for (std::size_t k = i + 1; k < open.size(); ++k)
            EXPECT_FALSE(b.settled && open[k].settled && overlap(b.at, open[k].at))
                << when << ": 「" << b.line << "」 over 「" << open[k].line << "」";
        if (!b.speaker || !b.speaker->shown())
            continue;
        ++spoken;
        auto body = sc.world_rect(*b.speaker);
        float head = body.top();
        if (b.layout->figure_aspect > 0)
            head = std::min(head, body.bottom() + body.size.x / b.layout->figure_aspect);
        const float tip = b.at.bottom() - head;
        EXPECT_GE(tip, b.layout->above_head - 1) << when << ": 「" << b.line << "」 lies over its speaker's face";
        EXPECT_LE(tip, b.layout->above_head + tail_reach) << when << ": 「" << b.line << "」 floats above its speaker";
        // He stands under it, unless it was kept inside its room at the edge of the screen, or
        // ahead of him on the way he carries it.
        const float edge = engine::canvas_size.x / 2 - 50;
        const bool kept_in = b.at.left() <= -edge || b.at.right() >= edge;
        if (!kept_in && b.layout->speaker_speed == 0) {
            EXPECT_GE(body.centre.x, b.at.left()) << when << ": 「" << b.line << "」 beside its speaker";
            EXPECT_LE(body.centre.x, b.at.right()) << when << ": 「" << b.line << "」 beside its speaker";
        }
    }
    return spoken;
}

}

TEST(ScenarioBubbles, TheOpeningsLinesStandOverTheirSpeakersAndApart)
{
    harness::play s;
    s.run(harness::script("new_game"));
    int spoken = 0;
    // The whole opening, to the first month's request, three frames at a time.
    for (int f = 0; f < 151 * 60; f += 3) {
        s.frames(3);
        spoken += check_bubbles(s.scene(), "opening frame " + std::to_string(f + 3));
        if (::testing::Test::HasFailure())
            break;
    }
    EXPECT_GT(spoken, 300) << "the story's lines were seen";
}

TEST(ScenarioBubbles, AShowsLinesStandOverTheirPerformersAndApart)
{
    // Five duos, among them the longest names, three routines each.
    show_play::show_game s({ { "livelv", 4 } });
    s.lineup({ 1, 2, 3, 5, 17, 6, 4, 8, 13, 19 }, { 13, 35, 24, 24, 38, 21, 31, 6, 22, 30 },
        { 1, 5, 9, 3, 7, 2, 6, 2, 8, 4 }, { 3, 7, 1, 5, 9, 4, 8, 4, 2, 6 });
    s.open();
    int spoken = 0;
    for (int f = 0; f < 60 * 60 * 10 && s.g().manzaicon.program != 93; f += 3) {
        s.frames(3);
        spoken += check_bubbles(s.scene(), "show step " + std::to_string(s.g().manzaicon.program));
        if (::testing::Test::HasFailure())
            break;
    }
    EXPECT_EQ(s.g().manzaicon.program, 93);
    EXPECT_GT(spoken, 300);
}
