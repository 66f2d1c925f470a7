#include "shell/sound_clips.h"

namespace game {

namespace {

constexpr sound_clip clips[] = {
    { "bgm_op", 32, &soundman::bgm_op },
    { "bgm_apart", 48, &soundman::bgm_apart },
    { "bgm_manzaichoice", 32, &soundman::bgm_manzaichoice },
    { "bgm_zero", 4, &soundman::bgm_zero },
    { "se_click", 0.08f, &soundman::se_click },
    { "se_laugh", 2.5f, &soundman::se_laugh },
    { "se_laughsmall", 1.2f, &soundman::se_laughsmall },
    { "se_money", 0.6f, &soundman::se_money },
    { "se_nextmonth", 1.2f, &soundman::se_nextmonth },
    { "se_talk1", 0.15f, &soundman::se_talk1 },
    { "se_talk2", 0.3f, &soundman::se_talk2 },
    { "se_talk3", 0.5f, &soundman::se_talk3 },
    { "se_tukkomi", 0.25f, &soundman::se_tukkomi },
    { "se_uke", 3.0f, &soundman::se_uke },
    { "se_yayauke", 2.0f, &soundman::se_yayauke },
};

}

std::span<const sound_clip> sound_clips()
{
    return clips;
}

}
