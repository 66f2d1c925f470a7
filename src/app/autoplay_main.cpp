// komorebi-autoplay: a bot plays こもれび館 headless for a number of months, prints a summary and
// writes the balance report. A program of its own, so that the game does not carry the charts'
// libraries.

#include "app/autoplay.h"
#include "app/autoplay_options.h"
#include "app/command_line.h"
#include "app/game_save.h"
#include "app/report_chart.h"
#include "engine/random.h"
#include "engine/services.h"
#include "engine/sqlite_store.h"
#include "scene/session.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr const char* program = "komorebi-autoplay";

int play(const app::autoplay_options& o)
{
    // A new game of its own unless it is given a save to go on from, which it then holds as the
    // game does: no second game plays on it meanwhile.
    app::game_save save;
    if (o.save_path) {
        save = app::open_locked_save(*o.save_path);
        if (!save.refusal.empty()) {
            std::cerr << program << ": " << save.refusal << "\n";
            return save.refusal_status;
        }
    } else {
        save.opened = { std::make_unique<engine::memory_store>(), engine::store_open_result::outcome::opened, {} };
    }
    auto& opened = save.opened;
    for (auto& m : opened.messages)
        std::cerr << m << "\n";
    std::uint64_t seed = o.seed ? *o.seed : engine::random::seed_from_clock();
    engine::fake_services services;
    services.version_string = engine::build_version();
    game::session session(*opened.store, services, seed);
    auto outcome = app::autoplay(session, o.months, o.strategy);
    std::cout << app::summary_text(outcome, o.strategy, seed);
    if (o.report_dir) {
        std::error_code ec;
        std::filesystem::create_directories(*o.report_dir, ec);
        auto path = std::filesystem::path(*o.report_dir) / "months.csv";
        std::ofstream csv(path, std::ios::binary);
        csv << app::months_csv(outcome.months);
        if (!csv.flush()) {
            std::cerr << program << ": cannot write " << path.string() << "\n";
            return 1;
        }
        if (!outcome.months.empty()) {
            auto chart = (std::filesystem::path(*o.report_dir) / "report.png").string();
            if (auto error = app::write_report_chart(outcome.months, app::strategy_name(o.strategy), seed, chart);
                !error.empty()) {
                std::cerr << program << ": " << error << "\n";
                return 1;
            }
        }
    }
    if (auto last = opened.store->last_commit(); last.result == engine::commit_result::outcome::failed)
        std::cerr << program << ": " << last.message << " The changes since the last save are lost.\n";
    return outcome.error.empty() ? 0 : 3;
}

}

int main(int argc, char** argv)
{
    auto parsed = app::parse_autoplay_options(std::vector<std::string>(argv + 1, argv + argc));
    if (auto* error = std::get_if<app::autoplay_usage_error>(&parsed)) {
        std::cerr << program << ": " << error->message << "\n" << app::try_help(program) << "\n";
        return 2;
    }
    const auto& o = std::get<app::autoplay_options>(parsed);
    int status = 0;
    if (o.what == app::autoplay_options::mode::help)
        std::cout << app::autoplay_help_text();
    else if (o.what == app::autoplay_options::mode::version)
        std::cout << app::version_text(program, KOMOREBI_INSTALLED_DOC);
    else
        status = play(o);
    return app::finish_standard_output(program, status);
}
