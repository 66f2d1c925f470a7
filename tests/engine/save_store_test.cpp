/*
 * Tests the save stores from outside: values go in through the store, and a raw SQLite connection
 * or a plain byte read shows what reached the disk. The fixture gives each test a fresh directory
 * and a path that open() uses, so a test can repoint path and open again. Tests that check
 * persistence let the first store go out of scope before they reopen, since only then does a value
 * have to come from the file. The later parts feed in damaged, foreign or half-written files and
 * check both the outcome and that the bytes found there were kept.
 */
#include "engine/save_store.h"
#include "engine/sqlite_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using engine::save_value;
using engine::sqlite_store;
using engine::store_open_result;
using outcome = store_open_result::outcome;

// The text is compared letter for letter with what sqlite_master reports, so even a change of
// spacing here counts as another schema. The value column has no declared type, so SQLite applies
// no conversion and an int, a float or a stray text is kept as the kind it was written in.
const std::string schema =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK (kind IN ('int','float')), value NOT NULL)";
// A script that makes an empty save with the right marks. It ends in a semicolon so that a test
// can append statements that spoil or fill it. It has to stand below schema, because globals in
// one source file are initialised from top to bottom.
const std::string ours = "PRAGMA application_id=" + std::to_string(sqlite_store::application_id)
    + "; PRAGMA user_version=1; " + schema + ";";

// A file that does not exist reads as an empty string, which the journal comparisons further down
// rely on: empty before and empty after means that none appeared.
std::string read_bytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), {} };
}

// The stream is a temporary, so it is flushed and closed when the statement ends and the bytes can
// be read back at once.
void write_bytes(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A connection of our own, as a second process (or a support tool) would have.
struct raw_db {
    explicit raw_db(const fs::path& path) { EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK); }
    // Closing with a transaction still open rolls it back and removes its journal. Tests that want
    // the files of an unfinished write must therefore copy them while this object is alive.
    ~raw_db() { sqlite3_close(db); }
    void exec(const std::string& sql)
    {
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
            << (error ? error : "") << " in " << sql;
        // The message is allocated by SQLite and must be released through it; on success the
        // pointer is null and the call does nothing.
        sqlite3_free(error);
    }
    // Every row of a query, columns joined by '|'.
    std::vector<std::string> rows(const std::string& sql)
    {
        std::vector<std::string> out;
        sqlite3_stmt* s = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        while (sqlite3_step(s) == SQLITE_ROW) {
            std::string row;
            for (int c = 0; c < sqlite3_column_count(s); ++c) {
                // SQLite returns a null pointer for an SQL NULL, which must not be made into a
                // string. It shows up as the word NULL, as in the row of the automatic index in
                // the schema test.
                const unsigned char* text = sqlite3_column_text(s, c);
                row += (c ? "|" : "") + std::string(text ? reinterpret_cast<const char*>(text) : "NULL");
            }
            out.push_back(row);
        }
        sqlite3_finalize(s);
        return out;
    }
    sqlite3* db = nullptr;
};

class SaveStoreFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps test programs that run at the same time apart, and the suite and
        // test names do the same for the tests within one program.
        dir = fs::temp_directory_path()
            / ("komorebi-save-" + std::to_string(getpid()) + "-" + test->test_suite_name() + "-" + test->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = dir / "save.db";
    }
    void TearDown() override { fs::remove_all(dir); }

    // Reads path at the time of the call, so tests that assign another path first open that file.
    store_open_result open() { return engine::open_save_store(path); }

    // Files in dir whose names start with save.db.broken-, companions left out.
    std::vector<fs::path> asides() const
    {
        std::vector<fs::path> out;
        for (const auto& entry : fs::directory_iterator(dir)) {
            std::string name = entry.path().filename().string();
            // The companions share the prefix of the file they belong to; counting them would make
            // one moved save look like several.
            if (name.starts_with("save.db.broken-") && !name.ends_with("-wal") && !name.ends_with("-shm")
                && !name.ends_with("-journal"))
                out.push_back(entry.path());
        }
        // A directory is listed in no particular order, so the result is sorted.
        std::sort(out.begin(), out.end());
        return out;
    }

    fs::path dir, path;
};

// ---- Round trip, on both stores ------------------------------------------------------------

struct round_trip_case {
    const char* what;
    std::vector<std::pair<std::string, save_value>> writes;
    std::string key;
    save_value fallback;   // its kind says which getter reads
    save_value expected;
};

// The literal decides the kind: 3 makes an int and -80.0f a float. With yen stored as the int 500
// and a fallback of -1.0f, the float getter is used, finds a value of the other kind and must give
// back -1.0f rather than a converted 500. A key has one value at a time, so after 60000 is
// overwritten by 1.5f the int getter gives its fallback.
const std::vector<round_trip_case> round_trip_cases = {
    { "absent int key", {}, "month", 3, 3 },
    { "absent float key", {}, "sbgm", -80.0f, -80.0f },
    { "int key read as float", { { "yen", 500 } }, "yen", -1.0f, -1.0f },
    { "float key read as int", { { "sse", -20.5f } }, "sse", 7, 7 },
    { "overwrite", { { "month", 3 }, { "month", 4 } }, "month", 0, 4 },
    { "overwrite an int with a float", { { "rentdata01", 60000 }, { "rentdata01", 1.5f } }, "rentdata01", 0, 0 },
    { "the float that replaced an int", { { "rentdata01", 60000 }, { "rentdata01", 1.5f } }, "rentdata01", 0.0f, 1.5f },
    { "negative", { { "yen", -120000 } }, "yen", 0, -120000 },
    { "largest money value", { { "yen", 99995000 } }, "yen", 0, 99995000 },
    { "int extremes", { { "a", INT_MAX }, { "b", INT_MIN } }, "b", 0, INT_MIN },
    { "silence volume", { { "sbgm", -80.0f } }, "sbgm", 0.0f, -80.0f },
    { "float with no short decimal form", { { "sse", 0.1f } }, "sse", 0.0f, 0.1f },
    { "stored zero is not the fallback", { { "flag", 0 } }, "flag", 9, 0 },
    { "key with SQL and Japanese in it", { { "k'); DROP TABLE prefs; --ねた", 13 } }, "k'); DROP TABLE prefs; --ねた",
        0, 13 },
    { "empty key", { { "", 5 } }, "", 0, 5 },
};

