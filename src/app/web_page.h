#pragma once
// What the web build's page can ask of the running game, for its automated checks and for anyone
// looking at a game in the browser's console: Module.komorebiRun(script) runs headless-driver
// commands (frames, wait, tap, set, dump; see driver.h) on the game the page shows, between two
// of its frames, and returns what they printed. The page's file picker hands in the file the
// player chose through it as well. Only the web build has it; natively the attach call does
// nothing.

namespace game {
class session;
}

namespace app {

// Makes the session the one the page's calls reach, until another is attached (the game started
// again on a loaded save).
void attach_web_page(game::session& session);

}
