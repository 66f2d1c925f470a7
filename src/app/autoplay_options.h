#pragma once
// The command line of komorebi-autoplay, the bot that plays the game headless and reports how
// the months went (read as app/command_line.h says):
//   komorebi-autoplay [--seed N] [--strategy NAME] [--report DIR] [--save PATH] MONTHS
//   komorebi-autoplay -h|--help | -V|--version
// Parsing never exits: it returns the options or what was wrong, and main() decides.

#include "app/autoplay.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace app {

struct autoplay_options {
    enum class mode { play, help, version } what = mode::play;
    int months = 0;
    std::optional<std::uint64_t> seed;
    app::strategy strategy = app::strategy::careful;
    std::optional<std::string> report_dir;
    std::optional<std::string> save_path;   // go on from this save and keep what was played
};

struct autoplay_usage_error {
    std::string message;   // one line, without the program's name
};

std::variant<autoplay_options, autoplay_usage_error> parse_autoplay_options(const std::vector<std::string>& args);

// All of --help: the synopsis, the options, the report's files and the exit statuses.
std::string autoplay_help_text();

}
