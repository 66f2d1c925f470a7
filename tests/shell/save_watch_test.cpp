// Saving that fails during play is told: once per episode, by the guide and on the log, and so is
// its end. Played on a store that fails on demand and on a real save whose folder vanishes.

#include "engine/save_store.h"
#include "engine/services.h"
#include "engine/sqlite_store.h"
#include "scene/session.h"
#include "shell/save_watch.h"
#include "shell/textcon.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using strings = std::vector<std::string>;

// A memory store whose commits fail while `failing` is set, keeping the writes as the file store does.
class flaky_store final : public engine::save_store {
public:
    int get_int(std::string_view key, int fallback) override { return m_values.get_int(key, fallback); }
    float get_float(std::string_view key, float fallback) override { return m_values.get_float(key, fallback); }
    void set_int(std::string_view key, int value) override
    {
        m_values.set_int(key, value);
        m_pending = true;
    }
    void set_float(std::string_view key, float value) override
    {
        m_values.set_float(key, value);
        m_pending = true;
    }
    void flush() override { commit_frame(); }
    void commit_frame() override
    {
        if (!m_pending)
            return;
        m_pending = failing;
        m_last = failing ? engine::commit_result { engine::commit_result::outcome::failed, "the disk is full" }
                         : engine::commit_result { engine::commit_result::outcome::committed, {} };
    }
    engine::commit_result last_commit() const override { return m_last; }
    bool persistent() const override { return true; }
    engine::save_values values() const override { return m_values.values(); }
    void replace_all(engine::save_values values) override
    {
        m_values.replace_all(std::move(values));
        m_pending = true;
    }

    bool failing = false;

private:
    engine::memory_store m_values;
    bool m_pending = false;
    engine::commit_result m_last;
};

struct watched_game {
    explicit watched_game(engine::save_store& store)
        : session(store, services, 1)
    {
        session.scene().root().find_child("msg")->get<game::save_watch>()->log = &log;
        session.g().msgcon.msgsystem = true;
    }
    // Runs n frames, each writing to the store as a turnover does; the texts of the guide windows opened.
    strings play(int n)
    {
        for (int i = 0; i < n; ++i) {
            session.scene().store().set_int("yen", i);
            session.run_frame();
        }
        // The windows' whole texts: the shown ones are revealed letter by letter.
        auto& spawner = *session.scene().root().find_child("msg");
        strings fresh;
        for (std::size_t i = seen; i < spawner.child_count(); ++i)
            if (auto* bubble = spawner.child(i).get<game::textcon>())
                fresh.push_back(bubble->talktext);
        seen = spawner.child_count();
        return fresh;
    }
    // The log lines written since the last call.
    strings lines()
    {
        strings out;
        std::istringstream in(log.str());
        for (std::string line; std::getline(in, line);)
            out.push_back(line);
        log.str("");
        return out;
    }

    engine::fake_services services;
    game::session session;
    std::ostringstream log;
    std::size_t seen = 0;
};

}

TEST(SaveWatch, TellsAFailureOncePerEpisodeAndItsEnd)
{
    flaky_store store;
    watched_game game(store);
    EXPECT_TRUE(game.play(30).empty());
    EXPECT_TRUE(game.lines().empty());

    store.failing = true;
    EXPECT_EQ(game.play(120), strings { game::save_failed_message });
    strings lines = game.lines();
    ASSERT_EQ(lines.size(), 1u) << "a failure that persists is told once";
    EXPECT_NE(lines[0].find("the disk is full"), std::string::npos) << lines[0];

    store.failing = false;
    EXPECT_EQ(game.play(30), strings { game::save_recovered_message });
    EXPECT_EQ(game.lines().size(), 1u);

    store.failing = true;
    EXPECT_EQ(game.play(5), strings { game::save_failed_message }) << "a new episode is told again";
    EXPECT_EQ(game.lines().size(), 1u);
}

TEST(SaveWatch, ASaveFolderDeletedUnderTheRunningGameIsTold)
{
    fs::path dir = fs::temp_directory_path() / ("komorebi-watch-" + std::to_string(getpid()));
    fs::remove_all(dir);
    auto opened = engine::open_save_store(dir / "save.db");
    ASSERT_TRUE(opened.store->persistent());
    {
        watched_game game(*opened.store);
        EXPECT_TRUE(game.play(10).empty());
        fs::remove_all(dir);
        EXPECT_EQ(game.play(10), strings { game::save_failed_message });
        strings lines = game.lines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find((dir / "save.db").string()), std::string::npos) << lines[0];
    }
    fs::remove_all(dir);
}

TEST(SaveWatch, AGameWithoutASaveFileIsToldAtStart)
{
    engine::memory_store store;
    watched_game game(store);
    game.session.tell_unsaved();
    EXPECT_EQ(game.play(2), strings { game::unsaved_message });
    EXPECT_TRUE(game.play(120).empty()) << "once";
}
