#pragma once
// A walker of the opening who talks to himself while walking: he walks left, obeys the
// opening's commands (walker_com) through com, and while walking says the next of his three
// idle lines every 4.5 s, in a bubble that travels with him. Stopping winds his clock short of
// the next line, so he speaks again soon after walking on. まるたん and ぬくも are two of these
// with their own lines and timings.

#include "engine/scene.h"
#include "state/game_component.h"

#include <array>
#include <string_view>

namespace game {

class idle_walker : public game_component {
public:
    static constexpr float idle_every = 4.5f;   // seconds of walking between two idle lines

    float timecount;                    // seconds since the last idle line
    engine::object_template talk2pre;   // the idle lines' bubble, set in the scene
    int com = 0;                        // walker_com; set by the opening
    bool move = false;                  // whether the walker steps this frame
    int i = 0;                          // the next idle line: 0, 1, 2, then 0 again

protected:
    // `resume_at`: timecount after a stop; `close`: the close time of an idle line.
    idle_walker(const std::array<std::string_view, 3>& lines, float first_timecount, float resume_at, float close);

    void check_partners() const override;
    void start() override;
    void update() override;

private:
    void trigger(const char* name);
    void speak();

    const std::array<std::string_view, 3>& m_lines;
    float m_resume_at;
    float m_close;
};

}