save_value read(engine::save_store& store, const round_trip_case& c)
{
    if (const int* fallback = std::get_if<int>(&c.fallback))
        return store.get_int(c.key, *fallback);
    return store.get_float(c.key, std::get<float>(c.fallback));
}

// Writes in the order of the list, so a key given twice ends with its last value, as month does
// with 3 and then 4. Nothing is committed here; that is left to the caller.
void write(engine::save_store& store, const round_trip_case& c)
{
    for (const auto& [key, value] : c.writes) {
        if (const int* i = std::get_if<int>(&value))
            store.set_int(key, *i);
        else
            store.set_float(key, std::get<float>(value));
    }
}

TEST(SaveStoreMemory, RoundTrip)
{
    for (const auto& c : round_trip_cases) {
        SCOPED_TRACE(c.what);
        // A new store for each case, so an absent key is really absent and not left over from the
        // case before.
        engine::memory_store store;
        write(store, c);
        EXPECT_EQ(read(store, c), c.expected);
        EXPECT_FALSE(store.persistent());
    }
}

TEST_F(SaveStoreFiles, RoundTripBeforeCommitAndAfterReopen)
{
    for (std::size_t i = 0; i < round_trip_cases.size(); ++i) {
        const auto& c = round_trip_cases[i];
        SCOPED_TRACE(c.what);
        // Each case has a file of its own; on a shared one the second open would report opened
        // instead of created.
        path = dir / ("case" + std::to_string(i) + ".db");
        {
            auto opened = open();
            ASSERT_EQ(opened.result, outcome::created);
            write(*opened.store, c);
            EXPECT_EQ(read(*opened.store, c), c.expected) << "reads see writes before any commit";
            opened.store->commit_frame();
        }
        auto reopened = open();
        ASSERT_EQ(reopened.result, outcome::opened);
        EXPECT_TRUE(reopened.store->persistent());
        EXPECT_EQ(read(*reopened.store, c), c.expected);
    }
}

// ---- Transactions ------------------------------------------------------------------------

TEST_F(SaveStoreFiles, FrameWritesLandTogether)
{
    auto opened = open();
    ASSERT_EQ(opened.result, outcome::created);
    auto& store = *opened.store;
    store.set_int("yen", 1500000);
    store.set_int("month", 7);
    store.set_int("rentdata01", 62000);
    store.set_float("sbgm", -12.5f);

    // Another connection is what the disk would show if the game died now.
    raw_db other(path);
    // The table is already there, made when the store was opened, but the four values are still
    // held back: the count is 0, not an error.
    EXPECT_EQ(other.rows("SELECT count(*) FROM prefs"), std::vector<std::string> { "0" });

    store.commit_frame();
    EXPECT_EQ(store.last_commit().result, engine::commit_result::outcome::committed);
    EXPECT_EQ(other.rows("SELECT key, kind, value FROM prefs ORDER BY key"),
        (std::vector<std::string> { "month|int|7", "rentdata01|int|62000", "sbgm|float|-12.5", "yen|int|1500000" }));

    // Storing a value again replaces the row.
    store.set_int("month", 8);
    store.commit_frame();
    EXPECT_EQ(other.rows("SELECT value FROM prefs WHERE key = 'month'"), std::vector<std::string> { "8" });
}

TEST_F(SaveStoreFiles, OnlyRowsThatDifferFromTheFileAreWritten)
{
    auto opened = open();
    auto& store = *opened.store;
    store.set_int("yen", 1500000);
    store.set_int("month", 7);
    store.set_float("sbgm", -0.0f);
    store.commit_frame();
    raw_db other(path);
    // SQLite changes this number on a connection when another connection has committed to the
    // file. It can be compared only with an earlier reading on the same connection, so both
    // readings go through other.
    auto version = [&] { return other.rows("PRAGMA data_version"); };
    const auto before = version();

    // The month's save sets every key again; changed back within the frame, a key is unchanged too.
    store.set_int("yen", 1500000);
    store.set_int("month", 8);
    store.set_int("month", 7);
    store.set_float("sbgm", -0.0f);
    store.commit_frame();
    EXPECT_EQ(version(), before) << "nothing differed, so nothing was written";

    // Zero and minus zero are different floats to keep.
    store.set_float("sbgm", 0.0f);
    store.set_int("yen", 1500000);
    store.commit_frame();
    EXPECT_EQ(store.last_commit().result, engine::commit_result::outcome::committed);
    EXPECT_NE(version(), before);
    EXPECT_EQ(other.rows("SELECT key, value FROM prefs ORDER BY key"),
        (std::vector<std::string> { "month|7", "sbgm|0.0", "yen|1500000" }));
}

TEST_F(SaveStoreFiles, FlushCommitsAtOnce)
{
    auto opened = open();
    opened.store->set_float("sse", -3.0f);
    opened.store->flush();
    raw_db other(path);
    EXPECT_EQ(other.rows("SELECT kind, value FROM prefs WHERE key = 'sse'"), std::vector<std::string> { "float|-3.0" });
}

