#pragma once
// The sound manager: the only component that plays sound. Every other component writes a track
// name into the music slot (soundman.mbgm) or an effect name into the effect slot (soundman.mse);
// on each frame this one keeps the named track looping on the music player and plays the pending
// effect once on the effect player, then empties the slot. The effect player stays off for the
// first 0.4 s, so the clicks of start-up never sound. The title music is asked for 0.2 s after
// launch, and only while the music slot is still empty.

#include "engine/audio.h"
#include "engine/audio_player.h"
#include "state/game_component.h"

#include <optional>
#include <string_view>

namespace game {

class soundman final : public game_component {
public:
    // Set in the scene. The sound manager's own steps do not use the mixer.
    engine::audio_mixer* mixer = nullptr;

    // Music tracks, set in the scene; a music request names one of these fields.
    const engine::audio_clip* bgm_op = nullptr;
    const engine::audio_clip* bgm_apart = nullptr;
    const engine::audio_clip* bgm_manzaichoice = nullptr;
    const engine::audio_clip* bgm_zero = nullptr;

    // Effects, set in the scene; an effect request names one of these fields.
    const engine::audio_clip* se_click = nullptr;
    const engine::audio_clip* se_laugh = nullptr;
    const engine::audio_clip* se_laughsmall = nullptr;
    const engine::audio_clip* se_money = nullptr;
    const engine::audio_clip* se_nextmonth = nullptr;
    const engine::audio_clip* se_talk1 = nullptr;
    const engine::audio_clip* se_talk2 = nullptr;
    const engine::audio_clip* se_talk3 = nullptr;
    const engine::audio_clip* se_tukkomi = nullptr;
    const engine::audio_clip* se_uke = nullptr;
    const engine::audio_clip* se_yayauke = nullptr;

protected:
    void check_partners() const override;
    void awake() override;
    void start() override;
    void update() override;

private:
    // The clip field a request names, among the fields of its kind; nullopt for a name that is
    // none of them (a field left unset in the scene gives a null clip, not nullopt).
    std::optional<const engine::audio_clip*> find_music(std::string_view name) const;
    std::optional<const engine::audio_clip*> find_effect(std::string_view name) const;

    engine::sequence startup();
};

}
