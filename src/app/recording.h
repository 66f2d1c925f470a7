#pragma once
// Recording a played session as a driver script, and the driver commands such a script adds.
//
// session_recorder watches the scene's input phase and writes every input the player makes as
// a line of the headless driver's script, on the frame it was taken up:
//   seed N                     the game's seed, first
//   save KEY int|float VALUE   the save the session started from, one line a key
//   at F                       run frames until frame F is the next to run
//   tap OP N                   a click that a button took: the N-th shown button bound to OP
//   down X Y | move X Y | up X Y | wheel X Y LINES
//                              any other pointer input, in canvas coordinates (drags of sliders
//                              and lists, taps beside the buttons)
// and at the end the frame the session stopped on. `komorebi --headless --script FILE` replays
// it: main() starts the game from the recorded seed and save (in memory, leaving the player's
// save file alone), and the driver plays the lines. A click is replayed as press and release on
// the frame of the release, where its handler ran; moves while a button is held do nothing in
// the scene, so they are not written, and neither are moves with no button down.

#include "engine/save_store.h"
#include "engine/scene.h"
#include "scene/session.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

class session_recorder {
public:
    // Writes the head (seed and starting save) at once and watches the scene from now on.
    session_recorder(engine::scene& scene, std::ostream& out, std::uint64_t seed, const engine::save_values& start);
    ~session_recorder();
    session_recorder(const session_recorder&) = delete;
    session_recorder& operator=(const session_recorder&) = delete;

    // Writes what is still held back and the frame the session stopped on. Called once, at the end.
    void finish();

private:
    struct pending {
        std::int64_t frame;
        engine::scene::input_note note;
    };
    void on_input(const engine::scene::input_note& note);
    void write_raw(std::int64_t frame, const engine::scene::input_note& note);
    void at(std::int64_t frame);
    void flush_gesture();

    engine::scene& m_scene;
    std::ostream& m_out;
    std::int64_t m_written_frame = 0;   // the frame a replay has reached after the lines written
    std::vector<pending> m_gesture;     // a press not yet known to end in a click
    std::int64_t m_batch_frame = -1;    // the frame of the last input, and how many inputs it had
    int m_batch_events = 0;
    bool m_finished = false;
};

// The start a recorded script asks for: its seed and save lines, read from its head (the lines
// before the first other command). Empty seed when the script is no recording.
struct recording_start {
    std::optional<std::uint64_t> seed;
    engine::save_values save;
    std::string error;   // a malformed head line, naming it
};
recording_start read_recording_start(std::string_view script);

// The driver's commands for recorded input. Returns whether cmd is one of them; when it is,
// error says what was wrong, if anything.
bool run_recorded_command(game::session& session, const std::string& cmd, const std::string& arg,
    std::optional<std::string>& error);

// A recording may come from anyone (players share them as bug reports), so its lines are kept
// from the player's files: its screenshots only make new files in the current folder, named by
// a plain file name, and a replay never writes into an existing save (app/game_save.h). Why the
// screenshot path is refused, or nothing.
std::optional<std::string> recorded_screenshot_refusal(const std::string& path);

// The file a session is recorded into: never the save or a file beside it, and a file that is
// already there only when the player says so (--force). Checked before the game opens its save,
// so that a refused command line changes nothing; opened once the save is the game's.
enum class record_over { new_file_only, existing_file };
struct recording_refusal {
    int status;   // the exit status: 2 for a wrong command line, 1 when the file cannot be written
    std::string message;
};
std::optional<recording_refusal> check_recording_path(const std::filesystem::path& path,
    const std::filesystem::path& save, record_over over);
std::optional<recording_refusal> open_recording(std::ofstream& out, const std::filesystem::path& path,
    record_over over);

}
