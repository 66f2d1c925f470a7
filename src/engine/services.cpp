#include "engine/services.h"

#include <algorithm>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;
#endif

namespace engine {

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
#endif

desktop_services::~desktop_services()
{
    reap_finished();
}

std::string desktop_services::version() const
{
    return build_version();
}

}
