// こもれび館: the command line, the save file, and the choice between the window and the
// headless driver.

#include "app/autoplay.h"
#include "app/driver.h"
#include "app/options.h"
#include "app/recording.h"
#include "app/report_chart.h"
#include "app/restart.h"
#include "app/web_page.h"
#include "engine/services.h"
#include "engine/sqlite_store.h"
#include "frontend/desktop.h"
#include "frontend/screenshot.h"
#include "scene/session.h"
#include "state/catalogue_data.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::uint64_t clock_seed()
{
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())
        ^ static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

engine::store_open_result open_store(const app::options& o)
{
    // An autoplay starts a new game of its own unless it is given a save to go on from.
    if (o.mode == app::run_mode::autoplay && !o.save_path)
        return { std::make_unique<engine::memory_store>(), engine::store_open_result::outcome::opened, {} };
    std::filesystem::path path = o.save_path ? std::filesystem::path(*o.save_path) : engine::default_save_path();
    if (path.empty()) {
        engine::store_open_result r { std::make_unique<engine::memory_store>(),
            engine::store_open_result::outcome::unavailable, {} };
        r.messages.push_back(
            "komorebi: neither XDG_DATA_HOME nor HOME names a folder for the save file; progress will not be kept this "
            "session (use --save PATH)");
        return r;
    }
    return engine::open_save_store(path);
}

