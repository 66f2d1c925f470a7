// こもれび館: the command line, the save file, and the choice between the window and the
// headless driver.

#include "app/command_line.h"
#include "app/driver.h"
#include "app/game_save.h"
#include "app/options.h"
#include "app/recording.h"
#include "app/restart.h"
#include "app/web_page.h"
#include "engine/install_paths.h"
#include "engine/random.h"
#include "engine/services.h"
#include "engine/sqlite_store.h"
#include "frontend/desktop.h"
#include "frontend/screenshot.h"
#include "scene/session.h"
#include "state/catalogue_data.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// What the guide tells at start about the save: none kept, or a damaged one kept aside.
void tell_start(game::session& session, const engine::store_open_result& opened)
{
    if (opened.result == engine::store_open_result::outcome::unavailable)
        session.tell_unsaved();
    else if (opened.result == engine::store_open_result::outcome::moved_aside)
        session.tell_moved_aside(opened.moved_to.filename().string());
}

// The last flush comes after the last frame, where no guide message can tell of it.
void report_final_flush(const engine::save_store& store)
{
    engine::commit_result last = store.last_commit();
    if (last.result == engine::commit_result::outcome::failed)
        std::cerr << "komorebi: " << last.message
                  << " The game was closed, and the changes since the last save are lost.\n";
}

// The last release's `komorebi --autoplay MONTHS ...`: runs komorebi-autoplay, installed beside
// the game by the komorebi-tools package, with the same request.
int run_autoplay_tool(const std::vector<std::string>& tool_args)
{
    auto exe = engine::executable_path();
    auto tool = exe.parent_path() / "komorebi-autoplay";
    std::error_code ec;
    if (exe.empty() || !std::filesystem::is_regular_file(tool, ec)) {
        std::cerr << "komorebi: the autoplay is a program of its own now, komorebi-autoplay (the package "
                     "komorebi-tools), and it is not installed beside the game\n";
        return 2;
    }
    std::cerr << "komorebi: --autoplay runs komorebi-autoplay in this release only; call komorebi-autoplay "
                 "directly\n";
    std::vector<std::string> words { tool.string() };
    words.insert(words.end(), tool_args.begin(), tool_args.end());
    std::vector<char*> argv;
    for (auto& w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    ::execv(tool.c_str(), argv.data());
    std::cerr << "komorebi: cannot run " << tool.string() << ": " << std::strerror(errno) << "\n";
    return 1;
}

int run(const std::vector<std::string>& args)
{
    if (auto tool_args = app::autoplay_arguments(args))
        return run_autoplay_tool(*tool_args);
    auto parsed = app::parse_options(args);
    if (auto* error = std::get_if<app::usage_error>(&parsed)) {
        std::cerr << "komorebi: " << error->message << "\n" << app::try_help("komorebi") << "\n";
        return 2;
    }
    const auto& o = std::get<app::options>(parsed);
    switch (o.mode) {
    case app::run_mode::help:
        std::cout << app::help_text();
        return 0;
    case app::run_mode::version:
        std::cout << app::version_text("komorebi", KOMOREBI_INSTALLED_DOC);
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
            std::cerr << "komorebi: cannot read the script " << o.script << " (it must be a readable file)\n";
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
    auto record_over = o.force ? app::record_over::existing_file : app::record_over::new_file_only;
    if (o.record_path) {
        auto save_path = o.save_path ? std::filesystem::path(*o.save_path) : engine::default_save_path();
        if (auto refusal = app::check_recording_path(*o.record_path, save_path, record_over)) {
            std::cerr << "komorebi: " << refusal->message << "\n";
            return refusal->status;
        }
    }
    auto save = app::open_game_save(o, recorded);
    if (!save.refusal.empty()) {
        std::cerr << "komorebi: " << save.refusal << "\n";
        return save.refusal_status;
    }
    auto& opened = save.opened;
    for (auto& m : opened.messages)
        std::cerr << m << "\n";
    std::uint64_t seed = o.seed ? *o.seed : recorded.seed ? *recorded.seed : engine::random::seed_from_clock();

    if (o.mode == app::run_mode::headless) {
        engine::fake_services services;
        services.version_string = engine::build_version();
        // A copy of the save handed to the player lands in the temporary folder, never among
        // the player's own files; the dump names it.
        std::error_code no_temp;
        services.hand_over_folder = std::filesystem::temp_directory_path(no_temp);
        game::session session(*opened.store, services, seed);
        session.scene().audio().keep_for_output(false);   // nothing plays the sounds
        tell_start(session, opened);
        std::istringstream file(script_text);
        std::istream* script = o.script == "-" ? &std::cin : &file;
        auto screenshot = [&o](game::session& s, const std::string& path, app::screenshot_mode mode) {
            return frontend::write_screenshot(s.scene(), path, o.font_path,
                mode == app::screenshot_mode::new_file_only ? frontend::screenshot_file::new_only
                                                            : frontend::screenshot_file::replace);
        };
        auto result = app::run_script(session, *script, std::cout, std::cerr, screenshot);
        report_final_flush(*opened.store);
        return result == app::driver_result::finished ? 0 : 3;
    }

    std::ofstream record;
    if (o.record_path) {
        if (auto refusal = app::open_recording(record, *o.record_path, record_over)) {
            std::cerr << "komorebi: " << refusal->message << "\n";
            return refusal->status;
        }
    }
    // The save as it was before the game touched it is where a replay has to start.
    auto start = opened.store->values();
    engine::desktop_services services;
    auto session = std::make_unique<game::session>(*opened.store, services, seed);
    // The window plays the sounds; no driver lists them (a dump from the web page's console
    // shows none).
    session->scene().audio().keep_for_driver(false);
    tell_start(*session, opened);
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
        session = app::start_again(session, *opened.store, services, engine::random::seed_from_clock());
        if (!session)
            return nullptr;
        session->scene().audio().keep_for_driver(false);
        app::attach_web_page(*session);
        return &session->scene();
    };
    int status = frontend::run_desktop(session->scene(), next,
        { o.window, o.fullscreen, o.font_path, { KOMOREBI_WM_CLASS, KOMOREBI_APP_ID }, o.renderer });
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

}

int main(int argc, char** argv)
{
    return app::finish_standard_output("komorebi", run(std::vector<std::string>(argv + 1, argv + argc)));
}