TEST_F(SaveStoreFiles, FailedCommitKeepsWritesUntilItSucceeds)
{
    auto opened = open();
    auto& store = *opened.store;
    raw_db other(path);
    // SQLite lets one connection write at a time, so the store's commit cannot get the lock until
    // the ROLLBACK below.
    other.exec("BEGIN IMMEDIATE");   // holds the write lock, as a stuck disk or another process would

    store.set_int("yen", 300);
    store.set_int("pop", 12);
    store.commit_frame();
    auto failed = store.last_commit();
    EXPECT_EQ(failed.result, engine::commit_result::outcome::failed);
    EXPECT_NE(failed.message.find(path.string()), std::string::npos) << failed.message;
    // A failed commit does not touch what the game sees: the value is still served from memory.
    EXPECT_EQ(store.get_int("yen", 0), 300);

    other.exec("ROLLBACK");
    store.set_int("flag", 1);   // the next frame's writes join the kept ones
    store.commit_frame();
    EXPECT_EQ(store.last_commit().result, engine::commit_result::outcome::committed);
    // All three rows must be there: the two from the failed frame and the flag set after it,
    // written by one successful commit.
    EXPECT_EQ(other.rows("SELECT key, value FROM prefs ORDER BY key"),
        (std::vector<std::string> { "flag|1", "pop|12", "yen|300" }));
}

// Writes that reach a deleted file would be lost on exit: SQLite refuses them, and so do we.
TEST_F(SaveStoreFiles, CommitToAVanishedFileFails)
{
    auto opened = open();
    opened.store->set_int("yen", 1);
    // A first successful write shows that the store worked, so the later failure comes from the
    // missing file.
    opened.store->flush();
    // On a POSIX system an open file can be unlinked; the store's handle stays valid, but no name
    // leads to the data any more.
    fs::remove_all(dir);
    opened.store->set_int("yen", 2);
    opened.store->commit_frame();
    EXPECT_EQ(opened.store->last_commit().result, engine::commit_result::outcome::failed);
    EXPECT_EQ(opened.store->get_int("yen", 0), 2);
}

TEST_F(SaveStoreFiles, NanIsKeptForTheSessionWithoutBlockingCommits)
{
    auto opened = open();
    opened.store->set_float("sbgm", -10.0f);
    opened.store->flush();
    // SQLite stores a NaN as NULL, which the NOT NULL on value refuses. If it were sent along, the
    // whole transaction would fail and yen would be lost with it. So the session keeps the NaN
    // while the file keeps the last real number, -10, which the reopened store then gives.
    opened.store->set_float("sbgm", std::nanf(""));
    opened.store->set_int("yen", 5);
    opened.store->flush();
    EXPECT_EQ(opened.store->last_commit().result, engine::commit_result::outcome::committed);
    EXPECT_TRUE(std::isnan(opened.store->get_float("sbgm", 0.0f)));
    opened.store.reset();
    auto reopened = open();
    EXPECT_EQ(reopened.store->get_float("sbgm", 0.0f), -10.0f);
    EXPECT_EQ(reopened.store->get_int("yen", 0), 5);
}

// A power cut after a commit leaves the data in the WAL; the next start must replay it, not move
// the file aside. A copy of the files taken while the store is open is such a crash.
TEST_F(SaveStoreFiles, CommittedFrameSurvivesACrash)
{
    fs::path copy = dir / "crashed.db";
    {
        auto opened = open();
        opened.store->set_int("yen", 4200);
        opened.store->commit_frame();
        // Overwrites the committed 4200 in memory only, so a reopened copy that gave 9999 would
        // show a write leaking out before its commit.
        opened.store->set_int("yen", 9999);   // never committed
        ASSERT_TRUE(fs::exists(path.string() + "-wal"));
        fs::copy_file(path, copy);
        // SQLite finds a WAL by the database's name plus -wal, so the copy has to be renamed to
        // match. Both copies are taken inside this block, because closing the store would fold the
        // WAL into the database and leave nothing to replay.
        fs::copy_file(path.string() + "-wal", copy.string() + "-wal");
    }
    path = copy;
    auto reopened = open();
    EXPECT_EQ(reopened.result, outcome::opened);
    EXPECT_EQ(reopened.store->get_int("yen", 0), 4200);
}

TEST_F(SaveStoreFiles, FileHasExactlyTheSaveSchema)
{
    {
        auto opened = open();
    }
    raw_db other(path);
    // A text primary key makes SQLite add an index of its own, which has no SQL text and so shows
    // NULL. Any further table, index or trigger would add a row and fail the comparison.
    EXPECT_EQ(other.rows("SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY name"),
        (std::vector<std::string> { "table|prefs|prefs|" + schema, "index|sqlite_autoindex_prefs_1|prefs|NULL" }));
    EXPECT_EQ(other.rows("PRAGMA application_id"),
        std::vector<std::string> { std::to_string(sqlite_store::application_id) });
    EXPECT_EQ(other.rows("PRAGMA user_version"), std::vector<std::string> { "1" });
    // The WAL setting is kept in the file itself, which is why a plain connection sees it without
    // asking for it.
    EXPECT_EQ(other.rows("PRAGMA journal_mode"), std::vector<std::string> { "wal" });
}

// ---- Opening and recovery ------------------------------------------------------------------

TEST_F(SaveStoreFiles, MissingFolderIsCreated)
{
    path = dir / "deep" / "komorebi" / "save.db";
    auto opened = open();
    EXPECT_EQ(opened.result, outcome::created);
    EXPECT_TRUE(opened.messages.empty());
    EXPECT_TRUE(fs::is_regular_file(path));
}

