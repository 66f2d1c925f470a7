/*
 * Typed reads and in-place writes on the ordered map of saved values.
 */
#include "engine/save_store.h"

namespace engine {

namespace {

template <typename T>
T read_as(const save_values& values, std::string_view key, T fallback)
{
    auto it = values.find(key);
    if (it == values.end())
        return fallback;
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : fallback;
}

}

int memory_store::get_int(std::string_view key, int fallback)
{
    return read_as(m_values, key, fallback);
}

float memory_store::get_float(std::string_view key, float fallback)
{
    return read_as(m_values, key, fallback);
}

void assign(save_values& values, std::string_view key, save_value value)
{
    // Searched by view first, so a std::string is built only for a new key; an existing key is
    // overwritten, even by a value of the other kind.
    auto it = values.find(key);
    if (it == values.end())
        values.emplace(std::string(key), value);
    else
        it->second = value;
}

}
