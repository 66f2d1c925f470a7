// Recording a windowed session and replaying it headless: a scripted desktop session is played
// through the input router (mouse presses held for some frames, a wheel, a slider drag, a tap
// beside the buttons, a press that slides off its button), recorded, and replayed from the
// recording alone, in-process and through the binary; the replay ends in the same dump.

#include "app/autoplay.h"
#include "app/driver.h"
#include "app/options.h"
#include "app/recording.h"
#include "engine/button_finder.h"
#include "engine/save_store.h"
#include "engine/services.h"
#include "frontend/input_router.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

engine::game_object* named(engine::game_object& o, std::string_view name)
{
    if (o.name() == name && o.shown())
        return &o;
    for (std::size_t i = 0; i < o.child_count(); ++i)
        if (auto* found = named(o.child(i), name))
            return found;
    return nullptr;
}

// A desktop session: a 540 x 960 window, input through the same router as the real window, the
// frames run one by one as the front-end runs them.
struct desktop_session {
    engine::memory_store store;
    engine::fake_services services;
    std::unique_ptr<game::session> session;
    std::ostringstream recording;
    std::optional<app::session_recorder> recorder;
    frontend::input_router router;
    frontend::window_geometry window;

    desktop_session(const engine::save_values& start, std::uint64_t seed)
        : store(start)
    {
        services.version_string = engine::build_version();
        session = std::make_unique<game::session>(store, services, seed);
        recorder.emplace(session->scene(), recording, seed, start);
        window.pixel_width = 540;
        window.pixel_height = 960;
        window.box = frontend::letterbox(540, 960);
    }

    engine::scene& scene() { return session->scene(); }
    void frames(int n)
    {
        for (int i = 0; i < n; ++i)
            session->run_frame();
    }
    SDL_Event mouse(Uint32 type, engine::vec2 canvas)
    {
        auto px = window.box.to_pixels(canvas);
        SDL_Event e {};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = static_cast<int>(px.x);
            e.motion.y = static_cast<int>(px.y);
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = static_cast<int>(px.x);
            e.button.y = static_cast<int>(px.y);
        }
        return e;
    }
    void send(const SDL_Event& e) { EXPECT_TRUE(router.handle(e, scene(), window)); }
    // A press held for some frames and a release, off the centre as a hand would.
    void press_release(engine::vec2 down, engine::vec2 up, int held = 6, bool look = false)
    {
        send(mouse(SDL_MOUSEBUTTONDOWN, down));
        frames(held);
        send(mouse(SDL_MOUSEMOTION, up));
        send(mouse(SDL_MOUSEBUTTONUP, up));
        frames(1);
        // The state right after the frame that ran the click, to compare with the replay's.
        if (look)
            after_taps.push_back(session->dump());
        frames(19);
    }
    void click(std::string_view operation, std::size_t nth = 1)
    {
        auto* b = engine::find_button(scene().root(), operation, nth);
        ASSERT_NE(b, nullptr) << operation;
        auto r = scene().world_rect(*b);
        engine::vec2 at { r.centre.x + r.size.x / 5, r.centre.y - r.size.y / 6 };
        press_release(at, at, 6, true);
    }
    std::vector<nlohmann::json> after_taps;
    // Escape, as the window passes it on: a tap of the topmost way out.
    void back()
    {
        scene().back();
        frames(1);
        after_taps.push_back(session->dump());
        frames(19);
    }
    void wheel(engine::game_object& over, float lines)
    {
        auto px = window.box.to_pixels(scene().world_rect(over).centre);
        SDL_Event e {};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.preciseY = lines;
        e.wheel.y = static_cast<Sint32>(lines);
        e.wheel.mouseX = static_cast<int>(px.x);
        e.wheel.mouseY = static_cast<int>(px.y);
        send(e);
        frames(3);
    }
};

// A save of a game some months in: the recorded session starts from it, not from a new game.
engine::save_values saved_game()
{
    engine::memory_store store;
    engine::fake_services services;
    game::session s(store, services, 3);
    auto outcome = app::autoplay(s, 2, app::strategy::careful);
    EXPECT_EQ(outcome.error, "");
    return store.values();
}

}

