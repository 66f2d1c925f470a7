/*
 * Turns the words of the command line into an options value or a usage error, and builds the text
 * of --help. parse_options describes the options in a table whose entries write into its locals,
 * lets parse_command_line work through the words, then applies the rules between options and picks
 * the run mode last. autoplay_arguments works apart from that table: it looks for --autoplay in
 * the raw words and rearranges them into a command line for another program. Nothing here prints
 * or exits; the caller acts on what is returned.
 */
#include "app/options.h"

#include "app/command_line.h"
#include "engine/numbers.h"

#include <array>

namespace app {

namespace {

// Splits at the first x, so "540x960" gives 540 and 960. Writes out only on success: after false
// the caller's pair is as it was.
bool parse_window(const std::string& s, std::pair<int, int>& out)
{
    auto x = s.find('x');
    if (x == std::string::npos)
        return false;
    int w = 0, h = 0;
    if (!engine::read_number(s.substr(0, x), w) || !engine::read_number(s.substr(x + 1), h))
        return false;
    // The limits are inclusive and differ by side: 90x160 passes, 160x90 fails because its height
    // is below 160. The lower limits are repeated in the --window message in parse_options, so
    // change both together.
    if (w < 90 || h < 160 || w > 16384 || h > 16384)
        return false;
    out = { w, h };
    return true;
}

}

// The result holds either complete options or one message, never a half-checked mix. The order of
// the steps matters: errors from parsing the words, then help and version, then the combinations
// of options, then the mode.
std::variant<options, usage_error> parse_options(const std::vector<std::string>& args)
{
    options o;
    // These locals hold what options has no field for. headless, help, version and dump end up
    // folded into the single mode, and script stays optional here so that a missing --script can
    // be told from a given one.
    bool headless = false;
    bool help = false, version = false, dump = false;
    std::optional<std::string> script;
    // The entries keep references to o and to the locals above, so the table must not outlive this
    // call. Parsing fills those variables as a side effect, which is why they are read only after
    // parse_command_line has returned.
    const std::array table {
        path_option("save", o.save_path, "--save needs a file path"),
        seed_option(o.seed),
        option_spec { "window", 0, takes::value,
            [&o](const std::string& v) {
                std::pair<int, int> size;
                if (!parse_window(v, size))
                    return std::string("--window needs a size WxH such as 540x960 (at least 90x160)");
                o.window = size;
                return std::string();
            } },
        flag_option("fullscreen", 0, o.fullscreen),
        path_option("font", o.font_path, "--font needs a font file path"),
        flag_option("headless", 0, headless),
        path_option("script", script, "--script needs a file path or -"),
        path_option("record", o.record_path, "--record needs a file path"),
        flag_option("force", 0, o.force),
        option_spec { "renderer", 0, takes::value,
            [&o](const std::string& v) {
                auto choice = frontend::renderer_named(v);
                if (!choice)
                    return std::string("--renderer needs auto, software or gl");
                o.renderer = *choice;
                return std::string();
            } },
        flag_option("dump-catalogues", 0, dump),
        flag_option("help", 'h', help),
        flag_option("version", 'V', version),
    };
    auto error = parse_command_line(args, table, [](const std::string& operand) {
        return "unexpected argument '" + operand + "' (the game takes options only)";
    });
    // A parsing error is returned before help is looked at, so --help does not hide a line that
    // could not be parsed.
    if (error)
        return usage_error { *error };
    // --help and --version answer whatever else the line says.
    if (help) {
        o.mode = run_mode::help;
        return o;
    }
    if (version) {
        o.mode = run_mode::version;
        return o;
    }
    if (o.force && !o.record_path)
        return usage_error { "--force goes with --record" };
    // This check and the next make --headless and --script come as a pair. Past them, either both
    // were given or neither was.
    if (headless && !script)
        return usage_error { "--headless needs --script FILE or --script -" };
    if (script && !headless)
        return usage_error { "--script goes with --headless" };
    if (o.record_path && (headless || dump))
        return usage_error { "--record goes with the windowed game only" };
    // o.script stays empty when no script was given, so mode, not this string, tells whether a
    // script is to be run.
    if (script)
        o.script = *script;
    // The catalogue dump is tested first, so --dump-catalogues together with --headless --script
    // FILE gives dump_catalogues.
    o.mode = dump ? run_mode::dump_catalogues : headless ? run_mode::headless : run_mode::windowed;
    return o;
}

// Moves the months to the end and keeps the other words in order: --seed 7 --autoplay 12 becomes
// --seed 7 -- 12. Without a request it returns nothing, and the words gathered in rest are
// dropped.
std::optional<std::vector<std::string>> autoplay_arguments(const std::vector<std::string>& args)
{
    std::vector<std::string> rest;
    std::optional<std::string> months;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // From "--" on, the words are copied unread, the "--" included, so an --autoplay behind it
        // does not count as a request.
        if (a == "--") {
            rest.insert(rest.end(), args.begin() + static_cast<std::ptrdiff_t>(i), args.end());
            break;
        }
        // Only the first --autoplay is taken; once months is set, a later one goes to rest like
        // any other word. The ++i steps over the value so that it is not copied as well. As the
        // last word, --autoplay yields empty months, which still counts as a request.
        if (!months && a == "--autoplay") {
            months = i + 1 < args.size() ? args[++i] : std::string();
        } else if (!months && a.starts_with("--autoplay=")) {
            // 11 is the length of "--autoplay=", so --autoplay=12 leaves 12 and a bare --autoplay=
            // leaves an empty string.
            months = a.substr(11);
        } else {
            rest.push_back(a);
        }
    }
    if (!months)
        return std::nullopt;
    // The months last, after "--", so that a value that looks like an option is not taken for one.
    rest.push_back("--");
    rest.push_back(*months);
    return rest;
}

