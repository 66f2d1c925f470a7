// The game on a real save file, played through the headless driver: what a player who closes
// the game at any moment finds when starting it again.

#include "app/driver.h"
#include "engine/services.h"
#include "engine/sqlite_store.h"
#include "scene/session.h"
#include "support/game_harness.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace fs = std::filesystem;
using harness::json;

namespace {

// A folder of its own for each test, with the games played in it.
struct save_folder : harness::scratch_folder {
    // Plays the script on the save file at name, as `komorebi --headless --save FILE --script`
    // would, and returns its dumps. The store is closed at the end, so that only what was
    // committed stays.
    std::vector<json> play(const std::string& name, const std::string& script, std::uint64_t seed = 1)
    {
        auto opened = engine::open_save_store(dir / name);
        EXPECT_EQ(opened.result == engine::store_open_result::outcome::unavailable, false);
        engine::fake_services services;
        game::session session(*opened.store, services, seed);
        std::istringstream in(script);
        std::ostringstream out, err;
        EXPECT_EQ(app::run_script(session, in, out, err, nullptr), app::driver_result::finished) << err.str();
        std::vector<json> dumps;
        std::istringstream lines(out.str());
        for (std::string line; std::getline(lines, line);)
            dumps.push_back(json::parse(line));
        return dumps;
    }

    // Every key of the save file as the next start of the game reads it.
    engine::save_values stored(const std::string& name)
    {
        auto opened = engine::open_save_store(dir / name);
        return opened.store->values();
    }
};

std::string text_of(const engine::save_value& v)
{
    return std::holds_alternative<int>(v) ? std::to_string(std::get<int>(v)) : std::to_string(std::get<float>(v));
}

// The keys in which two saves differ, with both values ("-" for a key missing); "" when alike.
std::string difference(const engine::save_values& a, const engine::save_values& b)
{
    std::string out;
    auto one = [&](const std::string& key) {
        auto x = a.find(key), y = b.find(key);
        std::string l = x == a.end() ? "-" : text_of(x->second), r = y == b.end() ? "-" : text_of(y->second);
        if (l != r)
            out += key + ": " + l + " / " + r + "\n";
    };
    for (auto& [key, value] : a)
        one(key);
    for (auto& [key, value] : b)
        if (!a.contains(key))
            one(key);
    return out;
}

// From the title of a game whose first month has turned: the hub, and a month let pass.
const std::string pass_month =
    "wait 1\ntap startb\nframes 2\ntap manbutton\nwait 0.1\ntap manzaiclose\nframes 2\ntap agreeyes\n";

}

// A month that has turned is kept whatever moment the game is closed at: during the income
// notice, the arrears notice or the notices of moves, the save holds the whole new month — its
// money, rooms, tenants and learned routines together — exactly as once the notices are over.
TEST(ScenarioSave, AMonthTurnedIsKeptWhenTheGameIsClosedDuringItsNotices)
{
    save_folder folder;
    struct case_ {
        const char* what;
        std::string before;   // played first and quit: the save the case starts from
        std::string month;    // the turnover, up to the moment the game is closed
        int month_after;
    };
    const std::string new_game = "wait 1\ntap startb\n";
    // The opening ends 150.6 s after the tap with the first turnover; its first tenants move in
    // 3 s later.
    const std::string ongoing = new_game + "wait 175\nquit\n";
    std::vector<case_> cases {
        { "a new game's first turnover, before its first tenants move in", "", new_game + "wait 151", 4 },
        { "the same, during the first move-in notice", "", new_game + "wait 154.5", 4 },
        { "a month passed, on the frame of its turnover", ongoing, pass_month + "frames 1", 5 },
        { "a month passed, during the income notice", ongoing, pass_month + "wait 2", 5 },
        { "a month passed, during the arrears notice", ongoing, pass_month + "wait 4.5", 5 },
    };
    int n = 0;
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string closed = "closed" + std::to_string(n) + ".db", kept = "kept" + std::to_string(n) + ".db";
        ++n;
        if (!c.before.empty()) {
            folder.play(closed, c.before);
            folder.play(kept, c.before);
        }
        // Closed at the moment, and played on until the notices are over.
        auto at_close = folder.play(closed, c.month + "\ndump\nquit\n");
        folder.play(kept, c.month + "\nwait 20\nquit\n");
        ASSERT_EQ(at_close.size(), 1u);
        auto in_store = folder.stored(closed);
        EXPECT_EQ(in_store.contains("month") ? std::get<int>(in_store["month"]) : 0, c.month_after);
        EXPECT_EQ(difference(in_store, folder.stored(kept)), "") << "closed / played on";
        // Starting again shows the new month.
        auto again = folder.play(closed, "frames 1\ndump\nquit\n");
        EXPECT_EQ(again.at(0)["status"]["monthint"], c.month_after);
    }
}
