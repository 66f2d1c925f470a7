#pragma once
// The play harness for the hub's tests, with the scene's objects by path for what a dump does
// not show (which panels are shown, where the portrait stands).

#include "support/game_harness.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace hub_test {

using harness::strings;

// A script that starts a game whose first month has turned: the opening removes itself and
// the hub is shown, the sound manager past its start-up.
inline std::string ongoing_game()
{
    return harness::script("ongoing_game") + "frames 2\n";
}

struct play : harness::play {
    using harness::play::play;

    ::game::status_globals& st() { return g().status; }
    engine::game_object& at(const std::string& path)
    {
        auto* o = scene().root().find_path(path);
        EXPECT_NE(o, nullptr) << path;
        return o ? *o : scene().root();
    }
    bool shown(const std::string& path) { return at(path).shown(); }
};

using harness::effects;
using harness::guide;
using harness::has_text;
using harness::music;
using harness::popups;

// The shown texts that end with the suffix, in draw order (the room list's "101号室" …).
inline strings texts_ending(const nlohmann::json& dump, const std::string& suffix)
{
    strings out;
    for (auto& t : dump["texts"].get<strings>())
        if (t.size() >= suffix.size() && t.compare(t.size() - suffix.size(), suffix.size(), suffix) == 0)
            out.push_back(t);
    return out;
}

// A notice and the frame in which it first showed.
struct notice {
    std::string text;
    std::int64_t frame;
    friend bool operator==(const notice&, const notice&) = default;
};

// Watches the popups frame by frame and lists each one the first time it shows, in order. The
// popups already up when the watch begins are not news.
struct notice_watch {
    play& s;
    strings last;

    explicit notice_watch(play& watched)
        : s(watched)
        , last(popups(watched.dump()))
    {
    }

    std::vector<notice> run(double seconds)
    {
        std::vector<notice> seen;
        auto frames = static_cast<int>(seconds * 60);
        for (int i = 0; i < frames; ++i) {
            auto d = s.run("frames 1\ndump\n").at(0);
            auto now = popups(d);
            for (auto& p : now)
                if (std::find(last.begin(), last.end(), p) == last.end())
                    seen.push_back({ p, d["frame"].get<std::int64_t>() });
            last = now;
        }
        return seen;
    }
};

inline std::ostream& operator<<(std::ostream& os, const notice& n)
{
    return os << n.frame << ": " << n.text;
}

}
