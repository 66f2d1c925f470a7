#pragma once
// The overview's start button: blocks the taps, pays for the live and hands the screen over to
// the show, or refuses with a guide message (no funny man for the first act; not enough money)
// and leaves the player on the overview. It sits on the hub object beside buttoncon, and hides
// the hub for the show.

#include "engine/scene.h"
#include "state/game_component.h"

namespace game {

class buttoncon;

class live_opening final : public game_component {
public:
    // The guide's refusals of a live that cannot open, and her word as one opens.
    static constexpr const char* short_of_money = "お金が足りませんよ！！";
    static constexpr const char* no_first_act =
        "１番手のボケがいませんよ！\n芸人さんをえらんでから\nライブを開きましょう！";
    static constexpr const char* opening_words =
        "このメンバーでライブを開始しますね！\nどんなライブになるんでしょう……？\n\n"
        "おおやさんも一緒にライブの模様を\nチェックしてみましょう！！";

    // Set in the scene.
    engine::object_ref manzaichoice;   // the live overview: a line-up chooser still open is its sixth child
    engine::object_ref manzaicom;      // the live show
    engine::object_ref noclick;        // input blocker of the live opening
    buttoncon* hub = nullptr;          // the live panel and the apartment view's overlay

    void openbutton();
    engine::sequence liveopen();

protected:
    void check_partners() const override;
};

}
