/*
 * Passes each request to the scene together with the component itself, which tells the scene whose
 * sequences are meant.
 */
#include "engine/component.h"

#include "engine/scene.h"

namespace engine {

component::~component()
{
    // Null for a component never attached to an object.
    if (m_scene)
        m_scene->forget_component(*this);
}

void component::update()
{
    // Reached when a class does not override update().
    m_scene->stop_updating(*this);
}

void component::start_sequence(std::string name, sequence body)
{
    m_scene->start_sequence(*this, std::move(name), std::move(body));
}

void component::stop_sequence(std::string_view name)
{
    m_scene->stop_sequences(*this, name, false);
}

void component::stop_all_sequences()
{
    m_scene->stop_sequences(*this, {}, true);
}

bool component::sequence_running(std::string_view name) const
{
    return m_scene->sequence_running(*this, name);
}

}
