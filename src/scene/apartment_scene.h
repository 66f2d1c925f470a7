#pragma once
// The apartment panel of the hub: the room list with its entries, the room detail with the
// tenant rows, the tenant detail (portrait and learned routines) and the publicity panel.

#include "engine/game_object.h"
#include "engine/scene.h"

namespace engine {
class vertical_list;
}

namespace game {

class cmcon;

struct apartment_panel {
    engine::game_object* apart = nullptr;
    engine::game_object* apartno = nullptr;      // the room list's frame
    engine::vertical_list* roomlist = nullptr;   // its list, which holds the entries
    engine::object_template roomnonode;
    engine::game_object* room = nullptr;
    engine::game_object* charastatus = nullptr;
    engine::game_object* cm = nullptr;
    cmcon* publicity = nullptr;                // its main-button references are the hub's to set
    engine::game_object* cmbutton = nullptr;   // the publicity switch, bound by the hub
};

apartment_panel build_apartment_panel(engine::game_object& hub);

}
