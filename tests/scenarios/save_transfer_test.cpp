// Taking the save to another device and back, played through the headless driver from the
// settings panel: セーブを書き出す hands over a copy that is a whole save, セーブを読み込む refuses
// what is not a save with a guide message and loads a save only after the dialog's yes.

#include "engine/sqlite_store.h"
#include "shell/save_transfer.h"
#include "support/game_harness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using harness::has_text;

// A game whose first month has turned, at the hub with the settings open.
struct settings_open : harness::play {
    // The stored values reach the base first, so the game is built on them before the folder
    // exists. The script then plays up to the open settings panel, where the tests begin. By
    // default the month is 7 and the yen 123456, which the tests compare against later.
    explicit settings_open(engine::save_values stored = { { "flag", 1 }, { "yen", 123456 }, { "month", 7 } })
        : harness::play(std::move(stored))
    {
        auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // Process id and test name together keep tests that run at the same time out of each
        // other's files.
        dir = fs::temp_directory_path() / ("komorebi-transfer-" + std::to_string(getpid()) + "-" + test->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        // Copies land in a subfolder, apart from the files that the tests write straight into dir
        // to be dropped.
        services.hand_over_folder = dir / "downloads";
        fs::create_directories(services.hand_over_folder);
        run("wait 1\ntap startb\nframes 2\ntap conbutton\nwait 0.5\n");
    }
    ~settings_open() { fs::remove_all(dir); }

    // Every guide window shown, once its words are all revealed.
    std::string guide_text()
    {
        // The wait moves the game itself on by 3 s, so a dump meant to show an earlier moment has
        // to be taken before this call.
        run("wait 3\n");
        std::string all;
        for (auto& g : harness::guide(dump()))
            all += g;
        // The windows are joined without a separator, and no window gives an empty string, so
        // callers search for fragments.
        return all;
    }

    fs::path dir;
};

bool asks_to_replace(const nlohmann::json& dump)
{
    return has_text(dump, game::replace_question);
}

}

TEST(ScenarioSaveTransfer, ACopyOfTheSaveIsHandedOverWithTheDateInItsName)
{
    settings_open s;
    s.run("set status.yen 5000\ntap saveout\nwait 0.2\n");
    auto d = s.dump();
    ASSERT_EQ(d["handed"].size(), 1u);
    // The path is copied out as a value, because d is overwritten by the dump after the second
    // copy.
    fs::path copy = d["handed"][0].get<std::string>();
    // Only the shape of the date is checked, so the result does not depend on the day. regex_match
    // has to cover the whole name, so an added suffix would fail.
    EXPECT_TRUE(std::regex_match(copy.filename().string(), std::regex("komorebi-save-\\d{4}-\\d{2}-\\d{2}\\.db")))
        << copy;
    auto found = engine::check_save_file(copy);
    ASSERT_EQ(found.result, engine::save_check::verdict::save) << found.reason;
    // The game as it stands: what the store holds after the commit that came first.
    EXPECT_EQ(found.values, s.store.values());
    EXPECT_EQ(found.values.at("month"), engine::save_value { 7 });
    std::string told = s.guide_text();
    EXPECT_NE(told.find("セーブを書き出しました"), std::string::npos) << told;
    EXPECT_NE(told.find(copy.parent_path().string()), std::string::npos) << "the guide tells where: " << told;

    // A second copy on the same day takes a free name beside the first.
    s.run("wait 9\ntap saveout\nwait 0.2\n");
    d = s.dump();
    ASSERT_EQ(d["handed"].size(), 2u);
    EXPECT_NE(d["handed"][1], d["handed"][0]);
    EXPECT_TRUE(fs::exists(copy)) << "the first copy is kept";

    // Nowhere to put it: the guide says so and nothing is written.
    s.services.hand_over_folder.clear();
    s.run("wait 9\ntap saveout\nwait 0.2\n");
    EXPECT_NE(s.guide_text().find("書き出せませんでした"), std::string::npos);
    // The count is still the two from before: a failed hand-over adds no entry.
    EXPECT_EQ(s.dump()["handed"].size(), 2u);
}

