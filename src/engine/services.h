#pragma once
// What the game asks of the platform beyond the scene: opening a web page, the version string,
// quitting, and the banner advertisement. Behind an interface so that tests and the headless
// driver use a fake that records the calls.

#include <string>
#include <vector>

namespace engine {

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
};

// The desktop: the address is handed to xdg-open as a single argument, started without a shell.
class desktop_services final : public services {
public:
    bool open_url(const std::string& url) override;
    std::string version() const override;
    void quit() override { m_quit = true; }
    bool quit_requested() const override { return m_quit; }
    bool request_banner() override { return false; }
    ~desktop_services() override;

private:
    void reap_finished();

    bool m_quit = false;
    std::vector<int> m_children;   // openers started and not yet reaped
};

// Records every call; for tests and the headless driver.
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

    std::vector<std::string> opened;
    std::string version_string = "test";
    int quit_calls = 0;
    int banner_requests = 0;
};

// The version of this build, "0.1.0".
std::string build_version();

}
