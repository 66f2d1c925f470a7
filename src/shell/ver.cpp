#include "shell/ver.h"

#include "engine/game_object.h"
#include "engine/services.h"
#include "engine/text.h"

namespace game {

void ver::start()
{
    if (auto* label = object().get<engine::text>())
        label->set("ver " + scene().services().version());
}

}
