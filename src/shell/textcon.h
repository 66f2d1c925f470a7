#pragma once
// A speech bubble: every spoken line and every guide message on screen. Its creator sets
// talktext and closetime in the step that creates it; when the bubble first runs it opens at a
// size that follows the live show's shout level, makes a talk sound whose length follows the
// close time (guide windows stay silent), reveals its text letter by letter, and after closetime
// plays its closing animation, whose end event calls closewindow(). A close time of 0 keeps the
// bubble until its creator removes it.

#include "engine/scene.h"
#include "state/game_component.h"

#include <string>
#include <string_view>

namespace game {

// The name of every guide window; such bubbles make no talk sound.
inline constexpr std::string_view msgwaku_name = "msgwaku(Clone)";

class textcon final : public game_component {
public:
    // Set by the template (the interval) and by the creator (talktext, closetime).
    float intervalForCharacterDisplay = 0.03f;   // reveal time per character
    std::string talktext;                        // read once, when the bubble first runs
    float closetime = 0;                         // seconds from the first run to closing; 0 never

    // The reveal. Lengths are in UTF-16 code units.
    std::string currentText;
    float timeUntilDisplay = 0;     // total reveal time of currentText
    double timeElapsed = 1;         // the game clock when the reveal began (a point in time)
    int lastUpdateCharacter = -1;   // characters shown at the last write of the text widget

    // Bound to the end of the closing animation: the bubble goes away.
    void closewindow();

    // Characters of a text of `length` units shown `elapsed` seconds into a reveal of `total`
    // seconds: linear, truncated, 0 for an empty text.
    static int shown_characters(double elapsed, double total, std::size_t length);

protected:
    void start() override;
    void update() override;
    void on_animation_event(std::string_view event) override;

private:
    engine::sequence closing();

    std::size_t m_length = 0;   // UTF-16 length of currentText, taken when the reveal begins
};

// Opens a speech bubble: an instance of `tmpl` (a bubble template, carrying a textcon) under
// `parent`, given its text and close time, which it reads when it first runs, later in this
// frame or in the next; a bubble with a bubble_layout takes its size and place at once. Returns
// the bubble, for its opener to remember.
engine::game_object& open_bubble(engine::scene& scene, const engine::object_template& tmpl, engine::game_object& parent,
    std::string_view text, float closetime);

}
