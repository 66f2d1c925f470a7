#pragma once
// The hub: the apartment view with its three main buttons (apartment, live, settings) and every
// panel switch of the main screen. Each main button opens its own panel and closes the other
// two; leaving the live panel brings back the apartment music and the view's overlay, and
// opening it starts the live proposal over (live_proposal). The hub also rebuilds the room list
// from the rooms that are built, switches the guide on and off, and quits.
//
// The hub object carries the live panel's two other components beside this one: live_proposal
// (the guide's offer, the way on to the overview, letting the month pass) and live_opening
// (paying for the live and handing over to the show). Their timed sequences belong to the hub,
// which stays shown while the live panel's pages come and go.
//
// The apartment-view overlay is the second child of the hub object's first child.

#include "engine/scene.h"
#include "engine/text.h"
#include "state/game_component.h"

namespace engine {
class vertical_list;
}

namespace game {

class live_proposal;

class buttoncon final : public game_component {
public:
    // The guide's greeting when she is switched on again.
    static constexpr const char* guide_greeting = "私が空からサポートしますよ！";

    // Set in the scene, in this order.
    engine::object_ref apart;                    // the apartment panel
    engine::object_ref manzai;                   // the live panel
    engine::object_ref config;                   // the settings panel
    engine::object_ref apartno;                  // the room list panel
    engine::vertical_list* roomlist = nullptr;   // its list, which holds the room entries
    engine::object_template roomnonode;          // a room entry
    engine::object_ref room;                     // the room detail
    engine::object_ref charastatus;              // the tenant detail
    engine::object_ref cm;                       // the publicity and extension panel
    engine::text* voiceonoff = nullptr;          // the guide switch's label
    engine::text* cmlabel = nullptr;             // the publicity button's label
    live_proposal* proposal = nullptr;           // the live panel's first page, started over on opening

    // Main buttons.
    void apabutton();
    void manbutton();
    void conbutton();
    // The publicity button on the apartment panel: room list <-> publicity panel.
    void cmbutton();
    void voiceb();
    void game_end();   // the quit button, operation "GameEnd"

    // Back to the bare apartment view: every panel closed, the overlay shown (the month passes
    // there).
    void close_panels();

    // Timed sequences.
    engine::sequence startapartno();

    // The layer of the apartment view hidden while the live panel is open.
    engine::game_object& overlay() const;

protected:
    void check_partners() const override;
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
