#include "shell/admob.h"

#include "engine/services.h"

namespace game {

void AdMob::awake()
{
    // Whether it loads or not, nothing else depends on it.
    bannerView = scene().services().request_banner();
}

}
