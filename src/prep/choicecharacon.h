#pragma once
// A figure of the duo preview, rehearsing the slot being edited: "chara1" (the funny man, child
// 0 of the box) walks in from the left, mirrored, and recites the three lines of his routine in
// a loop; "chara2" (the straight man, child 1) walks in from the right and pokes and retorts
// once per retort time, with the retort sound a frame after each poke. Each showing starts
// afresh: leftover bubbles go, the figure walks in again and loops the routine at the routine
// position tapped last, or the first routine when that position is empty. Hiding the figure
// ends its loop.
//
// Positions are local to the preview box; the walk is a fixed step per frame.

#include "engine/geometry.h"
#include "engine/scene.h"
#include "state/figure_sets.h"
#include "state/game_component.h"

#include <string>

namespace game {

class choicecharacon final : public game_component {
public:
    engine::object_template serifpre;   // the speech bubble
    engine::object_ref serifp;          // the bubble created last

    bool charain = false;                           // walking in
    engine::vec2 pos;                               // working copy of the local position
    bool motion = false;                            // an animation change is pending
    figure_motion motionno = figure_motion::stop;   // 2 "run", 1 "poke" with the retort sound, 0 "stop"

    engine::sequence manzailoop(int neta);
    engine::sequence tukkomi();
    // Creates a bubble with the line and its close time.
    void m_serif(const std::string& stext, float sclose);

protected:
    void check_partners() const override;
    void on_enable() override;
    void update() override;

private:
    bool is_boke() const;
    void clear_bubbles();
    int routine(int neta) const;
};

}
