/*
 * Chooses between a store in memory and a locked file, and returns either one in a game_save, or
 * else a refusal with an exit status and no store. The choice depends on whether a save path was
 * given, on the run mode and on whether a recorded seed is present. Callers must look at the
 * refusal before using the store.
 */
#include "app/game_save.h"

#include <filesystem>

namespace app {

namespace fs = std::filesystem;

namespace {

game_save in_memory(engine::save_values values = {})
{
    game_save out;
    out.opened = { std::make_unique<engine::memory_store>(std::move(values)),
        engine::store_open_result::outcome::opened, {} };
    return out;
}

game_save refused(std::string why, int status)
{
    game_save out;
    out.refusal = std::move(why);
    out.refusal_status = status;
    return out;
}

}

game_save open_game_save(const options& o, const recording_start& recorded)
{
    bool replay = recorded.seed.has_value();
    if (!o.save_path && (replay || o.mode == run_mode::headless))
        return in_memory(recorded.save);

    fs::path path = o.save_path ? fs::path(*o.save_path) : engine::default_save_path();
    // No path means no file to lock, so play goes on in memory, marked unavailable so that the
    // caller can tell the player.
    if (path.empty()) {
        game_save out = in_memory();
        out.opened.result = engine::store_open_result::outcome::unavailable;
        out.opened.messages.push_back(
            "komorebi: neither XDG_DATA_HOME nor HOME names a folder for the save file; "
            "progress will not be kept this session (use --save PATH)");
        return out;
    }
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link counts as existing too.
    if (replay && fs::exists(fs::symlink_status(path, ec)))
        return refused("--save " + path.string()
                + " is an existing file, and a recording is replayed into a new one only: give a path where no "
                  "file is, or leave out --save to replay in memory",
            2);

    game_save out = open_locked_save(path);
    // A refused save has a null store, so the refusal is tested before writing the start values.
    if (replay && out.refusal.empty()) {
        // The recorded start goes into the new file first, so that the end of the replay can be
        // opened in the window afterwards.
        for (auto& [key, value] : recorded.save) {
            if (auto* i = std::get_if<int>(&value))
                out.opened.store->set_int(key, *i);
            else
                out.opened.store->set_float(key, std::get<float>(value));
        }
        out.opened.store->flush();
    }
    return out;
}

game_save open_locked_save(const fs::path& path)
{
    auto taken = engine::save_lock::take(path);
    // Only busy refuses. Other outcomes go on to open the store, and their message, if there is
    // one, is put ahead of the store's own.
    if (taken.what == engine::save_lock::outcome::busy)
        return refused(taken.message, 1);
    game_save out;
    out.lock = std::move(taken.lock);
    out.opened = engine::open_save_store(path);
    if (!taken.message.empty())
        out.opened.messages.insert(out.opened.messages.begin(), taken.message);
    return out;
}

}
