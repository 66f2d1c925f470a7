#pragma once
// The save store: a persistent key-value store of integers and floats. A key that was never
// written reads as the fallback the reader gives; a key holds one kind at a time, and reading it
// as the other kind also yields the fallback. Reads see writes at once. Writes become durable
// only when committed: the engine calls commit_frame() at the end of every frame, so all the
// writes of one frame reach the disk together or not at all; flush() commits at once.
// memory_store keeps everything in memory: tests use it, and the game falls back on it when no
// save file can be used.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace engine {

// What one key holds.
using save_value = std::variant<int, float>;
// Ordered by key, with lookups by string_view that build no string.
using save_values = std::map<std::string, save_value, std::less<>>;

// Sets values[key] to value, adding the key when it is new.
void assign(save_values& values, std::string_view key, save_value value);

// How the last commit went, for the engine to report; a failure never ends the frame.
struct commit_result {
    enum class outcome { nothing_pending, committed, failed } result = outcome::nothing_pending;
    std::string message;   // when failed: one sentence, why, naming the file; the writes are kept and retried
};

class save_store {
public:
    virtual ~save_store() = default;

    virtual int get_int(std::string_view key, int fallback) = 0;         // fallback when absent or stored as float
    virtual float get_float(std::string_view key, float fallback) = 0;   // fallback when absent or stored as int
    virtual void set_int(std::string_view key, int value) = 0;
    virtual void set_float(std::string_view key, float value) = 0;

    // Commit every pending write now.
    virtual void flush() = 0;
    // End of frame: commit this frame's writes in one transaction; no-op when nothing is pending.
    virtual void commit_frame() = 0;
    // The outcome of the last flush() or commit_frame() that had something to commit.
    virtual commit_result last_commit() const { return {}; }

    virtual bool persistent() const = 0;   // false for the memory store
    // Every key as the game last wrote it, committed or not (a recorded session starts from it).
    virtual save_values values() const = 0;
    // Replaces the whole contents by these values (a save loaded from another device): every
    // other key is gone at once, and the next commit writes the change in one transaction.
    virtual void replace_all(save_values values) = 0;
};

class memory_store final : public save_store {
public:
    memory_store() = default;
    explicit memory_store(save_values values)
        : m_values(std::move(values))
    {
    }

    int get_int(std::string_view key, int fallback) override;
    float get_float(std::string_view key, float fallback) override;
    void set_int(std::string_view key, int value) override { assign(m_values, key, value); }
    void set_float(std::string_view key, float value) override { assign(m_values, key, value); }

    void flush() override { }
    void commit_frame() override { }
    bool persistent() const override { return false; }

    save_values values() const override { return m_values; }
    void replace_all(save_values values) override { m_values = std::move(values); }

private:
    save_values m_values;
};

}
