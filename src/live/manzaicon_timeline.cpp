// The show's timeline: the director's frame step through the acts, the routines with their hit
// records, the entrance, the applause, the shout and skip buttons, the fast-forward and the
// closing steps.
//
// Timed steps count whole frames: a step of d seconds lasts d × 60 frames and is left on the
// next, the same on every machine and build. `count` shows the same time in seconds.

#include "live/manzaicon.h"

#include "engine/animator.h"
#include "live/m_characon.h"
#include "live/timeline_rules.h"
#include "shell/textcon.h"
#include "state/figure_sets.h"
#include "state/status_rules.h"

#include <algorithm>
#include <cstdint>

namespace game {

namespace {

constexpr float music_fall = 0.1f;   // dB per frame while the show begins
constexpr const char* starting = "お、始まるみたいです……！";
constexpr float starting_close = 2;
constexpr engine::vec2 announcer_at { -260, 120 };
constexpr const char* first_announcement = "以上をもちまして\n本日の公演を終了とさせて頂きます。 ";
constexpr float first_announcement_close = 4;
constexpr const char* second_announcement =
    "ご来場の皆様\n本日はお越し頂き\n誠にありがとうございました。\n\nまたのご来場をお待ちしております。 ";
constexpr float second_announcement_close = 5;
constexpr float result_close = 8;
constexpr double nod_wait = 1;
constexpr double closing_pause = 2.5;
constexpr double fast_forward_gap = 0.02;

// The step timer: one more frame in the current step; whether the step has lasted `seconds`.
bool elapsed(manzaicon& d, double seconds)
{
    ++d.count_frames;
    d.count = static_cast<float>(d.count_frames * engine::scene::dt);
    return d.count_frames > step_frames(seconds);
}

void reset_count(manzaicon& d)
{
    d.count_frames = 0;
    d.count = 0;
}

bool shown(const engine::object_ref& o)
{
    auto* p = o.get();
    return p && p->shown_self();
}

void show(const engine::object_ref& o, bool on)
{
    if (auto* p = o.get())
        p->set_shown(on);
}

void ask(const engine::object_ref& performer, int serifno)
{
    if (auto* p = performer.get())
        if (auto* c = p->get<m_characon>())
            c->serifno = serifno;
}

void light(manzaicon& d, const std::string& picture)
{
    if (d.m_light)
        d.m_light->picture = picture;
}

float act_time(const manzaicon& d, int num)
{
    const float times[] = { d.time1, d.time2, d.time3, d.time4, d.time5 };
    return num >= 1 && num <= acts_max ? times[num - 1] : 0;
}

void start_act_clock(manzaicon& d, int num)
{
    float planned = act_time(d, num);
    if (d.times)
        d.times->set_maximum(planned);
    d.timecount = planned;
    d.stacount = energy_full;
}

// Both performers greet, or thank, the audience: the straight man only if the act has one.
void both_say(manzaicon& d, int act, int serifno)
{
    ask(d.chara1, serifno);
    if (d.lineup().member(act + straight_offset) != 0)
        ask(d.chara2, serifno);
}

// The announcer's closing words, in a bubble over the stage.
void announce(manzaicon& d, const char* text, float close)
{
    if (!d.anapre)
        return;
    auto& bubble = d.scene().instantiate(d.anapre, d.object());
    bubble.position = announcer_at;
    if (auto* t = bubble.get<textcon>()) {
        t->talktext = text;
        t->closetime = close;
    }
}

void hide_performers(manzaicon& d)
{
    show(d.chara1, false);
    show(d.chara2, false);
}

}

void manzaicon::update()
{
    auto& m = g().manzaicon;
    if (times)
        times->set_value(timecount);
    if (stas)
        stas->set_value(stacount);

    auto next = [&](int program) {
        m.program = program;
        reset_count(*this);
    };
    const int p = m.program;

    // Opening and act 1.
    if (p == 0) {
        downf -= music_fall;
        if (downf >= engine::audio_mixer::silence_db && mixer)
            mixer->set("bgm", downf);
        if (elapsed(*this, 7)) {
            g().soundman.mbgm = "bgm_zero";
            g().msgcon.msg = starting;
            g().msgcon.msgclose = starting_close;
            light(*this, lightoff);
            if (m_light)
                m_light->visible = true;
            next(1);
        }
    } else if (p == 1) {
        if (elapsed(*this, 5)) {
            // A line-up without a first act (an edited state) has nobody to bring on: close.
            if (lineup().member(0) == 0) {
                next(closing_step);
            } else {
                g().soundman.mse = "se_uke";
                iri(1);
            }
        }
    } else if (p == 2) {
        if (elapsed(*this, 3)) {
            start_act_clock(*this, 1);
            light(*this, lighton);
            both_say(*this, 0, 8);
            show(skipbutton, false);
            next(3);
        }
    } else if (p == 3) {
        if (elapsed(*this, 3))
            next(11);
    } else if (routine_step(p)) {
        // The act's routines: the sequence moves the step on when it ends; a routine that is not
        // set ends the act.
        int act = p / 10 - 1;
        int position = p % 10 - 1;
        timecount -= static_cast<float>(engine::scene::dt);
        if (position > 0 && lineup().routine(position, act) == 0)
            m.program = p - position + routines_per_act;
        else if (!netaon)
            start_sequence("neta", neta(routines_per_act * act + position + 1));
    } else if (p >= 14 && p <= 56) {
        // The end of an act (E = 14, 24, ... 54) and, after acts 1 to 4, the next one.
        int act = (p - 14) / 10;
        int step = (p - 14) % 10;
        int n = act + 2;   // the next act's number
        bool last = act == acts_max - 1;
        switch (step) {
        case 0:
            start_sequence("ukedelay", ukedelay());
            both_say(*this, act, 9);
            if (!last)
                show(skipbutton, true);
            m.program = p + 1;   // at once; the timer is not reset
            break;
        case 1:
            if (elapsed(*this, 3)) {
                show(skipbutton, false);
                if (namet)
                    namet->set("");
                next(p + 1);
            }
            break;
        case 2:
            light(*this, lightoff);
            if (elapsed(*this, last ? 4 : 5)) {
                hide_performers(*this);
                next(!last && lineup().member(act + 1) != 0 ? p + 2 : closing_step);
            }
            break;
        case 4:
            if (elapsed(*this, 1)) {
                g().soundman.mse = "se_uke";
                start_act_clock(*this, n);
                iri(n);
            }
            break;
        case 5:
            if (elapsed(*this, 3)) {
                light(*this, lighton);
                both_say(*this, n - 1, 8);
                next(p + 1);
            }
            break;
        case 6:
            if (elapsed(*this, 3))
                next(10 * n + 1);
            break;
        default:
            break;
        }
    } else if (p == closing_step) {
        if (m_light)
            m_light->visible = true;
        show(skipbutton, false);
        m.shoutint = shout_max;
        if (times)
            times->set_maximum(0);
        timecount = 0;
        stacount = 0;
        if (namet)
            namet->set("");
        if (elapsed(*this, 4)) {
            if (auto applause = closing_applause(g().laughcon.lppar))
                g().soundman.mse = *applause;
            if (m_light)
                m_light->visible = false;
            next(91);
        }
    } else if (p == 91) {
        if (elapsed(*this, 1)) {
            m.liveend = true;
            announce(*this, first_announcement, first_announcement_close);
            next(92);
        }
    } else if (p == 92) {
        if (elapsed(*this, 4)) {
            announce(*this, second_announcement, second_announcement_close);
            m.shoutint = 0;
            auto result = result_for(g().laughcon.lppar);
            g().status.pop =
                add_capped(g().status.pop, std::int64_t { result.gain_times } * g().status.guestint, max_popularity);
            g().msgcon.msg = std::string(result.message);
            g().msgcon.msgclose = result_close;
            next(93);
        }
    } else if (p == 93) {
        if (elapsed(*this, 8)) {
            if (auto* area = seat.get(); area && area->child_count() >= 2) {
                auto& rows = area->child(1);
                for (std::size_t i = 0; i < rows.child_count(); ++i)
                    scene().remove(rows.child(i));
            }
            m.liveend = false;
            g().monthcon.monthup = true;
            show(apartcom, true);
            next(0);
            g().soundman.mbgm = "bgm_apart";
            if (mixer)
                mixer->set("bgm", volume);
            object().set_shown(false);
        }
    }
}

engine::sequence manzaicon::neta(int no)
{
    auto& m = g().manzaicon;
    netan = position_of(no);
    den = act_of(no);
    netaon = true;
    for (auto* o : { &chara1, &chara2 })
        if (auto* p = o->get())
            if (auto* c = p->get<m_characon>()) {
                c->m_netano = netan;
                c->m_dejun = den;
            }
    ask(chara1, 1);
    const auto& lines = lineup().com(lineup().routine(netan, den)).ctime;
    co_await engine::wait_seconds(lines[0]);
    if (shown(chara2)) {
        ask(chara2, 2);
        co_await engine::wait_seconds(nod_wait);
    }
    ask(chara1, 3);
    co_await engine::wait_seconds(lines[1]);
    if (shown(chara2)) {
        ask(chara2, 4);
        co_await engine::wait_seconds(nod_wait);
    }
    ask(chara1, 5);
    co_await engine::wait_seconds(lines[2]);

    // The punchline: the audience reacts to it until the routine ends.
    m.guestdata.push_back(hitrecord(den, netan));
    m.mathtime = true;
    if (shown(chara2)) {
        ask(chara2, 6);
        co_await engine::wait_seconds(lineup().com(spoken_retort(lineup(), netan, den)).ctime[0]);
    }
    co_await engine::wait_seconds(closing_pause);

    m.mathtime = false;
    m.guestdata.clear();
    m.shoutint = 0;
    netaon = false;
    m.program += 1;
}

void manzaicon::iri(int num)
{
    if (namet) {
        int straight = lineup().member(num - 1 + straight_offset);
        namet->set(act_caption(num, netacount, lineup().chara(lineup().member(num - 1)).cname,
            straight != 0 ? lineup().chara(straight).cname : ""));
    }
    auto cast = [&](const engine::object_ref& o, int comedian) {
        auto* p = o.get();
        if (!p)
            return;
        if (auto* anim = p->get<engine::animator>())
            anim->set_animation_set(figure_set(lineup().chara(comedian).canm));
        // Showing the performer starts its walk on.
        p->set_shown(true);
    };
    cast(chara1, lineup().member(num - 1));
    if (int straight = lineup().member(num - 1 + straight_offset); straight != 0)
        cast(chara2, straight);
    g().manzaicon.program += 1;
    reset_count(*this);
}

engine::sequence manzaicon::ukedelay()
{
    co_await engine::next_frame();
    g().soundman.mse = "se_uke";
}

void manzaicon::shoutb()
{
    auto& m = g().manzaicon;
    if (!shout_accepted(m.program, stacount, m.shoutint))
        return;
    stacount -= shout_cost;
    m.shoutint += 1;
}

void manzaicon::skipb()
{
    auto& m = g().manzaicon;
    if (routine_step(m.program)) {
        stop_sequence("neta");
        m.shoutint = 0;
        // The stopped routine may have handed out its punchline: nothing of it stays pending in
        // front of the fast-forward's own records.
        m.mathtime = false;
        m.guestdata.clear();
    }
    start_sequence("guestmath", guestmath());
    show(skipbutton, false);
}

engine::sequence manzaicon::guestmath()
{
    auto& m = g().manzaicon;
    if (mathno == 0) {
        // Every guest's laugh and the house laugh go back to 0.
        m.parareset = true;
        co_await engine::next_frame();
        m.parareset = false;
    }
    const auto played = routines_played(lineup());
    while (mathno < running_numbers) {
        co_await engine::wait_seconds(fast_forward_gap);
        ++mathno;
        netan = position_of(mathno);
        den = act_of(mathno);
        if (std::find(played.begin(), played.end(), mathno) != played.end()) {
            // One frame pending: every guest reacts to it once.
            m.guestdata.push_back(hitrecord(den, netan));
            m.mathtime = true;
            co_await engine::next_frame();
        }
        m.mathtime = false;
        m.guestdata.clear();
    }
    mathno = 0;
    netaon = false;
    for (auto* o : { &chara1, &chara2 })
        if (auto* p = o->get()) {
            p->set_shown(false);
            for (std::size_t i = 0; i < p->child_count(); ++i)
                scene().remove(p->child(i));
        }
    light(*this, lightoff);
    m.program = closing_step;
    reset_count(*this);
}

}
