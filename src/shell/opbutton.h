#pragma once
// The title screen. Its start button opens the main screens and the opening (which decides for
// itself whether to play) and hides the title; the credits button shows the credits panel, which
// the next tap anywhere closes (but one on a button of the credits, a link); the privacy button
// opens the privacy dialog over the title.

#include "engine/scene.h"
#include "state/game_component.h"

#include <cstdint>
#include <string>

namespace game {

class opbutton final : public game_component {
public:
    // Set in the scene.
    engine::object_ref apartcom;          // the main screens (the hub)
    engine::object_ref op;                // the opening
    engine::object_ref creditobj;         // the credits panel
    engine::object_template privacypre;   // the privacy dialog
    std::string licences_address;         // the licences page the credits link to, where there is one

    // Bound to the title's buttons.
    void startb();
    void credit();
    void privacyb();
    // Bound to the credits' link: opens the licences page; the credits stay open.
    void licences();

protected:
    void update() override;

private:
    // The frame whose tap opened the credits: that press must not close them again.
    std::int64_t m_credit_opened_frame = -1;
};

}
