#pragma once
// An audio player on an object: the clip assigned to it, whether it is playing and where, and
// whether the player is on. Routed through one mixer parameter ("bgm" or "se"). A clip stops
// being played when its duration has passed; one-shots play once on top and are fire-and-forget.
// Every start is recorded in the scene's audio log, which the front-end and the driver read.

#include "engine/audio.h"
#include "engine/component.h"

#include <string>

namespace engine {

class audio_player final : public component {
public:
    explicit audio_player(std::string group);
    ~audio_player() override;

    const std::string& group() const { return m_group; }
    bool on() const { return m_on; }
    void set_on(bool on) { m_on = on; }

    const audio_clip* clip() const { return m_clip; }
    // Assigning another clip stops the old one; assigning the same clip changes nothing.
    void set_clip(const audio_clip* clip);
    bool playing() const { return m_playing; }
    float position() const { return m_position; }

    void play();   // the assigned clip from its beginning
    void play_one_shot(const audio_clip& clip);
    void stop();

    // One audio step; called by the scene in the animation phase.
    void advance(float dt);

protected:
    void awake() override;

private:
    std::uint64_t player_key() const;

    std::string m_group;
    bool m_on = true;
    const audio_clip* m_clip = nullptr;
    bool m_playing = false;
    float m_position = 0;
};

}
