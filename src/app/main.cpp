// こもれび館: the command line, the save file, and the choice between the window and the
// headless driver.

#include "app/driver.h"
#include "app/options.h"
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

    auto opened = open_store(o);
    for (auto& m : opened.messages)
        std::cerr << m << "\n";
    std::uint64_t seed = o.seed ? *o.seed : clock_seed();

    if (o.mode == app::run_mode::headless) {
        engine::fake_services services;
        services.version_string = engine::build_version();
        game::session session(*opened.store, services, seed);
        std::ifstream file;
        std::istream* script = &std::cin;
        if (o.script != "-") {
            file.open(o.script);
            if (!file) {
                std::cerr << "komorebi: cannot read the script " << o.script << "\n";
                return 2;
            }
            script = &file;
        }
        auto screenshot = [&o](game::session& s, const std::string& path) {
            return frontend::write_screenshot(s.scene(), path, o.font_path);
        };
        auto result = app::run_script(session, *script, std::cout, std::cerr, screenshot);
        return result == app::driver_result::finished ? 0 : 3;
    }

    engine::desktop_services services;
    game::session session(*opened.store, services, seed);
    app::attach_web_page(session);   // the web build's page reaches the game through it
    return frontend::run_desktop(session.scene(), [&session] { session.run_frame(); },
        { o.window, o.fullscreen, o.font_path });
}
