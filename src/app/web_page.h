#pragma once
// What the web build's page can ask of the running game, for its automated checks and for anyone
// looking at a game in the browser's console: Module.komorebiRun(script) runs headless-driver
// commands (frames, wait, tap, set, dump; see driver.h) on the game the page shows, between two
// of its frames, and returns what they printed. Only the web build has it; natively the attach
// call does nothing.

namespace game {
class session;
}

namespace app {

// Makes the session the one the page's calls reach, for the rest of the run.
void attach_web_page(game::session& session);

}
