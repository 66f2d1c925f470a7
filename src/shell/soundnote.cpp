/*
 * Recomputes the note's visibility every frame from the game status and the mixer, so raising
 * either volume hides it without any event.
 */
#include "shell/soundnote.h"

#include "engine/audio.h"
#include "engine/game_object.h"

namespace game {

void soundnote::update()
{
    auto& mixer = scene().mixer();
    constexpr float silent = engine::audio_mixer::silence_db;
    bool fresh = g().status.flag == 0 && mixer.get("bgm", silent) <= silent && mixer.get("se", silent) <= silent;
    note->set_shown(fresh);
}

void soundnote::check_partners() const
{
    need(note, "note (the note it shows)");
}

}
