#include "shell/textcon.h"

#include "engine/animator.h"
#include "engine/format.h"
#include "engine/game_object.h"
#include "engine/text.h"
#include "shell/bubble_layout.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// The clock moves in whole frames; a character due exactly on a frame must not be lost to the
// rounding of the division.
constexpr double count_tolerance = 1e-6;

effect talk_sound(float closetime)
{
    if (closetime > 5)
        return effect::se_talk3;
    if (closetime > 2)
        return effect::se_talk2;
    return effect::se_talk1;
}

}

engine::game_object& open_bubble(engine::scene& scene, const engine::object_template& tmpl, engine::game_object& parent,
    std::string_view text, float closetime)
{
    auto& bubble = scene.instantiate(tmpl, parent);
    if (auto* t = bubble.get<textcon>()) {
        t->talktext = std::string(text);
        t->closetime = closetime;
    }
    // Sized to its text and set in its place at once, so that it is never drawn anywhere else.
    if (auto* layout = bubble.get<bubble_layout>())
        layout->lay_out();
    return bubble;
}

int textcon::shown_characters(double elapsed, double total, std::size_t length)
{
    if (length == 0)
        return 0;
    double fraction = total > 0 ? std::clamp(elapsed / total, 0.0, 1.0) : 1.0;
    return static_cast<int>(fraction * static_cast<double>(length) + count_tolerance);
}

void textcon::start()
{
    // The order matters: the size is chosen before the first frame is drawn, and the talk sound
    // goes out in the same step as the reveal begins.
    int shout = g().manzaicon.shoutint;
    if (auto* anim = object().get<engine::animator>()) {
        if (shout >= 15)
            anim->set_trigger("open3");
        else if (shout >= 5)
            anim->set_trigger("open2");
    }
    if (closetime != 0)
        start_sequence("close", closing());
    currentText = talktext;
    m_length = engine::utf16_length(currentText);
    timeUntilDisplay = intervalForCharacterDisplay * static_cast<float>(m_length);
    timeElapsed = scene().time();
    lastUpdateCharacter = -1;
}

engine::sequence textcon::closing()
{
    if (object().name() != msgwaku_name)
        g().soundman.request(talk_sound(closetime));
    co_await engine::wait_seconds(closetime);
    // The reveal is not awaited: a close time shorter than the reveal cuts the text short.
    if (auto* anim = object().get<engine::animator>())
        anim->set_trigger("close");
}

void textcon::update()
{
    // A bubble holds only its text; anything more is cleared away, the text with it.
    if (object().child_count() >= 2)
        for (std::size_t i = 0; i < object().child_count(); ++i)
            scene().remove(object().child(i));

    int shown = shown_characters(scene().time() - timeElapsed, timeUntilDisplay, m_length);
    if (shown == lastUpdateCharacter)
        return;
    if (auto* widget = object().get_in_children<engine::text>())
        widget->set(engine::utf16_prefix(currentText, static_cast<std::size_t>(shown)));
    lastUpdateCharacter = shown;
}

void textcon::on_animation_event(std::string_view event)
{
    if (event == "closewindow")
        closewindow();
}

void textcon::closewindow()
{
    scene().remove(object());
}

}
