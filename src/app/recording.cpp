/*
 * Writes the pointer input of a running scene as lines of a driver script, and carries out those
 * lines again on replay. The recorder's constructor writes the head and hooks on_input into the
 * scene; a press is held in m_gesture until its release shows whether one tap line can stand for
 * it, and finish writes the last frame. For a replay, read_recording_start takes seed and save
 * values from the head, and run_recorded_command handles the lines one by one. Both sides count
 * frames alike: after "at F", frame F is the next to run. check_recording_path and open_recording
 * guard which file a recording may go into.
 */
#include "app/recording.h"

#include "app/driver.h"
#include "engine/button.h"
#include "engine/button_finder.h"
#include "engine/numbers.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <ostream>
#include <sstream>

#include <fcntl.h>
#include <unistd.h>

namespace app {

namespace {

using note_kind = engine::scene::input_note::kind;

// Keys the game writes are plain words; anything else could not be read back from a line.
bool plain_key(std::string_view key)
{
    // The length limit holds for writing and reading alike, since the recorder and parse_save_line
    // both ask this function. A key with a space would also break the split of a save line into
    // three words.
    if (key.empty() || key.size() > 200)
        return false;
    for (char c : key)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '-'))
            return false;
    return true;
}

// Splits at whitespace of any length, so repeated blanks make no empty words; blank text gives an
// empty list.
std::vector<std::string> words(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> w;
    for (std::string word; in >> word;)
        w.push_back(word);
    return w;
}

// A point of the canvas (or a little beyond it: a drag may leave the window).
bool parse_coordinate(const std::string& text, float& out)
{
    // The sign is free, so -5 is accepted for a point left of the canvas. The same limit serves
    // for the line count of wheel.
    return engine::read_number(text, out) && std::isfinite(out) && std::fabs(out) <= 100000;
}

// Takes the words after "save": key, kind, value, as in "status.yen int 500". Returns nothing on
// success and the message otherwise; into is changed only when the whole line is good.
std::optional<std::string> parse_save_line(const std::vector<std::string>& w, engine::save_values& into)
{
    if (w.size() != 3 || !plain_key(w[0]))
        return "save takes a key, int or float, and a value";
    if (w[1] == "int") {
        int v = 0;
        if (!engine::read_number(w[2], v))
            return "save " + w[0] + ": not a whole number: " + w[2];
        engine::assign(into, w[0], v);
    } else if (w[1] == "float") {
        float v = 0;
        if (!engine::read_number(w[2], v) || !std::isfinite(v))
            return "save " + w[0] + ": not a number: " + w[2];
        engine::assign(into, w[0], v);
    } else {
        return "save takes a key, int or float, and a value";
    }
    return std::nullopt;
}

}

// The scene and the stream are kept by reference and must outlive the recorder. The seed and save
// lines have to come before any other command, because read_recording_start stops at the first one
// that is neither.
session_recorder::session_recorder(engine::scene& scene, std::ostream& out, std::uint64_t seed,
    const engine::save_values& start)
    : m_scene(scene)
    , m_out(out)
{
    m_out << "# こもれび館: a recorded session. Replay it with\n"
             "#   komorebi --headless --script THIS_FILE\n"
             "# (add a dump or screenshot line where you want to look).\n"
          << "seed " << seed << "\n";
    int left_out = 0;
    for (auto& [key, value] : start) {
        // Such a key is counted instead of written, since its line would be refused on reading and
        // would make the whole recording unusable.
        if (!plain_key(key)) {
            ++left_out;
            continue;
        }
        if (auto* i = std::get_if<int>(&value))
            m_out << "save " << key << " int " << *i << "\n";
        else
            m_out << "save " << key << " float " << engine::number_text(std::get<float>(value)) << "\n";
    }
    if (left_out)
        m_out << "# " << left_out << " keys of the save with names the game does not use were left out\n";
    m_out.flush();
    // A replay is taken to start at the scene's present frame, so input on this frame gets no at
    // line before it.
    m_written_frame = m_scene.frame();
    m_scene.set_input_observer([this](const engine::scene::input_note& note) { on_input(note); });
}

