#include "frontend/audio_output.h"

#include "engine/scene.h"

#include <SDL.h>
#include <SDL_mixer.h>

#if KOMOREBI_HAVE_ALSA
#include <alsa/asoundlib.h>
#endif

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <utility>

namespace frontend {

namespace {

std::atomic<bool> said_silent { false };

#if KOMOREBI_HAVE_ALSA
// ALSA prints every step of a failed device lookup to standard error (eight lines when there is
// no sound card at all); the game's own one-line notice says all the player needs.
void alsa_quiet(const char*, int, const char*, int, const char*, ...)
{
}
#endif

// Before SDL first touches the sound system. SDL loads the same libasound this game links, so
// the handler set here is the one its lookups report to.
void quiet_sound_system()
{
#if KOMOREBI_HAVE_ALSA
    snd_lib_error_set_handler(alsa_quiet);
#endif
}

int volume_of(float gain)
{
    return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}

audio_output::audio_output(const engine::audio_library& clips)
{
    quiet_sound_system();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        say_silent(SDL_GetError());
        return;
    }
    m_audio_started = true;
    // No format changes allowed: SDL converts for the device, and the synthesiser's 16-bit
    // stereo at 44.1 kHz is what the mixer gets.
    if (Mix_OpenAudioDevice(sample_rate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        say_silent(Mix_GetError());
        return;
    }
    m_open = true;
    Mix_AllocateChannels(player_channels + shared_channels);
    Mix_ReserveChannels(player_channels);
    m_channel_group.assign(player_channels + shared_channels, {});
    for (auto& c : clips.all()) {
        auto entry = std::make_unique<clip>();
        entry->name = c.name;
        double seconds = c.duration;
        std::string name = c.name;
#ifdef __EMSCRIPTEN__
        // A web page has no worker threads here: the clips are rendered on the page's own thread,
        // one per displayed frame (collect_finished), so no frame waits for all of them.
        constexpr auto policy = std::launch::deferred;
#else
        constexpr auto policy = std::launch::async;
#endif
        entry->rendering = std::async(policy, [name, seconds] { return synthesize(name, seconds, sample_rate); });
        m_clips.push_back(std::move(entry));
    }
}

audio_output::~audio_output()
{
    if (m_open) {
        Mix_HaltChannel(-1);
        for (auto* c : m_partial)
            Mix_FreeChunk(c);
    }
    for (auto& c : m_clips) {
        if (c->rendering.valid())
            c->rendering.wait();
        if (c->chunk)
            Mix_FreeChunk(c->chunk);
    }
    if (m_open)
        Mix_CloseAudio();
    if (m_audio_started)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void audio_output::say_silent(const std::string& why)
{
    if (!said_silent.exchange(true))
        std::fprintf(stderr, "komorebi: no audio device (%s); the game runs without sound\n", why.c_str());
}

void audio_output::collect_finished(bool render_deferred)
{
    bool rendered_one = !render_deferred;   // deferred clips (the web): at most one per call
    for (auto& c : m_clips) {
        if (!c->rendering.valid())
            continue;
        auto state = c->rendering.wait_for(std::chrono::seconds(0));
        if (state == std::future_status::deferred && !rendered_one) {
            rendered_one = true;
            state = std::future_status::ready;
        }
        if (state != std::future_status::ready)
            continue;
        c->pcm = c->rendering.get();
        if (!c->pcm || c->pcm->samples.empty() || c->pcm->sample_rate != sample_rate || c->pcm->channels != 2) {
            c->failed = true;
            continue;
        }
        c->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(c->pcm->samples.data()),
            static_cast<Uint32>(c->pcm->samples.size() * sizeof(std::int16_t)));
        if (!c->chunk)
            c->failed = true;
    }
}

void audio_output::wait_until_ready()
{
    for (auto& c : m_clips)
        if (c->rendering.valid())
            c->rendering.wait();
    collect_finished();
}

std::size_t audio_output::clips_ready() const
{
    return static_cast<std::size_t>(
        std::count_if(m_clips.begin(), m_clips.end(), [](auto& c) { return c->chunk != nullptr; }));
}

audio_output::clip* audio_output::ready_clip(const std::string& name)
{
    for (auto& c : m_clips)
        if (c->name == name)
            return c.get();
    return nullptr;
}

int audio_output::channel_of(std::uint64_t player) const
{
    auto it = m_player_channel.find(player);
    return it == m_player_channel.end() ? -1 : it->second;
}

int audio_output::player_channel(std::uint64_t player)
{
    if (auto it = m_player_channel.find(player); it != m_player_channel.end())
        return it->second;
    int ch = -1;
    if (m_next_player_channel < player_channels) {
        ch = m_next_player_channel++;
    } else {
        // More players than kept channels: borrow a free shared one and keep it.
        for (int i = player_channels; i < player_channels + shared_channels; ++i)
            if (!Mix_Playing(i) && std::none_of(m_player_channel.begin(), m_player_channel.end(), [i](auto& p) {
                    return p.second == i;
                })) {
                ch = i;
                break;
            }
    }
    if (ch >= 0)
        m_player_channel.emplace(player, ch);
    return ch;
}

void audio_output::start(int channel, clip& c, double offset_s, const std::string& group, float gain)
{
    if (channel < 0)
        channel = free_shared_channel();
    Mix_Chunk* chunk = c.chunk;
    if (offset_s > 0) {
        // Part-way in: a chunk header over the same samples, from the first whole frame there.
        std::size_t frame = static_cast<std::size_t>(offset_s * sample_rate) * 2;
        if (frame >= c.pcm->samples.size())
            return;
        chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(c.pcm->samples.data() + frame),
            static_cast<Uint32>((c.pcm->samples.size() - frame) * sizeof(std::int16_t)));
        if (!chunk)
            return;
        m_partial.push_back(chunk);
    }
    // The volume first, so that not even the first block plays at the wrong level.
    Mix_Volume(channel, volume_of(gain));
    if (Mix_PlayChannel(channel, chunk, 0) >= 0)
        m_channel_group[static_cast<std::size_t>(channel)] = group;
}

int audio_output::free_shared_channel() const
{
    for (int i = player_channels; i < player_channels + shared_channels; ++i)
        if (!Mix_Playing(i)
            && std::none_of(m_player_channel.begin(), m_player_channel.end(), [i](auto& p) { return p.second == i; }))
            return i;
    // All busy: the effect that has played longest gives way.
    int oldest = Mix_GroupOldest(-1);
    return oldest >= player_channels ? oldest : player_channels;
}

void audio_output::pause()
{
    if (m_open)
        Mix_Pause(-1);
}

void audio_output::resume()
{
    if (m_open)
        Mix_Resume(-1);
}

void audio_output::update(engine::scene& scene)
{
    auto events = scene.audio().take_for_output();
    if (!m_open)
        return;
    // No deferred clip is rendered before the first frame is drawn: the page shows the title first.
    collect_finished(!std::exchange(m_first_update, false));
    std::uint32_t now = SDL_GetTicks();

    // Players whose clip has been rendered since they asked for it.
    for (auto it = m_waiting.begin(); it != m_waiting.end();) {
        clip* c = ready_clip(it->clip);
        if (c && c->chunk) {
            start(it->channel, *c, (now - it->asked_at_ms) / 1000.0, it->group, scene.mixer().gain(it->group));
            it = m_waiting.erase(it);
        } else if (!c || c->failed) {
            it = m_waiting.erase(it);
        } else {
            ++it;
        }
    }

    for (auto& e : events) {
        switch (e.what) {
        case engine::audio_event::kind::play: {
            int ch = player_channel(e.player);
            if (ch < 0)
                break;
            std::erase_if(m_waiting, [ch](auto& w) { return w.channel == ch; });
            clip* c = ready_clip(e.clip);
            if (c && c->chunk)
                start(ch, *c, 0, e.group, scene.mixer().gain(e.group));
            else if (c && !c->failed) {
                Mix_HaltChannel(ch);
                m_waiting.push_back({ ch, e.clip, e.group, now });
            }
            break;
        }
        case engine::audio_event::kind::one_shot: {
            // An effect that is not rendered yet is let go: late, it would be out of place.
            clip* c = ready_clip(e.clip);
            if (c && c->chunk)
                start(-1, *c, 0, e.group, scene.mixer().gain(e.group));
            break;
        }
        case engine::audio_event::kind::stop: {
            int ch = channel_of(e.player);
            if (ch >= 0) {
                Mix_HaltChannel(ch);
                std::erase_if(m_waiting, [ch](auto& w) { return w.channel == ch; });
            }
            break;
        }
        }
    }

    for (std::size_t i = 0; i < m_channel_group.size(); ++i) {
        if (m_channel_group[i].empty())
            continue;
        Mix_Volume(static_cast<int>(i), volume_of(scene.mixer().gain(m_channel_group[i])));
    }

    // Free the part-way chunks once nothing plays them.
    if (!m_partial.empty()) {
        bool any_playing = false;
        for (int i = 0; i < player_channels + shared_channels && !any_playing; ++i)
            for (auto* p : m_partial)
                if (Mix_Playing(i) && Mix_GetChunk(i) == p)
                    any_playing = true;
        if (!any_playing) {
            for (auto* p : m_partial)
                Mix_FreeChunk(p);
            m_partial.clear();
        }
    }
}

}
