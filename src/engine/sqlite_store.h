#pragma once
// The game's save file: one SQLite database holding one table,
//   CREATE TABLE prefs (key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK (kind IN ('int','float')), value NOT NULL)
// so that any SQLite tool can read a save. Every row is loaded at open and served from memory;
// writes are kept pending until commit_frame() or flush() writes them in one transaction (WAL
// mode, synchronous=FULL: a committed frame survives a power cut, a half frame never lands).
// Only the rows whose values differ from the file's are written, so a month's save, which sets
// every key, costs what changed.
// A failed commit keeps its writes and is retried at the next commit. open_save_store() never
// overwrites a file that is not a save of ours: it moves it aside and starts a new save, and
// when no file can be used at all it hands back a memory store so that the game still runs.

#include "engine/save_store.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

struct sqlite_deleter {
    void operator()(sqlite3* db) const noexcept;
    void operator()(sqlite3_stmt* statement) const noexcept;
};
using sqlite_handle = std::unique_ptr<sqlite3, sqlite_deleter>;
using sqlite_statement = std::unique_ptr<sqlite3_stmt, sqlite_deleter>;

struct store_open_result {
    std::unique_ptr<save_store> store;   // never null: a memory_store when the file cannot be used
    enum class outcome { opened, created, moved_aside, unavailable } result;
    std::vector<std::string> messages;     // English sentences for standard error, naming the paths
    std::filesystem::path moved_to = {};   // where a file that was not a save of ours was moved, if one was
};

// Opens the save at path, creating it (and its folders) when missing.
store_open_result open_save_store(const std::filesystem::path& path);

// What a save file the player brings from another device turned out to be: the look the game
// takes at its own save at start, taken on a private copy (the player's file is never changed).
struct save_check {
    enum class verdict {
        save,         // a save of this game: values holds it
        not_a_save,   // another file, another program's database, or an empty one
        damaged,      // a database that is damaged
        newer,        // a save of a later version of the game
        unreadable    // could not be read at all
    } result;
    save_values values;
    std::string reason;   // for all but save: "it is ...", in English, for the log
};
save_check check_save_file(const std::filesystem::path& path);

// Writes the values as a new save file at path: the one table, this game's marks, a rollback
// journal (so that the file alone is the whole save, for any device). Never replaces a file that
// is there; "" or why it could not.
std::string write_save_file(const save_values& values, const std::filesystem::path& path);

// $XDG_DATA_HOME/komorebi/save.db, else $HOME/.local/share/komorebi/save.db (an empty or relative
// XDG_DATA_HOME is ignored). Empty when neither gives an absolute folder.
std::filesystem::path default_save_path();

class sqlite_store final : public save_store {
public:
    // Written into the file header so that our saves and other programs' databases tell apart.
    static constexpr int application_id = 0x4b4d5242;   // "KMRB"
    static constexpr int format_version = 1;            // PRAGMA user_version

    sqlite_store(const sqlite_store&) = delete;
    sqlite_store& operator=(const sqlite_store&) = delete;
    // Writes still pending are dropped: only whole frames are ever stored.
    ~sqlite_store() override = default;

    int get_int(std::string_view key, int fallback) override { return m_cache.get_int(key, fallback); }
    float get_float(std::string_view key, float fallback) override { return m_cache.get_float(key, fallback); }
    void set_int(std::string_view key, int value) override;
    void set_float(std::string_view key, float value) override;

    save_values values() const override { return m_cache.values(); }
    void replace_all(save_values values) override;
    void flush() override { commit_pending(); }
    void commit_frame() override { commit_pending(); }
    commit_result last_commit() const override { return m_last_commit; }
    bool persistent() const override { return true; }

    const std::filesystem::path& path() const { return m_path; }

private:
    friend store_open_result open_save_store(const std::filesystem::path& path);
    sqlite_store(sqlite_handle db, std::filesystem::path path, save_values loaded);
    // Prepares the statements once for the life of the store; the reason when it cannot.
    std::string prepare();
    void write(std::string_view key, save_value value);
    void commit_pending();
    std::string write_pending();   // the reason when the transaction failed

    // Declared before the statements: they are finalized first, then the connection closes.
    sqlite_handle m_db;
    sqlite_statement m_begin, m_upsert, m_commit, m_rollback;
    std::filesystem::path m_path;
    memory_store m_cache;       // every row, as the game last wrote it
    save_values m_committed;    // every row as the file holds it
    save_values m_pending;      // the rows that differ from the file, to write at the next commit
    bool m_replacing = false;   // the next commit replaces every row by m_pending
    commit_result m_last_commit;
};

}
