#pragma once
// The banner holder: on an object that lives for the whole run, it asks the platform once, when
// the scene is built at launch, for the banner advertisement at the top of the screen, and does
// nothing else. The desktop has no advertisement provider, so nothing is shown there and the
// game goes on unchanged; the place at the top stays free for a provider that has one.

#include "state/game_component.h"

namespace game {

class AdMob final : public game_component {
public:
    bool bannerView = false;   // whether the platform shows a banner

protected:
    void awake() override;
};

}
