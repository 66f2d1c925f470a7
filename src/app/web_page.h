#pragma once
// What the web build's page can ask of the running game, for its automated checks and for anyone
// looking at a game in the browser's console: Module.komorebiRun(script) runs headless-driver
// commands (frames, wait, tap, set, dump; see driver.h) on the game the page shows, between two
// of its frames, and returns what they printed; Module.komorebiPlay(script, seed) plays a new
// game of its own in memory, as the desktop's headless driver does with that seed (so that the
// two builds can be compared). The page's file picker hands in the file the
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
