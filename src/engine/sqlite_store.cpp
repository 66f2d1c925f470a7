#include "engine/sqlite_store.h"

#include <sqlite3.h>

#include <array>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <system_error>

#include <sys/statvfs.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

namespace fs = std::filesystem;

void sqlite_deleter::operator()(sqlite3* db) const noexcept
{
    sqlite3_close_v2(db);
}
void sqlite_deleter::operator()(sqlite3_stmt* statement) const noexcept
{
    sqlite3_finalize(statement);
}

namespace {

constexpr std::string_view schema =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK (kind IN ('int','float')), value NOT NULL)";

// Files SQLite keeps beside a database. A stale WAL or journal next to a new file would be
// replayed into it, so they always move with the database.
constexpr std::array companions = { "-wal", "-shm", "-journal" };

// WAL needs a shared-memory index beside the file, which the browser's file system cannot give;
// on the web the file keeps a rollback journal, deleted at each commit, so that the file alone is
// the whole save when the page copies it to the browser's storage.
#ifdef __EMSCRIPTEN__
constexpr std::string_view journal_mode = "delete";
#else
constexpr std::string_view journal_mode = "wal";
#endif

// On the web the save folder lives in memory and the page mirrors it into IndexedDB; after each
// commit the page is asked to copy it over (Module.komorebiPersist, defined by the page; it runs
// the copy in the background and never loses a request made while one is under way).
void persist_committed()
{
#ifdef __EMSCRIPTEN__
    EM_ASM({
        if (typeof Module.komorebiPersist == 'function')
            Module.komorebiPersist();
    });
#endif
}

const char* not_kept = "The game runs without saving: progress will not be kept this session.";

std::string quoted(const fs::path& path)
{
    // Appended piece by piece: g++ 12 at -O3 takes the one-expression form for an overlapping copy.
    std::string out = "\"";
    out += path.string();
    out += '"';
    return out;
}

// Whether anything, even a dangling link, is at path.
bool present(const fs::path& path)
{
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

// One prepared statement, or the reason it could not be prepared.
sqlite_statement prepare_one(sqlite3* db, std::string_view sql, std::string& error)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement, nullptr) != SQLITE_OK)
        error = sqlite3_errmsg(db);
    return sqlite_statement(statement);
}

// Runs a statement that returns no rows to the end and resets it; the reason when it fails.
std::string run(sqlite3_stmt* statement)
{
    int rc = sqlite3_step(statement);
    std::string error = rc == SQLITE_DONE || rc == SQLITE_ROW ? "" : sqlite3_errmsg(sqlite3_db_handle(statement));
    sqlite3_reset(statement);
    return error;
}

// Binds one row (key, kind, value) to an insert of the prefs table and runs it. The key is bound
// without a copy: it must live until the statement has run.
std::string write_row(sqlite3_stmt* s, std::string_view key, const save_value& value)
{
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (const int* i = std::get_if<int>(&value)) {
        sqlite3_bind_text(s, 2, "int", 3, SQLITE_STATIC);
        sqlite3_bind_int(s, 3, *i);
    } else {
        sqlite3_bind_text(s, 2, "float", 5, SQLITE_STATIC);
        sqlite3_bind_double(s, 3, std::get<float>(value));
    }
    return run(s);
}

std::string run(sqlite3* db, std::string_view sql)
{
    std::string error;
    sqlite_statement statement = prepare_one(db, sql, error);
    return error.empty() ? run(statement.get()) : error;
}

// What an existing file at the save path turned out to be.
struct inspection {
    enum class verdict {
        ours,        // a save of this game: values holds its rows
        blank,       // no file, an empty file or a database without tables: start a new save there
        not_ours,    // anything else SQLite can tell about: move it aside
        unreadable   // cannot be looked at (permissions, not a regular file, I/O error)
    } result;
    std::string reason;   // for not_ours and unreadable: "it is ...", to follow the path
    save_values values;
    int code = SQLITE_OK;        // for unreadable: SQLite's extended result code, when SQLite failed
    bool read_in_place = true;   // false: the folder or disk would not let SQLite read it there
    // For not_ours: a database that is damaged, or a save of a later version of the game.
    enum class flaw_kind { none, damaged, newer } flaw = flaw_kind::none;
};

