/*
 * Keeps clips and mixer levels for lookup by name, and queues what players report in two
 * independent lists, one per consumer. An event goes to each list whose flag is on, and taking a
 * list empties it, so each consumer gets an event once.
 */
#include "engine/audio.h"

#include <cmath>
#include <utility>

namespace engine {

const audio_clip& audio_library::add(std::string name, float duration)
{
    return m_clips.emplace_back(audio_clip { std::move(name), duration });
}

const audio_clip* audio_library::find(std::string_view name) const
{
    // The first clip added under a name wins; a later duplicate is stored but never found.
    for (auto& c : m_clips)
        if (c.name == name)
            return &c;
    return nullptr;
}

void audio_mixer::set(std::string_view parameter, float db)
{
    auto it = m_parameters.find(parameter);
    if (it == m_parameters.end())
        m_parameters.emplace(std::string(parameter), db);
    else
        it->second = db;
}

float audio_mixer::get(std::string_view parameter, float fallback) const
{
    auto it = m_parameters.find(parameter);
    return it == m_parameters.end() ? fallback : it->second;
}

float audio_mixer::gain(std::string_view parameter) const
{
    float db = get(parameter, 0);
    // -20 dB gives 0.1, but -80 dB would still give 0.0001 without this cut-off.
    if (db <= silence_db)
        return 0;
    return std::pow(10.0f, db / 20.0f);
}

void audio_log::record(audio_event e)
{
    if (m_keep_output)
        m_output.push_back(e);
    // Moved only here, after the other list has its copy.
    if (m_keep_driver)
        m_driver.push_back(std::move(e));
}

void audio_log::keep_for_output(bool keep)
{
    m_keep_output = keep;
    if (!keep)
        m_output = {};
}

void audio_log::keep_for_driver(bool keep)
{
    m_keep_driver = keep;
    if (!keep)
        m_driver = {};
}

std::vector<audio_event> audio_log::take_for_output()
{
    return std::exchange(m_output, {});
}

std::vector<audio_event> audio_log::take_for_driver()
{
    return std::exchange(m_driver, {});
}

}
