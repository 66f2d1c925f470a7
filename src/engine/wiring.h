#pragma once
// Wiring that fails loudly. A component's partners, the objects, widgets and templates its
// builder hands it and the children the game's rules place at a position, are checked once its
// subtree is built, before awake(): component::check_partners() names each partner it needs, and
// a missing one is a wiring fault, reported in one line that names the component, its object and
// what it looked for:
//   wiring: manzaicon on manzaicom has no chara1 (the funny man on stage)
// A wiring mistake is in the code and the same on every machine, so the first test that builds
// the scene meets it. A fault therefore ends the program after its line, in every build: going
// on would only turn it into a wrong screen or a null dereference later. A test of the check
// itself catches the lines with a handler of its own.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class component;
class game_object;

// The object's place in the tree, its names from below the root: "hub/apart/close".
std::string object_path(const game_object& object);
// The component's class name without its namespace: "manzaicon".
std::string component_name(const component& who);

// Reports that `who` has no `what`; then ends the program, unless a handler is set.
void wiring_fault(const component& who, std::string_view what);
// Whether `present`; otherwise reports the fault.
bool need(const component& who, bool present, std::string_view what);

// Where the fault lines go instead of ending the program; an empty handler restores that.
// Returns the handler it replaces.
using wiring_handler = std::function<void(const std::string& line)>;
wiring_handler set_wiring_handler(wiring_handler handler);

}