TEST(ScenarioSaveTransfer, WhatIsNotASaveOfTheGameIsRefusedAndTheGameGoesOn)
{
    settings_open s;
    s.run("tap savein\nwait 0.2\n");
    EXPECT_EQ(s.services.file_requests, 1);
    EXPECT_NE(s.guide_text().find("ドラッグ"), std::string::npos) << "no dialog here: drop the file on the window";

    // Each case writes its own file through make, and told is a fragment of the words the guide
    // must answer with.
    struct refused_case {
        const char* what;
        std::function<void(const fs::path&)> make;
        const char* told;
    };
    // All cases run on one game, so each refusal also has to leave it fit to take the next file.
    const refused_case cases[] = {
        { "a text file", [](const fs::path& p) { std::ofstream(p) << "not a save"; }, "セーブではない" },
        { "a save of a later version",
            [](const fs::path& p) {
                engine::write_save_file({ { "month", 4 } }, p);
                // Opening with in as well as out keeps the valid save's contents, so that only the
                // four version bytes change.
                std::fstream f(p, std::ios::binary | std::ios::in | std::ios::out);
                f.seekp(60);   // user_version, big-endian
                const char two[4] = { 0, 0, 0, 2 };
                f.write(two, 4);
            },
            "新しいバージョン" },
        { "a damaged save",
            [](const fs::path& p) {
                engine::save_values many;
                // 300 keys make the file longer than 4096 bytes, so that the loop below has
                // something to damage.
                for (int i = 0; i < 300; ++i)
                    many["key" + std::to_string(i)] = i;
                engine::write_save_file(many, p);
                std::ifstream in(p, std::ios::binary);
                std::string bytes { std::istreambuf_iterator<char>(in), {} };
                // The first 4096 bytes, with the SQLite header, stay whole; after them every
                // seventh byte changes (4096, 4103, 4110 and so on). XOR with a nonzero value
                // alters each byte it touches.
                for (std::size_t i = 4096; i < bytes.size(); i += 7)
                    bytes[i] = static_cast<char>(bytes[i] ^ 0x5a);
                std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
            },
            "こわれている" },
        { "a file that is not there", [](const fs::path&) {}, "読めませんでした" },
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::path file = s.dir / ("brought-" + std::to_string(++n) + ".db");
        c.make(file);
        s.run("wait 6\ndrop " + file.string() + "\nframes 2\n");
        // Taken before guide_text runs the game on, so d shows the state two frames after the
        // drop.
        auto d = s.dump();
        EXPECT_FALSE(asks_to_replace(d));
        // The call streamed after the check runs only on failure, and then moves the game on
        // another 3 s.
        EXPECT_NE(s.guide_text().find(c.told), std::string::npos) << s.guide_text();
        EXPECT_NE(s.guide_text().find("いまのゲームは、そのまま"), std::string::npos);
        EXPECT_FALSE(d.contains("restart"));
        EXPECT_EQ(d["status"]["monthint"], 7);
    }
}

TEST(ScenarioSaveTransfer, ASaveIsLoadedOnlyAfterYes)
{
    settings_open s;
    // Yen and month both differ from the fixture's, so a 7 or an 11 in the dump tells which save
    // is in play.
    const engine::save_values brought { { "flag", 1 }, { "yen", 777 }, { "month", 11 } };
    fs::path file = s.dir / "from-the-phone.db";
    // write_save_file returns an error text, and an empty one means the file was written.
    ASSERT_EQ(engine::write_save_file(brought, file), "");

    s.run("drop " + file.string() + "\nframes 2\n");
    auto asked = s.dump();
    EXPECT_TRUE(asks_to_replace(asked));
    EXPECT_EQ(asked["status"]["monthint"], 7) << "nothing changes before the answer";
    s.run("tap no\nframes 2\n");
    auto kept = s.dump();
    EXPECT_FALSE(asks_to_replace(kept));
    EXPECT_FALSE(kept.contains("restart"));
    EXPECT_NE(s.guide_text().find("やめました"), std::string::npos);

    // The same file is dropped again, so an earlier no must not keep it from being offered and
    // accepted.
    s.run("drop " + file.string() + "\nframes 2\ntap yes\nframes 1\n");
    auto loaded = s.dump();
    EXPECT_TRUE(loaded.contains("restart"));
    EXPECT_FALSE(asks_to_replace(loaded));
    // The accepted save is picked up from the services as a restart request, and must equal the
    // file's values with no key added or lost.
    auto values = s.services.take_restart();
    ASSERT_TRUE(values);
    EXPECT_EQ(*values, brought);
}

