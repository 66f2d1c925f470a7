#pragma once
// The room detail: the rent of the room shown (read live every frame), the rent buttons in steps
// of 5,000 yen between 60,000 and the first step above 994,999, the rent-status label and the
// dunning letter, which puts the room on its final notice. Which room is shown is the global
// apartbcon.roomno, written by the room list's entries.

#include "engine/scene.h"
#include "engine/text.h"
#include "state/game_component.h"
#include "state/roomsta.h"

#include <string>

namespace game {

class apartbcon final : public game_component {
public:
    // The guide's word when the dunning letter goes out.
    static constexpr const char* dunning_message =
        "督促状を送りました！\n\n来月までに家賃を払えなかったら\nこの部屋の住人全員退去となります！";

    // Set in the scene.
    engine::text* rent = nullptr;   // "月 60,000円"
    engine::text* pay = nullptr;    // the rent-status label
    engine::object_ref unpaid;      // the dunning-letter button
    engine::object_ref down, up;    // the rent buttons, drawn unavailable at their bounds

    // Bound to the detail's buttons.
    void rentup();
    void rentdown();
    void rentunpaid();

    // The rent-status label for a room, by its months unpaid.
    static std::string pay_text(const roomsta& room);
    // Whether the dunning letter is offered: two to four months behind.
    static bool dunning_offered(const roomsta& room);

protected:
    void check_partners() const override;
    void update() override;

private:
    roomsta* shown_room() const;
};

}
