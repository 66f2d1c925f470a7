#pragma once
// The request slots of the presentation: the sound manager's music and effect slots with its two
// players, and the guide-message slot with its close time and the guide's on/off switch.

#include "state/sounds.h"

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {
class audio_player;
}

namespace game {

struct soundman_globals {
    engine::audio_player* bgm = nullptr;   // the music player: first player on the sound object
    engine::audio_player* se = nullptr;    // the effect player: the second
    std::optional<std::string> mbgm;       // the track that should be playing
    std::optional<std::string> mse;        // the next effect; emptied when served

    // The requests, by the clip list (state/sounds.h).
    void request(music track) { mbgm = std::string(name_of(track)); }
    void request(effect e) { mse = std::string(name_of(e)); }
};

struct msgcon_globals {
    std::string msg;         // pending guide message; "" when none
    float msgclose = 0;      // how long the next guide window stays; 0 never closes
    bool msgsystem = true;   // the guide's on/off switch
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(msgcon_globals, msg, msgclose, msgsystem)

nlohmann::json to_json(const soundman_globals& s);
void from_json(const nlohmann::json& j, soundman_globals& s);

}
