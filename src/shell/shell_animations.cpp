#include "shell/shell_animations.h"

#include <string>

namespace game {

namespace {

struct opening_size {
    std::string suffix;   // "", "2", "3": the state names open, open2, open3 ...
    float size;           // the scale the bubble holds once open
};

engine::animation_set popping_set(std::string name, float open_length, float close_length, float open_from,
    const opening_size (&sizes)[3])
{
    engine::animation_set set;
    set.name = std::move(name);
    set.default_state = "open";
    for (auto& s : sizes) {
        std::string open = "open" + s.suffix, idle = "idle" + s.suffix, close = "close" + s.suffix;
        set.states.push_back(engine::clip(open, open_length).then(idle).scaling(open_from, s.size));
        // Length 0: holds its scale until "close" asks for the way out.
        set.states.push_back(engine::clip(idle, 0));
        set.states.push_back(engine::clip(close, close_length).scaling(s.size, 0).on_end("closewindow"));
    }
    // The larger openings replace the default one in the bubble's first frames.
    set.transitions.push_back({ "", "open2", "open2" });
    set.transitions.push_back({ "", "open3", "open3" });
    for (auto& s : sizes) {
        set.transitions.push_back({ "open" + s.suffix, "close", "close" + s.suffix });
        set.transitions.push_back({ "idle" + s.suffix, "close", "close" + s.suffix });
    }
    return set;
}

}

const engine::animation_set& bubble_animations()
{
    static const opening_size sizes[3] = { { "", 1.0f }, { "2", 1.25f }, { "3", 1.5f } };
    static const engine::animation_set set = popping_set("bubble", 0.18f, bubble_close_time, 0.3f, sizes);
    return set;
}

const engine::animation_set& msgwindow_animations()
{
    // The window spans most of the canvas width, so it grows less than a bubble does.
    static const opening_size sizes[3] = { { "", 1.0f }, { "2", 1.07f }, { "3", 1.14f } };
    static const engine::animation_set set = popping_set("msgwindow", 0.25f, 0.2f, 0.5f, sizes);
    return set;
}

}
