#pragma once
// The live overview: the month's audience and the running total of the live's costs, over the
// line-up slots, the routine panel, the duo preview and the start button. Each time the overview
// is shown it makes sure the first act has a funny man and a first routine (the first resident
// of the ground floor, whatever his style), hides the preview and recounts the fees; on every
// frame it writes the information text.
//
// The overview's own children are five fixed elements; a line-up chooser, while open, is the
// sixth.

#include "engine/scene.h"
#include "engine/text.h"
#include "state/game_component.h"

#include <string>

namespace game {

class manzaichoicecon final : public game_component {
public:
    engine::text* manzaidata = nullptr;   // the information text
    int livememberint = 0;                // filled slots, counted when the overview was last shown
    engine::object_ref charabox;          // the duo preview box
    engine::object_ref hint;              // what the empty stage says while the preview is hidden

    // Removes an open line-up chooser.
    static void close_lineup_chooser(engine::game_object& overview);

    // "客数： 8人くらい\n傾向： ベタ好きの客が多め\n開催諸費用合計： 20,000円"
    static std::string info_text(const status_globals& s);

protected:
    void check_partners() const override;
    void on_enable() override;
    void update() override;
};

}
