#include "engine/save_lock.h"

#include <cerrno>
#include <cstring>
#include <string_view>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string quoted(const fs::path& path)
{
    std::string out = "\"";
    out += path.string();
    out += '"';
    return out;
}

std::string not_locked(const fs::path& save, const fs::path& path, int why)
{
    return "The save " + quoted(save) + " could not be locked (" + quoted(path) + ": " + std::strerror(why)
        + "), so another game opening it at the same time would not be noticed.";
}

// The process number written in the lock file by the game that holds it; empty if unreadable.
std::string holder_of(int fd)
{
    char text[32] = {};
    ssize_t n = pread(fd, text, sizeof text - 1, 0);
    std::string_view read(text, n > 0 ? static_cast<std::size_t>(n) : 0);
    while (!read.empty() && (read.back() == '\n' || read.back() == ' '))
        read.remove_suffix(1);
    if (read.empty() || read.find_first_not_of("0123456789") != std::string_view::npos)
        return {};
    return std::string(read);
}

}

fs::path save_lock::lock_path(const fs::path& save)
{
    return save.string() + ".lock";
}

save_lock::result save_lock::take([[maybe_unused]] const fs::path& save)
{
#ifdef __EMSCRIPTEN__
    return {};
#else
    std::error_code ec;
    if (!save.parent_path().empty())
        fs::create_directories(save.parent_path(), ec);   // the store says why, when it cannot

    fs::path path = lock_path(save);
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    // A lock file another user left, or one in a folder turned read-only: a lock is taken on a
    // file open for reading just as well.
    if (fd < 0 && (errno == EACCES || errno == EROFS))
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        int why = errno;
        result out;
        // Where no file can be made the game cannot write its save either, and plays from memory.
        if (why != EACCES && why != EROFS && why != ENOENT)
            out.message = not_locked(save, path, why);
        return out;
    }
    save_lock lock(fd);
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR)
            continue;
        if (errno == EWOULDBLOCK) {
            std::string holder = holder_of(fd);
            return { save_lock(), outcome::busy,
                "The save " + quoted(save) + " is open in another running game"
                    + (holder.empty() ? std::string() : " (process " + holder + ")")
                    + ": close that game first, or play another save with --save PATH." };
        }
        return { save_lock(), outcome::not_taken, not_locked(save, path, errno) };
    }
    // Only a second game's message names the holder: the lock holds without the number.
    std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) == 0) {
        [[maybe_unused]] auto written = ::pwrite(fd, pid.data(), pid.size(), 0);
    }
    return { std::move(lock), outcome::held, {} };
#endif
}

save_lock::save_lock(save_lock&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1))
{
}

save_lock& save_lock::operator=(save_lock&& other) noexcept
{
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

save_lock::~save_lock()
{
    // Closing the last descriptor of the file lets go of the lock.
    if (m_fd >= 0)
        ::close(m_fd);
}

}
