#include "shell/soundman.h"

#include "engine/game_object.h"

#include <array>
#include <utility>

namespace game {

namespace {

using clip_field = const engine::audio_clip* soundman::*;

constexpr std::array<std::pair<std::string_view, clip_field>, 4> music_fields { {
    { "bgm_op", &soundman::bgm_op },
    { "bgm_apart", &soundman::bgm_apart },
    { "bgm_manzaichoice", &soundman::bgm_manzaichoice },
    { "bgm_zero", &soundman::bgm_zero },
} };

constexpr std::array<std::pair<std::string_view, clip_field>, 11> effect_fields { {
    { "se_click", &soundman::se_click },
    { "se_laugh", &soundman::se_laugh },
    { "se_laughsmall", &soundman::se_laughsmall },
    { "se_money", &soundman::se_money },
    { "se_nextmonth", &soundman::se_nextmonth },
    { "se_talk1", &soundman::se_talk1 },
    { "se_talk2", &soundman::se_talk2 },
    { "se_talk3", &soundman::se_talk3 },
    { "se_tukkomi", &soundman::se_tukkomi },
    { "se_uke", &soundman::se_uke },
    { "se_yayauke", &soundman::se_yayauke },
} };

template <std::size_t N>
std::optional<const engine::audio_clip*> find_in(const soundman& s,
    const std::array<std::pair<std::string_view, clip_field>, N>& fields, std::string_view name)
{
    for (auto& [field_name, field] : fields)
        if (field_name == name)
            return s.*field;
    return std::nullopt;
}

}

std::optional<const engine::audio_clip*> soundman::find_music(std::string_view name) const
{
    return find_in(*this, music_fields, name);
}

std::optional<const engine::audio_clip*> soundman::find_effect(std::string_view name) const
{
    return find_in(*this, effect_fields, name);
}

void soundman::awake()
{
    // The first player on the object is the music, the second the effects.
    engine::audio_player* players[2] = {};
    std::size_t found = 0;
    for (auto& c : object().components())
        if (auto* p = dynamic_cast<engine::audio_player*>(c.get()); p && found < 2)
            players[found++] = p;
    auto& s = g().soundman;
    s.bgm = players[0];
    s.se = players[1];
    if (s.se)
        s.se->set_on(false);
}

void soundman::start()
{
    start_sequence("startup", startup());
}

engine::sequence soundman::startup()
{
    co_await engine::wait_seconds(0.2);
    // Only into an empty slot: a start tapped in these first moments has already asked for the
    // apartment's music, which the title's must not replace.
    if (!g().soundman.mbgm)
        g().soundman.mbgm = "bgm_op";
    co_await engine::wait_seconds(0.2);
    if (auto* se = g().soundman.se)
        se->set_on(true);
}

void soundman::update()
{
    auto& s = g().soundman;

    // Music choice: the slot names the track that should be playing. Assigning the clip that is
    // already assigned changes nothing, so a name written every frame does not restart it.
    if (s.bgm && s.mbgm)
        if (auto track = find_music(*s.mbgm))
            s.bgm->set_clip(*track);

    // Music keeping: a new track starts in the frame it was chosen, and a track that has ended
    // starts again on the next frame, so music always loops.
    if (s.bgm && (s.bgm->clip() != nullptr) != s.bgm->playing())
        s.bgm->play();

    // One effect per frame. An unknown name stays in the slot until a valid request replaces it;
    // a known one is served, heard only while the effect player is on.
    if (!s.mse)
        return;
    auto effect = find_effect(*s.mse);
    if (!effect)
        return;
    if (s.se && s.se->on() && *effect)
        s.se->play_one_shot(**effect);
    s.mse.reset();
}

}