TEST_F(SaveStoreFiles, BlankFilesBecomeANewSave)
{
    // The second case sets only a version number, which gives the file a valid header but no
    // tables. Though 3 is higher than the version the store writes, a file with nothing in it
    // holds nothing to keep, so it is filled and not moved aside.
    struct blank_case {
        const char* what;
        std::optional<std::string> script;   // empty: a 0-byte file
    };
    for (const blank_case& c : { blank_case { "0-byte file", std::nullopt },
             blank_case { "database without tables", "PRAGMA user_version=3" } }) {
        SCOPED_TRACE(c.what);
        // Removes the save made by the case before, which would otherwise be opened instead of the
        // blank file.
        fs::remove(path);
        if (c.script)
            raw_db(path).exec(*c.script);
        else
            write_bytes(path, "");
        {
            auto opened = open();
            EXPECT_EQ(opened.result, outcome::created);
            EXPECT_TRUE(asides().empty());
            opened.store->set_int("month", 5);
            opened.store->flush();
        }
        auto reopened = open();
        EXPECT_EQ(reopened.result, outcome::opened);
        EXPECT_EQ(reopened.store->get_int("month", 3), 5);
    }
}

// Writes what a file at the save path looks like in each case.
using maker = void (*)(const fs::path&);

// Goes through the real store, so the result has the marks, schema and mode of a true save. The
// values count up from netadata0data000 = 0, a key that the checks of brought files look up. The
// store closes on return, so path can then be read or damaged as a finished file.
void make_saved_game(const fs::path& path, int keys)
{
    auto opened = engine::open_save_store(path);
    for (int i = 0; i < keys; ++i)
        opened.store->set_int("netadata" + std::to_string(i) + "data000", i);
    opened.store->flush();
}

struct recovery_case {
    const char* what;
    maker make;
};

// The cases run from files that are no database at all to ones that only a look at the rows gives
// away. Each maker leaves the file closed, so the bytes read after it are final.
const recovery_case recovery_cases[] = {
    { "garbage bytes",
        [](const fs::path& p) {
            // The length is given because the text holds a zero byte that would end it early: 1
            // byte, 21 letters and spaces, then 3 control bytes make 25. The first byte stands in
            // a literal of its own because the E after it is a hex digit.
            write_bytes(p,
                std::string("\x7f"
                            "ELF not a save at all\0\1\2",
                    25));
        } },
    { "text that starts like a database",
        [](const fs::path& p) { write_bytes(p, std::string("SQLite format 3\0 but short", 26)); } },
    { "truncated database",
        [](const fs::path& p) {
            // Two thousand rows spread over many pages, so half of the file still begins with an
            // intact header, and the cut shows only when the rest is looked at.
            make_saved_game(p, 2000);
            std::string bytes = read_bytes(p);
            write_bytes(p, bytes.substr(0, bytes.size() / 2));
        } },
    { "database with a damaged page",
        [](const fs::path& p) {
            make_saved_game(p, 2000);
            std::string bytes = read_bytes(p);
            // Overwrites bytes 12288 to 16383, the fourth page at SQLite's default page size of
            // 4096. The header and the schema on the first page stay readable, so checking those
            // alone would accept the file.
            for (std::size_t i = 4096 * 3; i < 4096 * 4; ++i)
                bytes[i] = '\x55';
            write_bytes(p, bytes);
        } },
    { "another program's database",
        [](const fs::path& p) {
            raw_db(p).exec(
                "CREATE TABLE notes (id INTEGER PRIMARY KEY, body TEXT); INSERT INTO notes VALUES (1, 'hello')");
        } },
    { "our schema under another application id",
        [](const fs::path& p) { raw_db(p).exec("PRAGMA application_id=1234; PRAGMA user_version=1; " + schema); } },
    { "prefs table of another layout",
        [](const fs::path& p) {
            // The application id and the version are right, so only the comparison of the table's
            // layout can reject this one: it has no kind column.
            raw_db(p).exec("PRAGMA application_id=" + std::to_string(sqlite_store::application_id)
                + "; PRAGMA user_version=1; CREATE TABLE prefs (key TEXT PRIMARY KEY, value)");
        } },
    { "an extra table", [](const fs::path& p) { raw_db(p).exec(ours + "CREATE TABLE extra (x)"); } },
    { "a newer format version", [](const fs::path& p) { raw_db(p).exec(ours + "PRAGMA user_version=2"); } },
    { "a row with a bad kind",
        [](const fs::path& p) {
            // The table's own CHECK would refuse the kind money, so it is switched off for this
            // insert. The schema is then perfect, and the row itself has to be checked when the
            // file is opened.
            raw_db(p).exec(ours + "PRAGMA ignore_check_constraints=ON; INSERT INTO prefs VALUES ('yen', 'money', 5)");
        } },
    { "an int row holding text",
        [](const fs::path& p) { raw_db(p).exec(ours + "INSERT INTO prefs VALUES ('yen', 'int', 'lots')"); } },
    { "an int row out of range",
        [](const fs::path& p) { raw_db(p).exec(ours + "INSERT INTO prefs VALUES ('yen', 'int', 5000000000)"); } },
};

