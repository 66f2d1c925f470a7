#pragma once
// One entry of the room list. Its position in the list is the room's index in status.rooms (the
// built rooms are the leading ones), so a tap opens that room's detail: title, rent status, the
// dunning button when it is offered, and the list of the room's tenants, rebuilt each time.

#include "engine/scene.h"
#include "engine/text.h"
#include "state/game_component.h"

namespace game {

class node_apartcon final : public game_component {
public:
    // The one row of a room nobody lives in.
    static constexpr const char* no_tenants = "入居者はいません";

    // Set by the entry's template: the room detail and the parts of it an opening fills.
    engine::object_ref room;                  // the room detail panel (carries apartbcon)
    engine::text* title = nullptr;            // "101号室情報"
    engine::object_ref tenants;               // the tenant list container
    engine::object_ref charastatus;           // the tenant detail, inside the room detail
    engine::text* summary = nullptr;          // the entry's own second line: tenants and rent
    engine::object_template apart_charapre;   // one row of the tenant list
    engine::object_ref cpre;                  // the row created last

    // Bound to the entry's button: opens the room.
    void nobutton();

    // Tenants of a room: the leading taken places, up to the first free one.
    static int tenant_count(const roomsta& room);

protected:
    void check_partners() const override;
    void update() override;

private:
    // Counted when the room is opened; the rows are made once the old ones are gone.
    engine::sequence rebuild_tenants(int room_index, int n);
};

}
