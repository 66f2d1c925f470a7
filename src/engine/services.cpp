#include "engine/services.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;
#endif

namespace engine {

namespace fs = std::filesystem;

std::optional<fs::path> services::take_file()
{
    check_dialog();
    if (m_files.empty())
        return std::nullopt;
    fs::path p = std::move(m_files.front());
    m_files.pop_front();
    return p;
}

std::optional<save_values> services::take_restart()
{
    return std::exchange(m_restart, std::nullopt);
}

fs::path free_name(const fs::path& folder, const std::string& name)
{
    fs::path wanted(name);
    std::string stem = wanted.stem().string(), ext = wanted.extension().string();
    std::error_code ec;
    for (int n = 1;; ++n) {
        fs::path candidate = folder / (n == 1 ? name : stem + "-" + std::to_string(n) + ext);
        if (!fs::exists(fs::symlink_status(candidate, ec)))
            return candidate;
    }
}

handed_over fake_services::hand_over_file(const std::string& file_name, const file_writer& write)
{
    if (hand_over_folder.empty())
        return { "there is nowhere to put it", {}, false };
    fs::path path = free_name(hand_over_folder, file_name);
    if (auto error = write(path); !error.empty())
        return { error, {}, false };
    handed.push_back(path);
    return { {}, path, false };
}

std::string build_version()
{
    return KOMOREBI_VERSION;
}

#ifdef __EMSCRIPTEN__
// In a browser the page opens the address in a new tab. The address travels as a string
// argument, never as script text, and the new tab gets no handle on the game's page.
bool desktop_services::open_url(const std::string& url)
{
    return EM_ASM_INT(
               {
                   // With "noopener" the browser hands back no window: only a refusal tells.
                   try {
                       window.open(UTF8ToString($0), '_blank', 'noopener');
                       return 1;
                   } catch (e) {
                       return 0;
                   }
               },
               url.c_str())
        != 0;
}

void desktop_services::reap_finished()
{
}

// The browser downloads the file: the page reads it out of the game's file system as it is, by
// its path, and offers it under its name; the copy in memory is removed afterwards.
handed_over desktop_services::hand_over_file(const std::string& file_name, const file_writer& write)
{
    std::error_code ec;
    fs::path folder = "/tmp/komorebi-out";
    fs::create_directories(folder, ec);
    fs::path path = folder / file_name;
    fs::remove(path, ec);
    if (auto error = write(path); !error.empty())
        return { error, {}, false };
    bool offered = EM_ASM_INT(
                       {
                           try {
                               var bytes = FS.readFile(UTF8ToString($0));
                               var url = URL.createObjectURL(new Blob([bytes], {
                                   type:
                                       'application/vnd.sqlite3'
                               }));
                               var link = document.createElement('a');
                               link.href = url;
                               link.download = UTF8ToString($1);
                               document.body.appendChild(link);
                               link.click();
                               link.remove();
                               setTimeout(
                                   function() { URL.revokeObjectURL(url); }, 60000);
                               return 1;
                           } catch (e) {
                               console.warn('komorebi: the save could not be downloaded (' + e + ')');
                               return 0;
                           }
                       },
                       path.c_str(), file_name.c_str())
        != 0;
    fs::remove(path, ec);
    if (!offered)
        return { "the browser did not take the download", {}, false };
    return { {}, {}, true };
}

// The page's file picker (web/pre.js): the chosen file is copied into the game's file system and
// handed in through the page's hook (app/web_page.cpp), which calls file_arrived().
bool desktop_services::ask_for_file()
{
    return EM_ASM_INT({
        if (typeof Module.komorebiChooseFile != 'function')
            return 0;
        Module.komorebiChooseFile();
        return 1;
    }) != 0;
}

void desktop_services::check_dialog()
{
}
#else
bool desktop_services::open_url(const std::string& url)
{
    // The address goes to the opener as one argv entry: no shell ever sees it, so nothing in it
    // can become a command.
    std::string program = "xdg-open";
    char* argv[] = { program.data(), const_cast<char*>(url.c_str()), nullptr };
    pid_t pid = 0;
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0)
        return false;
    // Never wait for the opener in the frame loop (some desktops keep it running with the
    // browser); reap it later without blocking so no zombie is left.
    m_children.push_back(pid);
    reap_finished();
    return true;
}

