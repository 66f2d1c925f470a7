#pragma once
// The headless driver: runs a session from a script, one command per line between frames
// ("#" starts a comment):
//   frames N | wait S | tap OP [N] | tap-text TEXT | set PATH VALUE | dump | screenshot PATH |
//   drop PATH | quit
// and the lines of a recorded session (app/recording.h):
//   seed N | save KEY KIND VALUE | at F | down X Y | move X Y | up X Y | wheel X Y LINES
// A command that cannot be carried out stops the run with a message naming the line; the run
// then ends with exit status 3.

#include "scene/session.h"

#include <functional>
#include <iosfwd>
#include <string>

namespace app {

// How the file of a screenshot is written. A recorded session (a script with seed or save lines)
// may come from anyone, so its screenshots only make new files in the current folder.
enum class screenshot_mode {
    replace,        // a file at the path is replaced
    new_file_only   // nothing at the path may be there yet, not even a symbolic link
};
// Writes the current frame as a PNG; returns what was wrong, or "" on success.
using screenshot_fn = std::function<std::string(game::session&, const std::string& path, screenshot_mode)>;

enum class driver_result { finished, failed };

// The most frames one command runs (frames, wait, a recording's at): a day of game time, so that
// a typing slip cannot hang a test run for hours.
inline constexpr long max_frames = 24L * 60 * 60 * engine::scene::frames_per_second;
// "5184000 frames (86400 seconds)", for the messages.
std::string max_frames_text();

// Taps the object's centre through the normal input path (pointer down and up) and runs the frame
// that handles it: the driver's taps and the autoplay bot's are the same.
void tap(game::session& session, engine::game_object& target);

// One script line as the driver reads it: the comment cut, then the command (up to the first
// space) and the rest, both trimmed; an empty command for a blank line.
struct script_line {
    std::string cmd;
    std::string arg;
};
script_line split_script_line(std::string line);

driver_result run_script(game::session& session, std::istream& script, std::ostream& out, std::ostream& err,
    const screenshot_fn& screenshot);

}