inspection not_ours(std::string reason)
{
    return { inspection::verdict::not_ours, std::move(reason), {} };
}
inspection flawed(inspection::flaw_kind flaw, std::string reason)
{
    inspection out = not_ours(std::move(reason));
    out.flaw = flaw;
    return out;
}
inspection unreadable(std::string reason)
{
    return { inspection::verdict::unreadable, std::move(reason), {} };
}

// SQLite's word on a failed read: a damaged or non-database file is not ours; anything else
// (locks, I/O) says nothing about the file, so it is left where it is.
inspection failed_read(sqlite3* db)
{
    int rc = sqlite3_errcode(db) & 0xff;
    std::string message = sqlite3_errmsg(db);
    if (rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT)
        return flawed(inspection::flaw_kind::damaged, "it is damaged or not a database (" + message + ")");
    inspection out = unreadable("it could not be read (" + message + ")");
    out.code = sqlite3_extended_errcode(db);
    return out;
}

bool has_sqlite_header(const fs::path& path)
{
    std::array<char, 16> header {};
    std::ifstream in(path, std::ios::binary);
    in.read(header.data(), header.size());
    return in && std::string_view(header.data(), header.size()) == std::string_view("SQLite format 3\0", 16);
}

// Rows of a query as text, or the failed read.
struct rows {
    std::vector<std::vector<std::string>> values;
    bool failed = false;
};

rows query(sqlite3* db, std::string_view sql)
{
    rows out;
    std::string error;
    sqlite_statement statement = prepare_one(db, sql, error);
    if (!error.empty()) {
        out.failed = true;
        return out;
    }
    int rc;
    while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
        auto& row = out.values.emplace_back();
        for (int c = 0; c < sqlite3_column_count(statement.get()); ++c) {
            const unsigned char* text = sqlite3_column_text(statement.get(), c);
            row.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
        }
    }
    out.failed = rc != SQLITE_DONE;
    return out;
}

// Reads the prefs rows, refusing any that this game could not have written.
inspection load_rows(sqlite3* db)
{
    std::string error;
    sqlite_statement select = prepare_one(db, "SELECT key, kind, value FROM prefs", error);
    if (!error.empty())
        return failed_read(db);
    inspection out { inspection::verdict::ours, {}, {} };
    sqlite3_stmt* s = select.get();
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        if (sqlite3_column_type(s, 0) != SQLITE_TEXT)
            return not_ours("it has a key that is not text");
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)), sqlite3_column_bytes(s, 0));
        std::string_view kind =
            sqlite3_column_type(s, 1) == SQLITE_TEXT ? reinterpret_cast<const char*>(sqlite3_column_text(s, 1)) : "";
        int type = sqlite3_column_type(s, 2);
        if (kind == "int" && type == SQLITE_INTEGER) {
            sqlite3_int64 value = sqlite3_column_int64(s, 2);
            if (value < INT_MIN || value > INT_MAX)
                return not_ours("its key \"" + key + "\" holds an integer out of range");
            out.values.emplace(std::move(key), static_cast<int>(value));
        } else if (kind == "float" && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
            // A whole number typed into a float row with an SQLite tool is still that number.
            out.values.emplace(std::move(key), static_cast<float>(sqlite3_column_double(s, 2)));
        } else {
            return not_ours(
                "its key \"" + key + "\" has kind \"" + std::string(kind) + "\" with a value that does not match");
        }
    }
    if (rc != SQLITE_DONE)
        return failed_read(db);
    return out;
}

// A file: URI for path, so that SQLite's URI parameters can be given.
std::string file_uri(const fs::path& path, std::string_view parameters)
{
    std::string uri = "file:";
    std::error_code ec;
    fs::path absolute = fs::absolute(path, ec);
    for (char c : (ec ? path : absolute).string()) {
        if (c == '%' || c == '?' || c == '#') {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
            uri += escaped;
        } else {
            uri += c;
        }
    }
    return uri + "?" + std::string(parameters);
}

