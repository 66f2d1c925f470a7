#pragma once
// Reading a command line the GNU way, against a table of options:
//   --name value and --name=value     an option that takes a value
//   --name                            a flag
//   -x                                the short form of an option that has one (-h, -V);
//                                     short flags may be clustered (-hV)
//   --                                ends the options; everything after it is an operand
//   anything else not starting with -, and a lone -, is an operand
// Options and operands may come in any order. Long names are matched whole (no abbreviations,
// so that a new option never makes an old script's word ambiguous). A program's options are
// one table, one row each: adding an option is adding a row.
//
// Parsing never exits or prints: it returns what was wrong in one line, and the program says it
// with the hint to its --help (try_help()).

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace app {

enum class takes { nothing, value };

struct option_spec {
    std::string_view name;   // without the leading --
    char letter = 0;         // the short form, or 0 for none
    takes argument = takes::nothing;
    // Takes the option (and its value; "" for a flag). Returns what was wrong, or "".
    std::function<std::string(const std::string& value)> take;
};

// Rows several programs share: a flag, a value that must not be empty (a path), the game's seed.
option_spec flag_option(std::string_view name, char letter, bool& set);
option_spec path_option(std::string_view name, std::optional<std::string>& out, std::string message);
option_spec seed_option(std::optional<std::uint64_t>& out);

// Each operand in turn; returns what was wrong with it, or "".
using operand_taker = std::function<std::string(const std::string& operand)>;

// What was wrong, in one line without the program's name, or nothing when the line was read.
std::optional<std::string> parse_command_line(const std::vector<std::string>& args, std::span<const option_spec> table,
    const operand_taker& operand);

// "Try 'PROGRAM --help'." — the line after a mistake, instead of the whole usage.
std::string try_help(std::string_view program);

// --version: "PROGRAM VERSION" and the licence line, naming the copyright file the installed
// program carries (found relative to the executable, `doc_relative` from its folder) or, in a
// build tree, the LICENSE file of the source.
std::string version_text(std::string_view program, std::string_view doc_relative);

// Flushes standard output; when it cannot be written (a full disk, a closed pipe), says so on
// standard error and returns 1 in place of a zero status.
int finish_standard_output(std::string_view program, int status);

}
