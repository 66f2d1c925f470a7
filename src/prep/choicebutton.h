#pragma once
// One of the ten line-up slot buttons on the live overview, in two columns of five: the funny
// men of acts 1 to 5 and their straight men. Its position among its column's buttons gives the
// act. It shows the slot's comedian (or nine hyphens), and a tap makes its slot the one being
// edited: the routine panel takes the slot's title, a line-up chooser opens for the slot (over
// the other column), and the preview box shows the slot's comedian walking in.

#include "engine/image.h"
#include "engine/scene.h"
#include "engine/text.h"
#include "state/game_component.h"

namespace game {

class choicebutton final : public game_component {
public:
    // What an empty slot reads.
    static constexpr const char* empty_slot = "---------";

    engine::object_template charachoicepre;   // the line-up chooser
    bool boke = true;                         // the funny-man column
    engine::object_ref netajun;               // the routine panel; its first text is the title
    engine::object_ref charabox;              // the preview box

    int slot() const;

    // Bound to the button. A figure already shown is restarted by the sequence "delaychara".
    void dejun();

protected:
    void check_partners() const override;
    void update() override;
};

}
