#pragma once
// The hub: the apartment view with its three main buttons (apartment, live, settings) and every
// panel switch of the main screen. Each main button opens its own panel and closes the other
// two; leaving the live panel brings back the apartment music and the view's overlay. The hub
// also rebuilds the room list from the rooms that are built, switches the guide on and off,
// quits, and runs the live panel's proposal: the guide's offer of this month's show, the way on
// to the overview, the confirmation that lets the month pass without one, and the opening of
// the live once it is prepared.
//
// The apartment-view overlay is the second child of the hub object's first child.

#include "engine/scene.h"
#include "engine/text.h"
#include "state/game_component.h"

#include <string>

namespace game {

class buttoncon final : public game_component {
public:
    // Set in the scene, in this order.
    engine::object_ref apart;             // the apartment panel
    engine::object_ref manzai;            // the live panel
    engine::object_ref config;            // the settings panel
    engine::object_ref apartno;           // the room list; its vertical list holds the entries
    engine::object_template roomnonode;   // a room entry
    engine::object_ref room;              // the room detail
    engine::object_ref charastatus;       // the tenant detail
    engine::object_ref cm;                // the publicity and extension panel
    engine::text* voiceonoff = nullptr;   // the guide switch's label
    engine::object_ref manzaiop;          // the proposal sub-panel
    engine::object_ref manzaichoice;      // the live overview sub-panel
    engine::object_ref manzaiagree;       // "let the month pass?" dialog
    engine::object_template msgpre;       // the proposal window (a speech bubble)
    engine::object_ref msgp;              // the proposal window created last
    engine::object_ref manzaicom;         // the live show
    engine::object_ref noclick;           // input blocker of the live opening
    engine::text* cmlabel = nullptr;      // the publicity button's label

    // Main buttons.
    void apabutton();
    void manbutton();
    void conbutton();
    // The publicity button on the apartment panel: room list <-> publicity panel.
    void cmbutton();
    void voiceb();
    void game_end();   // the quit button, operation "GameEnd"

    // The proposal sub-panel and its dialog.
    void manzaiopen();
    void manzaiclose();
    void agreeyes();
    void agreeno();

    // The overview's start button: blocks the taps and starts the opening.
    void openbutton();

    // Timed sequences.
    engine::sequence startapartno();
    engine::sequence manzaiopmsg();
    // Pays for the live and hands the screen over to the show, or refuses with a guide message
    // (not enough money; no funny man for the first act) and leaves the player on the overview.
    engine::sequence liveopen();

    // The guide's offer of this month's live, from the month's audience, costs and fee.
    static std::string proposal_text(const status_globals& s);
    // The layer of the apartment view hidden while the live panel is open.
    engine::game_object* overlay() const;

protected:
    // The hub shown again after a live show: the apartment view gets its overlay back (the live
    // panel hid it when it opened), so the yard's walkers and their clock come back with the hub.
    void on_enable() override;
    void update() override;

private:
    void close_live();
    void open_live();
    void rebuild_room_list();
};

}
