/*
 * Converts the game's global values to JSON and back, one key per section. Reading has two stages:
 * the sections are first parsed into locals, then assigned to g together. Because at throws on an
 * absent key, a dump must hold all eight sections even when only one value is to change.
 */
#include "state/globals.h"

namespace game {

nlohmann::json to_json(const globals& g)
{
    return {
        { "status", g.status },
        { "monthcon", g.monthcon },
        { "manzaicon", g.manzaicon },
        { "laughcon", g.laughcon },
        { "soundman", to_json(g.soundman) },
        { "msgcon", g.msgcon },
        { "apartbcon", g.apartbcon },
        { "charachoicecon", g.charachoicecon },
    };
}

std::optional<std::string> from_json(const nlohmann::json& j, globals& g)
{
    try {
        // Read into copies first, so that a value of the wrong shape changes nothing.
        auto status = j.at("status").get<status_globals>();
        auto monthcon = j.at("monthcon").get<monthcon_globals>();
        auto manzaicon = j.at("manzaicon").get<manzaicon_globals>();
        auto laughcon = j.at("laughcon").get<laughcon_globals>();
        // Begins as a copy of the current values, so whatever the reader below leaves alone is
        // kept.
        soundman_globals soundman = g.soundman;
        from_json(j.at("soundman"), soundman);
        auto msgcon = j.at("msgcon").get<msgcon_globals>();
        auto apartbcon = j.at("apartbcon").get<apartbcon_globals>();
        auto charachoicecon = j.at("charachoicecon").get<charachoicecon_globals>();
        // No JSON is read from here on, so a parse error cannot leave g half replaced.
        g.status = std::move(status);
        g.monthcon = monthcon;
        g.manzaicon = std::move(manzaicon);
        g.laughcon = laughcon;
        g.soundman = std::move(soundman);
        g.msgcon = std::move(msgcon);
        g.apartbcon = apartbcon;
        g.charachoicecon = charachoicecon;
    } catch (const nlohmann::json::exception& e) {
        return std::string("the value does not fit: ") + e.what();
    }
    return std::nullopt;
}

}
