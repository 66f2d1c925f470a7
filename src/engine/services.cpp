#include "engine/services.h"

#include <algorithm>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace engine {

std::string build_version()
{
    return KOMOREBI_VERSION;
}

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

desktop_services::~desktop_services()
{
    reap_finished();
}

std::string desktop_services::version() const
{
    return build_version();
}

}
