#include "scene/sound_scene.h"

#include "engine/audio_player.h"
#include "engine/scene.h"
#include "shell/sound_clips.h"
#include "shell/soundman.h"

namespace game {

void build_sound(engine::game_object& root)
{
    auto& sc = root.scene();
    auto& sound = root.add_child("sound");
    // Music first, effects second: the sound manager takes them in this order.
    sound.add<engine::audio_player>("bgm");
    sound.add<engine::audio_player>("se");
    auto& manager = sound.add<soundman>();
    manager.mixer = &sc.mixer();
    // The front-end synthesises each clip from its name and length.
    for (auto& c : sound_clips())
        manager.*c.field = &sc.clips().add(std::string(c.name), c.seconds);
}

}