// The text is kept by hand apart from the table in parse_options, so a new or changed option has
// to be entered in both. --autoplay is listed here but has no table entry, since
// autoplay_arguments deals with it. The pieces form one string literal, and each output line needs
// its own \n.
std::string help_text()
{
    // Says what the manual page komorebi(6) says, in the same order.
    return "usage: komorebi [OPTION]...\n"
           "Plays こもれび館 in its window; with --headless, runs a driver script instead.\n"
           "\n"
           "      --save PATH        the save file (default: $XDG_DATA_HOME/komorebi/save.db for the\n"
           "                         window; --headless plays a new game in memory without it)\n"
           "      --seed N           seed of the game's random source (default: from the clock)\n"
           "      --window WxH       window size in pixels, e.g. 540x960\n"
           "      --fullscreen       start in desktop fullscreen (F11 or Alt+Enter toggles)\n"
           "      --font PATH        a Japanese font file to use instead of the one fontconfig finds\n"
           "      --record FILE      write every input of the windowed game to FILE as a script for --headless\n"
           "                         (a new file: never the save, and an existing file only with --force)\n"
           "      --force            let --record write over a file that is already there\n"
           "      --renderer NAME    how the window shows its frames: auto (default: the GPU, unless its GL\n"
           "                         draws on the processor), software (the window's own framebuffer) or gl\n"
           "      --headless         run without window or sound, driven by --script\n"
           "      --script FILE|-    the driver script for --headless; - reads standard input\n"
           "      --dump-catalogues  print the comedians, routines and audience as JSON and exit\n"
           "      --autoplay MONTHS  runs komorebi-autoplay MONTHS with the other options (this form\n"
           "                         goes in the next release; see komorebi-autoplay(6))\n"
           "  -h, --help             print this help and exit\n"
           "  -V, --version          print the version and the licence and exit\n"
           "A value goes after its option (--seed 7) or joined to it (--seed=7); -- ends the options.\n"
           "\n"
           "In the window: Escape closes the topmost panel, chooser or dialog; F11 or Alt+Enter\n"
           "toggles fullscreen.\n"
           "\n"
           "The save file:\n"
           "  One SQLite file, $XDG_DATA_HOME/komorebi/save.db (~/.local/share/komorebi/save.db\n"
           "  when XDG_DATA_HOME is not set). A file that is not a readable save is never\n"
           "  overwritten: it is renamed to save.db.broken-YYYYMMDD-HHMMSS and a new game starts.\n"
           "  One game at a time: a game started on a save that a running game has open\n"
           "  (it holds a lock on save.db.lock beside it) is refused.\n"
           "\n"
           "The headless driver (--headless --script), one command per line, # starts a comment:\n"
           "  frames N           run N frames (60 a second)\n"
           "  wait S             run frames for S seconds of game time\n"
           "  tap OP [N]         tap the N-th shown button bound to operation OP\n"
           "  tap-text TEXT      tap the shown button labelled TEXT\n"
           "  back               press Escape: close the topmost panel, chooser or dialog, if any\n"
           "  set PATH VALUE     set a game value by a dotted path, e.g. set status.yen 5000000\n"
           "  dump               print the game's values and shown texts as one JSON line\n"
           "  screenshot PATH    write the current frame as a PNG\n"
           "  drop PATH          hand the game a file as if dropped onto the window\n"
           "  quit               end; the save file commits\n"
           "A recording (--record FILE) replays with these as well:\n"
           "  seed N             the seed it was played with (at its head, before any frame)\n"
           "  save KEY KIND V    one value of the save it started from (int or float; at its head)\n"
           "  at F               run frames until the game's frame F\n"
           "  down X Y           press the pointer at the canvas point X Y\n"
           "  move X Y           move the pressed pointer to X Y\n"
           "  up X Y             release the pointer at X Y\n"
           "  wheel X Y L        turn the wheel by L lines over X Y\n"
           "A recording may come from anyone, so a script with seed or save lines writes its\n"
           "screenshots only as new files in the current folder (a plain file name), and is\n"
           "replayed into --save only when that names a file that is not there yet.\n"
           "\n"
           "Exit status:\n"
           "  0  the game or the script ended normally, or --help, --version, --dump-catalogues\n"
           "  1  the window, renderer or font could not be set up, another running game has\n"
           "     the save open, a recording could not be written, or standard output could not\n"
           "     be written\n"
           "  2  a wrong command line, or a script that cannot be read\n"
           "  3  a script command that could not be carried out\n"
           "\n"
           "See komorebi(6).\n";
}

}
