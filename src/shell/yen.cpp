#include "shell/yen.h"

#include "engine/format.h"
#include "engine/text.h"

namespace game {

void yen::update()
{
    if (auto* label = object().get<engine::text>())
        label->set(engine::thousands(g().status.yen));
}

}
