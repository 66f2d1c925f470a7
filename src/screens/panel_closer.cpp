#include "screens/panel_closer.h"

namespace game {

void panel_closer::close()
{
    g().soundman.mse = "se_click";
    if (auto* p = panel.get())
        p->set_shown(false);
}

}
