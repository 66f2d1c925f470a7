#pragma once
// The room detail's one global value: which room of status.rooms the detail panel shows. The room
// list entries write it when a room is opened; the detail reads it every frame and on its buttons.

#include <nlohmann/json.hpp>

namespace game {

struct apartbcon_globals {
    int roomno = 0;   // index 0..9 in status.rooms
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(apartbcon_globals, roomno)

}
