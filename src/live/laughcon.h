#pragma once
// The house laugh meter: twenty segments that show how much the whole audience has laughed, as
// a percentage of what it could laugh. The guests pour their capacity and their laughs into the
// meter's values (g().laughcon); the meter moves its display towards the true laugh, works out
// the percentage that decides the show's result, lights its segments blue, yellow and red, and
// plays a laugh sound when enough guests laugh at the same moment.
//
// The segments are the meter object's children 1 to 20; child 0 is left alone.

#include "engine/geometry.h"
#include "state/game_component.h"

namespace game {

class laughcon final : public game_component {
public:
    static constexpr int segments = 20;

    // In declared order; the globals lpmax, lpnow, lp, lppar, laughse and laughsse are in
    // g().laughcon.
    engine::color red { 1, 0, 0, 1 };             // lit segments 14 to 20
    engine::color yellow { 1, 1, 0, 1 };          // lit segments 6 to 13
    engine::color blue { 0, 1, 1, 1 };            // lit segments 1 to 5
    engine::color gray { 0.5f, 0.5f, 0.5f, 1 };   // unlit segments
    bool lswith = false;                          // a laugh-sound window is open

    // Colours the segments for a percentage: segment i is lit from 5 × i percent.
    void clrchange(int lppar);
    // The laugh-sound window: counts the guests' laughs for a moment, then plays the loud or the
    // small laugh if enough of the audience laughed.
    engine::sequence delaylaugh();

protected:
    void check_partners() const override;
    void on_enable() override;   // a new show: capacity, laugh and display emptied
    void update() override;
    void on_disable() override;

private:
    void close_window();
};

}