bool non_empty(const fs::path& path)
{
    std::error_code ec;
    auto size = fs::file_size(path, ec);
    return !ec && size > 0;
}

// The database part of the inspection, through a connection opened with these flags.
inspection read_database(const std::string& name, int flags)
{
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
    sqlite_handle db(raw);
    if (rc != SQLITE_OK) {
        inspection out =
            unreadable("it could not be opened (" + std::string(raw ? sqlite3_errmsg(raw) : "out of memory") + ")");
        out.code = raw ? sqlite3_extended_errcode(raw) : rc;
        return out;
    }

    rows check = query(db.get(), "PRAGMA quick_check");
    if (check.failed)
        return failed_read(db.get());
    if (check.values.size() != 1 || check.values[0][0] != "ok")
        return flawed(inspection::flaw_kind::damaged,
            "it is damaged (" + (check.values.empty() ? "" : check.values[0][0]) + ")");

    rows marks = query(db.get(), "SELECT application_id, user_version FROM pragma_application_id, pragma_user_version");
    rows tables = query(db.get(), "SELECT type, name, sql FROM sqlite_schema ORDER BY name");
    if (marks.failed || tables.failed)
        return failed_read(db.get());
    int app = std::atoi(marks.values.at(0).at(0).c_str());
    int version = std::atoi(marks.values.at(0).at(1).c_str());
    if (tables.values.empty() && (app == 0 || app == sqlite_store::application_id))
        return { inspection::verdict::blank, {}, {} };
    if (app == 0)
        return not_ours("it is a database that was not written by this game");
    if (app != sqlite_store::application_id) {
        char id[16];
        std::snprintf(id, sizeof id, "0x%08x", static_cast<unsigned>(app));
        return not_ours("it is another program's database (application id " + std::string(id) + ")");
    }
    if (version != sqlite_store::format_version)
        return flawed(version > sqlite_store::format_version ? inspection::flaw_kind::newer
                                                             : inspection::flaw_kind::none,
            "it has format version " + std::to_string(version) + ", and this game reads version 1");
    // Exactly our table and the index SQLite makes for its primary key, nothing else.
    const std::vector<std::vector<std::string>> expected = { { "table", "prefs", std::string(schema) },
        { "index", "sqlite_autoindex_prefs_1", "" } };
    if (tables.values != expected)
        return not_ours("its tables are not those of a save of this game");
    return load_rows(db.get());
}

// A journal left by a killed write: only a read-write connection may roll it back, and the first
// read through one does. Whether that connection could be opened and read.
bool roll_back_journal(const fs::path& path)
{
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    sqlite_handle db(raw);
    return rc == SQLITE_OK && sqlite3_db_readonly(db.get(), "main") == 0
        && !query(db.get(), "SELECT count(*) FROM sqlite_schema").failed;
}

// Reads the save and its WAL or journal through a private copy, where SQLite may apply them.
// Nothing at path is changed.
inspection read_copy(const fs::path& path)
{
    std::error_code ec;
    std::string folder_template = (fs::temp_directory_path(ec) / "komorebi-read-XXXXXX").string();
    if (ec || !mkdtemp(folder_template.data()))
        return unreadable("it could not be copied to be read");
    fs::path folder = folder_template;
    fs::path copy = folder / "save.db";
    bool copied = fs::copy_file(path, copy, ec);
    for (const char* suffix : { "-wal", "-journal" })
        if (copied && non_empty(path.string() + suffix))
            copied = fs::copy_file(path.string() + suffix, copy.string() + suffix, ec);
    inspection out =
        copied ? read_database(copy.string(), SQLITE_OPEN_READWRITE) : unreadable("it could not be copied to be read");
    fs::remove_all(folder, ec);
    return out;
}

