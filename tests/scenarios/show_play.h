#pragma once
// A live show played on a whole game: a game past its first month with the hub up, a line-up set
// through the driver, the show panel opened the way the live opening opens it (the hub hidden,
// the panel shown), and a log of the show's steps frame by frame with a dump at every change.

#include "live/manzaicon.h"
#include "support/game_harness.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace show_play {

using harness::json;
using harness::strings;

inline std::string list(const std::vector<int>& v)
{
    std::string s = "[";
    for (std::size_t i = 0; i < 10; ++i)
        s += (i ? "," : "") + std::to_string(i < v.size() ? v[i] : 0);
    return s + "]";
}

// One step of the show as it went: its number, the frames it lasted, and the dump taken on the
// frame that left it (what was played during the step is in its "played").
struct step {
    int program;
    std::int64_t frames;
    json left;
};

struct show_game : harness::play {
    explicit show_game(engine::save_values stored = {}, std::uint64_t seed = 1)
        : harness::play(std::move(stored), seed)
    {
        run(harness::script("ongoing_game") + "frames 2\n");
    }

    game::manzaicon& director() { return *panel().get<game::manzaicon>(); }
    engine::game_object& panel() { return *scene().root().find_child("manzaicom"); }
    engine::game_object& performer(const char* name) { return *panel().find_path(std::string("stage/") + name); }

    // The line-up: comedians by slot, then routine lists 1 to 3 by slot (funny men 0-4, their
    // straight men 5-9).
    void lineup(const std::vector<int>& members, const std::vector<int>& first, const std::vector<int>& second = {},
        const std::vector<int>& third = {})
    {
        run("set status.livemember " + list(members) + "\nset status.liveneta.0 " + list(first)
            + "\nset status.liveneta.1 " + list(second) + "\nset status.liveneta.2 " + list(third) + "\n");
    }

    // What the live opening does once the live is paid: the hub goes, the show comes.
    void open()
    {
        dump();   // forget what the hub played
        if (auto* hub = director().apartcom.get())
            hub->set_shown(false);
        panel().set_shown(true);
    }

    // Runs frames until the show's step is `until` (or `limit` frames have run), logging every step
    // left on the way.
    std::vector<step> run_until(int until, int limit = 60 * 60 * 10)
    {
        std::vector<step> steps;
        int program = g().manzaicon.program;
        std::int64_t since = 0;
        for (int i = 0; i < limit; ++i) {
            frames(1);
            ++since;
            int now = g().manzaicon.program;
            if (now != program) {
                steps.push_back({ program, since, dump() });
                program = now;
                since = 0;
                if (now == until)
                    break;
            }
        }
        return steps;
    }
    // Runs until the step is `until`; the frames it took.
    int frames_until(int until, int limit = 60 * 60 * 10)
    {
        for (int i = 0; i < limit; ++i) {
            if (g().manzaicon.program == until)
                return i;
            frames(1);
        }
        ADD_FAILURE() << "the show never reached step " << until;
        return limit;
    }
};

inline std::vector<std::pair<int, std::int64_t>> durations(const std::vector<step>& steps)
{
    std::vector<std::pair<int, std::int64_t>> out;
    for (auto& s : steps)
        out.emplace_back(s.program, s.frames);
    return out;
}

// Everything played during the steps, in order.
inline strings effects_of(const std::vector<step>& steps)
{
    strings out;
    for (auto& s : steps)
        for (auto& e : harness::effects(s.left))
            out.push_back(e);
    return out;
}

}