session_recorder::~session_recorder()
{
    // The observer holds this, so it must be gone before the recorder is. A gesture still held is
    // not written here; finish does that.
    m_scene.set_input_observer({});
}

// Brings the script to the given frame before an input line is written. Inputs on one frame share
// a single at line, because the second call finds the frame already reached.
void session_recorder::at(std::int64_t frame)
{
    // A replay's at runs at most a day of frames at a time: a session left open for longer
    // between two inputs is written in steps of a day.
    while (frame - m_written_frame > max_frames) {
        m_written_frame += max_frames;
        m_out << "at " << m_written_frame << "\n";
    }
    if (frame != m_written_frame) {
        m_out << "at " << frame << "\n";
        m_written_frame = frame;
    }
}

// The at line must come first: the replay queues the input, and the next frame to run takes it up.
void session_recorder::write_raw(std::int64_t frame, const engine::scene::input_note& note)
{
    at(frame);
    switch (note.what) {
    case note_kind::down:
        m_out << "down ";
        break;
    case note_kind::move:
        m_out << "move ";
        break;
    case note_kind::up:
        m_out << "up ";
        break;
    case note_kind::wheel:
        m_out << "wheel ";
        break;
    }
    m_out << engine::number_text(note.at.x) << ' ' << engine::number_text(note.at.y);
    if (note.what == note_kind::wheel)
        m_out << ' ' << engine::number_text(note.lines);
    m_out << "\n";
}

// Writes the held events in order of arrival, each on the frame it came in rather than the present
// one. With nothing held it merely flushes the stream.
void session_recorder::flush_gesture()
{
    for (auto& p : m_gesture)
        write_raw(p.frame, p.note);
    m_gesture.clear();
    m_out.flush();
}

void session_recorder::on_input(const engine::scene::input_note& note)
{
    std::int64_t frame = m_scene.frame();
    // m_batch_events counts the inputs of one frame other than moves, and starts again at zero
    // when the frame changes.
    if (frame != m_batch_frame) {
        m_batch_frame = frame;
        m_batch_events = 0;
    }
    // Moves change nothing unless they drag a slider or a list, and then the release clicks nothing.
    if (note.what != note_kind::move)
        ++m_batch_events;

    switch (note.what) {
    case note_kind::down:
        // A press that comes while an earlier gesture is still held lets that one go out as raw
        // lines first, so m_gesture holds one press at most.
        flush_gesture();
        m_gesture.push_back({ frame, note });
        return;
    case note_kind::move:
        if (!m_gesture.empty())
            m_gesture.push_back({ frame, note });
        return;
    case note_kind::wheel:
        if (!m_gesture.empty())
            m_gesture.push_back({ frame, note });
        else {
            write_raw(frame, note);
            m_out.flush();
        }
        return;
    case note_kind::up:
        break;
    }

    // The release joins the gesture first, so front() below is valid even when no press was held.
    m_gesture.push_back({ frame, note });
    // A click becomes a tap by operation when the driver's tap would find the same button and
    // reach it at its centre, on a frame with no other input before or after it (a tap runs its
    // frame). It is written at once: a click that brings the game down is in the file.
    bool alone =
        note.last_of_frame && (m_batch_events == 1 || (m_batch_events == 2 && m_gesture.front().frame == frame));
    // A frame below m_written_frame has already been run by the lines written so far, so no tap
    // could land on it.
    if (auto* b = note.clicks; b && alone && frame >= m_written_frame) {
        auto* hit = engine::button_reached_at(m_scene, *b);
        const std::string& op = b->get<engine::button>()->operation;
        std::size_t nth = 0;
        // Counts through the shown buttons bound to op, from 1 as the tap command does, until it
        // meets the clicked one. nth stays 0 when op is empty, when another button is reached at
        // the centre or when the search runs out; the raw lines are then used.
        for (std::size_t n = 1; !op.empty() && hit == b; ++n) {
            auto* found = engine::find_button(m_scene.root(), op, n);
            if (!found)
                break;
            if (found == b) {
                nth = n;
                break;
            }
        }
        if (nth) {
            m_gesture.clear();
            at(frame);
            m_out << "tap " << op;
            // The number is left out for the first match: "tap op" for nth 1, "tap op 3" for nth
            // 3.
            if (nth > 1)
                m_out << ' ' << nth;
            m_out << "\n";
            m_written_frame = frame + 1;   // the tap runs its frame
            m_out.flush();
            return;
        }
    }
    flush_gesture();
}

