#pragma once
// Which save a run of the game plays on, opened for this run alone:
//   - the window plays the player's save: --save PATH, else the default one;
//   - the headless driver (and komorebi-autoplay) play a new game in memory unless --save names a file,
//     so that a script run from the shell never advances someone's own game;
//   - a recording replays from its recorded start, in memory, or written into --save PATH, which
//     must then be a new file: a recording shared as a bug report never writes into a save.
// A save file is locked for the life of the run (engine/save_lock.h), and a second game on it is
// refused.

#include "app/options.h"
#include "app/recording.h"
#include "engine/save_lock.h"
#include "engine/sqlite_store.h"

#include <filesystem>
#include <string>

namespace app {

struct game_save {
    engine::save_lock lock;             // declared first: let go of only once the store has closed
    engine::store_open_result opened;   // the store is null when the run is refused
    // When refused: why, for a line on standard error after the program's name, and the exit
    // status (1: another game has the save open; 2: a wrong command line).
    std::string refusal;
    int refusal_status = 0;
};

game_save open_game_save(const options& o, const recording_start& recorded);

// A save file taken for this run: locked, then opened (moved aside and begun anew when damaged).
// komorebi-autoplay --save goes through this as well.
game_save open_locked_save(const std::filesystem::path& path);

}
