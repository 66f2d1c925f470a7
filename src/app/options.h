#pragma once
// The command line of the game:
//   komorebi [--save PATH] [--seed N] [--window WxH] [--fullscreen] [--font PATH] [--record FILE [--force]]
//            [--headless --script FILE|-] [--autoplay MONTHS [--strategy NAME] [--report DIR]]
//            [--dump-catalogues] [--help] [--version]
// Parsing never exits: it returns the options or what was wrong, and main() decides.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace app {

enum class run_mode { windowed, headless, autoplay, help, version, dump_catalogues };

struct options {
    run_mode mode = run_mode::windowed;
    std::optional<std::string> save_path;
    std::optional<std::uint64_t> seed;
    std::optional<std::pair<int, int>> window;
    bool fullscreen = false;
    std::optional<std::string> font_path;
    std::string script;   // a file, or "-" for standard input
    int autoplay_months = 0;
    std::string strategy = "careful";
    std::optional<std::string> report_dir;
    std::optional<std::string> record_path;   // the windowed game writes its input there as a script
    // --force: the recording may write over a file that is already there.
    bool force = false;
};

struct usage_error {
    std::string message;
};

std::variant<options, usage_error> parse_options(const std::vector<std::string>& args);
// The synopsis and the options (printed after a wrong command line).
std::string usage_text();
// All of --help: the options, the save file, the driver's commands and the exit statuses.
std::string help_text();

}