TEST(RecordReplay, ADesktopSessionReplaysHeadlessToTheSameState)
{
    auto start = saved_game();
    desktop_session d(start, 11);
    auto& st = d.session->g().status;
    int month = st.monthint;

    d.frames(30);
    d.click("startb");
    d.frames(90);
    // The rooms: scroll the list with the wheel, open room 102, raise its rent, close it.
    d.click("apabutton");
    ASSERT_NE(engine::find_button(d.scene().root(), "nobutton", 2), nullptr);
    d.wheel(*engine::find_button(d.scene().root(), "nobutton", 1), -1);
    d.wheel(*engine::find_button(d.scene().root(), "nobutton", 1), 1);
    d.click("nobutton", 2);
    int rent = st.rooms[1].rrent;
    d.click("rentup");
    EXPECT_EQ(st.rooms[1].rrent, rent + 5000);
    // Written as it happens: had the game come down here, the file would hold this tap.
    EXPECT_NE(d.recording.str().find("\ntap rentup\n"), std::string::npos);
    // The room closed by Escape is recorded as the tap of its close button.
    d.back();
    d.click("apabutton");
    // A press that slides off its button clicks nothing; a tap on the bare background neither.
    auto* live = engine::find_button(d.scene().root(), "manbutton");
    ASSERT_NE(live, nullptr);
    d.press_release(d.scene().world_rect(*live).centre, { 0, 0 }, 10);
    d.press_release({ 0, 100 }, { 0, 100 }, 1);
    // The settings: drag the music slider from its left end to the middle.
    d.click("conbutton");
    auto* slider = named(d.scene().root(), "bgms");
    ASSERT_NE(slider, nullptr);
    auto r = d.scene().world_rect(*slider);
    engine::vec2 from { r.centre.x - r.size.x / 2 + 4, r.centre.y };
    d.send(d.mouse(SDL_MOUSEBUTTONDOWN, from));
    for (int i = 1; i <= 8; ++i) {
        d.frames(2);
        d.send(d.mouse(SDL_MOUSEMOTION, { from.x + i * r.size.x / 16, from.y }));
    }
    d.send(d.mouse(SDL_MOUSEBUTTONUP, { from.x + r.size.x / 2, from.y }));
    d.frames(10);
    d.click("conbutton");
    // Let the month pass without a live, and watch the turnover's notices.
    d.click("manbutton");
    d.click("manzaiclose");
    d.click("agreeyes");
    d.frames(400);
    // The last tap's message is still being written out letter by letter when the session ends.
    d.click("apabutton");
    EXPECT_NE(st.monthint, month) << "the scripted session turned a month";

    d.recorder->finish();
    auto recorded = d.recording.str();
    auto expected = d.after_taps;
    expected.push_back(d.session->dump());
    // The replay looks at the same moments: after each tap's frame, and at the end.
    std::string looking;
    {
        std::istringstream lines(recorded);
        for (std::string line; std::getline(lines, line);)
            looking += line + (line.starts_with("tap ") ? "\ndump\n" : "\n");
        looking += "dump\n";
    }
    auto dumps = [](const std::string& out) {
        std::vector<nlohmann::json> all;
        std::istringstream lines(out);
        for (std::string line; std::getline(lines, line);)
            if (line.starts_with("{"))
                all.push_back(nlohmann::json::parse(line));
        return all;
    };
    for (auto* line : { "seed 11\n", "save yen int ", "\ntap startb\n", "\ntap rentup\n", "\ntap nobutton 2\n",
             "\ntap roomclose\n", "\nwheel ", "\ndown ", "\nmove ", "\ntap agreeyes\n" })
        EXPECT_NE(recorded.find(line), std::string::npos) << line << "\n" << recorded;

    // In-process: the start read from the recording's head, the rest played by the driver.
    {
        auto head = app::read_recording_start(recorded);
        ASSERT_EQ(head.error, "");
        ASSERT_EQ(head.seed, 11u);
        EXPECT_EQ(head.save, start);
        engine::memory_store store(head.save);
        engine::fake_services services;
        services.version_string = engine::build_version();
        game::session replay(store, services, *head.seed);
        std::istringstream script(looking);
        std::ostringstream out, err;
        ASSERT_EQ(app::run_script(replay, script, out, err, {}), app::driver_result::finished) << err.str();
        auto seen = dumps(out.str());
        ASSERT_EQ(seen.size(), expected.size());
        for (std::size_t i = 0; i < seen.size(); ++i)
            EXPECT_EQ(seen[i], expected[i]) << "look " << i;
    }

    // Through the binary, from the file alone; the player's save folder stays untouched.
    auto dir = std::filesystem::temp_directory_path() / ("komorebi-replay-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "data");
    {
        std::ofstream(dir / "session.txt") << looking;
    }
    std::string cmd = "XDG_DATA_HOME=" + (dir / "data").string() + " " + KOMOREBI_BINARY + " --headless --script "
        + (dir / "session.txt").string() + " > " + (dir / "out.txt").string() + " 2>&1";
    int status = std::system(cmd.c_str());
    std::ifstream in(dir / "out.txt");
    std::string out(std::istreambuf_iterator<char>(in), {});
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
    EXPECT_EQ(dumps(out), expected);
    EXPECT_TRUE(std::filesystem::is_empty(dir / "data"));

    // The same file with another seed is refused, not replayed into a different game.
    cmd = std::string(KOMOREBI_BINARY) + " --headless --seed 12 --script " + (dir / "session.txt").string()
        + " >/dev/null 2>&1";
    status = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2);
    std::filesystem::remove_all(dir);
}

