/*
 * Turns the words of a command line into an autoplay_options value or a single error message. The
 * rows of the table hold callbacks that write straight into the local result while
 * parse_command_line walks the words, and the operand callback does the same for the month count.
 * Checks that need the whole line, such as a missing month count, wait until the walk has ended
 * without an error. The help text is a fixed string, so a new row in the table needs its own lines
 * there.
 */
#include "app/autoplay_options.h"

#include "app/command_line.h"
#include "engine/numbers.h"

#include <array>

namespace app {

std::variant<autoplay_options, autoplay_usage_error> parse_autoplay_options(const std::vector<std::string>& args)
{
    autoplay_options o;
    bool help = false, version = false, has_months = false;
    // The rows keep references to o, help and version, so the table must not outlive this call. A
    // repeated option overwrites its earlier value: --strategy idle --strategy careful ends as
    // careful.
    const std::array table {
        seed_option(o.seed),
        option_spec { "strategy", 0, takes::value,
            [&o](const std::string& v) {
                auto s = strategy_named(v);
                if (!s)
                    return std::string("--strategy needs careful or idle");
                o.strategy = *s;
                return std::string();
            } },
        path_option("report", o.report_dir, "--report needs a folder path"),
        path_option("save", o.save_path, "--save needs a file path"),
        flag_option("help", 'h', help),
        flag_option("version", 'V', version),
    };
    auto error = parse_command_line(args, table, [&](const std::string& operand) {
        // A second operand is refused even when it repeats the first: 12 12 is an error.
        if (has_months)
            return "unexpected argument '" + operand + "' (the months are given once)";
        has_months = true;
        // A plain -5 never gets here, since its dash makes it an unknown option; after -- it
        // arrives as an operand and the range turns it down.
        if (!engine::read_number(operand, o.months) || o.months < 1 || o.months > 100000)
            return "the number of months must be from 1 to 100000, not '" + operand + "'";
        return std::string();
    });
    if (error)
        return autoplay_usage_error { *error };
    // Help comes before version and before the month check, so --help needs no months and --help
    // --version shows the help. A mistake on the line still wins: --help 0 reports the bad month
    // count.
    if (help) {
        o.what = autoplay_options::mode::help;
        return o;
    }
    if (version) {
        o.what = autoplay_options::mode::version;
        return o;
    }
    if (!has_months)
        return autoplay_usage_error { "give the number of months to play (1 to 100000)" };
    return o;
}

std::string autoplay_help_text()
{
    // Says what the manual page komorebi-autoplay(6) says, in the same order.
    return "usage: komorebi-autoplay [OPTION]... MONTHS\n"
           "A bot plays MONTHS months (1 to 100000) of こもれび館 headless, from a new game or from\n"
           "--save, tapping the buttons as a player would, and prints a summary.\n"
           "\n"
           "      --seed N           seed of the game's random source (default: from the clock)\n"
           "      --strategy NAME    careful (the default: a live every month, publicity and\n"
           "                         extensions when affordable) or idle (no live, nothing bought)\n"
           "      --report DIR       write months.csv (one row per month) and report.png (charts of\n"
           "                         money, popularity, residents and laughs) into DIR\n"
           "      --save PATH        go on from this save file and keep what was played (default:\n"
           "                         a new game in memory; the player's own save is never touched);\n"
           "                         a save another running game has open is refused\n"
           "  -h, --help             print this help and exit\n"
           "  -V, --version          print the version and the licence and exit\n"
           "A value goes after its option (--seed 7) or joined to it (--seed=7); -- ends the options.\n"
           "\n"
           "Exit status:\n"
           "  0  every month was played, or --help, --version\n"
           "  1  another running game has the save open, the report could not be written, or\n"
           "     standard output could not be written\n"
           "  2  a wrong command line\n"
           "  3  the bot got stuck (the summary says where)\n"
           "\n"
           "See komorebi-autoplay(6) and komorebi(6).\n";
}

}
