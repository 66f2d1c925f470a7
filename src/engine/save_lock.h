#pragma once
// One game at a time on a save file. A game holds an advisory lock (flock) on a file beside its
// save, "save.db.lock", for as long as it runs. The kernel lets go of the lock when the process
// ends in any way, so a game that crashed or was killed never blocks a later start; the file
// itself stays and means nothing without the lock. The file holds the number of the process
// that has the lock, for the message of a second game. In the web build this lock holds nothing:
// a second tab is the page's to see to.

#include <filesystem>
#include <string>

namespace engine {

class save_lock {
public:
    enum class outcome {
        held,       // this game has the lock until the object goes
        busy,       // another running game has it: this one must not open the save
        not_taken   // no lock there: a read-only folder, where the game cannot write either, or a
                    // failure the message tells of
    };
    struct result;

    // Takes the lock for the save at path, making its folder when missing.
    static result take(const std::filesystem::path& save);
    static std::filesystem::path lock_path(const std::filesystem::path& save);   // save.db -> save.db.lock

    save_lock() = default;   // holds nothing
    save_lock(save_lock&& other) noexcept;
    save_lock& operator=(save_lock&& other) noexcept;
    save_lock(const save_lock&) = delete;
    save_lock& operator=(const save_lock&) = delete;
    ~save_lock();

    bool held() const { return m_fd >= 0; }

private:
    explicit save_lock(int fd)
        : m_fd(fd)
    {
    }
    int m_fd = -1;
};

struct save_lock::result {
    save_lock lock;
    save_lock::outcome what = save_lock::outcome::not_taken;
    // For busy: one sentence naming the save and that another game has it open. For not_taken
    // after an unexpected failure: why no lock could be taken (a warning). Otherwise empty.
    std::string message;
};

}
