/*
 * Checks that one save is held by one game at a time, against a second attempt in the same process
 * and against another process. The fixture names a save in a folder that does not exist yet and
 * wipes its directory around each test. The second test learns through a pipe when its child has
 * the lock, then kills the child and takes the lock itself.
 */
#include "engine/save_lock.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using engine::save_lock;
using outcome = save_lock::outcome;

struct SaveLock : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("komorebi-lock-test-" + std::to_string(::getpid()));
    fs::path save = dir / "games" / "save.db";
    void SetUp() override { fs::remove_all(dir); }
    void TearDown() override { fs::remove_all(dir); }
};

}

TEST_F(SaveLock, OneHolderAtATimeUntilItLetsGo)
{
    auto first = save_lock::take(save);
    ASSERT_EQ(first.what, outcome::held) << first.message;
    EXPECT_TRUE(first.lock.held());
    EXPECT_TRUE(fs::exists(dir / "games" / "save.db.lock")) << "made beside the save, its folder too";
    EXPECT_FALSE(fs::exists(save)) << "the save itself is left to the store";

    auto second = save_lock::take(save);
    EXPECT_EQ(second.what, outcome::busy);
    EXPECT_FALSE(second.lock.held());
    EXPECT_NE(second.message.find("\"" + save.string() + "\""), std::string::npos) << second.message;
    EXPECT_NE(second.message.find("open in another running game (process " + std::to_string(::getpid()) + ")"),
        std::string::npos)
        << second.message;

    save_lock moved = std::move(first.lock);
    EXPECT_EQ(save_lock::take(save).what, outcome::busy) << "a moved lock is still held";
    // Assigning an empty lock over the held one releases it. The lock taken in the next line is a
    // temporary and goes at the end of its statement.
    moved = save_lock();
    EXPECT_EQ(save_lock::take(save).what, outcome::held) << "free again once let go";
}

TEST_F(SaveLock, AGameThatWasKilledBlocksNoLaterStart)
{
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto taken = save_lock::take(save);
        char held = taken.what == outcome::held ? 'y' : 'n';
        [[maybe_unused]] auto n = write(ready[1], &held, 1);
        // Keeps the lock held until the parent's SIGKILL, which lets no cleanup run.
        pause();
        std::_Exit(0);
    }
    // With the parent's write end closed, a child that dies before writing makes the read return 0
    // instead of blocking for ever.
    close(ready[1]);
    char held = 0;
    ASSERT_EQ(read(ready[0], &held, 1), 1);
    close(ready[0]);
    ASSERT_EQ(held, 'y');
    auto while_running = save_lock::take(save);
    EXPECT_EQ(while_running.what, outcome::busy);
    EXPECT_NE(while_running.message.find("(process " + std::to_string(child) + ")"), std::string::npos)
        << while_running.message;

    kill(child, SIGKILL);
    int status = 0;
    // Waits until the child is really gone, so its lock is released before the next attempt.
    waitpid(child, &status, 0);
    ASSERT_TRUE(fs::exists(save_lock::lock_path(save))) << "the killed game's lock file stays behind";
    auto after = save_lock::take(save);
    EXPECT_EQ(after.what, outcome::held) << after.message;
}
