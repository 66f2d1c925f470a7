/*
 * Feeds script text through the headless driver into one in-process session and parses each line
 * the driver prints as JSON. try_run does that work; run adds the expectation that the script
 * finished, and dump and tap are one-line scripts passed to run, while frames and button reach the
 * session directly. The list readers work on a dump already taken and go through value_at, so a
 * missing path gives an empty list.
 */
#include "support/game_harness.h"

#include "engine/button_finder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

namespace harness {

// Members initialise in declaration order, so store and services must stay declared before
// session, which is built from them.
play::play(engine::save_values stored, std::uint64_t seed)
    : store(std::move(stored))
    , session(store, services, seed)
{
}

play::outcome play::try_run(std::string_view script)
{
    std::istringstream in { std::string(script) };
    std::ostringstream out, err;
    outcome o { app::run_script(session, in, out, err, screenshot), {}, {} };
    std::istringstream lines(out.str());
    // json::parse throws on a line that is not JSON, so the driver's output stream must carry
    // dumps alone.
    for (std::string line; std::getline(lines, line);)
        o.dumps.push_back(json::parse(line));
    o.errors = err.str();
    return o;
}

std::vector<json> play::run(std::string_view script)
{
    auto o = try_run(script);
    // A non-fatal check: dumps printed before a failing command still reach the caller.
    EXPECT_EQ(o.result, app::driver_result::finished) << o.errors;
    return std::move(o.dumps);
}

json play::dump()
{
    auto dumps = run("dump\n");
    return dumps.empty() ? json {} : dumps.front();
}

void play::frames(int n)
{
    for (int i = 0; i < n; ++i)
        session.run_frame();
}

void play::tap(std::string_view operation, std::size_t nth)
{
    run("tap " + std::string(operation) + " " + std::to_string(nth) + "\n");
}

engine::game_object* play::button(std::string_view operation, std::size_t nth)
{
    return engine::find_button(scene().root(), operation, nth);
}

std::string script(std::string_view name)
{
    auto path = std::string(KOMOREBI_TEST_SCRIPTS) + "/" + std::string(name) + ".txt";
    std::ifstream in(path);
    EXPECT_TRUE(in) << "no script " << path;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

json value_at(const json& dump, std::string_view path)
{
    const json* at = &dump;
    std::size_t from = 0;
    // The <= gives the last key its turn: for "a.b" from goes 0, 2, 4 and stops past size 3. An
    // empty path still makes one pass, with an empty key.
    while (from <= path.size()) {
        auto dot = std::min(path.find('.', from), path.size());
        std::string key(path.substr(from, dot - from));
        if (at->is_object()) {
            auto it = at->find(key);
            if (it == at->end())
                return nullptr;
            at = &*it;
        } else if (at->is_array()) {
            std::size_t i = 0;
            auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), i);
            // The whole key must be a number within the array: "x" and "1x" both fail.
            if (ec != std::errc() || end != key.data() + key.size() || i >= at->size())
                return nullptr;
            at = &(*at)[i];
        } else {
            return nullptr;
        }
        from = dot + 1;
    }
    return *at;
}

namespace {

strings list(const json& dump, std::string_view path)
{
    auto v = value_at(dump, path);
    return v.is_array() ? v.get<strings>() : strings {};
}

}

strings texts(const json& dump)
{
    return list(dump, "texts");
}
strings popups(const json& dump)
{
    return list(dump, "popups");
}
strings guide(const json& dump)
{
    return list(dump, "guide");
}
strings effects(const json& dump)
{
    return list(dump, "played.effects");
}
strings music(const json& dump)
{
    return list(dump, "played.music");
}

bool has_text(const json& dump, std::string_view text)
{
    auto all = texts(dump);
    return std::find(all.begin(), all.end(), text) != all.end();
}

}
