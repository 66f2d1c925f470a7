#include "scene/opening_scene.h"

#include "engine/animator.h"
#include "engine/scene.h"
#include "engine/text.h"
#include "scene/scene_kit.h"
#include "scene/shell_scene.h"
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

// The walkers come in from the right edge along the front of the yard, ぽぽろ leading, and
// walk left the whole time. By the script they walk 10 s, 2 s, 2 s and 3.5 s before the talk,
// 525 units at 30 units a second, so they talk at x = -145 (ぽぽろ), -25 and 95, and they are
// off to the left well before the fairy finishes.
constexpr vec2 walker_size { 120, 215 };
constexpr float walker_y = -250;
constexpr float walker_gap = 120;
constexpr float poporo_enters_at = 380;

// The anchors. ぽぽろ's first lines come while he stands at x = 80, 20 and -40, reading the
// advertisement, and his talk1 lines once he has turned round at -145, so his anchor sits over
// the middle of his three stops and talk1 carries its own offset back to where he ends up. In
// the talk all three bubbles can be up at once: ぽぽろ's and ぬくも's side by side just over
// the heads, まるたん's (the middle one) above them.
constexpr vec2 marutan_anchor_at { -25, 140 };
constexpr vec2 nukumo_anchor_at { 200, -45 };
constexpr vec2 poporo_anchor_at { 20, -45 };
constexpr vec2 talk1_offset { -140, 18 };
// An idle line rides over its walker's head, a little ahead of him.
constexpr vec2 idle_offset { -50, 205 };
// A talk2 bubble holds 3 lines of 12 characters; a talk1 bubble, ぽぽろ's in the exchange, 4.
constexpr vec2 three_line_bubble { 310, 150 };
constexpr frame three_line_text { { 0, 12 }, { 284, 100 } };

// The advertisement on the yard's fence, over the place the three stop at, where it hides no
// door and no plate; its text fills it less a border of 10.
constexpr frame poster_box { { -20, -96 }, { 170, 130 } };
constexpr frame poster_text = content_box(poster_box.size, 10);

engine::game_object& talk2_bubble(engine::game_object& parent)
{
    return sized_bubble(parent, three_line_bubble, three_line_text, 23);
}

engine::game_object& talk1_bubble(engine::game_object& parent)
{
    auto& b = sized_bubble(parent, four_line_bubble, four_line_text, 24);
    b.position = talk1_offset;
    return b;
}

engine::game_object& idle_bubble(engine::game_object& walker)
{
    auto& b = talk2_bubble(walker);
    b.position = idle_offset;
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
    // Children 1 to 3, in this order: the places the walkers' lines are read from.
    opening.add_child("marutantalk").position = marutan_anchor_at;
    opening.add_child("nukumotalk").position = nukumo_anchor_at;
    opening.add_child("poporotalk").position = poporo_anchor_at;

    op.koepre = guide_window;
    op.talk1pre = talk1_bubble;
    op.talk2pre = talk2_bubble;
    op.poporopre = poporo;
    op.marutanpre = marutan;
    op.nukumopre = nukumo;
}

}
