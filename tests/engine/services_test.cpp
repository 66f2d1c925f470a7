// The desktop's side of taking a save to another device: the download folder it is put in, a
// free name there, and the file dialog (zenity), read without holding up the game.

#include "engine/services.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Sets environment variables for one test and puts them back after it.
struct environment {
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
    void set(const std::string& name, const std::string& value)
    {
        const char* old = std::getenv(name.c_str());
        saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        setenv(name.c_str(), value.c_str(), 1);
    }
    ~environment()
    {
        for (auto it = saved.rbegin(); it != saved.rend(); ++it)
            if (it->second)
                setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                unsetenv(it->first.c_str());
    }
};

struct folder {
    fs::path path;
    folder()
    {
        auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        path = fs::temp_directory_path() / ("komorebi-services-" + std::to_string(getpid()) + "-" + test->name());
        fs::remove_all(path);
        fs::create_directories(path / "bin");
    }
    ~folder() { fs::remove_all(path); }
    // A program on the PATH that runs this shell script.
    void program(const std::string& name, const std::string& script) const
    {
        std::ofstream(path / "bin" / name) << "#!/bin/sh\n" << script << "\n";
        fs::permissions(path / "bin" / name, fs::perms::owner_all);
    }
};

TEST(EngineServices, TheDownloadFolderIsTheDesktopsOwnOrDownloadsAtHome)
{
    folder f;
    environment env;
    env.set("HOME", (f.path / "home").string());
    env.set("PATH", (f.path / "bin").string());
    struct folder_case {
        const char* what;
        std::string xdg_user_dir;   // the script of a stand-in xdg-user-dir; "" for none on the PATH
        fs::path expected;
    };
    const folder_case cases[] = {
        { "the desktop names one", "echo " + (f.path / "home" / "ダウンロード").string(),
            f.path / "home" / "ダウンロード" },
        { "it answers with home itself (none set up)", "echo " + (f.path / "home").string(),
            f.path / "home" / "Downloads" },
        { "it fails", "exit 1", f.path / "home" / "Downloads" },
        { "it is not installed", "", f.path / "home" / "Downloads" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(f.path / "bin" / "xdg-user-dir");
        if (!c.xdg_user_dir.empty())
            f.program("xdg-user-dir", c.xdg_user_dir);
        EXPECT_EQ(engine::download_folder(), c.expected);
    }

    // A copy handed over lands there under a name nothing has yet, and is told.
    engine::desktop_services services;
    fs::remove(f.path / "bin" / "xdg-user-dir");
    auto write = [](const fs::path& p) {
        std::ofstream(p) << "save";
        return std::string();
    };
    auto first = services.hand_over_file("komorebi-save-2026-12-26.db", write);
    auto second = services.hand_over_file("komorebi-save-2026-12-26.db", write);
    EXPECT_EQ(first.error, "");
    EXPECT_EQ(first.path, f.path / "home" / "Downloads" / "komorebi-save-2026-12-26.db");
    EXPECT_EQ(second.path, f.path / "home" / "Downloads" / "komorebi-save-2026-12-26-2.db");
    auto failed = services.hand_over_file("x.db", [](const fs::path&) { return std::string("the disk is full"); });
    EXPECT_EQ(failed.error, "the disk is full");
}

TEST(EngineServices, TheFileDialogIsZenityWhenInstalledAndItsAnswerArrivesLater)
{
    folder f;
    environment env;
    env.set("PATH", (f.path / "bin").string());
    engine::desktop_services services;
    EXPECT_FALSE(services.ask_for_file()) << "no zenity: the player drops the file instead";

    auto wait_for_answer = [&services]() -> std::optional<fs::path> {
        for (int i = 0; i < 500; ++i) {
            if (auto p = services.take_file())
                return p;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return std::nullopt;
    };
    // The dialog takes its time; the game goes on meanwhile, and the choice arrives once.
    // (sleep by its full path: the PATH here holds only the stand-ins)
    f.program("zenity", "/bin/sleep 0.3; echo '" + (f.path / "the save.db").string() + "'");
    ASSERT_TRUE(services.ask_for_file());
    EXPECT_FALSE(services.take_file()) << "not answered yet";
    EXPECT_EQ(wait_for_answer(), f.path / "the save.db");
    EXPECT_FALSE(services.take_file());
    // Cancelled: nothing arrives.
    f.program("zenity", "exit 1");
    ASSERT_TRUE(services.ask_for_file());
    EXPECT_FALSE(wait_for_answer());
    // A file dropped onto the window arrives the same way.
    services.file_arrived("/tmp/dropped.db");
    EXPECT_EQ(services.take_file(), fs::path("/tmp/dropped.db"));
}

}