TEST_F(SaveStoreFiles, UnusableFileIsMovedAsideUntouched)
{
    for (const recovery_case& c : recovery_cases) {
        SCOPED_TRACE(c.what);
        // Starts each case in an empty directory, so that exactly one moved file is expected every
        // time.
        fs::remove_all(dir);
        fs::create_directories(dir);
        c.make(path);
        std::string before = read_bytes(path);
        ASSERT_FALSE(before.empty());
        {
            auto opened = open();
            ASSERT_EQ(opened.result, outcome::moved_aside);
            auto moved = asides();
            ASSERT_EQ(moved.size(), 1u);
            // Equal bytes mean that the checks before the move wrote nothing into the file, not
            // even a change of journal mode.
            EXPECT_EQ(read_bytes(moved[0]), before);
            ASSERT_EQ(opened.messages.size(), 1u);
            EXPECT_NE(opened.messages[0].find(path.string()), std::string::npos) << opened.messages[0];
            EXPECT_NE(opened.messages[0].find(moved[0].string()), std::string::npos) << opened.messages[0];
            EXPECT_TRUE(opened.store->persistent());
            // The new save starts empty; nothing is carried over from the rejected file, even
            // where it had a yen row.
            EXPECT_EQ(opened.store->get_int("yen", 0), 0);
            opened.store->set_int("yen", 77);
            opened.store->flush();
        }
        auto reopened = open();
        // Opened, not moved aside again: the replacement is a sound save that the next start
        // accepts.
        EXPECT_EQ(reopened.result, outcome::opened);
        EXPECT_EQ(reopened.store->get_int("yen", 0), 77);
    }
}

TEST_F(SaveStoreFiles, CompanionFilesMoveWithTheFile)
{
    // The wal and the journal are paired with a database by name. Left behind, they would lie
    // beside the new save as if they belonged to it; moved along, they keep whatever they hold for
    // the old file.
    write_bytes(path, "not a database");
    write_bytes(path.string() + "-wal", "stale wal");
    write_bytes(path.string() + "-journal", "stale journal");
    auto opened = open();
    ASSERT_EQ(opened.result, outcome::moved_aside);
    auto moved = asides();
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(read_bytes(moved[0].string() + "-wal"), "stale wal");
    EXPECT_EQ(read_bytes(moved[0].string() + "-journal"), "stale journal");
    EXPECT_FALSE(fs::exists(path.string() + "-journal"));
    opened.store->set_int("yen", 1);
    opened.store->flush();
    // The new store may have a WAL of its own under this name, so the content is compared and not
    // the file's absence.
    EXPECT_NE(read_bytes(path.string() + "-wal"), "stale wal");
}

TEST_F(SaveStoreFiles, MovingAsideNeverReplacesAnEarlierFile)
{
    for (int i = 0; i < 3; ++i) {
        write_bytes(path, "garbage " + std::to_string(i));
        // The store is a temporary and is closed at the end of the statement, so the next round
        // can overwrite the path. The three moves follow one another quickly, and each still needs
        // a name not yet taken.
        ASSERT_EQ(open().result, outcome::moved_aside);
    }
    auto moved = asides();
    ASSERT_EQ(moved.size(), 3u);
    std::vector<std::string> contents;
    for (const auto& p : moved)
        contents.push_back(read_bytes(p));
    // The order of the names need not be the order of the moves, so the contents are sorted before
    // they are compared.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string> { "garbage 0", "garbage 1", "garbage 2" }));
}

TEST_F(SaveStoreFiles, UnusablePlaceGivesAWorkingMemoryStore)
{
    write_bytes(dir / "plain-file", "x");
    fs::create_directories(dir / "folder.db");
    // Three ways for a place to fail: a folder that cannot be made because a plain file is in the
    // way, a directory where the save should be, and no path at all.
    for (const fs::path& place : { dir / "plain-file" / "komorebi" / "save.db", dir / "folder.db", fs::path() }) {
        SCOPED_TRACE(place.string());
        path = place;
        auto opened = open();
        EXPECT_EQ(opened.result, outcome::unavailable);
        ASSERT_NE(opened.store, nullptr);
        EXPECT_FALSE(opened.store->persistent());
        ASSERT_EQ(opened.messages.size(), 1u);
        EXPECT_NE(opened.messages[0].find("not be kept"), std::string::npos) << opened.messages[0];
        // An empty path leaves no place to name, so only the other two messages are searched for
        // the directory.
        if (!place.empty()) {
            EXPECT_NE(opened.messages[0].find(dir.string()), std::string::npos) << opened.messages[0];
        }
        opened.store->set_int("yen", 10);
        // The game makes the same calls whichever store it got, so a commit must leave the value
        // in memory readable.
        opened.store->commit_frame();
        EXPECT_EQ(opened.store->get_int("yen", 0), 10);
    }
    EXPECT_TRUE(fs::is_directory(dir / "folder.db")) << "an unusable place is left as it was";
}

// A save whose files a killed game left in the middle of a write: a rollback journal (killed
// while a new save switched to WAL, or during any write in rollback mode) or a stray one.
TEST_F(SaveStoreFiles, GoodSaveBesideAJournalLoads)
{
    struct journal_case {
        const char* what;
        bool hot;   // a real journal of an unfinished transaction, else bytes of no journal at all
    };
    for (const journal_case& c : { journal_case { "journal of a killed write", true },
             journal_case { "stray bytes in the journal's place", false } }) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir);
        fs::create_directories(dir);
        fs::path live = dir / "live.db";
        {
            raw_db writer(live);
            // Leaves WAL mode out, so that the open transaction below keeps its undo data in a
            // -journal file.
            writer.exec("PRAGMA journal_mode=DELETE; " + ours + "INSERT INTO prefs VALUES ('yen', 'int', 4200)");
            if (c.hot) {
                // A copy taken in the middle of a transaction is what a kill leaves on the disk.
                writer.exec("BEGIN; UPDATE prefs SET value = 1 WHERE key = 'yen'");
            }
            // Copied while writer is still alive, since its closing would roll back and remove the
            // journal. The unfinished update to 1 must not show after opening: 4200 is expected
            // with the real journal and with the stray bytes alike.
            fs::copy_file(live, path);
            if (c.hot)
                fs::copy_file(live.string() + "-journal", path.string() + "-journal");
            else
                write_bytes(path.string() + "-journal", "leftover bytes, not a journal");
        }
        fs::remove(live);
        auto opened = open();
        EXPECT_EQ(opened.result, outcome::opened) << (opened.messages.empty() ? "" : opened.messages[0]);
        EXPECT_TRUE(opened.store->persistent());
        EXPECT_EQ(opened.store->get_int("yen", 0), 4200);
        EXPECT_TRUE(asides().empty());
    }
}

