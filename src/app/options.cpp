#include "app/options.h"

#include "app/autoplay.h"
#include "engine/numbers.h"

namespace app {

namespace {

bool parse_window(const std::string& s, std::pair<int, int>& out)
{
    auto x = s.find('x');
    if (x == std::string::npos)
        return false;
    int w = 0, h = 0;
    if (!engine::read_number(s.substr(0, x), w) || !engine::read_number(s.substr(x + 1), h))
        return false;
    if (w < 90 || h < 160 || w > 16384 || h > 16384)
        return false;
    out = { w, h };
    return true;
}

}

std::string usage_text()
{
    return "usage: komorebi [--save PATH] [--seed N] [--window WxH] [--fullscreen] [--font PATH] [--record FILE]\n"
           "                [--headless --script FILE|-] [--autoplay MONTHS [--strategy NAME] [--report DIR]]\n"
           "                [--dump-catalogues] [--help] [--version]\n"
           "\n"
           "  --save PATH        the save file (default: $XDG_DATA_HOME/komorebi/save.db)\n"
           "  --seed N           seed of the game's random source (default: from the clock)\n"
           "  --window WxH       window size in pixels, e.g. 540x960\n"
           "  --fullscreen       start in desktop fullscreen (F11 or Alt+Enter toggles)\n"
           "  --font PATH        a Japanese font file to use instead of the one fontconfig finds\n"
           "  --record FILE      write every input of the windowed game to FILE as a script for --headless\n"
           "  --headless         run without window or sound, driven by --script\n"
           "  --script FILE|-    the driver script for --headless; - reads standard input\n"
           "  --autoplay MONTHS  a bot plays MONTHS months headless and prints a summary\n"
           "  --strategy NAME    the bot's strategy for --autoplay: careful (default) or idle\n"
           "  --report DIR       write the autoplay's months.csv and report.png into DIR\n"
           "  --dump-catalogues  print the comedians, routines and audience as JSON and exit\n"
           "  --help             print this help and exit\n"
           "  --version          print the version and exit\n";
}

std::string help_text()
{
    // Says what the manual page komorebi(6) says, in the same order.
    return usage_text()
        + "\n"
          "The save file:\n"
          "  One SQLite file, $XDG_DATA_HOME/komorebi/save.db (~/.local/share/komorebi/save.db\n"
          "  when XDG_DATA_HOME is not set). A file that is not a readable save is never\n"
          "  overwritten: it is renamed to save.db.broken-YYYYMMDD-HHMMSS and a new game starts.\n"
          "\n"
          "The headless driver (--headless --script), one command per line, # starts a comment:\n"
          "  frames N           run N frames (60 a second)\n"
          "  wait S             run frames for S seconds of game time\n"
          "  tap OP [N]         tap the N-th shown button bound to operation OP\n"
          "  tap-text TEXT      tap the shown button labelled TEXT\n"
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
          "\n"
          "Exit status:\n"
          "  0  the game, the script or the autoplay ended normally, or --help, --version,\n"
          "     --dump-catalogues\n"
          "  1  the window, renderer or font could not be set up, or a report or recording\n"
          "     could not be written\n"
          "  2  a wrong command line, or a script that cannot be read\n"
          "  3  a script command that could not be carried out, or an autoplay that got stuck\n"
          "\n"
          "See komorebi(6).\n";
}

std::variant<options, usage_error> parse_options(const std::vector<std::string>& args)
{
    options o;
    bool headless = false;
    bool has_script = false;
    bool has_strategy = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= args.size())
                return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help") {
            o.mode = run_mode::help;
            return o;
        } else if (a == "--version") {
            o.mode = run_mode::version;
            return o;
        } else if (a == "--dump-catalogues") {
            o.mode = run_mode::dump_catalogues;
        } else if (a == "--save") {
            if (!value(v) || v.empty())
                return usage_error { "--save needs a file path" };
            o.save_path = v;
        } else if (a == "--seed") {
            std::uint64_t seed = 0;
            if (!value(v) || !engine::read_number(v, seed))
                return usage_error { "--seed needs a whole number from 0 to 18446744073709551615" };
            o.seed = seed;
        } else if (a == "--window") {
            std::pair<int, int> size;
            if (!value(v) || !parse_window(v, size))
                return usage_error { "--window needs a size WxH such as 540x960 (at least 90x160)" };
            o.window = size;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--font") {
            if (!value(v) || v.empty())
                return usage_error { "--font needs a font file path" };
            o.font_path = v;
        } else if (a == "--headless") {
            headless = true;
        } else if (a == "--script") {
            if (!value(v) || v.empty())
                return usage_error { "--script needs a file path or -" };
            o.script = v;
            has_script = true;
        } else if (a == "--record") {
            if (!value(v) || v.empty())
                return usage_error { "--record needs a file path" };
            o.record_path = v;
        } else if (a == "--autoplay") {
            if (!value(v) || !engine::read_number(v, o.autoplay_months) || o.autoplay_months < 1
                || o.autoplay_months > 100000)
                return usage_error { "--autoplay needs a number of months from 1 to 100000" };
        } else if (a == "--strategy") {
            if (!value(v) || !strategy_named(v))
                return usage_error { "--strategy needs careful or idle" };
            o.strategy = v;
            has_strategy = true;
        } else if (a == "--report") {
            if (!value(v) || v.empty())
                return usage_error { "--report needs a folder path" };
            o.report_dir = v;
        } else {
            return usage_error { "unknown option: " + a };
        }
    }
    if (headless && !has_script)
        return usage_error { "--headless needs --script FILE or --script -" };
    if (has_script && !headless)
        return usage_error { "--script goes with --headless" };
    if (o.autoplay_months && headless)
        return usage_error { "--autoplay runs on its own, without --headless" };
    if ((has_strategy || o.report_dir) && !o.autoplay_months)
        return usage_error { "--strategy and --report go with --autoplay" };
    if (o.record_path && (headless || o.autoplay_months || o.mode == run_mode::dump_catalogues))
        return usage_error { "--record goes with the windowed game only" };
    if (o.mode != run_mode::dump_catalogues && headless)
        o.mode = run_mode::headless;
    if (o.mode != run_mode::dump_catalogues && o.autoplay_months)
        o.mode = run_mode::autoplay;
    return o;
}

}
