#pragma once
// The audio model: named clips with their durations, the mixer with its named parameters in
// decibels, and the log of what the players actually started. The model is the single truth;
// the front-end's audio output only mirrors it, and the headless driver reads the log.

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct audio_clip {
    std::string name;
    float duration = 0;   // seconds
};

// The clips of the game, registered once by the scene; addresses stay valid for the whole run,
// so players can keep pointers to them. The front-end renders each clip by name and duration.
class audio_library {
public:
    const audio_clip& add(std::string name, float duration);
    const audio_clip* find(std::string_view name) const;
    const std::deque<audio_clip>& all() const { return m_clips; }

private:
    std::deque<audio_clip> m_clips;
};

// -80 dB is silence; 0 dB is full level.
class audio_mixer {
public:
    static constexpr float silence_db = -80;
    void set(std::string_view parameter, float db);
    float get(std::string_view parameter, float fallback = 0) const;
    // Linear gain of a parameter: 10^(dB/20), and exactly 0 at or below -80 dB.
    float gain(std::string_view parameter) const;

private:
    std::map<std::string, float, std::less<>> m_parameters;
};

struct audio_event {
    enum class kind { play, one_shot, stop };
    kind what;
    std::uint64_t player = 0;   // the audio_player's object id with its index on the object
    std::string group;          // the mixer parameter the player is routed through
    std::string clip;
};

// Two consumers read the same events: the front-end's audio output and the headless driver's
// `played` list. Each takes its own copy and clears it. A game that has only one of them (a
// window and no driver, a headless run and no sound) says so, and the other copy is not kept:
// unread, it would grow for as long as the game runs.
class audio_log {
public:
    void record(audio_event e);
    std::vector<audio_event> take_for_output();
    std::vector<audio_event> take_for_driver();

    void keep_for_output(bool keep);
    void keep_for_driver(bool keep);

private:
    std::vector<audio_event> m_output;
    std::vector<audio_event> m_driver;
    bool m_keep_output = true;
    bool m_keep_driver = true;
};

}
