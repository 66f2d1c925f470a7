#pragma once
// The game's sound clips, one list: the music tracks and the effects, by the names the music and
// effect slots hold (soundman_globals), the driver's dump shows and the front-end synthesises.
// Code asks for a clip by its enumerator, so a misspelt clip does not compile; a name from
// outside (the driver's `set`) that names no clip stays in its slot, as the sound manager's rules
// say, until a valid request replaces it.

#include <array>
#include <optional>
#include <string_view>

namespace game {

enum class music { bgm_op, bgm_apart, bgm_manzaichoice, bgm_zero };

enum class effect {
    se_click,
    se_laugh,
    se_laughsmall,
    se_money,
    se_nextmonth,
    se_talk1,
    se_talk2,
    se_talk3,
    se_tukkomi,
    se_uke,
    se_yayauke,
};

inline constexpr std::array<std::string_view, 4> music_names { "bgm_op", "bgm_apart", "bgm_manzaichoice", "bgm_zero" };
inline constexpr std::array<std::string_view, 11> effect_names { "se_click", "se_laugh", "se_laughsmall", "se_money",
    "se_nextmonth", "se_talk1", "se_talk2", "se_talk3", "se_tukkomi", "se_uke", "se_yayauke" };

constexpr std::string_view name_of(music m)
{
    return music_names[static_cast<std::size_t>(m)];
}
constexpr std::string_view name_of(effect e)
{
    return effect_names[static_cast<std::size_t>(e)];
}

// The clip a name from outside names, if any.
constexpr std::optional<music> music_named(std::string_view name)
{
    for (std::size_t i = 0; i < music_names.size(); ++i)
        if (music_names[i] == name)
            return static_cast<music>(i);
    return std::nullopt;
}
constexpr std::optional<effect> effect_named(std::string_view name)
{
    for (std::size_t i = 0; i < effect_names.size(); ++i)
        if (effect_names[i] == name)
            return static_cast<effect>(i);
    return std::nullopt;
}

}
