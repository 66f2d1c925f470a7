#pragma once
// まるたん walking behind ぽぽろ in the opening: he walks left, obeys the opening's commands
// (walker_com) through com, and while walking mutters one of his three gloomy lines every 4.5 s
// in a bubble that travels with him. Stopping winds his clock to 0.1 s short of the next line,
// so he mutters again just after walking on.

#include "engine/scene.h"
#include "state/game_component.h"

namespace game {

class marutancon final : public game_component {
public:
    static constexpr float idle_every = 4.5f;   // seconds of walking between two idle lines
    static constexpr float idle_close = 2.5f;   // close time of an idle line
    static constexpr float resume_at = 4.4f;    // timecount after a stop: next line 0.1 s after walking on

    float timecount = 1.2f;             // seconds since the last idle line; the first comes 3.3 s in
    engine::object_template talk2pre;   // the idle lines' bubble, set in the scene
    int com = 0;                        // walker_com; set by the opening
    bool move = false;                  // whether he steps this frame
    int i = 0;                          // the next idle line: 0, 1, 2, then 0 again

protected:
    void start() override;
    void update() override;

private:
    void trigger(const char* name);
    void mutter();
};

}
