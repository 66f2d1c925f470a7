#include "scene/session.h"

#include "engine/button.h"
#include "engine/button_finder.h"
#include "engine/services.h"
#include "engine/text.h"
#include "scene/scene_builder.h"
#include "screens/buttoncon.h"
#include "shell/chararandom.h"
#include "shell/save_watch.h"

#include <charconv>
#include <climits>
#include <cstdint>
#include <vector>

namespace game {

session::session(engine::save_store& store, engine::services& services, std::uint64_t seed)
    : m_scene(store, services, seed)
{
    m_scene.set_context(&m_globals);
    build_scene(m_scene, m_globals);
}

namespace {

save_watch* watch_of(engine::scene& scene)
{
    auto* spawner = scene.root().find_child("msg");
    return spawner ? spawner->get<save_watch>() : nullptr;
}

}

void session::tell_unsaved()
{
    if (auto* watch = watch_of(m_scene))
        watch->unsaved = true;
}

void session::tell_moved_aside(const std::string& kept_as)
{
    if (auto* watch = watch_of(m_scene))
        watch->moved_aside = kept_as;
}

namespace {

// A list position: decimal digits only, refused when it does not fit (no exception, no wrap).
bool list_position(const std::string& key, std::size_t& index)
{
    auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), index);
    return !key.empty() && ec == std::errc() && end == key.data() + key.size();
}

// Every whole number in value, however deep, fits the game's int values.
bool whole_numbers_fit(const nlohmann::json& value)
{
    if (value.is_number_unsigned())
        return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX);
    if (value.is_number_integer()) {
        auto v = value.get<std::int64_t>();
        return v >= INT_MIN && v <= INT_MAX;
    }
    if (value.is_structured())
        for (auto& item : value)
            if (!whole_numbers_fit(item))
                return false;
    return true;
}

void collect_texts(const engine::game_object& o, std::vector<std::string>& out)
{
    if (!o.shown_self() || o.marked_for_removal())
        return;
    for (auto& c : o.components())
        if (auto* t = dynamic_cast<const engine::text*>(c.get()))
            out.push_back(t->str());
    for (std::size_t i = 0; i < o.child_count(); ++i)
        collect_texts(o.child(i), out);
}

// The message of every shown object of the given name (popups, guide windows), in draw order:
// its first text, the one its component writes (a title on its ribbon comes after).
void collect_named(const engine::game_object& o, std::string_view name, std::vector<std::string>& out)
{
    if (!o.shown_self() || o.marked_for_removal())
        return;
    if (o.name() == name) {
        auto* message = o.get_in_children<engine::text>();
        out.push_back(message ? message->str() : std::string());
        return;
    }
    for (std::size_t i = 0; i < o.child_count(); ++i)
        collect_named(o.child(i), name, out);
}

}

nlohmann::json session::dump()
{
    nlohmann::json j = to_json(m_globals);
    j["frame"] = m_scene.frames_run();
    j["time"] = m_scene.time();

    std::vector<std::string> texts, popups, guide;
    collect_texts(m_scene.root(), texts);
    collect_named(m_scene.root(), popup_object_name, popups);
    collect_named(m_scene.root(), guide_window_name, guide);
    // The apartment view's spawner has no shared values; its clock and the walkers on their way
    // are shown so that a script can follow them.
    if (auto* hub = m_scene.root().find_path("hub"))
        if (auto* con = hub->get<buttoncon>())
            if (auto* spawner = con->overlay().get<chararandom>())
                j["chararandom"] = { { "timecount", spawner->timecount }, { "walkers", spawner->walkers() } };
    j["texts"] = texts;
    j["popups"] = popups;
    j["guide"] = guide;
    // The operations of the shown buttons in draw order: what `tap OP N` can reach, for scripted
    // players that choose among them.
    std::vector<std::string> buttons;
    for (auto* b : engine::shown_buttons(m_scene.root()))
        buttons.push_back(b->get<engine::button>()->operation);
    j["buttons"] = buttons;

    nlohmann::json music = nlohmann::json::array(), effects = nlohmann::json::array();
    for (auto& e : m_scene.audio().take_for_driver()) {
        if (e.what == engine::audio_event::kind::play)
            music.push_back(e.clip);
        else if (e.what == engine::audio_event::kind::one_shot)
            effects.push_back(e.clip);
    }
    j["played"] = { { "music", music }, { "effects", effects } };
    // The pages the game asked the desktop to open: the headless driver's services record them
    // instead, so a script sees which address the privacy dialog hands over.
    if (auto* recorded = dynamic_cast<const engine::fake_services*>(&m_scene.services())) {
        j["opened"] = recorded->opened;
        // And the files it handed the player (a copy of the save), where they were put.
        std::vector<std::string> handed;
        for (auto& p : recorded->handed)
            handed.push_back(p.string());
        j["handed"] = handed;
    }
    // The game has ended to start again on a save the player loaded.
    if (m_scene.services().restart_requested())
        j["restart"] = true;
    return j;
}

std::optional<std::string> session::set(std::string_view path, const nlohmann::json& value)
{
    nlohmann::json all = to_json(m_globals);
    nlohmann::json* at = &all;
    std::string walked;
    std::string_view rest = path;
    while (!rest.empty()) {
        auto dot = rest.find('.');
        std::string key(rest.substr(0, dot));
        rest = dot == std::string_view::npos ? std::string_view {} : rest.substr(dot + 1);
        walked += walked.empty() ? key : "." + key;
        if (at->is_object() && at->contains(key)) {
            at = &(*at)[key];
        } else if (std::size_t index = 0; at->is_array() && list_position(key, index) && index < at->size()) {
            at = &(*at)[index];
        } else {
            return "no game value at " + walked;
        }
    }
    if (at == &all)
        return std::string("set needs a path");
    bool same_kind = (at->is_number() && value.is_number()) || (at->is_boolean() && value.is_boolean())
        || (at->is_string() && value.is_string()) || (at->is_array() && value.is_array())
        || (at->is_null() && (value.is_string() || value.is_null()));
    if (!same_kind)
        return "wrong kind of value for " + std::string(path) + ": it holds " + at->dump();
    if (at->is_number_integer() && !value.is_number_integer())
        return std::string(path) + " holds a whole number";
    if (!whole_numbers_fit(value))
        return "the value for " + std::string(path) + " does not fit a game value (" + std::to_string(INT_MIN) + " to "
            + std::to_string(INT_MAX) + ")";
    *at = value;
    if (auto error = from_json(all, m_globals))
        return error;
    return std::nullopt;
}

}