// Reads a save that cannot be read in place (a read-only folder, a full disk: SQLite cannot
// create the files it reads with). A WAL or journal beside it holds the latest state or undoes a
// half write, so then it is read through a copy; otherwise as it stands (immutable).
inspection read_where_it_stands(const fs::path& path)
{
    bool companion = non_empty(path.string() + "-wal") || non_empty(path.string() + "-journal");
    if (!companion)
        return read_database(file_uri(path, "mode=ro&immutable=1"), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    return read_copy(path);
}

// Looks at the file without changing a byte of it (read-only connection), except that SQLite
// may roll back a journal left by a killed write beside a good save, as any later writer would.
inspection inspect(const fs::path& path)
{
    std::error_code ec;
    fs::file_status status = fs::status(path, ec);
    if (status.type() == fs::file_type::not_found)
        return { inspection::verdict::blank, {}, {} };
    if (ec)
        return unreadable("it could not be examined (" + ec.message() + ")");
    if (status.type() != fs::file_type::regular)
        return unreadable("it is not a regular file");
    auto size = fs::file_size(path, ec);
    if (ec)
        return unreadable("it could not be examined (" + ec.message() + ")");
    if (size == 0)
        return { inspection::verdict::blank, {}, {} };
    if (!std::ifstream(path, std::ios::binary))
        return unreadable("it could not be opened for reading");
    if (!has_sqlite_header(path))
        return not_ours("it is not an SQLite database");

    inspection found = read_database(path.string(), SQLITE_OPEN_READONLY);
    if (found.result != inspection::verdict::unreadable || found.code == SQLITE_OK)
        return found;
    // A journal is rolled back in place only once a copy has shown that the result is a save of
    // ours: a damaged file is moved aside with its journal exactly as they were found.
    if (found.code == SQLITE_READONLY_ROLLBACK) {
        inspection trial = read_copy(path);
        if (trial.result != inspection::verdict::ours)
            return trial.result == inspection::verdict::unreadable ? found : trial;
        if (roll_back_journal(path)) {
            found = read_database(path.string(), SQLITE_OPEN_READONLY);
            if (found.result != inspection::verdict::unreadable)
                return found;
        }
    }
    // Only a place that refuses SQLite's files is read around; a save busy in another game is not.
    int primary = found.code & 0xff;
    if (primary != SQLITE_CANTOPEN && primary != SQLITE_READONLY && primary != SQLITE_FULL && primary != SQLITE_IOERR)
        return found;
    inspection standing = read_where_it_stands(path);
    standing.read_in_place = false;
    return standing.result == inspection::verdict::unreadable ? found : standing;
}

// A free name beside path: save.db.broken-20261223-120501, then -2, -3, ... Neither the name
// nor its companions may exist, so nothing is ever replaced.
fs::path aside_name(const fs::path& path)
{
    std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string base = path.string() + ".broken-" + stamp;
    for (int n = 1;; ++n) {
        fs::path candidate = n == 1 ? base : base + "-" + std::to_string(n);
        bool taken = present(candidate);
        for (const char* suffix : companions)
            taken = taken || present(candidate.string() + suffix);
        if (!taken)
            return candidate;
    }
}

// Moves path and its companions to aside; the reason when something could not be moved.
std::string move_aside(const fs::path& path, const fs::path& aside)
{
    std::error_code ec;
    fs::rename(path, aside, ec);
    if (ec)
        return "it could not be moved to " + quoted(aside) + " (" + ec.message() + ")";
    for (const char* suffix : companions) {
        fs::path from = path.string() + suffix;
        if (!present(from))
            continue;
        fs::rename(from, aside.string() + suffix, ec);
        if (ec)
            return "it was moved to " + quoted(aside) + " but " + quoted(from) + " could not follow it (" + ec.message()
                + ")";
    }
    return {};
}

// Opens path read-write in WAL mode (a rollback journal on the web) with full syncs; create also
// makes the file and the table.
sqlite_handle open_for_writing(const fs::path& path, bool create, std::string& error)
{
    sqlite3* raw = nullptr;
    int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    int rc = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
    sqlite_handle db(raw);
    if (rc != SQLITE_OK) {
        error = raw ? sqlite3_errmsg(raw) : "out of memory";
        return nullptr;
    }
    // A read-write open of a read-only file quietly gives a read-only connection.
    if (sqlite3_db_readonly(db.get(), "main") == 1) {
        error = "the file is read-only";
        return nullptr;
    }
    rows mode = query(db.get(), "PRAGMA journal_mode=" + std::string(journal_mode));
    if (mode.failed || mode.values.empty() || mode.values[0][0] != journal_mode) {
        error = mode.failed ? sqlite3_errmsg(db.get())
                            : "journal mode " + std::string(journal_mode) + " is not available for this file";
        return nullptr;
    }
    error = run(db.get(), "PRAGMA synchronous=FULL");
    if (error.empty() && create) {
        // One transaction: a crash here leaves a blank file, which the next start treats as new.
        for (std::string sql :
            { std::string("BEGIN"), "PRAGMA application_id=" + std::to_string(sqlite_store::application_id),
                "PRAGMA user_version=" + std::to_string(sqlite_store::format_version), std::string(schema),
                std::string("COMMIT") }) {
            error = run(db.get(), sql);
            if (!error.empty())
                break;
        }
    }
    return error.empty() ? std::move(db) : nullptr;
}

// Why the game cannot keep files in folder: the disk, when it says why, else the folder.
std::string why_not_writable(const fs::path& folder)
{
    fs::path shown = folder.empty() ? fs::current_path() : folder;
    struct statvfs disk { };
    if (statvfs(shown.c_str(), &disk) == 0) {
        if (disk.f_flag & ST_RDONLY)
            return "the disk holding the folder " + quoted(shown) + " is mounted read-only";
        if (disk.f_bavail == 0 || disk.f_favail == 0)
            return "the disk holding the folder " + quoted(shown) + " is full";
    }
    return "the folder " + quoted(shown) + " does not let the game create files (it is read-only, or its disk is full)";
}

store_open_result unavailable(std::vector<std::string> messages, std::string why, save_values values = {})
{
    messages.push_back(why + " " + not_kept);
    return { std::make_unique<memory_store>(std::move(values)), store_open_result::outcome::unavailable,
        std::move(messages) };
}

}