// Rolling a journal back changes the file: that is done only for a save of ours, so another
// program's database is moved aside together with its journal exactly as they were.
TEST_F(SaveStoreFiles, ForeignDatabaseWithAJournalIsMovedAsideAsFound)
{
    fs::path live = dir / "live.db";
    {
        raw_db writer(live);
        writer.exec("PRAGMA journal_mode=DELETE; CREATE TABLE notes (body TEXT); INSERT INTO notes VALUES ('x')");
        writer.exec("BEGIN; UPDATE notes SET body = 'y'");
        fs::copy_file(live, path);
        fs::copy_file(live.string() + "-journal", path.string() + "-journal");
    }
    // Both files are read before the store sees them, so a rollback done during the check would
    // show as a difference in either.
    std::string before = read_bytes(path), journal = read_bytes(path.string() + "-journal");
    auto opened = open();
    EXPECT_EQ(opened.result, outcome::moved_aside);
    auto moved = asides();
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(read_bytes(moved[0]), before);
    EXPECT_EQ(read_bytes(moved[0].string() + "-journal"), journal);
}

// A good save where SQLite cannot create the files it reads with (a read-only folder, a full
// disk): it is read where it stands, played from memory, and the place is blamed, not the file.
TEST_F(SaveStoreFiles, GoodSaveInAPlaceThatRefusesFilesLoadsIntoMemory)
{
    struct place_case {
        const char* what;
        bool unsaved_wal;   // the last game was killed: its last commit is still in the WAL
    };
    const place_case cases[] = {
        { "read-only folder", false },
        { "read-only folder, commit in the WAL", true },
    };
    for (const place_case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir);
        fs::create_directories(dir);
        {
            auto opened = open();
            opened.store->set_int("yen", 4200);
            opened.store->flush();
            if (c.unsaved_wal) {
                opened.store->set_int("yen", 5300);
                opened.store->flush();
                // A copy while the game runs is what a kill leaves: the last commit only in the WAL.
                fs::copy_file(path, dir / "copy.db");
                fs::copy_file(path.string() + "-wal", dir / "copy.db-wal");
            }
        }
        if (c.unsaved_wal) {
            // The store has been closed by now and has folded its WAL into the database, so the
            // copies taken before that are put in its place. The 5300 then has to be read from the
            // WAL.
            fs::rename(dir / "copy.db", path);
            fs::rename(dir / "copy.db-wal", path.string() + "-wal");
            ASSERT_GT(fs::file_size(path.string() + "-wal"), 0u);
        }
        // A database in WAL mode is read with the help of a -shm file. With it gone and the folder
        // closed to new files, SQLite cannot make one in the usual way.
        fs::remove(path.string() + "-shm");
        std::string before = read_bytes(path);
        std::string wal_before = c.unsaved_wal ? read_bytes(path.string() + "-wal") : "";

        // In a child, as the user nobody when the tests run as the superuser (who writes
        // anywhere); it reports what failed on standard error and exits 1.
        auto check = [&] {
            if (geteuid() == 0) {
                for (const auto& entry : fs::directory_iterator(dir))
                    chown(entry.path().c_str(), 65534, 65534);
                // The group is changed before the user, because a process that has given up the
                // superuser's id may no longer change its group.
                if (chown(dir.c_str(), 65534, 65534) != 0 || setgid(65534) != 0 || setuid(65534) != 0)
                    std::_Exit(2);
            }
            // Read and execute let the folder be listed and its files opened, but no file can be
            // created, renamed or removed in it.
            fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
            auto opened = open();
            std::string m = opened.messages.empty() ? "" : opened.messages[0];
            bool ok = true;
            // A failed gtest expectation in the child would not be counted in the parent, so the
            // results are gathered in ok and handed over as the exit code. The later checks still
            // run after a failure, so one run prints everything that does not hold.
            auto expect = [&](bool held, const char* what) {
                if (!held)
                    std::fprintf(stderr, "not so: %s (message: %s)\n", what, m.c_str());
                ok = ok && held;
            };
            expect(opened.result == outcome::unavailable, "no save store is kept");
            expect(!opened.store->persistent(), "the game plays from memory");
            // The 5300 shows that the commit in the WAL was read as well; looking at the database
            // file alone would miss it.
            expect(opened.store->get_int("yen", 0) == (c.unsaved_wal ? 5300 : 4200), "the last commit is loaded");
            expect(opened.messages.size() == 1, "one message");
            expect(m.find("folder \"" + dir.string() + "\"") != std::string::npos, "the message names the folder");
            expect(m.find("not be kept") != std::string::npos, "the message says progress is not kept");
            expect(m.find("cannot be used") == std::string::npos, "the file is not blamed");
            std::_Exit(ok ? 0 : 1);
        };
        // EXPECT_EXIT runs the call in a child process and needs it to end that process, which
        // each path through check does with _Exit. The change of user is therefore confined to the
        // child.
        EXPECT_EXIT(check(), ::testing::ExitedWithCode(0), "");
        EXPECT_EQ(read_bytes(path), before);
        if (c.unsaved_wal) {
            EXPECT_EQ(read_bytes(path.string() + "-wal"), wal_before);
        }
        EXPECT_TRUE(asides().empty());
    }
}