// The held gesture goes out before the closing at line, as its frames come earlier. That line
// makes a replay run the frames after the last input too. A second call does nothing.
void session_recorder::finish()
{
    if (m_finished)
        return;
    m_finished = true;
    flush_gesture();
    at(m_scene.frame());
    m_out.flush();
    m_scene.set_input_observer({});
}

// Reads no further than the head: for "seed 7", "save a int 1", "frames 10" it stops at frames. A
// script without head lines gives an empty start and no error. When error is set, seed and save
// may hold what was read before the bad line, so look at error first.
recording_start read_recording_start(std::string_view script)
{
    recording_start start;
    std::istringstream in { std::string(script) };
    int line_no = 0;
    for (std::string line; std::getline(in, line);) {
        // Counted before blank lines are skipped, so the number in a message is the line's place
        // in the script.
        ++line_no;
        auto [cmd, arg] = split_script_line(line);
        if (cmd.empty())
            continue;
        auto w = words(arg);
        if (cmd == "seed") {
            std::uint64_t seed = 0;
            // start.seed is already set when a second seed line comes, which makes that line an
            // error.
            if (w.size() != 1 || !engine::read_number(w[0], seed) || start.seed) {
                start.error = "script line " + std::to_string(line_no) + ": seed takes one whole number, once";
                return start;
            }
            start.seed = seed;
        } else if (cmd == "save") {
            if (auto error = parse_save_line(w, start.save)) {
                start.error = "script line " + std::to_string(line_no) + ": " + *error;
                return start;
            }
        } else {
            break;
        }
    }
    // Checked after the loop, so the seed line may stand before or after the save lines.
    if (!start.seed && !start.save.empty())
        start.error = "the script's save lines need a seed line with them";
    return start;
}

// The return value tells only whether cmd belongs here: a known command with bad arguments gives
// true and sets error. False leaves error untouched, so the caller can try the command elsewhere.
bool run_recorded_command(game::session& s, const std::string& cmd, const std::string& arg,
    std::optional<std::string>& error)
{
    auto w = words(arg);
    auto& scene = s.scene();
    if (cmd == "seed" || cmd == "save") {
        // Their effect is the session's start, which main() set up from the script's head; the
        // seed is checked, so that a replay started some other way says so instead of drifting.
        std::uint64_t seed = 0;
        engine::save_values ignored;
        if (scene.frames_run() > 0)
            error = cmd + " lines belong at the head of the script, before any frame has run";
        else if (cmd == "save")
            error = parse_save_line(w, ignored);
        else if (w.size() != 1 || !engine::read_number(w[0], seed))
            error = "seed takes one whole number";
        else if (seed != scene.random().seed())
            error = "the session was recorded with seed " + w[0] + " but this game runs with seed "
                + std::to_string(scene.random().seed()) + ": replay it with --script FILE";
        return true;
    }
    if (cmd == "at") {
        std::int64_t frame = 0;
        if (w.size() != 1 || !engine::read_number(w[0], frame))
            error = "at takes a frame number";
        else if (frame < scene.frame())
            error = "frame " + w[0] + " has passed: the game is at frame " + std::to_string(scene.frame());
        else if (frame - scene.frame() > max_frames)
            error = "at runs at most " + max_frames_text() + " at a time: frame " + w[0] + " lies beyond";
        else
            while (scene.frame() < frame)
                s.run_frame();
        return true;
    }
    bool wheel = cmd == "wheel";
    if (cmd != "down" && cmd != "move" && cmd != "up" && !wheel)
        return false;
    float x = 0, y = 0, lines = 0;
    // The word count is tested first, since the indexing after it relies on it: three words for
    // wheel, two for the others.
    if (w.size() != (wheel ? 3u : 2u) || !parse_coordinate(w[0], x) || !parse_coordinate(w[1], y)
        || (wheel && !parse_coordinate(w[2], lines))) {
        error = cmd
            + (wheel ? " takes a point X Y of the canvas and a number of lines" : " takes a point X Y of the canvas");
        return true;
    }
    // Queued like the window's input: the next frame that runs takes it up.
    if (cmd == "down")
        scene.pointer_down({ x, y });
    else if (cmd == "move")
        scene.pointer_move({ x, y });
    else if (cmd == "up")
        scene.pointer_up({ x, y });
    else
        scene.wheel({ x, y }, lines);
    return true;
}