store_open_result open_save_store(const fs::path& path)
{
    using outcome = store_open_result::outcome;
    if (path.empty())
        return unavailable({}, "No save folder is known: neither XDG_DATA_HOME nor HOME names an absolute folder.");

    std::error_code ec;
    if (!path.parent_path().empty())
        fs::create_directories(path.parent_path(), ec);
    if (ec)
        return unavailable({},
            "The save folder " + quoted(path.parent_path()) + " could not be created (" + ec.message() + ").");

    std::vector<std::string> messages;
    fs::path aside;
    auto told_aside = [&aside](store_open_result r) {
        r.moved_to = aside;
        return r;
    };
    inspection found = inspect(path);
    if (found.result == inspection::verdict::ours && !found.read_in_place)
        return unavailable({},
            "The save " + quoted(path) + " was loaded, but " + why_not_writable(path.parent_path())
                + ", so the game cannot write there.",
            std::move(found.values));
    outcome result = found.result == inspection::verdict::ours ? outcome::opened : outcome::created;
    if (found.result == inspection::verdict::unreadable)
        return unavailable({}, "The save file " + quoted(path) + " cannot be used: " + found.reason + ".");
    if (found.result == inspection::verdict::not_ours) {
        aside = aside_name(path);
        std::string error = move_aside(path, aside);
        if (!error.empty())
            return unavailable({},
                "The save file " + quoted(path) + " cannot be used (" + found.reason + "), and " + error + ".");
        messages.push_back("The save file " + quoted(path) + " could not be used: " + found.reason
            + ". It was moved to " + quoted(aside) + " unchanged, and a new save was started at " + quoted(path) + ".");
        result = outcome::moved_aside;
    }

    std::string error;
    sqlite_handle db = open_for_writing(path, result != outcome::opened, error);
    if (!db)
        return told_aside(unavailable(std::move(messages),
            "The save file " + quoted(path) + " could not be opened for writing (" + error + ").",
            std::move(found.values)));
    std::unique_ptr<sqlite_store> store(new sqlite_store(std::move(db), path, std::move(found.values)));
    error = store->prepare();
    if (!error.empty())
        return told_aside(unavailable(std::move(messages),
            "The save file " + quoted(path) + " could not be prepared (" + error + ").", store->m_cache.values()));
    return told_aside({ std::move(store), result, std::move(messages) });
}

