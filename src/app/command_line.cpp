/*
 * Walks the words of a command line from left to right, handing option values to their table rows
 * and operands to the caller's function, and stops at the first complaint. An empty string from
 * such a callback means accepted, while the parser itself reports success as an empty optional.
 * Values taken before a mistake stay stored, so results are complete only after a parse without
 * error. The remaining functions build the shared help and version lines and settle the exit
 * status once output is flushed.
 */
#include "app/command_line.h"

#include "engine/install_paths.h"
#include "engine/numbers.h"
#include "engine/services.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>

namespace app {

namespace {

const option_spec* named(std::span<const option_spec> table, std::string_view name)
{
    for (auto& o : table)
        if (o.name == name)
            return &o;
    return nullptr;
}

const option_spec* lettered(std::span<const option_spec> table, char letter)
{
    // A row without a short form holds 0, and the first test keeps it from matching a zero
    // character in a word.
    for (auto& o : table)
        if (o.letter && o.letter == letter)
            return &o;
    return nullptr;
}

}

option_spec flag_option(std::string_view name, char letter, bool& set)
{
    return { name, letter, takes::nothing, [&set](const std::string&) {
                set = true;
                return std::string();
            } };
}

option_spec path_option(std::string_view name, std::optional<std::string>& out, std::string message)
{
    // The message is copied because the parameter is gone by the time the row is used; out is held
    // by reference and must outlive the row. --save= gives an empty value, which is refused and
    // leaves out unchanged.
    return { name, 0, takes::value, [&out, message](const std::string& v) {
                if (v.empty())
                    return message;
                out = v;
                return std::string();
            } };
}

option_spec seed_option(std::optional<std::uint64_t>& out)
{
    return { "seed", 0, takes::value, [&out](const std::string& v) {
                // Read into a local first, so a bad value leaves out as it was.
                std::uint64_t seed = 0;
                if (!engine::read_number(v, seed))
                    return std::string("--seed needs a whole number from 0 to 18446744073709551615");
                out = seed;
                return std::string();
            } };
}

std::optional<std::string> parse_command_line(const std::vector<std::string>& args, std::span<const option_spec> table,
    const operand_taker& operand)
{
    bool options_ended = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // The size test makes an empty word and a lone - operands, and also guards the look at
        // a[1] further down.
        if (options_ended || a.size() < 2 || a[0] != '-') {
            if (auto error = operand(a); !error.empty())
                return error;
            continue;
        }
        if (a == "--") {
            options_ended = true;
            continue;
        }
        if (a[1] != '-') {
            // Short options, clustered or not: -h, -hV; one that takes a value takes the rest of
            // the word (-xVALUE) or the next one.
            for (std::size_t k = 1; k < a.size(); ++k) {
                const option_spec* row = lettered(table, a[k]);
                std::string shown = std::string("-") + a[k];
                if (!row)
                    return "unknown option '" + shown + "'";
                std::string value;
                if (row->argument == takes::value) {
                    // With -xVALUE the tail from k + 1 is the value. With a bare -x the next word
                    // is taken whatever it looks like, even one starting with a dash.
                    if (k + 1 < a.size())
                        value = a.substr(k + 1);
                    else if (i + 1 < args.size())
                        value = args[++i];
                    else
                        return "option '" + shown + "' needs a value";
                    k = a.size();
                }
                if (auto error = row->take(value); !error.empty())
                    return error;
            }
            continue;
        }
        auto equals = a.find('=');
        // For --seed=7 the = is at 6, so 4 characters from position 2 give seed. Only the first =
        // splits: --save=a=b has the value a=b.
        std::string name = a.substr(2, equals == std::string::npos ? a.npos : equals - 2);
        std::string shown = "--" + name;   // the option as it was written, for messages
        const option_spec* row = named(table, name);
        if (!row)
            return "unknown option '" + shown + "'";
        std::string value;
        if (row->argument == takes::value) {
            if (equals != std::string::npos)
                value = a.substr(equals + 1);
            else if (i + 1 < args.size())
                value = args[++i];
            else
                return "option '" + shown + "' needs a value";
        } else if (equals != std::string::npos) {
            return "option '" + shown + "' takes no value";
        }
        if (auto error = row->take(value); !error.empty())
            return error;
    }
    return std::nullopt;
}

std::string try_help(std::string_view program)
{
    return "Try '" + std::string(program) + " --help'.";
}

std::string version_text(std::string_view program, std::string_view doc_relative)
{
    std::string text = std::string(program) + " " + engine::build_version() + "\n";
    auto exe = engine::executable_path();
    std::error_code ec;
    auto copyright = (exe.parent_path() / doc_relative / "copyright").lexically_normal();
    if (!exe.empty() && std::filesystem::is_regular_file(copyright, ec))
        return text + "License MIT: see " + copyright.string() + "\n";
    return text + "License MIT: see the file LICENSE of its source\n";
}

int finish_standard_output(std::string_view program, int status)
{
    std::cout.flush();
    bool failed = !std::cout || std::fflush(stdout) != 0 || std::ferror(stdout);
    if (!failed)
        return status;
    // Saved before std::cerr is used, since that writing may change errno.
    int error = errno;
    std::cerr << program << ": cannot write to standard output" << (error ? ": " : "")
              << (error ? std::strerror(error) : "") << "\n";
    // An earlier failure keeps its status: 3 stays 3, and 0 becomes 1.
    return status == 0 ? 1 : status;
}

}