TEST(RecordReplay, RecordedLinesAreCheckedLikeEveryScriptLine)
{
    struct case_ {
        const char* script;
        const char* error;   // "" when the script runs
    };
    for (auto& c : std::vector<case_> {
             { "seed 1\nat 10\ndown 1.5 -2\nup 1.5 -2\nat 12\n", "" },
             { "seed 1\nat 10\nat 5\n", "frame 5 has passed: the game is at frame 10" },
             { "seed 1\nat x\n", "at takes a frame number" },
             // as far as one frames or wait goes, and no further: a day of frames
             { "seed 1\nat 5184001\n", "at runs at most 5184000 frames (86400 seconds) at a time" },
             { "seed 1\nat 100000000\n", "at runs at most 5184000 frames (86400 seconds) at a time" },
             { "seed 1\nat 99999999999999999999\n", "at takes a frame number" },
             { "seed 1\ndown 1\n", "down takes a point X Y of the canvas" },
             { "seed 1\nwheel 0 0 nan\n", "wheel takes a point X Y of the canvas and a number of lines" },
             { "seed 1\nmove 1e30 0\n", "move takes a point X Y of the canvas" },
             { "seed 2\n", "the session was recorded with seed 2" },
             { "seed 1\nframes 1\nseed 1\n", "seed lines belong at the head of the script" },
             { "seed 1\nsave yen int 5x\n", "save yen: not a whole number: 5x" },
             { "seed 1\nsave yen text 5\n", "save takes a key, int or float, and a value" },
         }) {
        engine::memory_store store;
        engine::fake_services services;
        game::session s(store, services, 1);
        std::istringstream script(c.script);
        std::ostringstream out, err;
        auto result = app::run_script(s, script, out, err, {});
        EXPECT_EQ(result == app::driver_result::finished, std::string(c.error).empty()) << c.script << err.str();
        EXPECT_NE(err.str().find(c.error), std::string::npos) << c.script << err.str();
    }
    // The head is read before the game starts: a bad line there is named.
    EXPECT_EQ(app::read_recording_start("seed 5\nsave a float 0.25\nsave b int -3\ntap x\nseed 9\n").seed, 5u);
    EXPECT_EQ(app::read_recording_start("save a int 1\n").error, "the script's save lines need a seed line with them");
    EXPECT_EQ(app::read_recording_start("seed 1\nseed 2\n").error, "script line 2: seed takes one whole number, once");
    EXPECT_FALSE(app::read_recording_start("frames 3\nseed 1\n").seed);
}

// A window left open for more than a day between two inputs is recorded in steps of a day, the
// most one at line of a replay runs.
TEST(RecordReplay, ALongPauseIsRecordedInStepsAReplayTakes)
{
    engine::memory_store store;
    engine::fake_services services;
    engine::scene scene(store, services, 1);
    std::ostringstream out;
    app::session_recorder recorder(scene, out, 1, {});
    const long pause = 2 * app::max_frames + 10;
    for (long i = 0; i < pause; ++i)
        scene.run_frame();
    scene.wheel({ 10, 10 }, 1);
    scene.run_frame();
    recorder.finish();
    std::string text = out.str();
    auto lines = text.substr(text.find("seed 1\n") + 7);
    EXPECT_EQ(lines,
        "at 5184000\nat 10368000\nat " + std::to_string(pause) + "\nwheel 10 10 1\nat " + std::to_string(pause + 1)
            + "\n");
}

