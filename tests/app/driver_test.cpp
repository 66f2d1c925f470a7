// The command line and the headless driver, through their functions and through the binary.

#include "app/driver.h"
#include "app/options.h"
#include "engine/save_store.h"
#include "engine/services.h"
#include "shell/save_watch.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <climits>
#include <nlohmann/json.hpp>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

TEST(AppOptions, ParsesEveryOptionAndRejectsBadOnes)
{
    struct case_ {
        std::vector<std::string> args;
        bool ok;
        app::run_mode mode;
    };
    std::vector<case_> cases {
        { {}, true, app::run_mode::windowed },
        { { "--help" }, true, app::run_mode::help },
        { { "--version" }, true, app::run_mode::version },
        { { "--save", "/tmp/x.db", "--seed", "7", "--window", "540x960", "--fullscreen" }, true,
            app::run_mode::windowed },
        { { "--headless", "--script", "-" }, true, app::run_mode::headless },
        { { "--dump-catalogues" }, true, app::run_mode::dump_catalogues },
        { { "--headless" }, false, {} },
        { { "--script", "x" }, false, {} },
        { { "--seed" }, false, {} },
        { { "--seed", "-1" }, false, {} },
        { { "--seed", "12abc" }, false, {} },
        { { "--window", "540" }, false, {} },
        { { "--window", "0x0" }, false, {} },
        { { "--save", "" }, false, {} },
        { { "--frobnicate" }, false, {} },
        // The GNU forms: values joined by =, short -h and -V, -- ending the options.
        { { "--seed=7", "--save=/tmp/x.db", "--window=540x960" }, true, app::run_mode::windowed },
        { { "--headless", "--script=-" }, true, app::run_mode::headless },
        { { "-h" }, true, app::run_mode::help },
        { { "-V" }, true, app::run_mode::version },
        { { "-hV" }, true, app::run_mode::help },
        { { "--" }, true, app::run_mode::windowed },
        { { "--save", "--seed" }, true, app::run_mode::windowed },   // a value may look like an option
        { { "--seed=" }, false, {} },
        { { "--save=" }, false, {} },
        { { "--fullscreen=yes" }, false, {} },
        { { "--help=x" }, false, {} },
        { { "--sav", "/tmp/x.db" }, false, {} },   // no abbreviations
        { { "-x" }, false, {} },
        { { "-hx" }, false, {} },
        { { "-" }, false, {} },
        { { "extra" }, false, {} },
        { { "--", "--help" }, false, {} },
        { { "--help", "--frobnicate" }, false, {} },
    };
    for (auto& c : cases) {
        auto r = app::parse_options(c.args);
        std::string joined;
        for (auto& a : c.args)
            joined += a + " ";
        ASSERT_EQ(std::holds_alternative<app::options>(r), c.ok) << joined;
        if (c.ok)
            EXPECT_EQ(std::get<app::options>(r).mode, c.mode) << joined;
        else {
            auto& message = std::get<app::usage_error>(r).message;
            EXPECT_FALSE(message.empty()) << joined;
            EXPECT_EQ(message.find('\n'), std::string::npos) << joined << ": one line, not " << message;
        }
    }
    auto full =
        std::get<app::options>(app::parse_options({ "--save", "/tmp/x.db", "--seed", "7", "--window", "540x960" }));
    EXPECT_EQ(*full.save_path, "/tmp/x.db");
    EXPECT_EQ(*full.seed, 7u);
    EXPECT_EQ(full.window->first, 540);
    auto joined = std::get<app::options>(app::parse_options({ "--save=/tmp/a=b.db", "--seed=0" }));
    EXPECT_EQ(*joined.save_path, "/tmp/a=b.db") << "only the first = parts the value from the name";
    EXPECT_EQ(*joined.seed, 0u);
}

namespace {

struct run_result {
    app::driver_result result;
    std::string out, err;
};

run_result drive(const std::string& script)
{
    engine::memory_store store;
    engine::fake_services services;
    game::session session(store, services, 1);
    std::istringstream in(script);
    std::ostringstream out, err;
    auto r = app::run_script(session, in, out, err, nullptr);
    return { r, out.str(), err.str() };
}

}