TEST(ScenarioSaveTransfer, AFileDroppedWhileTheSettingsAreClosedIsLetGo)
{
    settings_open s;
    fs::path file = s.dir / "stray.db";
    ASSERT_EQ(engine::write_save_file({ { "month", 2 } }, file), "");
    // The first tap closes the panel that the fixture opened and the second opens it again. A file
    // kept waiting would bring up the question then.
    s.run("tap conbutton\nwait 0.5\ndrop " + file.string() + "\nframes 2\ntap conbutton\nwait 0.5\n");
    EXPECT_FALSE(asks_to_replace(s.dump()));
    // Dropped while open, it is taken up.
    s.run("drop " + file.string() + "\nframes 2\n");
    // The same file is accepted here, so the silence before came from the closed panel and not
    // from the file.
    EXPECT_TRUE(asks_to_replace(s.dump()));
}

// Where the player cannot reach the game's files (the browser), a damaged save the game kept
// aside at start goes out with the copy of the save, byte for byte, and stays kept.
TEST(ScenarioSaveTransfer, ADamagedSaveKeptAsideGoesOutWithTheCopyWhereFilesAreOutOfReach)
{
    fs::path dir = fs::temp_directory_path() / ("komorebi-transfer-damaged-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "downloads");
    const std::string garbage = "this was a save once, before the disk went bad";
    std::ofstream(dir / "save.db", std::ios::binary) << garbage;
    // Opening moves the unreadable file aside and still gives a store, on which both rounds below
    // play.
    auto opened = engine::open_save_store(dir / "save.db");
    ASSERT_EQ(opened.result, engine::store_open_result::outcome::moved_aside);
    for (bool out_of_reach : { false, true }) {
        SCOPED_TRACE(out_of_reach ? "out of reach" : "on the desktop");
        engine::fake_services services;
        services.out_of_reach = out_of_reach;
        // Each round has its own folder, so the second round's copy does not meet the first's
        // name.
        services.hand_over_folder = dir / "downloads" / (out_of_reach ? "web" : "desktop");
        fs::create_directories(services.hand_over_folder);
        game::session s(*opened.store, services, 1);
        std::istringstream script(
            "wait 1\nset status.flag 1\ntap startb\nframes 2\ntap conbutton\nwait 0.5\ntap saveout\nwait 0.2\n");
        std::ostringstream out, err;
        ASSERT_EQ(app::run_script(s, script, out, err, nullptr), app::driver_result::finished) << err.str();
        // The save's copy comes first and the damaged file second. The check stops the test before
        // handed[1] is read from a shorter list.
        ASSERT_EQ(services.handed.size(), out_of_reach ? 2u : 1u);
        if (out_of_reach) {
            EXPECT_TRUE(std::regex_match(services.handed[1].filename().string(),
                std::regex("komorebi-damaged-\\d{8}-\\d{6}\\.db")))
                << services.handed[1];
            std::ifstream in(services.handed[1], std::ios::binary);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), garbage);
        }
    }
    int kept = 0;
    // The iterator does not descend into downloads, so files handed out there are not counted.
    for (auto& e : fs::directory_iterator(dir))
        kept += e.path().filename().string().starts_with("save.db.broken-") ? 1 : 0;
    EXPECT_EQ(kept, 1) << "the damaged save stays where the game kept it";
    // The sessions ended with their rounds, so nothing uses the store any more, and it is closed
    // before its folder is deleted.
    opened.store.reset();
    fs::remove_all(dir);
}