fs::path default_save_path()
{
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && fs::path(data).is_absolute())
        return fs::path(data) / "komorebi" / "save.db";
    const char* home = std::getenv("HOME");
    if (home && fs::path(home).is_absolute())
        return fs::path(home) / ".local" / "share" / "komorebi" / "save.db";
    return {};
}

save_check check_save_file(const fs::path& path)
{
    // A private copy, so that the player's file (and a journal beside it) is never changed, and a
    // file copied from a desktop save in WAL mode reads where WAL cannot (the browser): with no WAL
    // beside it, marking the copy as a plain rollback-journal file reads exactly the same pages.
    using verdict = save_check::verdict;
    std::error_code ec;
    if (fs::status(path, ec).type() != fs::file_type::regular)
        return { verdict::unreadable, {}, "it is not a regular file" };
    std::string folder_template = (fs::temp_directory_path(ec) / "komorebi-check-XXXXXX").string();
    if (ec || !mkdtemp(folder_template.data()))
        return { verdict::unreadable, {}, "it could not be copied to be read" };
    fs::path folder = folder_template;
    fs::path copy = folder / "save.db";
    bool copied = fs::copy_file(path, copy, ec);
    bool wal = false;
    for (const char* suffix : { "-wal", "-journal" })
        if (copied && non_empty(path.string() + suffix)) {
            copied = fs::copy_file(path.string() + suffix, copy.string() + suffix, ec);
            wal = wal || std::string_view(suffix) == "-wal";
        }
    if (copied && !wal && has_sqlite_header(copy)) {
        std::fstream f(copy, std::ios::binary | std::ios::in | std::ios::out);
        char versions[2] = {};
        f.seekg(18);
        f.read(versions, 2);
        if (f && versions[0] == 2 && versions[1] == 2) {
            const char legacy[2] = { 1, 1 };
            f.seekp(18);
            f.write(legacy, 2);
        }
    }
    inspection found = copied ? inspect(copy) : unreadable("it could not be copied to be read");
    fs::remove_all(folder, ec);
    switch (found.result) {
    case inspection::verdict::ours:
        return { verdict::save, std::move(found.values), {} };
    case inspection::verdict::blank:
        return { verdict::not_a_save, {}, "it holds no save" };
    case inspection::verdict::not_ours:
        return { found.flaw == inspection::flaw_kind::damaged ? verdict::damaged
                : found.flaw == inspection::flaw_kind::newer  ? verdict::newer
                                                              : verdict::not_a_save,
            {}, std::move(found.reason) };
    case inspection::verdict::unreadable:
        break;
    }
    return { verdict::unreadable, {}, std::move(found.reason) };
}

