/*
 * Builds a one-line fault report from a component's demangled class name and its object's path.
 * need() passes a failed check to wiring_fault(), which hands the line to the handler shared by
 * the whole program, or prints it and aborts if that is empty.
 */
#include "engine/wiring.h"

#include "engine/component.h"
#include "engine/game_object.h"

#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>
#include <vector>

namespace engine {

namespace {

wiring_handler& handler()
{
    // Built on first use, so it exists even if a handler is set during static initialisation.
    static wiring_handler h;
    return h;
}

}

std::string object_path(const game_object& object)
{
    std::vector<const game_object*> chain;
    // Stops at the object without a parent, which leaves the root's name out of the path.
    for (const game_object* o = &object; o && o->parent(); o = o->parent())
        chain.push_back(o);
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        path += (path.empty() ? "" : "/") + (*it)->name();
    return path.empty() ? "the root" : path;
}

std::string component_name(const component& who)
{
    const char* mangled = typeid(who).name();
    int status = 0;
    // The demangled string is allocated with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && plain ? plain.get() : mangled;
    if (auto colons = name.rfind("::"); colons != std::string::npos)
        name.erase(0, colons + 2);
    return name;
}

void wiring_fault(const component& who, std::string_view what)
{
    std::string line =
        "wiring: " + component_name(who) + " on " + object_path(who.object()) + " has no " + std::string(what);
    if (auto& h = handler()) {
        // With a handler set the program goes on, and need() returns false to its caller.
        h(line);
        return;
    }
    std::fprintf(stderr, "komorebi: %s\n", line.c_str());
    std::abort();
}

bool need(const component& who, bool present, std::string_view what)
{
    if (!present)
        wiring_fault(who, what);
    return present;
}

wiring_handler set_wiring_handler(wiring_handler h)
{
    auto old = std::move(handler());
    // Assigned even when h is empty, since a moved-from std::function has no specified content.
    handler() = std::move(h);
    return old;
}

}
