#include "shell/soundman.h"

#include "engine/game_object.h"
#include "shell/sound_clips.h"

#include <string>

namespace game {

std::optional<const engine::audio_clip*> soundman::find_music(std::string_view name) const
{
    if (auto track = music_named(name))
        return this->*clip_of(*track).field;
    return std::nullopt;
}

std::optional<const engine::audio_clip*> soundman::find_effect(std::string_view name) const
{
    if (auto e = effect_named(name))
        return this->*clip_of(*e).field;
    return std::nullopt;
}

void soundman::check_partners() const
{
    for (auto& c : sound_clips())
        engine::need(*this, this->*c.field != nullptr, std::string(c.name) + " (a clip of the list)");
    engine::need(*this, object().get<engine::audio_player>() != nullptr, "its music and effect players");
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
        g().soundman.request(music::bgm_op);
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
