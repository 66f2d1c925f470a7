#pragma once
// ぬくも walking at the back of the trio in the opening: she walks left, obeys the opening's
// commands (walker_com) through com, and while walking answers まるたん's gloom with one of her
// three agreeable remarks every 4.5 s, in a bubble that travels with her. Stopping winds her
// clock to 0.9 s short of the next remark, so she speaks 0.8 s after まるたん once they walk on.

#include "engine/scene.h"
#include "state/game_component.h"

namespace game {

class nukumocon final : public game_component {
public:
    static constexpr float idle_every = 4.5f;   // seconds of walking between two idle lines
    static constexpr float idle_close = 3.0f;   // close time of an idle line
    static constexpr float resume_at = 3.6f;    // timecount after a stop: next line 0.9 s after walking on

    float timecount = 0;                // seconds since the last idle line; the first comes 4.5 s in
    engine::object_template talk2pre;   // the idle lines' bubble, set in the scene
    int com = 0;                        // walker_com; set by the opening
    bool move = false;                  // whether she steps this frame
    int i = 0;                          // the next idle line: 0, 1, 2, then 0 again

protected:
    void start() override;
    void update() override;

private:
    void trigger(const char* name);
    void remark();
};

}