// ---- Default place -------------------------------------------------------------------------

TEST(SaveStoreDefaultPath, FollowsXdgDataHome)
{
    struct env_case {
        const char* xdg;    // nullptr: unset
        const char* home;   // nullptr: unset
        fs::path expected;
    };
    // An empty or relative XDG_DATA_HOME counts as unset, so relative/dir with the home /home/a
    // gives /home/a/.local/share/komorebi/save.db. With neither variable there is no place to
    // choose, and the result is an empty path.
    const env_case cases[] = {
        { "/data", "/home/a", "/data/komorebi/save.db" },
        { "", "/home/a", "/home/a/.local/share/komorebi/save.db" },
        { "relative/dir", "/home/a", "/home/a/.local/share/komorebi/save.db" },
        { nullptr, "/home/a", "/home/a/.local/share/komorebi/save.db" },
        { nullptr, nullptr, "" },
    };
    // Copies the value into a string, because the pointer from getenv may stop being valid once
    // the variable is set again.
    auto saved = [](const char* name) -> std::optional<std::string> {
        const char* v = std::getenv(name);
        return v ? std::optional<std::string>(v) : std::nullopt;
    };
    // A null value removes the variable, which keeps unset apart from set but empty; the table has
    // a case for each.
    auto put = [](const char* name, const char* value) { value ? setenv(name, value, 1) : unsetenv(name); };
    auto xdg = saved("XDG_DATA_HOME"), home = saved("HOME");
    for (const env_case& c : cases) {
        put("XDG_DATA_HOME", c.xdg);
        put("HOME", c.home);
        EXPECT_EQ(engine::default_save_path(), c.expected) << (c.xdg ? c.xdg : "(unset)");
    }
    // The environment belongs to the whole process, so the old values are put back for the tests
    // that follow.
    put("XDG_DATA_HOME", xdg ? xdg->c_str() : nullptr);
    put("HOME", home ? home->c_str() : nullptr);
}

}

// ---- Saves that move between devices -------------------------------------------------------

// A save the player brings is looked at as the game's own is at start, on a copy: the verdict
// for each kind of file, and the player's file (and a journal beside it) left byte for byte.
TEST_F(SaveStoreFiles, ABroughtFileIsCheckedWithoutBeingChanged)
{
    using verdict = engine::save_check::verdict;
    struct brought_case {
        const char* what;
        std::function<void(const fs::path&)> make;
        verdict expected;
    };
    // The verdicts are finer than the outcomes of opening: an empty file, which open_save_store
    // turns into a new save, is not_a_save here, and a later version is told apart from damage and
    // from foreign files.
    const brought_case cases[] = {
        { "a save of the game", [](const fs::path& p) { make_saved_game(p, 3); }, verdict::save },
        { "a desktop save copied alone from its WAL-mode file",
            [](const fs::path& p) {
                make_saved_game(p, 3);   // the store keeps WAL mode; closed, its WAL is folded in
                // Byte 18 of an SQLite header is the write version, 1 for a rollback journal and 2
                // for WAL. It stays 2 after the store is closed, so a file copied alone still asks
                // for WAL mode when it is opened.
                EXPECT_EQ(read_bytes(p)[18], 2) << "marked as a WAL file";
            },
            verdict::save },
        { "a save with a journal of a killed write beside it",
            [](const fs::path& p) {
                raw_db writer(p);
                writer.exec(
                    "PRAGMA journal_mode=DELETE; " + ours + "INSERT INTO prefs VALUES ('netadata0data000', 'int', 0)");
                writer.exec("BEGIN; UPDATE prefs SET value = 7");
                // The copies are made while the transaction is open, because writer's destructor
                // will roll it back and delete the journal. The loop below puts them in the
                // original's place.
                fs::copy_file(p, p.string() + ".copy");
                fs::copy_file(p.string() + "-journal", p.string() + ".copy-journal");
            },
            verdict::save },
        { "a text file", [](const fs::path& p) { write_bytes(p, "my holiday photos\n"); }, verdict::not_a_save },
        { "an empty file", [](const fs::path& p) { write_bytes(p, ""); }, verdict::not_a_save },
        { "another program's database", [](const fs::path& p) { raw_db(p).exec("CREATE TABLE notes (body TEXT)"); },
            verdict::not_a_save },
        { "a save of a later version",
            [](const fs::path& p) {
                raw_db(p).exec("PRAGMA application_id=" + std::to_string(sqlite_store::application_id)
                    + "; PRAGMA user_version=2; " + schema);
            },
            verdict::newer },
        { "a save whose pages are damaged",
            [](const fs::path& p) {
                make_saved_game(p, 200);
                std::string bytes = read_bytes(p);
                // Flips bits in every seventh byte from the second page on. The first 4096 bytes
                // keep the marks, so the file is still known as one of ours and must be called
                // damaged, not not_a_save.
                for (std::size_t i = 4096; i < bytes.size(); i += 7)
                    bytes[i] = static_cast<char>(bytes[i] ^ 0x5a);
                write_bytes(p, bytes);
            },
            verdict::damaged },
        { "a folder", [](const fs::path& p) { fs::create_directories(p); }, verdict::unreadable },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::path brought = dir / "brought.db";
        // Clears what the case before left, be it a file or a folder, and then its journal, which
        // would otherwise be paired with the next file.
        fs::remove_all(brought);
        fs::remove(brought.string() + "-journal");
        c.make(brought);
        // The journal case keeps its hot journal in the copy made while the transaction was open.
        if (fs::exists(brought.string() + ".copy")) {
            fs::remove(brought);
            fs::rename(brought.string() + ".copy", brought);
            fs::rename(brought.string() + ".copy-journal", brought.string() + "-journal");
        }
        // A folder has no bytes to compare, so it is left out here and again after the check.
        std::string before = fs::is_regular_file(brought) ? read_bytes(brought) : "";
        std::string journal_before = read_bytes(brought.string() + "-journal");
        auto found = engine::check_save_file(brought);
        EXPECT_EQ(found.result, c.expected) << found.reason;
        // The cases with this verdict all store 0 under this key. In the journal case the
        // unfinished update to 7 must not be what is found.
        if (c.expected == verdict::save)
            EXPECT_EQ(found.values.at("netadata0data000"), save_value { 0 });
        else
            EXPECT_FALSE(found.reason.empty());
        if (fs::is_regular_file(brought)) {
            EXPECT_EQ(read_bytes(brought), before) << "the player's file is left as it was";
            // Where there was no journal both sides are empty, so this also shows that the check
            // created none beside the player's file.
            EXPECT_EQ(read_bytes(brought.string() + "-journal"), journal_before);
        }
    }
}

