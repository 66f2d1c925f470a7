#pragma once
// A whole game with the live show's panel open: the theatre's grade and the popularity set
// through the driver, the panel shown as the live opening shows it, and the audience, the meter
// and the director at hand for what a dump does not show.

#include "engine/animator.h"
#include "engine/image.h"
#include "live/guestcon.h"
#include "live/laughcon.h"
#include "live/manzaicon.h"
#include "support/game_harness.h"

#include <string>
#include <vector>

namespace show_test {

using harness::effects;
using harness::guide;

struct play : harness::play {
    using harness::play::play;
    game::status_globals& st() { return g().status; }
};

// A game whose first month has turned, with the hub shown and the sound manager past its start-up.
inline constexpr const char* ongoing_game = "wait 1\nset status.flag 1\ntap startb\nframes 2\n";

// The least popularity of each popularity level, 1 to 12 (with a theatre large enough for it).
inline constexpr int pop_for_level[13] = { 0, 0, 15, 80, 240, 600, 900, 1200, 1600, 2000, 2500, 3500, 5000 };

template <class T>
void collect(engine::game_object& o, std::vector<T*>& out)
{
    if (o.marked_for_removal())
        return;
    if (auto* c = o.get<T>())
        out.push_back(c);
    for (std::size_t i = 0; i < o.child_count(); ++i)
        collect(o.child(i), out);
}

template <class T>
std::vector<T*> all(play& s)
{
    std::vector<T*> out;
    collect(s.scene().root(), out);
    return out;
}

inline game::manzaicon& director(play& s)
{
    return *all<game::manzaicon>(s).at(0);
}
inline game::laughcon& meter(play& s)
{
    return *all<game::laughcon>(s).at(0);
}
inline engine::game_object& panel(play& s)
{
    return director(s).object();
}
inline engine::game_object& rows(play& s)
{
    return director(s).seat->child(1);
}

// The guests that took a seat, in seat order.
inline std::vector<game::guestcon*> seated(play& s)
{
    std::vector<game::guestcon*> out;
    for (auto* gc : all<game::guestcon>(s))
        if (gc->started() && gc->object().get<engine::image>()->visible)
            out.push_back(gc);
    return out;
}

inline std::string state_of(const engine::object_ref& o)
{
    return o->get<engine::animator>()->state();
}

// An ongoing game in which the panel is shown for a theatre of grade `livelv` and the least
// popularity of level `poplv`; `lineup` is a script of further sets run before the showing.
inline void open_show(play& s, int livelv, int poplv, const std::string& lineup = "")
{
    s.run(std::string(ongoing_game) + "set status.livelv " + std::to_string(livelv) + "\nset status.pop "
        + std::to_string(pop_for_level[poplv]) + "\n" + lineup + "frames 1\n");
    panel(s).set_shown(true);
}

// A hit record handed to the audience as the director does, through the driver.
inline std::string record_json(int gei, int boke, int tuk, int bhana, int thana, const std::string& tubo1,
    const std::string& tubo2, int shout, int dmg, int dmgmath)
{
    nlohmann::json r = game::toguest(gei, boke, tuk, bhana, thana, tubo1, tubo2, shout, dmg, dmgmath);
    return nlohmann::json::array({ r }).dump();
}

// Hands one record to the audience for one frame and takes it back the next frame.
inline void deliver(play& s, const std::string& records)
{
    s.run("set manzaicon.guestdata " + records + "\nset manzaicon.mathtime true\nframes 1\n"
        "set manzaicon.mathtime false\nset manzaicon.guestdata []\nframes 1\n");
}

}
