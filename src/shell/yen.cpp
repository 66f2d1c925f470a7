/*
 * Rewrites the label from status.yen on every update, so code that changes the money need not
 * notify it.
 */
#include "shell/yen.h"

#include "engine/format.h"
#include "engine/text.h"

namespace game {

void yen::update()
{
    object().get<engine::text>()->set(engine::thousands(g().status.yen));
}

void yen::check_partners() const
{
    need_beside<engine::text>("a text on its object");
}

}
