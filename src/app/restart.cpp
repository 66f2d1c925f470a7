#include "app/restart.h"

#include "engine/save_store.h"
#include "engine/services.h"

namespace app {

std::unique_ptr<game::session> start_again(std::unique_ptr<game::session>& ended, engine::save_store& store,
    engine::services& services, std::uint64_t seed)
{
    auto values = services.take_restart();
    if (!values)
        return nullptr;
    ended.reset();
    store.replace_all(std::move(*values));
    // A commit that fails here is kept and retried, and the new game's guide tells the player.
    store.flush();
    return std::make_unique<game::session>(store, services, seed);
}

}
