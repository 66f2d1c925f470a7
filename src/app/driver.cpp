/*
 * Reads a script line by line and turns its commands into calls on the game session: running
 * frames, pressing buttons, setting state, writing a dump or a screenshot. A line is split into
 * command and argument, passes some shared argument checks, then goes down one chain of branches
 * that offers words it does not know to the recorded-session commands. The first failure ends the
 * run. Whether the run fails, quits or reaches the end of the script, the store is flushed before
 * run_script returns.
 */
#include "app/driver.h"

#include "app/recording.h"
#include "engine/button_finder.h"
#include "engine/numbers.h"
#include "engine/save_store.h"
#include "engine/services.h"

#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>

namespace app {

namespace {

std::string trim(std::string s)
{
    // The carriage return is in the set so that scripts with CRLF line ends read the same.
    auto b = s.find_first_not_of(" \t\r");
    auto e = s.find_last_not_of(" \t\r");
    return b == std::string::npos ? std::string {} : s.substr(b, e - b + 1);
}

}

std::string max_frames_text()
{
    return std::to_string(max_frames) + " frames (" + std::to_string(max_frames / engine::scene::frames_per_second)
        + " seconds)";
}

script_line split_script_line(std::string line)
{
    // The cut is made at the first # anywhere in the line, so a label or path holding # cannot be
    // given. The line frames 10 # warm up becomes frames and 10.
    if (auto hash = line.find('#'); hash != std::string::npos)
        line.resize(hash);
    line = trim(line);
    if (line.empty())
        return {};
    auto space = line.find(' ');
    return { line.substr(0, space), space == std::string::npos ? std::string {} : trim(line.substr(space + 1)) };
}

void tap(game::session& s, engine::game_object& target)
{
    auto at = s.scene().world_rect(target).centre;
    s.scene().pointer_down(at);
    s.scene().pointer_up(at);
    s.run_frame();
}

driver_result run_script(game::session& s, std::istream& script, std::ostream& out, std::ostream& err,
    const screenshot_fn& screenshot)
{
    std::string raw;
    int line_no = 0;
    bool recorded_session = false;   // a seed or save line has run: the script is someone's recording
    // Holds raw and line_no by reference and so reports the line being read at the time. The flush
    // is for what the script did before the failing line.
    auto fail = [&](const std::string& why) {
        err << "komorebi: script line " << line_no << ": " << why << "\n  " << trim(raw) << "\n";
        s.scene().store().flush();
        return driver_result::failed;
    };
    while (std::getline(script, raw)) {
        ++line_no;
        auto [cmd, arg] = split_script_line(raw);
        if (cmd.empty())
            continue;

        const std::string bound = max_frames_text();
        // Commands whose whole argument is one word, or none: anything after it is a mistake.
        bool one_word = cmd == "frames" || cmd == "wait";
        if ((cmd == "dump" || cmd == "quit" || cmd == "back") && !arg.empty())
            return fail(cmd + " takes nothing after it");
        if (one_word && arg.find_first_of(" \t") != std::string::npos)
            return fail(cmd + " takes one value, not \"" + arg + "\"");

        if (cmd == "frames") {
            long n = 0;
            if (!engine::read_number(arg, n) || n < 0)
                return fail("frames needs a whole number of frames");
            if (n > max_frames)
                return fail("frames runs at most " + bound + " at a time");
            for (long i = 0; i < n; ++i)
                s.run_frame();
        } else if (cmd == "wait") {
            double seconds = 0;
            // Written as a negation so that NaN, for which >= is false, is refused too.
            if (!engine::read_number(arg, seconds) || !(seconds >= 0))
                return fail("wait needs a number of seconds");
            // Compared as a double before the rounding below, so a huge or infinite value never
            // reaches the conversion to long. At 60 frames a second, wait 0.5 runs 30 frames and
            // wait 0.01 rounds 0.6 up to 1.
            if (seconds * engine::scene::frames_per_second > static_cast<double>(max_frames))
                return fail("wait runs at most " + bound + " at a time");
            auto n = static_cast<long>(std::llround(seconds * engine::scene::frames_per_second));
            for (long i = 0; i < n; ++i)
                s.run_frame();
        } else if (cmd == "tap") {
            std::istringstream words(arg);
            std::string op;
            long nth = 1;
            words >> op;
            std::string rest, extra;
            // Without a second word the extraction fails first, and nth keeps its 1.
            if (words >> rest && (!engine::read_number(rest, nth) || nth < 1))
                return fail("tap takes an operation and an optional position from 1");
            if (words >> extra)
                return fail("tap takes an operation and an optional position, nothing more");
            if (op.empty())
                return fail("tap needs an operation name");
            auto* target = engine::find_button(s.scene().root(), op, static_cast<std::size_t>(nth));
            if (!target)
                return fail("no shown button bound to " + op + (nth > 1 ? " number " + std::to_string(nth) : ""));
            tap(s, *target);
        } else if (cmd == "tap-text") {
            if (arg.empty())
                return fail("tap-text needs a label");
            auto* target = engine::find_button_labelled(s.scene().root(), arg);
            if (!target)
                return fail("no shown button labelled " + arg);
            tap(s, *target);
        } else if (cmd == "back") {
            s.scene().back();
            s.run_frame();
        } else if (cmd == "set") {
            // The first space ends the path, and the value may hold more of them. The argument is
            // already trimmed, so a space found here has text after it.
            auto gap = arg.find(' ');
            if (gap == std::string::npos)
                return fail("set needs a path and a value");
            std::string path = arg.substr(0, gap);
            std::string text = trim(arg.substr(gap + 1));
            // The false turns exceptions off, and text that is not JSON comes back discarded: 5 is
            // a number, true a boolean, hello a string.
            nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
            if (value.is_discarded())
                value = text;   // a bare word is a string
            if (auto error = s.set(path, value))
                return fail(*error);
        } else if (cmd == "dump") {
            // The replace handler substitutes a character for invalid UTF-8, where the default
            // would throw.
            out << s.dump().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
            out.flush();
        } else if (cmd == "screenshot") {
            if (arg.empty())
                return fail("screenshot needs a file path");
            if (!screenshot)
                return fail("screenshots are not available in this build");
            auto mode = screenshot_mode::replace;
            // Depends on the lines already run: after a seed or save command the path must also
            // pass the recording's own check.
            if (recorded_session) {
                if (auto refusal = recorded_screenshot_refusal(arg))
                    return fail(*refusal);
                mode = screenshot_mode::new_file_only;
            }
            if (auto error = screenshot(s, arg, mode); !error.empty())
                return fail(error);
        } else if (cmd == "drop") {
            // As if the file were dropped onto the window.
            if (arg.empty())
                return fail("drop needs a file path");
            s.scene().services().file_arrived(arg);
        } else if (cmd == "quit") {
            break;
        } else if (std::optional<std::string> error; run_recorded_command(s, cmd, arg, error)) {
            // The true result says the word was a recorded command; whether it worked is told
            // separately by error.
            recorded_session = recorded_session || cmd == "seed" || cmd == "save";
            if (error)
                return fail(*error);
        } else {
            return fail("unknown command " + cmd);
        }
    }
    s.scene().store().flush();
    return driver_result::finished;
}

}
