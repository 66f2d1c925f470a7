#pragma once
// What the game asks of the platform beyond the scene: opening a web page, the version string,
// quitting, the banner advertisement, and taking a save from one device to another (handing a
// copy to the player, asking for a file, starting again on a loaded save). Behind an interface so
// that tests and the headless driver use a fake that records the calls.

#include "engine/save_store.h"

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Makes a file at the path it is given: "" or why it could not.
using file_writer = std::function<std::string(const std::filesystem::path&)>;

// Where a file handed to the player went.
struct handed_over {
    std::string error;            // why it could not be handed over; "" when it was
    std::filesystem::path path;   // the file on this computer (the desktop)
    bool downloaded = false;      // the browser downloaded it (the web)
};

class services {
public:
    virtual ~services() = default;
    // Opens the address in the desktop's browser. Returns false when no opener could be started.
    virtual bool open_url(const std::string& url) = 0;
    virtual std::string version() const = 0;
    virtual void quit() = 0;
    virtual bool quit_requested() const = 0;
    // Asks for the banner advertisement. Returns whether a banner is shown; the desktop has none.
    virtual bool request_banner() = 0;

    // Saves that move between devices.
    // A file for the player to take away, named `file_name`, made by `write`: the desktop puts it
    // in its download folder (under a free name), the browser downloads it.
    virtual handed_over hand_over_file(const std::string& file_name, const file_writer& write) = 0;
    // Asks the player for a file to load: a file dialog where there is one. False where there is
    // none: the player drops the file onto the window instead.
    virtual bool ask_for_file() = 0;
    // Whether the player cannot reach the game's own files (the browser keeps them in its
    // storage): then a damaged save kept aside is handed over with the copy of the save.
    virtual bool files_out_of_reach() const { return false; }
    // A file the player chose in that dialog or dropped onto the window (the front-end and the
    // page hand them in), each once, oldest first.
    void file_arrived(std::filesystem::path path) { m_files.push_back(std::move(path)); }
    std::optional<std::filesystem::path> take_file();
    // Ends this game to start again at the title on these values (a save loaded from another
    // device); whoever runs the game replaces the save's contents with them once this game has
    // stopped, and starts the next.
    void request_restart(save_values values) { m_restart = std::move(values); }
    bool restart_requested() const { return m_restart.has_value(); }
    std::optional<save_values> take_restart();

protected:
    // Looks whether a file dialog that is open has been answered (called by take_file).
    virtual void check_dialog() { }

private:
    std::deque<std::filesystem::path> m_files;
    std::optional<save_values> m_restart;
};

// The desktop: the address is handed to xdg-open as a single argument, started without a shell.
// A file for the player goes into the download folder (`xdg-user-dir DOWNLOAD`, else
// ~/Downloads); a file is asked for with zenity's file dialog where zenity is installed, read
// without holding up the game.
class desktop_services final : public services {
public:
    bool open_url(const std::string& url) override;
    std::string version() const override;
    void quit() override { m_quit = true; }
    bool quit_requested() const override { return m_quit; }
    bool request_banner() override { return false; }
    handed_over hand_over_file(const std::string& file_name, const file_writer& write) override;
    bool ask_for_file() override;
#ifdef __EMSCRIPTEN__
    bool files_out_of_reach() const override
    {
        return true;
    }
#endif
    ~desktop_services() override;

protected:
    void check_dialog() override;

private:
    void reap_finished();

    bool m_quit = false;
    std::vector<int> m_children;   // openers started and not yet reaped
    int m_dialog = -1;             // the file dialog's process, while it is open
    int m_dialog_out = -1;         // the read end of its standard output
    std::string m_dialog_answer;
};

// The folder a file for the player goes into on the desktop: `xdg-user-dir DOWNLOAD` when it
// names a folder other than home, else ~/Downloads. Empty when there is no home.
std::filesystem::path download_folder();
// A name in the folder that nothing has yet: name, then "stem-2.ext", "stem-3.ext", ...
std::filesystem::path free_name(const std::filesystem::path& folder, const std::string& name);

// Records every call; for tests and the headless driver. Files handed over go into
// `hand_over_folder` (under a free name), as on the desktop; no dialog is offered.
class fake_services final : public services {
public:
    bool open_url(const std::string& url) override
    {
        opened.push_back(url);
        return true;
    }
    std::string version() const override { return version_string; }
    void quit() override { quit_calls++; }
    bool quit_requested() const override { return quit_calls > 0; }
    bool request_banner() override
    {
        banner_requests++;
        return false;
    }
    handed_over hand_over_file(const std::string& file_name, const file_writer& write) override;
    bool ask_for_file() override
    {
        file_requests++;
        return false;
    }
    bool files_out_of_reach() const override { return out_of_reach; }

    std::vector<std::string> opened;
    std::string version_string = "test";
    int quit_calls = 0;
    int banner_requests = 0;
    int file_requests = 0;
    bool out_of_reach = false;
    std::filesystem::path hand_over_folder;   // none: handing over fails
    std::vector<std::filesystem::path> handed;
};

// The version of this build, "0.1.0".
std::string build_version();

}
