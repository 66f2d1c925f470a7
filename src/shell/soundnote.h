#pragma once
// The title's word on sound for a fresh install. A new game starts with both volumes at silence
// (the stored defaults), so on a first launch nothing is heard; while that holds, and only in a
// game whose first month has not turned yet, the title shows a short note in the fairy's words
// saying where the sound is turned on. Once either volume is raised, or the first month has
// turned, the note stays away for good.

#include "engine/scene.h"
#include "state/game_component.h"

namespace game {

class soundnote final : public game_component {
public:
    static constexpr std::string_view words = "いまは音が鳴らない設定です。\n「せってい」で音量を上げてくださいね♪";

    engine::object_ref note;   // the note, a child of this object; shown while the rule holds

protected:
    void check_partners() const override;
    void update() override;
};

}
