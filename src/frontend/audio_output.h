#pragma once
// Mirrors the engine's audio model on the sound card with SDL_mixer. Every clip the scene
// registers is synthesised at start-up (on worker threads, so the first frame does not wait for
// the music); the events the model records are played as they come: a player's `play` starts
// its clip from the beginning on a channel kept for that player (the model restarts music
// itself, so the mixer never loops), a one-shot takes any free channel, `stop` halts the
// player's channel. Each channel's volume follows the mixer parameter of its group every frame.
// Without an audio device the game runs silently, and says so once on standard error.

#include "engine/audio.h"
#include "frontend/synth.h"

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace engine {
class scene;
}

namespace frontend {

class audio_output {
public:
    static constexpr int sample_rate = 44100;
    static constexpr int player_channels = 8;    // kept for players, by first use
    static constexpr int shared_channels = 16;   // for one-shots

    // Opens the device and starts rendering the library's clips.
    explicit audio_output(const engine::audio_library& clips);
    ~audio_output();
    audio_output(const audio_output&) = delete;
    audio_output& operator=(const audio_output&) = delete;

    bool has_device() const { return m_open; }

    // Once per displayed frame, after the game's frames: plays the model's new events and sets
    // every channel's gain from the mixer.
    void update(engine::scene& scene);

    // While the window is away the sound holds where it is; resume() goes on from there.
    void pause();
    void resume();

    // Blocks until every clip is rendered (for tests and the start-up benchmark).
    void wait_until_ready();
    std::size_t clips_ready() const;
    std::size_t clips_total() const { return m_clips.size(); }

    // The channel a player's clip plays on, or -1 while it has none.
    int channel_of(std::uint64_t player) const;

private:
    struct clip {
        std::string name;
        std::future<std::optional<pcm_clip>> rendering;
        std::optional<pcm_clip> pcm;
        Mix_Chunk* chunk = nullptr;
        bool failed = false;
    };
    // A player's clip asked for before it was rendered: it starts when ready, as far in as the
    // model has got by then.
    struct waiting {
        int channel;
        std::string clip;
        std::string group;
        std::uint32_t asked_at_ms;
    };

    clip* ready_clip(const std::string& name);
    // Takes the rendered clips; renders one deferred clip (the web build's) when allowed.
    void collect_finished(bool render_deferred = true);
    int player_channel(std::uint64_t player);
    // Plays a clip on a channel (-1: a free shared one) at a gain, `offset_s` into it.
    void start(int channel, clip& c, double offset_s, const std::string& group, float gain);
    int free_shared_channel() const;
    void say_silent(const std::string& why);

    bool m_open = false;
    bool m_audio_started = false;
    bool m_first_update = true;
    std::vector<std::unique_ptr<clip>> m_clips;
    std::map<std::uint64_t, int> m_player_channel;
    std::vector<std::string> m_channel_group;
    std::vector<Mix_Chunk*> m_partial;   // chunks that start part-way into a clip
    std::vector<waiting> m_waiting;
    int m_next_player_channel = 0;
};

}
