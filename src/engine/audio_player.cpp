/*
 * Tracks the playback of one assigned clip and reports starts and stops to the scene's audio log.
 * play() resets the clock, advance() moves it and ends the clip at its duration, and one-shots are
 * logged without touching either.
 */
#include "engine/audio_player.h"

#include "engine/game_object.h"
#include "engine/scene.h"

#include <algorithm>

namespace engine {

audio_player::audio_player(std::string group)
    : component(frame_step::none)
    , m_group(std::move(group))
{
}

audio_player::~audio_player()
{
    auto& list = scene().m_players;
    // The slot is nulled, not erased, so the other players keep their places; the flag tells that
    // the list has gaps.
    std::replace(list.begin(), list.end(), this, static_cast<audio_player*>(nullptr));
    scene().m_players_gone = true;
}

void audio_player::awake()
{
    scene().m_players.push_back(this);
}

std::uint64_t audio_player::player_key() const
{
    auto& comps = object().components();
    std::uint64_t index = 0;
    for (std::size_t i = 0; i < comps.size(); ++i)
        if (comps[i].get() == this)
            index = i;
    // Object 3 with its player at index 2 gives 3 * 64 + 2 = 194; keys stay distinct up to 64
    // components per object.
    return object().id() * 64 + index;
}

void audio_player::set_clip(const audio_clip* clip)
{
    if (clip == m_clip)
        return;
    // Stopped before the exchange, so the stop event names the old clip.
    if (m_playing)
        stop();
    m_clip = clip;
}

void audio_player::play()
{
    if (!m_clip || !m_on)
        return;
    m_playing = true;
    m_position = 0;
    scene().audio().record({ audio_event::kind::play, player_key(), m_group, m_clip->name });
}

void audio_player::play_one_shot(const audio_clip& clip)
{
    if (!m_on)
        return;
    scene().audio().record({ audio_event::kind::one_shot, player_key(), m_group, clip.name });
}

void audio_player::stop()
{
    if (!m_playing)
        return;
    m_playing = false;
    m_position = 0;
    scene().audio().record({ audio_event::kind::stop, player_key(), m_group, m_clip ? m_clip->name : std::string {} });
}

void audio_player::advance(float dt)
{
    if (!m_playing || !m_clip)
        return;
    m_position += dt;
    // Running out logs no stop event, unlike stop().
    if (m_position >= m_clip->duration) {
        // The clip has ended; whoever wants it again starts it again.
        m_playing = false;
        m_position = 0;
    }
}

}
