#pragma once
// The publicity and extension panel: five purchases (flyers, billboards, internet advertising,
// more rooms, a larger theatre). A purchase button explains its choice through the guide and
// opens the confirmation; yes pays and applies it, or tells the player that the money is short
// or the grade is already the highest. While the confirmation is open the hub's three main
// buttons take no taps.

#include "engine/scene.h"
#include "engine/text.h"
#include "state/game_component.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class cmcon final : public game_component {
public:
    // Set in the scene.
    engine::object_ref agp;                        // the confirmation, hidden at start
    int bno = 0;                                   // the purchase last chosen, 1..5; 0 before any
    engine::text* b4t = nullptr;                   // price label of the rooms
    engine::text* b5t = nullptr;                   // price label of the theatre
    engine::object_ref apartb, manzaib, configb;   // the hub's main buttons
    engine::object_ref b4, b5;                     // the extension buttons, drawn unavailable at the top grade

    // The purchase buttons and the confirmation.
    void b1b();
    void b2b();
    void b3b();
    void b4b();
    void b5b();
    void agyes();
    void agno();

    // What advertisement n (1..3) costs, or nothing outside 1..3.
    static std::optional<int> advert_price(int n);
    // Its price label: "10,000 円" …; "" outside 1..3.
    static std::string advert_label(int n);
    // What an extension costs at a grade (1..3), or nothing at the top grade or outside 1..4.
    static std::optional<int> extension_price(int grade);
    // The price label of an extension at a grade: "1,000,000 円" … "最高グレードです！"; "" outside 1..4.
    static std::string grade_label(int grade);

    // Every message the panel has the guide say.
    static std::vector<std::string_view> guide_messages();

protected:
    void check_partners() const override;
    void update() override;
    void on_disable() override;

private:
    void choose(int n);
    void main_buttons_respond(bool respond);
};

}
