/*
 * Converts the sound slots to and from JSON, writing an empty slot as null; the two player
 * pointers are left out and keep their values on reading.
 */
#include "state/shell_globals.h"

namespace game {

namespace {

nlohmann::json slot(const std::optional<std::string>& s)
{
    return s ? nlohmann::json(*s) : nlohmann::json(nullptr);
}

std::optional<std::string> read_slot(const nlohmann::json& j)
{
    // Anything but a string, null included, empties the slot.
    if (j.is_string())
        return j.get<std::string>();
    return std::nullopt;
}

}

nlohmann::json to_json(const soundman_globals& s)
{
    return { { "mbgm", slot(s.mbgm) }, { "mse", slot(s.mse) } };
}

void from_json(const nlohmann::json& j, soundman_globals& s)
{
    s.mbgm = read_slot(j.at("mbgm"));
    s.mse = read_slot(j.at("mse"));
}

}
