/*
 * start writes straight into the engine::text on its own object, so check_partners requires one
 * there.
 */
#include "shell/ver.h"

#include "engine/game_object.h"
#include "engine/services.h"
#include "engine/text.h"

namespace game {

void ver::start()
{
    object().get<engine::text>()->set("ver " + scene().services().version());
}

void ver::check_partners() const
{
    need_beside<engine::text>("a text on its object");
}

}