// A copy for another device is a save of its own: the values, this game's marks, a rollback
// journal (so that the file alone is the whole save); it never takes the place of a file.
TEST_F(SaveStoreFiles, ACopyForAnotherDeviceIsAWholeSaveOfItsOwn)
{
    engine::save_values values { { "yen", 123456 }, { "sbgm", -12.5f }, { "month", 7 } };
    fs::path copy = dir / "komorebi-save-2026-12-26.db";
    // The function returns its error as text, so an empty string means success.
    EXPECT_EQ(engine::write_save_file(values, copy), "");
    std::string bytes = read_bytes(copy);
    // Guards the two header bytes read next; a shorter file stops the test here instead of being
    // indexed past its end.
    ASSERT_GT(bytes.size(), 20u);
    EXPECT_EQ(bytes[18], 1) << "written in rollback-journal mode";
    EXPECT_EQ(bytes[19], 1);
    EXPECT_FALSE(fs::exists(copy.string() + "-journal"));
    // Neither a journal nor a part file may stay beside the finished copy, since the player
    // carries away one file only.
    EXPECT_FALSE(fs::exists(copy.string() + ".part"));
    auto found = engine::check_save_file(copy);
    ASSERT_EQ(found.result, engine::save_check::verdict::save) << found.reason;
    EXPECT_EQ(found.values, values);
    // Opened as the game's own save, it plays.
    auto opened = engine::open_save_store(copy);
    EXPECT_EQ(opened.result, outcome::opened);
    EXPECT_EQ(opened.store->get_int("yen", 0), 123456);
    opened.store.reset();

    // A file that is there stays as it was.
    write_bytes(dir / "taken.db", "mine");
    // The name is taken, so an error text is expected and the four bytes of the old file must
    // survive.
    EXPECT_NE(engine::write_save_file(values, dir / "taken.db"), "");
    EXPECT_EQ(read_bytes(dir / "taken.db"), "mine");
    // A folder that cannot be written: an error, and nothing left behind.
    fs::create_directories(dir / "locked");
    fs::permissions(dir / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    // The superuser may write in spite of the folder's permissions, so the refusal can be tested
    // only as another user.
    if (geteuid() != 0) {
        EXPECT_NE(engine::write_save_file(values, dir / "locked" / "x.db"), "");
        EXPECT_TRUE(fs::is_empty(dir / "locked"));
    }
    // Gives the write permission back, so that the directory can be removed in TearDown.
    fs::permissions(dir / "locked", fs::perms::owner_all);
}

// Loading a save brought from another device replaces every key at once: keys the new save does
// not have are gone, in memory and in the file, after one commit.
TEST_F(SaveStoreFiles, ReplacingTheWholeSaveDropsTheKeysItLeavesOut)
{
    {
        auto opened = open();
        opened.store->set_int("yen", 10);
        opened.store->set_int("flag", 1);
        opened.store->set_float("sbgm", -20);
        opened.store->flush();
        // The file holds yen 10, flag 1 and sbgm -20 at this point. The session switches to yen 99
        // and month 5 at once, and the file follows at the next commit, when flag has to
        // disappear.
        opened.store->replace_all({ { "yen", 99 }, { "month", 5 } });
        EXPECT_EQ(opened.store->get_int("flag", -1), -1) << "gone at once";
        EXPECT_EQ(opened.store->get_int("yen", 0), 99);
        opened.store->set_int("month", 6);   // a write after it lands on the new contents
        // A value the old file held is written all the same: the old rows go with the commit.
        opened.store->set_float("sbgm", -20);
        opened.store->commit_frame();
        // After it, the file holds the new contents only: the old yen is a change again.
        opened.store->set_int("yen", 10);
        opened.store->commit_frame();
    }
    auto again = open();
    // The result of both commits together: yen from the second, month as set after the
    // replacement, sbgm written again, and no flag.
    EXPECT_EQ(again.store->values(), (engine::save_values { { "yen", 10 }, { "month", 6 }, { "sbgm", -20.0f } }));
    raw_db reader(path);
    EXPECT_EQ(reader.rows("SELECT key FROM prefs ORDER BY key"), (std::vector<std::string> { "month", "sbgm", "yen" }));

    // The memory store has no file to bring into line, but must drop the keys left out just the
    // same.
    engine::memory_store memory({ { "a", 1 } });
    memory.replace_all({ { "b", 2 } });
    EXPECT_EQ(memory.values(), (engine::save_values { { "b", 2 } }));
}
