#include "scene/opening_scene.h"

#include "engine/animator.h"
#include "engine/scene.h"
#include "engine/text.h"
#include "scene/scene_kit.h"
#include "scene/shell_scene.h"
#include "shell/bubble_layout.h"
#include "shell/marutancon.h"
#include "shell/nukumocon.h"
#include "shell/opcon.h"
#include "shell/opening_script.h"
#include "shell/poporocon.h"
#include "state/figure_sets.h"

#include <string>

namespace game {

namespace {

using engine::vec2;
using namespace kit;

// The walkers come in from beyond the right edge along the front of the yard, ぽぽろ leading,
// and walk left the whole time. By the script they walk 10 s, 2 s, 2 s and 3.5 s before the
// talk, 525 units at 30 units a second: ぽぽろ reads the advertisement at x = 160, 100 and 40
// and talks at -65, まるたん and ぬくも 120 and 240 behind him; they are off to the left well
// before the fairy finishes.
constexpr vec2 walker_size { 120, 215 };
constexpr float walker_y = -250;
constexpr float walker_gap = 120;
constexpr float poporo_enters_at = 460;

// Every line goes over its speaker's head with its tail on him. The lines of the story hang from
// the fixed anchors (children 1 to 3; where each anchor sits does not matter, the bubble finds
// its speaker); ぽぽろ reads the advertisement with his bubble to his right, clear of it, and in
// the talk with the other two his bubble leans left, まるたん's stays over him in the middle and
// ぬくも's leans right, so the three lines can be up side by side. The idle lines go along with
// their walker and give way to the story.
constexpr float reading_lean = 0.5f;
constexpr float poporo_talk_lean = -0.8f;
constexpr float nukumo_lean = 0.6f;
// A talk2 bubble holds 3 lines of 12 characters; a talk1 bubble, ぽぽろ's in the exchange, 4.
constexpr vec2 three_line_bubble { 310, 150 };
constexpr frame three_line_text { { 0, 12 }, { 284, 100 } };
// A line of two characters still gets a bubble that reads as one; a line of twelve is set a
// little smaller if need be rather than wrapped.
constexpr float shortest_line = 60;
constexpr float smallest_font = 20;

// The advertisement on the yard's fence, ahead of the three on their way, where neither their
// lines nor any door plate covers it; its text fills it less a border of 10.
constexpr frame poster_box { { -190, -96 }, { 170, 130 } };
constexpr frame poster_text = content_box(poster_box.size, 10);

// The walker who speaks a line hung from an anchor: the anchor's name less its "talk".
engine::game_object* speaker_of_anchor(engine::game_object& anchor)
{
    auto name = anchor.name();
    auto* opening = anchor.parent();
    if (!opening || !name.ends_with("talk"))
        return nullptr;
    return opening->find_child(name.substr(0, name.size() - 4));
}

bubble_layout& over_speaker(engine::game_object& bubble, engine::game_object* speaker, float lean)
{
    auto& layout = *bubble.get<bubble_layout>();
    layout.speaker = speaker;
    layout.figure_aspect = figure_aspect;
    layout.lean = lean;
    layout.narrowest = shortest_line;
    layout.smallest_font = smallest_font;
    return layout;
}

engine::game_object& talk2_bubble(engine::game_object& parent)
{
    auto& b = sized_bubble(parent, three_line_bubble, three_line_text, 23);
    auto* who = speaker_of_anchor(parent);
    float lean = who && who->name() == "poporo" ? reading_lean : who && who->name() == "nukumo" ? nukumo_lean : 0;
    over_speaker(b, who, lean);
    return b;
}

engine::game_object& talk1_bubble(engine::game_object& parent)
{
    auto& b = sized_bubble(parent, four_line_bubble, four_line_text, 24);
    over_speaker(b, speaker_of_anchor(parent), poporo_talk_lean);
    return b;
}

engine::game_object& idle_bubble(engine::game_object& walker)
{
    auto& b = sized_bubble(walker, three_line_bubble, three_line_text, 23);
    auto& layout = over_speaker(b, nullptr, 0);
    layout.parent_speaks = true;
    layout.passing = true;
    layout.speaker_speed = -walker_step * engine::scene::frames_per_second;
    return b;
}

engine::game_object& walker_figure(engine::game_object& parent, std::string name, const char* set, float x)
{
    auto& w = parent.add_child(std::move(name));
    w.position = { x, walker_y };
    w.size = walker_size;
    w.add<engine::animator>(figure_set(set));
    return w;
}

engine::game_object& poporo(engine::game_object& parent)
{
    auto& w = walker_figure(parent, "poporo", "1_poporo", poporo_enters_at);
    w.add<poporocon>();
    return w;
}

engine::game_object& marutan(engine::game_object& parent)
{
    auto& w = walker_figure(parent, "marutan", "2_marutan", poporo_enters_at + walker_gap);
    w.add<marutancon>().talk2pre = idle_bubble;
    return w;
}

engine::game_object& nukumo(engine::game_object& parent)
{
    auto& w = walker_figure(parent, "nukumo", "3_nukumo", poporo_enters_at + 2 * walker_gap);
    w.add<nukumocon>().talk2pre = idle_bubble;
    return w;
}

// The first child: takes every tap while the opening plays, so the hub under it waits, and
// carries the advertisement the three stop to read.
void build_street(engine::game_object& opening)
{
    auto& noclick = blocker(opening, "noclick");
    auto& poster = picture(noclick, "poster", "panel", poster_box);
    label(poster, "text", std::string(advertisement_text), 21, poster_text, wood_dark);
}

}

void build_opening(engine::game_object& opening, globals&)
{
    auto& op = opening.add<opcon>();
    build_street(opening);
    // Children 1 to 3, in this order: the anchors the story's lines hang from.
    opening.add_child("marutantalk");
    opening.add_child("nukumotalk");
    opening.add_child("poporotalk");

    op.koepre = guide_window;
    op.talk1pre = talk1_bubble;
    op.talk2pre = talk2_bubble;
    op.poporopre = poporo;
    op.marutanpre = marutan;
    op.nukumopre = nukumo;
}

}