void desktop_services::reap_finished()
{
    std::erase_if(m_children, [](int pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

namespace {

// Starts a program found on the PATH with its standard output on a pipe and standard error to
// nowhere; the pid and the read end, or -1 when it could not start.
std::pair<int, int> start_reading(std::vector<std::string> args)
{
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0)
        return { -1, -1 };
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (rc != 0) {
        close(out[0]);
        return { -1, -1 };
    }
    return { pid, out[0] };
}

// Whether an executable of that name is on the PATH.
bool on_path(const std::string& program)
{
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "";
    std::size_t at = 0;
    while (at <= dirs.size()) {
        std::size_t end = dirs.find(':', at);
        std::string dir = dirs.substr(at, end == std::string::npos ? std::string::npos : end - at);
        if (!dir.empty() && access((fs::path(dir) / program).c_str(), X_OK) == 0)
            return true;
        if (end == std::string::npos)
            break;
        at = end + 1;
    }
    return false;
}

std::string trim_line(std::string s)
{
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r'))
        s.pop_back();
    return s;
}

}

fs::path download_folder()
{
    const char* home_env = std::getenv("HOME");
    if (!home_env || !fs::path(home_env).is_absolute())
        return {};
    fs::path home = home_env;
    // xdg-user-dir answers with the home folder itself when no download folder is set up.
    if (auto [pid, out] = start_reading({ "xdg-user-dir", "DOWNLOAD" }); pid > 0) {
        std::string answer;
        char buffer[512];
        ssize_t n;
        while ((n = read(out, buffer, sizeof buffer)) > 0)
            answer.append(buffer, static_cast<std::size_t>(n));
        close(out);
        int status = 0;
        waitpid(pid, &status, 0);
        fs::path named = trim_line(answer);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && named.is_absolute()
            && named.lexically_normal() != home.lexically_normal())
            return named;
    }
    return home / "Downloads";
}

handed_over desktop_services::hand_over_file(const std::string& file_name, const file_writer& write)
{
    fs::path folder = download_folder();
    if (folder.empty())
        return { "there is no home folder to put it in", {}, false };
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec)
        return { "the folder " + folder.string() + " could not be made (" + ec.message() + ")", {}, false };
    fs::path path = free_name(folder, file_name);
    if (auto error = write(path); !error.empty())
        return { error, {}, false };
    return { {}, path, false };
}

bool desktop_services::ask_for_file()
{
    if (m_dialog > 0)
        return true;   // the dialog is open already
    if (!on_path("zenity"))
        return false;
    auto [pid, out] = start_reading({ "zenity", "--file-selection", "--title=セーブを読み込む",
        "--file-filter=こもれび館のセーブ | *.db", "--file-filter=すべてのファイル | *" });
    if (pid <= 0)
        return false;
    fcntl(out, F_SETFL, fcntl(out, F_GETFL) | O_NONBLOCK);
    m_dialog = pid;
    m_dialog_out = out;
    m_dialog_answer.clear();
    return true;
}

void desktop_services::check_dialog()
{
    if (m_dialog <= 0)
        return;
    // What the dialog printed so far; it prints the chosen path and ends.
    char buffer[512];
    ssize_t n;
    while ((n = read(m_dialog_out, buffer, sizeof buffer)) > 0)
        m_dialog_answer.append(buffer, static_cast<std::size_t>(n));
    if (n != 0)
        return;   // still open (EAGAIN), or the pipe failed: look again next frame
    int status = 0;
    if (waitpid(m_dialog, &status, WNOHANG) == 0)
        return;
    close(m_dialog_out);
    m_dialog = m_dialog_out = -1;
    std::string chosen = trim_line(m_dialog_answer);
    // Cancelled or closed: the dialog ends with another status and names nothing.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && !chosen.empty())
        file_arrived(chosen);
}
#endif

desktop_services::~desktop_services()
{
    reap_finished();
#ifndef __EMSCRIPTEN__
    if (m_dialog > 0) {
        close(m_dialog_out);
        kill(m_dialog, SIGTERM);
        waitpid(m_dialog, nullptr, 0);
    }
#endif
}

std::string desktop_services::version() const
{
    return build_version();
}

}
