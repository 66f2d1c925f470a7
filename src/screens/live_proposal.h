#pragma once
// The live panel's first page, the proposal: the guide's offer of this month's show in a window
// of its own (the month's audience, costs and fee), the way on to the overview, and the dialog
// that lets the month pass without a show. It sits on the hub object beside buttoncon, which
// starts it over each time the live panel opens.

#include "engine/scene.h"
#include "state/game_component.h"
#include "state/status_globals.h"

#include <string>

namespace game {

class buttoncon;

class live_proposal final : public game_component {
public:
    // Set in the scene.
    engine::object_ref manzaiop;       // the proposal sub-panel
    engine::object_ref manzaichoice;   // the live overview sub-panel
    engine::object_ref manzaiagree;    // "let the month pass?" dialog
    engine::object_template msgpre;    // the proposal window (a speech bubble)
    engine::object_ref msgp;           // the proposal window created last
    buttoncon* hub = nullptr;          // closes the panels when the month passes

    // The live panel opens on the proposal, with a new offer, whichever page was open before.
    void open();

    // The proposal's buttons and its dialog.
    void manzaiopen();    // on to the overview
    void manzaiclose();   // let the month pass: asks first
    void agreeyes();
    void agreeno();

    // Writes the offer into a new window, replacing the last one.
    engine::sequence manzaiopmsg();
    // The guide's offer of this month's live, from the month's audience, costs and fee.
    static std::string proposal_text(const status_globals& s);

protected:
    void check_partners() const override;
};

}