TEST(AppDriver, DumpIsOneJsonLineWithFrameAndTime)
{
    auto r = drive("# a comment\nframes 3\nwait 0.5\ndump\nquit\nframes 100\n");
    ASSERT_EQ(r.result, app::driver_result::finished) << r.err;
    ASSERT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1);
    auto j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["frame"], 33);
    EXPECT_DOUBLE_EQ(j["time"].get<double>(), 33.0 / 60);
    for (auto key : { "texts", "popups", "guide" })
        EXPECT_TRUE(j[key].is_array()) << key;
    EXPECT_TRUE(j["played"]["music"].is_array());
    EXPECT_TRUE(j["played"]["effects"].is_array());
}

TEST(AppDriver, CommandsThatCannotBeCarriedOutStopTheRunNamingTheLine)
{
    for (std::string bad : { "frames x", "frames -1", "frames", "wait", "wait 1e400", "wait nan", "tap",
             "tap nosuchbutton", "tap-text 押せない", "set", "set nosuch.value 1", "screenshot /tmp/x.png", "fly",
             // words after a whole command
             "dump extra", "quit now", "frames 3 4", "wait 1 s", "tap op 1 2",
             // past the common bound of frames and wait
             "frames 5184001", "wait 86401", "frames 99999999999999999999",
             // set: positions and values that do not fit
             "set status.rooms.99999999999999999999.rrent 1", "set status.rooms.18446744073709551616.rrent 1",
             "set status.rooms.-1.rrent 1", "set status.yen 2147483648", "set status.yen -2147483649",
             "set status.yen 99999999999999999999", "set status.livemember [1,2,3,4,5,6,7,8,9,4294967296]" }) {
        auto r = drive("frames 1\n" + bad + "\ndump\n");
        EXPECT_EQ(r.result, app::driver_result::failed) << bad;
        EXPECT_NE(r.err.find("line 2"), std::string::npos) << bad << ": " << r.err;
        EXPECT_TRUE(r.out.empty()) << "nothing runs after the failing line";
    }
    auto bound = drive("wait 86401\n");
    EXPECT_NE(bound.err.find("5184000 frames (86400 seconds)"), std::string::npos) << bound.err;
    auto edge = drive("set status.yen 2147483647\nset status.rooms.9.rdis -2147483648\nframes 1\ndump\n");
    ASSERT_EQ(edge.result, app::driver_result::finished) << edge.err;
    auto j = nlohmann::json::parse(edge.out);
    EXPECT_EQ(j["status"]["yen"], 99995000) << "the largest value is taken, then capped by the game";
    EXPECT_EQ(j["status"]["rooms"][9]["rdis"], INT_MIN);
}