TEST(RecordReplay, RecordGoesWithTheWindowedGameOnly)
{
    struct case_ {
        std::vector<std::string> args;
        bool ok;
    };
    for (auto& c : std::vector<case_> {
             { { "--record", "/tmp/s.txt" }, true },
             { { "--record", "/tmp/s.txt", "--seed", "4", "--window", "540x960" }, true },
             { { "--record" }, false },
             { { "--record", "" }, false },
             { { "--record", "/tmp/s.txt", "--headless", "--script", "-" }, false },
             { { "--record", "/tmp/s.txt", "--autoplay", "3" }, false },
             { { "--record", "/tmp/s.txt", "--force" }, true },
             { { "--force" }, false },
             { { "--force", "--headless", "--script", "-" }, false },
         }) {
        auto parsed = app::parse_options(c.args);
        ASSERT_EQ(std::holds_alternative<app::options>(parsed), c.ok) << c.args.size() << " " << c.args.back();
        if (c.ok) {
            EXPECT_EQ(std::get<app::options>(parsed).mode, app::run_mode::windowed);
            EXPECT_EQ(std::get<app::options>(parsed).record_path, "/tmp/s.txt");
        }
    }
}

namespace {

namespace fs = std::filesystem;

std::string bytes_of(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), {} };
}

// Runs the binary in the folder with the arguments; the exit status and what it printed.
int run_in(const fs::path& folder, const std::string& args, std::string& out)
{
    auto log = folder / "out.log";
    std::string cmd = "cd " + folder.string() + " && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + KOMOREBI_BINARY
        + " " + args + " > " + log.string() + " 2>&1";
    int status = std::system(cmd.c_str());
    out = bytes_of(log);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

using scratch = harness::scratch_folder;

}

// A recording is shared as a bug report, so replaying someone else's file must not touch the
// player's files: its screenshots only make new files in the current folder, and it is replayed
// into --save only when that names a new file.
TEST(RecordReplay, ARecordingFromSomeoneElseWritesNoFileOfThePlayers)
{
    scratch at;
    auto here = at.dir / "here";
    fs::create_directories(here);
    auto victim = at.dir / "victim.txt";
    std::ofstream(victim) << "the player's file";
    std::ofstream(here / "taken.png") << "already here";
    fs::create_symlink(victim, here / "link.png");
    struct case_ {
        std::string line;
        const char* error;   // "" when the replay runs
    };
    for (auto& c : std::vector<case_> {
             { "screenshot " + victim.string(), "only as new files in the current folder" },
             { "screenshot ../victim.txt", "only as new files in the current folder" },
             { "screenshot taken.png", "only a new file is made" },
             { "screenshot link.png", "only a new file is made" },
             { "screenshot shot.png", "" },
         }) {
        std::ofstream(at.dir / "bug.txt") << "seed 4\nsave yen int 5000\nwait 1\n" << c.line << "\nquit\n";
        std::string out;
        int status = run_in(here, "--headless --script " + (at.dir / "bug.txt").string(), out);
        EXPECT_EQ(status, *c.error ? 3 : 0) << c.line << "\n" << out;
        EXPECT_NE(out.find(c.error), std::string::npos) << c.line << "\n" << out;
        if (*c.error) {
            EXPECT_NE(out.find("script line 4"), std::string::npos) << out;
        }
        EXPECT_EQ(bytes_of(victim), "the player's file") << c.line;
        EXPECT_EQ(bytes_of(here / "taken.png"), "already here") << c.line;
        EXPECT_TRUE(fs::is_symlink(here / "link.png")) << c.line;
    }
    EXPECT_GT(fs::file_size(here / "shot.png"), 1000u) << "a new file in the current folder is written";
    // A script of the player's own (no seed or save lines) writes where it is told.
    std::ofstream(at.dir / "own.txt") << "wait 1\nscreenshot " << (at.dir / "own.png").string() << "\nquit\n";
    std::string out;
    EXPECT_EQ(run_in(here, "--headless --script " + (at.dir / "own.txt").string(), out), 0) << out;
    EXPECT_TRUE(fs::exists(at.dir / "own.png"));

    // --save: a new file only, with or without the recording's save lines.
    auto save = at.dir / "save.db";
    EXPECT_EQ(run_in(here, "--headless --save " + save.string() + " --script " + (at.dir / "own.txt").string(), out), 0)
        << out;
    std::string before = bytes_of(save);
    for (const char* head : { "seed 4\nsave yen int 5000\n", "seed 4\n" }) {
        std::ofstream(at.dir / "bug.txt") << head << "wait 1\nquit\n";
        EXPECT_EQ(
            run_in(here, "--headless --save " + save.string() + " --script " + (at.dir / "bug.txt").string(), out), 2)
            << head << out;
        EXPECT_NE(out.find("--save " + save.string() + " is an existing file"), std::string::npos) << out;
        EXPECT_TRUE(bytes_of(save) == before) << head;
    }
    EXPECT_EQ(run_in(here,
                  "--headless --save " + (at.dir / "new.db").string() + " --script " + (at.dir / "bug.txt").string(),
                  out),
        0)
        << out;
    EXPECT_TRUE(fs::exists(at.dir / "new.db"));
}

