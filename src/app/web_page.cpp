#include "app/web_page.h"

#ifdef __EMSCRIPTEN__

#include "app/driver.h"
#include "engine/save_store.h"
#include "engine/services.h"

#include <emscripten.h>

#include <sstream>
#include <string>

namespace {

game::session* attached = nullptr;
std::string last_output;   // lives until the next call, for the page to copy out

}

// Called from the page (web/pre.js) with a UTF-8 script; returns its output, and a line
// "error: ..." for a command that could not be carried out.
extern "C" EMSCRIPTEN_KEEPALIVE const char* komorebi_run(const char* script)
{
    if (!attached)
        return "error: the game has not started yet\n";
    std::istringstream in(script ? script : "");
    std::ostringstream out, err;
    auto result = app::run_script(*attached, in, out, err, nullptr);
    last_output = out.str();
    if (result != app::driver_result::finished)
        last_output += "error: " + err.str();
    return last_output.c_str();
}

// Called from the page (web/pre.js): plays a new game of its own with the seed, in memory, as the
// desktop's `komorebi --headless --seed SEED --script -` does, and returns what the script
// printed. The game the page shows goes on untouched.
extern "C" EMSCRIPTEN_KEEPALIVE const char* komorebi_play(const char* script, double seed)
{
    std::ostringstream out, err;
    app::driver_result result;
    {
        engine::memory_store store;
        engine::fake_services services;
        services.version_string = engine::build_version();
        game::session session(store, services, static_cast<std::uint64_t>(seed));
        std::istringstream in(script ? script : "");
        result = app::run_script(session, in, out, err, nullptr);
    }
    last_output = out.str();
    if (result != app::driver_result::finished)
        last_output += "error: " + err.str();
    return last_output.c_str();
}

// Called from the page (web/pre.js) with the path, in the game's file system, of a file the
// player chose in the page's file picker.
extern "C" EMSCRIPTEN_KEEPALIVE void komorebi_file_chosen(const char* path)
{
    if (attached && path)
        attached->scene().services().file_arrived(path);
}

namespace app {

void attach_web_page(game::session& session)
{
    attached = &session;
}

}

#else

namespace app {

void attach_web_page(game::session&)
{
}

}

#endif
