#include "state/globals.h"

namespace game {

nlohmann::json to_json(const globals&)
{
    return nlohmann::json::object();
}

std::optional<std::string> from_json(const nlohmann::json&, globals&)
{
    return std::nullopt;
}

}