TEST(RecordReplay, ARecordingGoesIntoANewFileNeverTheSave)
{
    scratch at;
    auto save = at.dir / "save.db";
    auto existing = at.dir / "notes.txt";
    std::ofstream(existing) << "notes";
    std::ofstream(save) << "a save";
    fs::create_symlink(save, at.dir / "save-link.txt");
    struct case_ {
        fs::path path;
        app::record_over over;
        int status;   // 0: opened
        const char* says;
    };
    using over = app::record_over;
    for (auto& c : std::vector<case_> {
             { save, over::existing_file, 2, "names the save file" },
             { at.dir / "here" / ".." / "save.db", over::existing_file, 2, "names the save file" },
             { at.dir / "save-link.txt", over::existing_file, 2, "names the save file" },
             { at.dir / "save.db-wal", over::new_file_only, 2, "names the save file or a file beside it" },
             { at.dir / "save.db.lock", over::new_file_only, 2, "names the save file or a file beside it" },
             { existing, over::new_file_only, 2, "is a file that is already there" },
             { at.dir / "missing" / "s.txt", over::new_file_only, 1, "cannot write the recording" },
             { existing, over::existing_file, 0, "" },
             { at.dir / "new.txt", over::new_file_only, 0, "" },
         }) {
        std::ofstream out;
        auto refusal = app::check_recording_path(c.path, save, c.over);
        if (!refusal)
            refusal = app::open_recording(out, c.path, c.over);
        EXPECT_EQ(refusal ? refusal->status : 0, c.status) << c.path;
        EXPECT_NE((refusal ? refusal->message : std::string()).find(c.says), std::string::npos) << c.path;
        EXPECT_EQ(out.is_open(), c.status == 0) << c.path;
    }
    // A file that appears between the check and the opening is not written over either.
    std::ofstream(at.dir / "late.txt") << "late";
    std::ofstream late;
    auto refusal = app::open_recording(late, at.dir / "late.txt", over::new_file_only);
    EXPECT_EQ(refusal ? refusal->status : 0, 2);
    EXPECT_EQ(bytes_of(at.dir / "late.txt"), "late");
    EXPECT_EQ(bytes_of(save), "a save");
    EXPECT_EQ(bytes_of(existing), "") << "forced: written over";

    // Through the binary: refused before any window opens, the file untouched.
    std::ofstream(existing) << "notes";
    std::string out;
    EXPECT_EQ(run_in(at.dir, "--save " + save.string() + " --record " + existing.string(), out), 2) << out;
    EXPECT_NE(out.find("add --force to write over it"), std::string::npos) << out;
    EXPECT_EQ(bytes_of(existing), "notes");
    EXPECT_EQ(run_in(at.dir, "--save " + save.string() + " --record " + save.string() + " --force", out), 2) << out;
    EXPECT_EQ(bytes_of(save), "a save") << "refused before the game looks at its save";
}
