#pragma once
// A comedian wandering across the apartment view. He comes in from a side chosen at random
// (mirrored when he comes from the left, so that he faces the way he walks), walks 0.7 units a
// frame, and every 7 to 12 s stops to mutter one of the idle lines in a bubble, then walks on.
// Past x = ±500 on the far side he removes himself. The stop clock runs on while he talks.
//
// One mend: a stop that falls due while he is wholly out of sight is let pass (the clock starts
// again, he walks on), so no line is heard or shown for a walker nobody can see.

#include "engine/geometry.h"
#include "engine/scene.h"
#include "state/game_component.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace game {

// An idle line and how long its bubble stays (which also picks its talk sound).
struct muttered_line {
    std::string_view text;
    float closetime;
};

class characon final : public game_component {
public:
    static constexpr float enter_x = 420;   // where he appears, on his side
    static constexpr float leave_x = 500;   // beyond this, on either side, he is gone
    static constexpr float step = 0.7f;     // units a frame, not scaled by the frame time
    static constexpr float stop_min = 7;    // seconds between two stops, drawn at each stop
    static constexpr float stop_max = 12;

    // The pending command.
    enum : int { none = 0, walk = 1, talk = 2 };

    float timecount = 0;                // seconds since the last stop
    float timerandom = 0;               // seconds from one stop to the next
    engine::object_template talk1pre;   // his bubble when he came from the left
    engine::object_template talk2pre;   // his bubble when he came from the right
    bool left = false;                  // entered from the left, walks to the right
    int com = none;
    engine::vec2 pos;    // local position as last set
    engine::vec2 scl;    // local scale as last set; x = -1 mirrors him
    bool move = false;   // whether he steps this frame

    static const std::array<muttered_line, 18>& lines();

protected:
    void check_partners() const override;
    void on_enable() override;
    void update() override;

private:
    // The stop clock in whole frames; timecount is this times the frame time.
    std::int64_t m_frames = 0;

    engine::sequence talking();
    void trigger(const char* name);
    bool in_sight() const;
};

}