std::string write_save_file(const save_values& values, const fs::path& path)
{
    // Written under a name of its own beside the destination and renamed over nothing, so that
    // the file appears whole or not at all, and never takes the place of another.
    std::error_code ec;
    if (present(path))
        return quoted(path) + " already exists";
    fs::path part = path.string() + ".part";
    fs::remove(part, ec);
    std::string error;
    {
        sqlite3* raw = nullptr;
        int rc = sqlite3_open_v2(part.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        sqlite_handle db(raw);
        if (rc != SQLITE_OK)
            error = raw ? sqlite3_errmsg(raw) : "out of memory";
        std::vector<std::string> sql = { "PRAGMA journal_mode=delete", "PRAGMA synchronous=FULL", "BEGIN",
            "PRAGMA application_id=" + std::to_string(sqlite_store::application_id),
            "PRAGMA user_version=" + std::to_string(sqlite_store::format_version), std::string(schema) };
        for (std::size_t i = 0; error.empty() && i < sql.size(); ++i)
            error = run(db.get(), sql[i]);
        sqlite_statement insert;
        if (error.empty())
            insert = prepare_one(db.get(), "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)", error);
        for (auto it = values.begin(); error.empty() && it != values.end(); ++it)
            error = write_row(insert.get(), it->first, it->second);
        if (error.empty())
            error = run(db.get(), "COMMIT");
    }
    if (error.empty() && present(path))
        error = quoted(path) + " appeared while the copy was written";
    if (error.empty()) {
        fs::rename(part, path, ec);
        if (ec)
            error = ec.message();
    }
    if (!error.empty()) {
        fs::remove(part, ec);
        fs::remove(part.string() + "-journal", ec);
        return "the save could not be written to " + quoted(path) + " (" + error + ")";
    }
    return {};
}

sqlite_store::sqlite_store(sqlite_handle db, fs::path path, save_values loaded)
    : m_db(std::move(db))
    , m_path(std::move(path))
    , m_cache(loaded)
    , m_committed(std::move(loaded))
{
}

std::string sqlite_store::prepare()
{
    std::string error;
    m_begin = prepare_one(m_db.get(), "BEGIN", error);
    m_upsert = prepare_one(m_db.get(), "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)", error);
    m_commit = prepare_one(m_db.get(), "COMMIT", error);
    m_rollback = prepare_one(m_db.get(), "ROLLBACK", error);
    return error;
}

namespace {

// The same kind and, for a float, the same bits (so that -0 and 0 tell apart).
bool same(const save_value& a, const save_value& b)
{
    if (a.index() != b.index())
        return false;
    if (const int* i = std::get_if<int>(&a))
        return *i == std::get<int>(b);
    float x = std::get<float>(a), y = std::get<float>(b);
    return std::memcmp(&x, &y, sizeof x) == 0;
}

}

void sqlite_store::write(std::string_view key, save_value value)
{
    // Only what differs from the file is written: a key set back to what the file holds has
    // nothing to write any more. While the whole contents are to be replaced, the file's rows
    // go at the next commit, so every key is written.
    auto in_file = m_committed.find(key);
    if (!m_replacing && in_file != m_committed.end() && same(in_file->second, value)) {
        if (auto it = m_pending.find(key); it != m_pending.end())
            m_pending.erase(it);
        return;
    }
    assign(m_pending, key, value);
}

void sqlite_store::set_int(std::string_view key, int value)
{
    m_cache.set_int(key, value);
    write(key, value);
}

void sqlite_store::set_float(std::string_view key, float value)
{
    m_cache.set_float(key, value);
    // SQLite turns a NaN into NULL, which the table refuses: written, it would fail every later
    // commit. So a NaN is kept for this session only and the file keeps the previous value.
    if (std::isnan(value)) {
        if (auto it = m_pending.find(key); it != m_pending.end())
            m_pending.erase(it);
        return;
    }
    write(key, value);
}

void sqlite_store::replace_all(save_values values)
{
    m_cache = memory_store(values);
    m_pending = std::move(values);
    m_replacing = true;
}

void sqlite_store::commit_pending()
{
    if (m_pending.empty() && !m_replacing)
        return;
    std::string error = write_pending();
    if (error.empty()) {
        if (m_replacing)
            m_committed.clear();
        for (auto& [key, value] : m_pending)
            assign(m_committed, key, value);
        m_pending.clear();
        m_replacing = false;
        m_last_commit = { commit_result::outcome::committed, {} };
        persist_committed();
        return;
    }
    if (!sqlite3_get_autocommit(m_db.get()))
        run(m_rollback.get());
    m_last_commit = { commit_result::outcome::failed,
        "The game could not be saved to " + quoted(m_path) + " (" + error + ")." };
}

std::string sqlite_store::write_pending()
{
    // A deleted or renamed file still takes writes through the open handle, and they would be
    // lost at exit without a word: refuse them instead.
    int moved = 0;
    if (sqlite3_file_control(m_db.get(), "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved)
        return "the file was moved or deleted while the game ran";
    std::string error = run(m_begin.get());
    // Every key the new contents leave out goes with the old contents, in the same transaction.
    if (error.empty() && m_replacing)
        error = run(m_db.get(), "DELETE FROM prefs");
    // The key lives in m_pending until after the reset inside the write, so no copy is needed.
    for (auto it = m_pending.begin(); error.empty() && it != m_pending.end(); ++it)
        error = write_row(m_upsert.get(), it->first, it->second);
    return error.empty() ? run(m_commit.get()) : error;
}

}