// The last flush comes after the last frame, where no guide message can tell of it.
void report_final_flush(const engine::save_store& store)
{
    engine::commit_result last = store.last_commit();
    if (last.result == engine::commit_result::outcome::failed)
        std::cerr << "komorebi: " << last.message
                  << " The game was closed, and the changes since the last save are lost.\n";
}

}

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = app::parse_options(args);
    if (auto* error = std::get_if<app::usage_error>(&parsed)) {
        std::cerr << "komorebi: " << error->message << "\n" << app::usage_text();
        return 2;
    }
    const auto& o = std::get<app::options>(parsed);
    switch (o.mode) {
    case app::run_mode::help:
        std::cout << "こもれび館 (komorebi) " << engine::build_version() << "\n" << app::help_text();
        return 0;
    case app::run_mode::version:
        std::cout << "komorebi " << engine::build_version() << "\n";
        return 0;
    case app::run_mode::dump_catalogues:
        std::cout << game::catalogues_json(game::build_roster(), game::build_routines(), game::build_guests())
                         .dump(2, ' ', false, nlohmann::json::error_handler_t::replace)
                  << "\n";
        return 0;
    default:
        break;
    }

    // A script file is read whole first: a recorded session's head names the seed and the save it
    // started from, and the replay starts from those (in memory, unless --save names a file).
    std::string script_text;
    app::recording_start recorded;
    if (o.mode == app::run_mode::headless && o.script != "-") {
        // A folder opens as a stream that reads nothing, which would pass for an empty script.
        std::error_code ec;
        std::ifstream file;
        if (std::filesystem::status(o.script, ec).type() == std::filesystem::file_type::regular)
            file.open(o.script, std::ios::binary);
        if (!file.is_open() || !file) {
            std::cerr << "komorebi: cannot read the script " << o.script << " (it must be a readable file)\n"
                      << app::usage_text();
            return 2;
        }
        script_text.assign(std::istreambuf_iterator<char>(file), {});
        recorded = app::read_recording_start(script_text);
        if (!recorded.error.empty()) {
            std::cerr << "komorebi: " << o.script << ": " << recorded.error << "\n";
            return 3;
        }
        if (recorded.seed && o.seed && *o.seed != *recorded.seed) {
            std::cerr << "komorebi: " << o.script << " was recorded with seed " << *recorded.seed
                      << "; leave out --seed or give that one\n";
            return 2;
        }
    }
    auto opened = recorded.seed && !o.save_path
        ? engine::store_open_result { std::make_unique<engine::memory_store>(recorded.save),
              engine::store_open_result::outcome::opened, {} }
        : open_store(o);
    for (auto& m : opened.messages)
        std::cerr << m << "\n";
    if (recorded.seed && o.save_path) {
        for (auto& [key, value] : recorded.save) {
            if (auto* i = std::get_if<int>(&value))
                opened.store->set_int(key, *i);
            else
                opened.store->set_float(key, std::get<float>(value));
        }
        opened.store->flush();
    }
    std::uint64_t seed = o.seed ? *o.seed : recorded.seed ? *recorded.seed : clock_seed();

    if (o.mode == app::run_mode::headless) {
        engine::fake_services services;
        services.version_string = engine::build_version();
        // A copy of the save handed to the player lands in the temporary folder, never among
        // the player's own files; the dump names it.
        std::error_code no_temp;
        services.hand_over_folder = std::filesystem::temp_directory_path(no_temp);
        game::session session(*opened.store, services, seed);
        if (opened.result == engine::store_open_result::outcome::unavailable)
            session.tell_unsaved();
        std::istringstream file(script_text);
        std::istream* script = o.script == "-" ? &std::cin : &file;
        auto screenshot = [&o](game::session& s, const std::string& path) {
            return frontend::write_screenshot(s.scene(), path, o.font_path);
        };
        auto result = app::run_script(session, *script, std::cout, std::cerr, screenshot);
        report_final_flush(*opened.store);
        return result == app::driver_result::finished ? 0 : 3;
    }

    if (o.mode == app::run_mode::autoplay) {
        engine::fake_services services;
        services.version_string = engine::build_version();
        game::session session(*opened.store, services, seed);
        auto strategy = *app::strategy_named(o.strategy);
        auto outcome = app::autoplay(session, o.autoplay_months, strategy);
        std::cout << app::summary_text(outcome, strategy, seed);
        if (o.report_dir) {
            std::error_code ec;
            std::filesystem::create_directories(*o.report_dir, ec);
            auto path = std::filesystem::path(*o.report_dir) / "months.csv";
            std::ofstream csv(path, std::ios::binary);
            csv << app::months_csv(outcome.months);
            if (!csv.flush()) {
                std::cerr << "komorebi: cannot write " << path.string() << "\n";
                return 1;
            }
            if (!outcome.months.empty()) {
                auto chart = (std::filesystem::path(*o.report_dir) / "report.png").string();
                if (auto error = app::write_report_chart(outcome.months, o.strategy, seed, chart); !error.empty()) {
                    std::cerr << "komorebi: " << error << "\n";
                    return 1;
                }
            }
        }
        report_final_flush(*opened.store);
        return outcome.error.empty() ? 0 : 3;
    }

    std::ofstream record;
    if (o.record_path) {
        record.open(*o.record_path, std::ios::binary | std::ios::trunc);
        if (!record) {
            std::cerr << "komorebi: cannot write the recording " << *o.record_path << "\n";
            return 1;
        }
    }
    // The save as it was before the game touched it is where a replay has to start.
    auto start = opened.store->values();
    engine::desktop_services services;
    auto session = std::make_unique<game::session>(*opened.store, services, seed);
    if (opened.result == engine::store_open_result::outcome::unavailable)
        session->tell_unsaved();
    app::attach_web_page(*session);   // the web build's page reaches the game through it
    std::optional<app::session_recorder> recorder;
    if (record.is_open())
        recorder.emplace(session->scene(), record, seed, start);
    // After a game that ended to start again on a loaded save, the next one.
    auto next = [&]() -> engine::scene* {
        if (!services.restart_requested())
            return nullptr;
        if (recorder) {
            // A replay cannot follow into another save: the recording ends here.
            recorder->finish();
            recorder.reset();
            std::cerr << "komorebi: the recording ends where the game started again on a loaded save\n";
        }
        session = app::start_again(session, *opened.store, services, clock_seed());
        if (!session)
            return nullptr;
        app::attach_web_page(*session);
        return &session->scene();
    };
    int status = frontend::run_desktop(session->scene(), next, { o.window, o.fullscreen, o.font_path });
    report_final_flush(*opened.store);
    if (recorder) {
        recorder->finish();
        if (!record.flush())
            std::cerr << "komorebi: the recording " << *o.record_path << " could not be written in full\n";
        else if (status == 0)
            std::cerr << "komorebi: session recorded in " << *o.record_path
                      << "; replay it with komorebi --headless --script " << *o.record_path << "\n";
    }
    return status;
}
