/*
 * Plays the opening script as one coroutine. start() either removes the object or launches
 * opening(), which goes through the table of opening_steps(), runs a step's actions together
 * through act() and then sleeps for the step's wait. act() turns a cue into a bubble, the walkers,
 * or a number in a walker's com, which that walker obeys in his own update. References such as
 * koep and poporop carry what one step made to the later steps that need it.
 */
#include "shell/opcon.h"

#include "engine/game_object.h"
#include "shell/marutancon.h"
#include "shell/nukumocon.h"
#include "shell/poporocon.h"
#include "shell/textcon.h"

namespace game {

namespace {

// A walker who has come on (the walkers are made at their entrance cue) takes the command.
template <class walker>
void set_com(const engine::object_ref& o, int com)
{
    if (o)
        o->get<walker>()->com = com;
}

}

void opcon::check_partners() const
{
    need(koepre, "koepre (the fairy's bubble)");
    need(talk1pre, "talk1pre (the walkers' large bubble)");
    need(talk2pre, "talk2pre (the walkers' bubble)");
    need(poporopre, "poporopre (ぽぽろ)");
    need(marutanpre, "marutanpre (まるたん)");
    need(nukumopre, "nukumopre (ぬくも)");
    // The highest anchor is child 3, so four children are the minimum; say() takes its anchor
    // without checking again.
    engine::need(*this, object().child_count() > poporo_anchor,
        "the three bubble anchors, its second, third and fourth children");
}

void opcon::start()
{
    // The first month has turned: this game has seen its opening.
    if (g().status.flag != 0) {
        scene().remove(object());
        return;
    }
    start_sequence("opening", opening());
}

engine::sequence opcon::opening()
{
    // The table is a function-local static, so these references stay valid while the coroutine
    // sleeps.
    for (auto& step : opening_steps()) {
        for (auto& a : step.actions)
            act(a);
        // The last step waits 0, so nothing is awaited after the month cue has removed this
        // object.
        if (step.wait > 0)
            co_await engine::wait_seconds(step.wait);
    }
}

void opcon::act(const opening_action& a)
{
    switch (a.cue) {
    case opening_cue::fairy:
        // No close time: the fairy neither closes by herself nor makes a talk sound.
        koep = &open_bubble(scene(), koepre, object(), a.text, 0);
        break;
    case opening_cue::remove_fairy:
        if (auto* o = koep.get())
            scene().remove(*o);
        break;
    case opening_cue::enter:
        marutanp = &scene().instantiate(marutanpre, object());
        nukumop = &scene().instantiate(nukumopre, object());
        poporop = &scene().instantiate(poporopre, object());
        break;
    case opening_cue::line:
        say(a);
        break;
    case opening_cue::stop:
        command(a.who, walker_com::stop);
        break;
    case opening_cue::walk:
        command(a.who, walker_com::walk);
        break;
    case opening_cue::retort:
        command(opening_role::poporo, walker_com::retort);
        break;
    case opening_cue::month:
        g().monthcon.monthup = true;
        // The walkers and every bubble go with it; so does this sequence.
        scene().remove(object());
        break;
    }
}

void opcon::say(const opening_action& a)
{
    const auto& tmpl = a.bubble == opening_bubble::talk1 ? talk1pre : talk2pre;
    std::size_t anchor = a.who == opening_role::marutan ? marutan_anchor
        : a.who == opening_role::nukumo                 ? nukumo_anchor
                                                        : poporo_anchor;
    auto& line = open_bubble(scene(), tmpl, object().child(anchor), a.text, a.closetime);
    if (a.who == opening_role::marutan)
        marutantalkp = &line;
    else if (a.who == opening_role::nukumo)
        nukumotalkp = &line;
    else
        poporotalkp = &line;
}

// com holds a single value, so a second command before the walker's update replaces the first.
// Step 25 therefore stops まるたん and ぬくも by name: stop(role::all) after retort() would wipe out
// ぽぽろ's slap.
void opcon::command(opening_role who, int com)
{
    bool all = who == opening_role::all;
    if (all || who == opening_role::poporo)
        set_com<poporocon>(poporop, com);
    if (all || who == opening_role::marutan)
        set_com<marutancon>(marutanp, com);
    if (all || who == opening_role::nukumo)
        set_com<nukumocon>(nukumop, com);
}

}
