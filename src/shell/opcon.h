#pragma once
// The opening of a new game. When it first runs (the title's start button shows it) on a game
// whose first month has already turned, it removes itself at once; otherwise it plays the
// opening script step by step: the fairy's bubbles under its own object, which it removes
// itself, the three walkers, their lines under three fixed anchors (its second, third and fourth
// children, for まるたん, ぬくも and ぽぽろ) so that a line stays put while its speaker walks
// on, and the walkers' commands. The last step requests the first month turnover and removes
// the opening with everything under it.

#include "engine/scene.h"
#include "shell/opening_script.h"
#include "state/game_component.h"

namespace game {

class opcon final : public game_component {
public:
    // Set in the scene.
    engine::object_template koepre;                             // the fairy's bubble
    engine::object_template talk1pre, talk2pre;                 // the walkers' bubbles
    engine::object_template poporopre, marutanpre, nukumopre;   // the walkers

    // What is on screen.
    engine::object_ref koep;                                     // the fairy's bubble
    engine::object_ref poporotalkp, marutantalkp, nukumotalkp;   // each walker's latest line
    engine::object_ref poporop, marutanp, nukumop;               // the walkers

    // Where each walker's lines are created: the opening object's child at this position.
    static constexpr std::size_t marutan_anchor = 1;
    static constexpr std::size_t nukumo_anchor = 2;
    static constexpr std::size_t poporo_anchor = 3;

protected:
    void check_partners() const override;
    void start() override;

private:
    engine::sequence opening();
    void act(const opening_action& a);
    void say(const opening_action& a);
    void command(opening_role who, int com);
};

}
