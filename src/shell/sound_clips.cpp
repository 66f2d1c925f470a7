/*
 * Holds one table that ties each clip's name and length to a soundman field. The lookups index it
 * directly by enum value, without a search, so the rows must follow the order of the enumerators,
 * music before effects.
 */
#include "shell/sound_clips.h"

namespace game {

namespace {

// The last column is a pointer to member, so the table needs no soundman; the user applies it to
// its own instance.
constexpr sound_clip clips[] = {
    { name_of(music::bgm_op), 32, &soundman::bgm_op },
    { name_of(music::bgm_apart), 48, &soundman::bgm_apart },
    { name_of(music::bgm_manzaichoice), 32, &soundman::bgm_manzaichoice },
    { name_of(music::bgm_zero), 4, &soundman::bgm_zero },
    { name_of(effect::se_click), 0.08f, &soundman::se_click },
    { name_of(effect::se_laugh), 2.5f, &soundman::se_laugh },
    { name_of(effect::se_laughsmall), 1.2f, &soundman::se_laughsmall },
    { name_of(effect::se_money), 0.6f, &soundman::se_money },
    { name_of(effect::se_nextmonth), 1.2f, &soundman::se_nextmonth },
    { name_of(effect::se_talk1), 0.15f, &soundman::se_talk1 },
    { name_of(effect::se_talk2), 0.3f, &soundman::se_talk2 },
    { name_of(effect::se_talk3), 0.5f, &soundman::se_talk3 },
    { name_of(effect::se_tukkomi), 0.25f, &soundman::se_tukkomi },
    { name_of(effect::se_uke), 3.0f, &soundman::se_uke },
    { name_of(effect::se_yayauke), 2.0f, &soundman::se_yayauke },
};

// Compares counts only: two swapped rows would still compile.
static_assert(std::size(clips) == music_names.size() + effect_names.size(), "one row for every clip of the list");

}

std::span<const sound_clip> sound_clips()
{
    return clips;
}

const sound_clip& clip_of(music track)
{
    return clips[static_cast<std::size_t>(track)];
}

const sound_clip& clip_of(effect e)
{
    // Effects begin after the four music rows, so effect value 0 reads index 4.
    return clips[music_names.size() + static_cast<std::size_t>(e)];
}

}
