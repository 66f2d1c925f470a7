#pragma once
// A whole game for the hub's tests, played through the headless driver's script commands on a
// memory store with fake services: every dump a script prints is kept, and the scene and the
// game values stay at hand for what a dump does not show (which panels are shown, where the
// portrait stands).

#include "app/driver.h"
#include "engine/save_store.h"
#include "engine/services.h"
#include "scene/session.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace hub_test {

using strings = std::vector<std::string>;

// A script that starts a game whose first month has turned: the opening removes itself and
// the hub is shown, the sound manager past its start-up.
inline constexpr const char* ongoing_game = "wait 1\nset status.flag 1\ntap startb\nframes 2\n";

struct play {
    engine::memory_store store;
    engine::fake_services services;
    std::unique_ptr<::game::session> session;

    explicit play(engine::save_values stored = {}, std::uint64_t seed = 1)
        : store(std::move(stored))
        , session(std::make_unique<::game::session>(store, services, seed))
    {
    }

    // Runs a script; returns the dumps it printed.
    std::vector<nlohmann::json> run(const std::string& script)
    {
        std::istringstream in(script);
        std::ostringstream out, err;
        auto result = app::run_script(*session, in, out, err, nullptr);
        EXPECT_EQ(result, app::driver_result::finished) << err.str();
        std::vector<nlohmann::json> printed;
        std::istringstream lines(out.str());
        for (std::string line; std::getline(lines, line);)
            printed.push_back(nlohmann::json::parse(line));
        return printed;
    }
    nlohmann::json dump() { return run("dump\n").at(0); }

    ::game::globals& g() { return session->g(); }
    ::game::status_globals& st() { return session->g().status; }
    engine::scene& scene() { return session->scene(); }
    engine::game_object& at(const std::string& path)
    {
        auto* o = scene().root().find_path(path);
        EXPECT_NE(o, nullptr) << path;
        return o ? *o : scene().root();
    }
    bool shown(const std::string& path) { return at(path).shown(); }
};

inline bool has_text(const nlohmann::json& dump, const std::string& text)
{
    auto texts = dump["texts"].get<strings>();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The shown texts that end with the suffix, in draw order (the room list's "101号室" …).
inline strings texts_ending(const nlohmann::json& dump, const std::string& suffix)
{
    strings out;
    for (auto& t : dump["texts"].get<strings>())
        if (t.size() >= suffix.size() && t.compare(t.size() - suffix.size(), suffix.size(), suffix) == 0)
            out.push_back(t);
    return out;
}

inline strings popups(const nlohmann::json& dump) { return dump["popups"].get<strings>(); }
inline strings guide(const nlohmann::json& dump) { return dump["guide"].get<strings>(); }
inline strings effects(const nlohmann::json& dump) { return dump["played"]["effects"].get<strings>(); }
inline strings music(const nlohmann::json& dump) { return dump["played"]["music"].get<strings>(); }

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

    explicit notice_watch(play& watched) : s(watched), last(popups(watched.dump())) { }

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

inline std::ostream& operator<<(std::ostream& os, const notice& n) { return os << n.frame << ": " << n.text; }

}
