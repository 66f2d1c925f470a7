// Starting again on a save loaded from another device: the game that asked is gone before the
// save changes, the file holds exactly the loaded save, and the new game is at its title on it.

#include "app/restart.h"
#include "engine/services.h"
#include "engine/sqlite_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

TEST(AppRestart, TheNextGameStartsAtItsTitleOnTheLoadedSave)
{
    fs::path dir = fs::temp_directory_path() / ("komorebi-restart-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    auto opened = engine::open_save_store(dir / "save.db");
    engine::fake_services services;
    auto session = std::make_unique<game::session>(*opened.store, services, 1);
    session->scene().run_frame();
    session->set("status.yen", 5000);
    session->scene().store().set_int("netadata1data000", 3);   // a key the loaded save has not
    session->scene().store().flush();

    EXPECT_EQ(app::start_again(session, *opened.store, services, 2), nullptr) << "nothing was asked";
    EXPECT_NE(session, nullptr) << "the game goes on";

    const engine::save_values loaded { { "flag", 1 }, { "yen", 777 }, { "month", 11 } };
    services.request_restart(loaded);
    auto next = app::start_again(session, *opened.store, services, 2);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(session, nullptr) << "the game that asked is gone";
    EXPECT_FALSE(services.restart_requested());

    // The file: exactly the loaded save, as the next start reads it.
    auto found = engine::check_save_file(dir / "save.db");
    ASSERT_EQ(found.result, engine::save_check::verdict::save) << found.reason;
    EXPECT_EQ(found.values, loaded);

    // The new game, at its title, on it.
    for (int i = 0; i < 60; ++i)
        next->run_frame();
    auto d = next->dump();
    EXPECT_EQ(d["status"]["monthint"], 11);
    EXPECT_EQ(d["status"]["yen"], 777);
    auto texts = d["texts"].get<std::vector<std::string>>();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "はじめる"), texts.end());
    next.reset();
    opened.store.reset();
    fs::remove_all(dir);
}

}
