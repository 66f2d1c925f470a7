#pragma once
// A performer on the live stage: the funny man ("chara1") or the straight man ("chara2"). The
// director shows it at each entrance and asks it, one request at a time, which line to speak; it
// walks on from its side, speaks in speech bubbles, makes the retort motion, and walks off after
// the thanks. Tinted dark while the house lights are down.
//
// Each showing is a fresh entrance: the figure goes back to its side of the stage and any bubble
// still up from the last act (a line with close time 0 never closes by itself) is removed.

#include "engine/geometry.h"
#include "engine/scene.h"
#include "state/figure_sets.h"
#include "state/game_component.h"

#include <array>
#include <string>

namespace game {

// The line the director asks a performer for (serifno), by the game's codes.
enum class serif_line {
    none = 0,
    line1 = 1,   // the funny man's three lines of his routine
    nod1 = 2,    // the straight man's nods between them
    line2 = 3,
    nod2 = 4,
    line3 = 5,
    retort = 6,     // the straight man's retort, with the retort motion
    greeting = 8,   // either of them
    thanks = 9,     // either; he walks off after it
};

class m_characon final : public game_component {
public:
    // In declared order.
    engine::color lightoff { 0, 0, 0.7529412f, 1 };   // the dark tint while the stage is unlit
    engine::color lighton { 1, 1, 1, 1 };             // normal colours
    bool charain = false;                             // walking on
    bool charaout = false;                            // walking off
    engine::vec2 pos;                                 // working position, local to the stage
    engine::vec2 scl { 1, 1 };                        // working scale
    bool motion = false;                              // a motion change is pending
    figure_motion motionno = figure_motion::stop;     // 0 stand, 1 retort, 2 walk
    std::array<std::string, 10> serif {};             // fixed lines (2, 4, 8, 9)
    serif_line serifno = serif_line::none;            // the line the director asks for
    engine::object_template serifpre;                 // the speech-bubble template (scene)
    engine::object_ref serifp;                        // the bubble created last
    int m_dejun = 0;                                  // act index of the routine being played
    int m_netano = 0;                                 // routine position being played

    // Speaks `stext` in a new bubble that closes after `sclose` seconds (0: never by itself).
    // The thanks line starts the walk-off.
    void m_serif(const std::string& stext, float sclose);

protected:
    void check_partners() const override;
    void on_enable() override;   // the entrance
    void update() override;      // tint, walking, motion, then the requested line

private:
    engine::sequence enddelay();
    void walk_on();
    void walk_off();
    void speak_requested();
    bool funny_man() const;
};

}