// Judges the text of the path alone and does not touch the disk. Any slash is refused, which rules
// out absolute paths as well as folders.
std::optional<std::string> recorded_screenshot_refusal(const std::string& path)
{
    if (path.empty() || path == "." || path == ".." || path.find('/') != std::string::npos)
        return "a recorded session writes its screenshots only as new files in the current folder: give a file "
               "name without a folder, such as shot.png, instead of "
            + path;
    return std::nullopt;
}

namespace {

// Shared by the early check and the opening, so both give the same message and status for a name
// that is taken.
recording_refusal already_there(const std::filesystem::path& path)
{
    return { 2, "--record " + path.string() + " is a file that is already there: give a new name, or add --force to "
                                              "write over it" };
}

}

std::optional<recording_refusal> check_recording_path(const std::filesystem::path& path,
    const std::filesystem::path& save, record_over over)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    // The same file whichever way it is named: links and "..", for the parts that exist.
    auto same = [&ec](const fs::path& a, const fs::path& b) {
        // weakly_canonical also resolves names whose last parts do not exist yet, which is usual
        // for a new recording.
        return fs::weakly_canonical(fs::absolute(a, ec), ec) == fs::weakly_canonical(fs::absolute(b, ec), ec);
    };
    // An empty save path means there is no save to protect. Otherwise the save, the files SQLite
    // keeps beside it and the lock file are compared, whatever over says: --force does not lift
    // this rule. For save.db, the names save.db-wal and save.db.lock are refused too.
    if (!save.empty())
        for (const char* suffix : { "", "-wal", "-shm", "-journal", ".lock" })
            if (same(path, save.string() + suffix))
                return recording_refusal { 2,
                    "--record " + path.string() + " names the save file" + (*suffix ? " or a file beside it" : "")
                        + ": a recording goes into a file of its own" };
    // symlink_status does not follow a link, so a link that leads nowhere also counts as a file
    // already there.
    if (over == record_over::new_file_only && fs::exists(fs::symlink_status(path, ec)))
        return already_there(path);
    return std::nullopt;
}

std::optional<recording_refusal> open_recording(std::ofstream& out, const std::filesystem::path& path, record_over over)
{
    if (over == record_over::new_file_only) {
        // Made here and now, so that nothing that appeared since the check is written over.
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0 && errno == EEXIST)
            return already_there(path);
        // The descriptor served only to create the file; the stream opens it again by name. A
        // failure other than EEXIST is not reported at this point but left to the stream's own
        // opening.
        if (fd >= 0)
            ::close(fd);
    }
    // trunc empties an existing file, which is what --force permits. A failure here gives status
    // 1, unlike the 2 for a name that is refused.
    out.open(path, std::ios::binary | std::ios::trunc);
    if (!out)
        return recording_refusal { 1, "cannot write the recording " + path.string() };
    return std::nullopt;
}

}
