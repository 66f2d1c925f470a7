#include "shell/privacy.h"

#include "engine/services.h"

namespace game {

void privacy::yes()
{
    scene().services().open_url(address);
    close();
}

void privacy::no()
{
    close();
}

void privacy::urllink(const std::string& url)
{
    scene().services().open_url(url);
}

void privacy::close()
{
    // A second tap while the window shrinks must not start a second, faster shrink.
    if (!sequence_running("close"))
        start_sequence("close", closing());
}

engine::sequence privacy::closing()
{
    // Counted in float on purpose: the ninth step of 0.1 from 1 lands just under 0.1, so the
    // dialog shows 0.9 ... 0.2 and goes in the ninth frame.
    float s = 1;
    for (;;) {
        s -= 0.1f;
        auto* window = thisobj.get();
        if (window)
            window->scale = { s, s };
        if (!window || window->scale.x <= 0.1f) {
            scene().remove(object());
            co_return;
        }
        co_await engine::next_frame();
    }
}

}