namespace {

// Runs a program of ours ("komorebi ARGS" or "komorebi-autoplay ARGS", by its built path).
int run_program(const std::string& program, const std::string& args, std::string& out,
    const std::string& environment = "")
{
    std::string cmd = environment + " " + program + " " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    out.clear();
    char buf[4096];
    while (std::size_t n = fread(buf, 1, sizeof buf, p))
        out.append(buf, n);
    int status = pclose(p);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int run_binary(const std::string& args, std::string& out, const std::string& environment = "")
{
    return run_program(KOMOREBI_BINARY, args, out, environment);
}

}

TEST(AppBinary, ExitStatusesOfTheCommandLine)
{
    std::string out;
    auto dir = std::filesystem::temp_directory_path() / ("komorebi-cli-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "bad.txt") << "tap nothing\n";
    auto save = (dir / "save.db").string();
    struct case_ {
        std::string args;
        int status;
        std::string contains;
    };
    std::vector<case_> cases {
        { "--help", 0, "usage: komorebi" },
        { "-h", 0, "usage: komorebi" },
        { "--version", 0, "License MIT: see " },
        { "-V", 0, "komorebi " },
        { "--bogus", 2, "komorebi: unknown option '--bogus'\nTry 'komorebi --help'.\n" },
        { "--seed abc", 2, "--seed" },
        { "--seed=abc", 2, "--seed" },
        { "--headless --save " + save + " --script /nonexistent/script", 2, "script" },
        { "--headless --save " + save + " --script - < /dev/null", 0, "" },
        { "--headless --save " + save + " --script " + dir.string(), 2, "cannot read the script" },
        { "--headless --save " + save + " --script " + (dir / "bad.txt").string(), 3, "line 1" },
    };
    for (auto& c : cases) {
        int status = run_binary(c.args, out);
        EXPECT_EQ(status, c.status) << c.args << "\n" << out;
        EXPECT_NE(out.find(c.contains), std::string::npos) << c.args << "\n" << out;
        // A mistake is told in one line and the hint, not the whole usage.
        if (status == 2) {
            EXPECT_LE(std::count(out.begin(), out.end(), '\n'), 2) << c.args << "\n" << out;
        }
    }
    std::filesystem::remove_all(dir);
}

TEST(AppBinary, AnOutputThatCannotBeWrittenFailsTheRun)
{
    // Whatever went to standard output must have arrived: a full disk there is an error.
    auto dir = std::filesystem::temp_directory_path() / ("komorebi-full-out-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    for (std::string args : std::vector<std::string> { "--help", "--version", "--dump-catalogues",
             "--headless --seed 1 --save " + (dir / "s.db").string() + " --script - <<<dump" }) {
        std::string cmd = "bash -c '" + std::string(KOMOREBI_BINARY) + " " + args + " >/dev/full 2>"
            + (dir / "err.txt").string() + "'";
        int status = std::system(cmd.c_str());
        std::ifstream in(dir / "err.txt");
        std::string err(std::istreambuf_iterator<char>(in), {});
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << args << ": " << err;
        EXPECT_NE(err.find("komorebi: cannot write to standard output"), std::string::npos) << args << ": " << err;
    }
    std::filesystem::remove_all(dir);
}

#ifdef KOMOREBI_FAULT_SHIM
// A disk that fills up under the running game: the failed saves during play are told once, and
// so is the final flush at quit that loses the last changes.
TEST(AppBinary, AFullDiskDuringPlayAndAtQuitIsTold)
{
    std::string out;
    auto dir = std::filesystem::temp_directory_path() / ("komorebi-full-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    auto save = (dir / "save.db").string();
    ASSERT_EQ(run_binary("--headless --save " + save + " --script - < /dev/null", out), 0) << out;
    std::ofstream(dir / "month.txt") << "wait 1\nset status.flag 1\ntap startb\nframes 2\n"
                                        "set monthcon.monthup true\nwait 20\nquit\n";
    int status = run_binary("--headless --seed 1 --save " + save + " --script " + (dir / "month.txt").string(), out,
        "LD_PRELOAD=" KOMOREBI_FAULT_SHIM " KOMOREBI_FAULT_PATH=" + save + " KOMOREBI_FAULT_FULL_AFTER=0");
    EXPECT_EQ(status, 0) << out;
    auto count = [&out](const std::string& s) {
        std::size_t n = 0;
        for (auto at = out.find(s); at != std::string::npos; at = out.find(s, at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(count("could not be saved to \"" + save + "\""), 2u) << "once in play, once at quit:\n" << out;
    EXPECT_EQ(count("the changes since the last save are lost"), 1u) << out;
    std::filesystem::remove_all(dir);
}
#endif

namespace {

// A game started in the background on the save, driven from a pipe: it holds the save until the
// pipe closes or it is killed.
struct background_game {
    explicit background_game(const std::string& save)
    {
        int in[2];
        EXPECT_EQ(pipe(in), 0);
        pid = fork();
        if (pid == 0) {
            dup2(in[0], 0);
            int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, 1);
            close(in[0]);
            close(in[1]);
            execl(KOMOREBI_BINARY, KOMOREBI_BINARY, "--headless", "--save", save.c_str(), "--script", "-",
                static_cast<char*>(nullptr));
            std::_Exit(127);
        }
        close(in[0]);
        script = in[1];
        // Once a frame has run and been dumped, the game has its save open.
        std::string wait = "frames 1\ndump\n";
        EXPECT_EQ(write(script, wait.data(), wait.size()), static_cast<ssize_t>(wait.size()));
        for (int tries = 0; tries < 500 && !std::filesystem::exists(save); ++tries)
            usleep(10000);
        usleep(100000);
    }
    // Ends the game as a player would; returns its exit status.
    int quit()
    {
        std::string q = "quit\n";
        EXPECT_EQ(write(script, q.data(), q.size()), static_cast<ssize_t>(q.size()));
        close(script);
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    void kill_it()
    {
        ::kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        close(script);
    }
    pid_t pid = -1;
    int script = -1;
};

std::string file_bytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), {} };
}

}

// Two games on one save would both write it, the last writer winning: the second is refused,
// whatever kind of game it is, and the save is left as the first game has it.
TEST(AppBinary, ASecondGameOnTheSameSaveIsRefusedAndAKilledOneBlocksNothing)
{
    std::string out;
    harness::scratch_folder scratch;
    const auto& dir = scratch.dir;
    auto save = (dir / "save.db").string();
    std::ofstream(dir / "month.txt") << "wait 1\nset status.flag 1\ntap startb\nframes 2\n"
                                        "set monthcon.monthup true\nwait 20\nquit\n";
    // A window that did open would run until closed: the timeout ends it as a failure.
    const std::string dummy = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 30";
    {
        background_game first(save);
        std::string before = file_bytes(save);
        const std::vector<std::pair<std::string, std::string>> seconds {
            { KOMOREBI_BINARY, "--headless --seed 1 --save " + save + " --script " + (dir / "month.txt").string() },
            { KOMOREBI_BINARY, "--save " + save + " --window 270x480" },
            { KOMOREBI_AUTOPLAY_BINARY, "--save " + save + " 2" },
        };
        for (auto& [program, args] : seconds) {
            EXPECT_EQ(run_program(program, args, out, dummy), 1) << args << "\n" << out;
            EXPECT_NE(out.find("The save \"" + save + "\" is open in another running game (process "
                          + std::to_string(first.pid) + ")"),
                std::string::npos)
                << args << "\n"
                << out;
            EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << "one line: " << out;
        }
        EXPECT_TRUE(file_bytes(save) == before) << "the refused games wrote nothing";
        EXPECT_EQ(first.quit(), 0);
    }
    EXPECT_EQ(run_binary("--headless --seed 1 --save " + save + " --script " + (dir / "month.txt").string(), out), 0)
        << "free once the first game has ended:\n"
        << out;
    {
        background_game killed(save);
        killed.kill_it();
    }
    EXPECT_EQ(run_binary("--headless --seed 1 --save " + save + " --script " + (dir / "month.txt").string(), out), 0)
        << "a game that was killed holds nothing:\n"
        << out;
}

// A script run from the shell without --save plays a new game in memory: the player's own save
// is neither read nor written, nor is a new one made.
TEST(AppBinary, TheHeadlessDriverWithoutSavePlaysANewGameInMemory)
{
    std::string out;
    harness::scratch_folder scratch;
    const auto& dir = scratch.dir;
    auto own = dir / "data" / "komorebi" / "save.db";
    std::ofstream(dir / "month.txt") << "wait 1\nset status.flag 1\ntap startb\nframes 2\n"
                                        "set monthcon.monthup true\nwait 20\ndump\nquit\n";
    const std::string home = "HOME=" + dir.string() + " XDG_DATA_HOME=" + (dir / "data").string();
    // The player's game, seven months in.
    std::ofstream(dir / "seven.txt") << "set status.monthint 6\nset monthcon.monthup true\nwait 20\nquit\n";
    ASSERT_EQ(run_binary("--headless --save " + own.string() + " --script " + (dir / "seven.txt").string(), out), 0)
        << out;
    ASSERT_TRUE(std::filesystem::exists(own));
    std::string before = file_bytes(own);

    ASSERT_EQ(run_binary("--headless --seed 1 --script " + (dir / "month.txt").string(), out, home), 0) << out;
    auto dump = nlohmann::json::parse(out.substr(0, out.find('\n')));
    EXPECT_EQ(dump["status"]["monthint"], 4) << "a new game's month 3, turned once";
    EXPECT_TRUE(file_bytes(own) == before) << "the player's save was written";
    std::filesystem::remove(own);
    ASSERT_EQ(run_binary("--headless --seed 1 --script " + (dir / "month.txt").string(), out, home), 0) << out;
    EXPECT_FALSE(std::filesystem::exists(own)) << "no save was made";
}

// Without a display SDL would fall back on a driver that shows nothing, and the game would run
// unseen for good, holding its save; that driver serves only when asked for by name.
TEST(AppBinary, AWindowWithoutADisplayIsRefusedUnlessAnInvisibleOneWasAskedFor)
{
    std::string out;
    harness::scratch_folder scratch;
    const auto& dir = scratch.dir;
    auto args = "--save " + (dir / "save.db").string();
    // SDL's look for a display goes through D-Bus, which keeps a buffer to the end of the process:
    // the sanitizer build's leak check is told it is the library's.
    std::ofstream(dir / "leaks.supp") << "leak:libdbus-1.so\n";
    const std::string bare =
        "env -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy LSAN_OPTIONS=suppressions="
        + (dir / "leaks.supp").string() + " timeout 30";
    EXPECT_EQ(run_binary(args, out, bare), 1) << out;
    EXPECT_NE(out.find("komorebi: cannot open a window: no display (DISPLAY and WAYLAND_DISPLAY are not set)\n"),
        std::string::npos)
        << out;
    EXPECT_EQ(run_binary(args, out, bare + " env DISPLAY=:99"), 1) << out;
    EXPECT_NE(out.find("komorebi: cannot open a window: no display could be reached (DISPLAY=:99)"), std::string::npos)
        << out;
    // Asked for: the window opens on the invisible driver and runs until stopped.
    EXPECT_EQ(run_binary(args, out,
                  "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 2"),
        124)
        << out;
}

// A damaged save moved aside is told in the game too, not only on standard error: the guide
// names the file it was kept as, and a new game begins.
TEST(AppBinary, ADamagedSaveKeptAsideIsToldByTheGuide)
{
    std::string out;
    harness::scratch_folder scratch;
    const auto& dir = scratch.dir;
    auto save = dir / "save.db";
    std::ofstream(save) << "not a save at all";
    std::ofstream(dir / "look.txt") << "wait 4\ndump\nquit\n";
    const std::string look = " --headless --save " + save.string() + " --script " + (dir / "look.txt").string();
    // Standard error and the dump, one line each.
    auto dump_in = [](const std::string& printed) {
        auto at = printed.find("\n{");
        return nlohmann::json::parse(printed.substr(at == std::string::npos ? 0 : at + 1));
    };
    ASSERT_EQ(run_binary(look, out), 0) << out;
    std::string kept;
    for (auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().filename().string().starts_with("save.db.broken-"))
            kept = entry.path().filename().string();
    ASSERT_FALSE(kept.empty()) << "moved aside";
    auto dump = dump_in(out);
    EXPECT_EQ(dump["guide"], nlohmann::json::array({ game::moved_aside_message(kept) }));
    EXPECT_NE(game::moved_aside_message(kept).find("\n" + kept + "\n"), std::string::npos);
    EXPECT_EQ(dump["status"]["monthint"], 3) << "a new game";
    EXPECT_NE(out.find("It was moved to \"" + (dir / kept).string() + "\" unchanged"), std::string::npos) << out;
    // Started again on the new save, the guide has nothing to say.
    ASSERT_EQ(run_binary(look, out), 0) << out;
    EXPECT_EQ(dump_in(out)["guide"], nlohmann::json::array());
}
