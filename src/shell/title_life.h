#pragma once
// A little life on the title screen while it waits: leaves drifting down through the light,
// swaying and turning as they fall and coming round again from the top, and now and then the
// light in one of the house's windows going out for a moment and on again. Every movement is a
// fixed step per frame and the leaves' paths come from their own small sequence, so the title
// looks the same on every machine and the game's random source is left alone.

#include "engine/geometry.h"
#include "engine/image.h"
#include "engine/scene.h"
#include "state/game_component.h"

#include <cstdint>
#include <vector>

namespace game {

class title_life final : public game_component {
public:
    // Set in the scene: the falling leaves, and the pane that darkens a lit window.
    std::vector<engine::object_ref> leaves;
    engine::image* unlit_window = nullptr;

    // The leaves fall between these heights (canvas units) and sway across the whole width.
    float top = 700;
    float bottom = -700;

    // A leaf's fall, in units a frame, and its sway's width in units.
    static constexpr float fall_step = 0.9f;
    static constexpr float sway = 38;
    // The window's light: out this many frames in every cycle.
    static constexpr int light_cycle = 60 * 9;
    static constexpr int light_out = 60 * 2;
    static constexpr int light_fade = 12;

protected:
    void check_partners() const override;
    void awake() override;
    void update() override;

private:
    struct path {
        float x = 0;       // the middle of its sway
        float phase = 0;   // where in its sway and turn it is, in radians
        float speed = 1;   // its own pace, a factor of fall_step
    };
    float next_unit();
    void new_path(std::size_t i, float y);

    std::vector<path> m_paths;
    std::uint32_t m_sequence = 0x5EED1EAF;
    std::int64_t m_frames = 0;
};

}
