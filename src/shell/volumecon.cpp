#include "shell/volumecon.h"

#include "engine/save_store.h"

namespace game {

namespace {

constexpr float absent_volume = engine::audio_mixer::silence_db;

}

void volumecon::start()
{
    // Setting a slider from code fires its change handler when the value moves; that handler
    // stores what it was given, which is the stored value (clamped into the slider's range).
    auto& store = scene().store();
    if (bgms)
        bgms->set_value(store.get_float("sbgm", absent_volume));
    if (ses)
        ses->set_value(store.get_float("sse", absent_volume));
    // The mixer takes the sliders' values, not the stored ones: a stored value outside the
    // sliders' range reaches the mixer clamped.
    if (mixer && bgms)
        mixer->set("bgm", bgms->value());
    if (mixer && ses)
        mixer->set("se", ses->value());
}

void volumecon::change_bgm()
{
    if (!bgms)
        return;
    if (mixer)
        mixer->set("bgm", bgms->value());
    scene().store().set_float("sbgm", bgms->value());
    scene().store().flush();
}

void volumecon::change_se()
{
    if (!ses)
        return;
    if (mixer)
        mixer->set("se", ses->value());
    scene().store().set_float("sse", ses->value());
    scene().store().flush();
}

void volumecon::seon()
{
    g().soundman.request(effect::se_click);
}

}
