#pragma once
// The command line of the game (read as app/command_line.h says: --opt value or --opt=value,
// -- ends the options, -h and -V):
//   komorebi [--save PATH] [--seed N] [--window WxH] [--fullscreen] [--font PATH]
//            [--record FILE [--force]] [--headless --script FILE|-] [--dump-catalogues]
//            [-h|--help] [-V|--version]
// The autoplay is a program of its own, komorebi-autoplay; `komorebi --autoplay MONTHS ...` still
// runs it for this release (autoplay_arguments()).
// Parsing never exits: it returns the options or what was wrong, and main() decides.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace app {

enum class run_mode { windowed, headless, help, version, dump_catalogues };

struct options {
    run_mode mode = run_mode::windowed;
    std::optional<std::string> save_path;
    std::optional<std::uint64_t> seed;
    std::optional<std::pair<int, int>> window;
    bool fullscreen = false;
    std::optional<std::string> font_path;
    std::string script;                       // a file, or "-" for standard input
    std::optional<std::string> record_path;   // the windowed game writes its input there as a script
    // --force: the recording may write over a file that is already there.
    bool force = false;
};

struct usage_error {
    std::string message;   // one line, without the program's name
};

std::variant<options, usage_error> parse_options(const std::vector<std::string>& args);

// When the line asks for the old --autoplay MONTHS, the same request as komorebi-autoplay's
// command line (the other words as they came, then -- and the months); otherwise nothing.
std::optional<std::vector<std::string>> autoplay_arguments(const std::vector<std::string>& args);

// All of --help: the synopsis, the options, the save file, the driver's commands and the exit
// statuses.
std::string help_text();

}
