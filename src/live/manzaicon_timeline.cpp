// The show's timeline: the table of the director's steps, what each step does, and the frame step
// that runs them; the routines with their hit records, the entrance, the applause, the shout and
// skip buttons, the fast-forward; and the questions about the step the show is at.
//
// Timed steps count whole frames: a step of d seconds lasts d × 60 frames and is left on the
// next, the same on every machine and build. `count` shows the same time in seconds.

#include "live/manzaicon.h"

#include "engine/animator.h"
#include "live/m_characon.h"
#include "live/show_timeline.h"
#include "live/stage_places.h"
#include "live/timeline_rules.h"
#include "shell/textcon.h"
#include "state/figure_sets.h"
#include "state/status_rules.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace game {

namespace {

constexpr float music_fall = 0.1f;   // dB per frame while the show begins
constexpr float starting_close = 2;
constexpr float first_announcement_close = 4;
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

m_characon& performer(const engine::object_ref& figure)
{
    return *figure->get<m_characon>();
}

void ask(const engine::object_ref& figure, serif_line serifno)
{
    performer(figure).serifno = serifno;
}

void light(manzaicon& d, const std::string& picture)
{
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
    d.times->set_maximum(planned);
    d.timecount = planned;
    d.stacount = energy_full;
}

// Both performers greet, or thank, the audience: the straight man only if the act has one.
void both_say(manzaicon& d, int act, serif_line serifno)
{
    ask(d.chara1, serifno);
    if (d.lineup().has_straight_man(act))
        ask(d.chara2, serifno);
}

// The announcer's closing words, in a bubble over the stage.
void announce(manzaicon& d, const char* text, float close)
{
    open_bubble(d.scene(), d.anapre, d.object(), text, close).position = stage_places::announcer_at;
}

void hide_performers(manzaicon& d)
{
    d.chara1->set_shown(false);
    d.chara2->set_shown(false);
}

}

// ---- What the steps do --------------------------------------------------------------------------
// Each is named for what happens; `r` is the step's row (its act, its routine position, where it
// goes next). The "on leaving" ones return the step that follows.

struct manzaicon::steps {
    using row = timeline_row;

    static void lower_the_music(manzaicon& d, const row&)
    {
        d.downf -= music_fall;
        if (d.downf >= engine::audio_mixer::silence_db)
            d.mixer->set("bgm", d.downf);
    }

    static int house_goes_dark(manzaicon& d, const row& r)
    {
        d.g().soundman.request(music::bgm_zero);
        d.g().msgcon.msg = manzaicon::starting_message;
        d.g().msgcon.msgclose = starting_close;
        light(d, d.lightoff);
        d.m_light->visible = true;
        return r.next;
    }

    // A line-up without a first act (an edited state) has nobody to bring on: the show closes.
    static int first_act_walks_on(manzaicon& d, const row& r)
    {
        if (d.lineup().member(r.act) == 0)
            return r.otherwise;
        d.g().soundman.request(effect::se_uke);
        d.iri(r.act + 1);
        return r.next;
    }

    static int first_act_lights_up(manzaicon& d, const row& r)
    {
        start_act_clock(d, r.act + 1);
        light(d, d.lighton);
        both_say(d, r.act, serif_line::greeting);
        d.skipbutton->set_shown(false);
        return r.next;
    }

    // The act's routines follow one another: the routine's sequence moves the step on when it
    // ends; a routine that is not set ends the act.
    static void play_routine(manzaicon& d, const row& r)
    {
        d.timecount -= static_cast<float>(engine::scene::dt);
        if (r.position > 0 && d.lineup().routine(r.position, r.act) == 0)
            d.g().manzaicon.program = r.otherwise;
        else if (!d.netaon)
            d.start_sequence("neta", d.neta(routines_per_act * r.act + r.position + 1));
    }

    // The thanks, the applause a frame later, and the skip button while another act may follow.
    static int thank_the_audience(manzaicon& d, const row& r)
    {
        d.start_sequence("ukedelay", d.ukedelay());
        both_say(d, r.act, serif_line::thanks);
        if (r.act < acts_max - 1)
            d.skipbutton->set_shown(true);
        return r.next;
    }

    static int skip_no_longer_offered(manzaicon& d, const row& r)
    {
        d.skipbutton->set_shown(false);
        d.namet->set("");
        return r.next;
    }

    static void lights_down(manzaicon& d, const row&) { light(d, d.lightoff); }

    // Gone in the dark: the next act follows if it has a funny man, otherwise the show closes.
    static int performers_leave(manzaicon& d, const row& r)
    {
        hide_performers(d);
        return r.act + 1 < acts_max && d.lineup().member(r.act + 1) != 0 ? r.next : r.otherwise;
    }

    static int next_act_walks_on(manzaicon& d, const row& r)
    {
        d.g().soundman.request(effect::se_uke);
        start_act_clock(d, r.act + 1);
        d.iri(r.act + 1);
        return r.next;
    }

    static int next_act_lights_up(manzaicon& d, const row& r)
    {
        light(d, d.lighton);
        both_say(d, r.act, serif_line::greeting);
        return r.next;
    }

    static void house_lights_come_up(manzaicon& d, const row&)
    {
        auto& m = d.g().manzaicon;
        d.m_light->visible = true;
        d.skipbutton->set_shown(false);
        m.shoutint = shout_max;
        d.times->set_maximum(0);
        d.timecount = 0;
        d.stacount = 0;
        d.namet->set("");
    }

    static int closing_applause(manzaicon& d, const row& r)
    {
        if (auto applause = game::closing_applause(d.g().laughcon.lppar))
            d.g().soundman.request(*applause);
        d.m_light->visible = false;
        return r.next;
    }

    static int first_announcement(manzaicon& d, const row& r)
    {
        d.g().manzaicon.liveend = true;
        announce(d, manzaicon::first_announcement, first_announcement_close);
        return r.next;
    }

    // The second announcement opens at normal size (the shout level falls right after it), and
    // the house laugh of this moment decides the result.
    static int second_announcement_and_result(manzaicon& d, const row& r)
    {
        auto& g = d.g();
        announce(d, manzaicon::second_announcement, second_announcement_close);
        g.manzaicon.shoutint = 0;
        auto result = result_for(g.laughcon.lppar);
        int before = g.status.pop;
        g.status.pop = add_capped(g.status.pop, std::int64_t { result.gain_times } * g.status.guestint, max_popularity);
        d.popularity_gained = g.status.pop - before;
        g.msgcon.msg = std::string(result.message);
        g.msgcon.msgclose = result_close;
        return r.next;
    }

    static int back_to_the_hub(manzaicon& d, const row& r)
    {
        auto& g = d.g();
        auto& rows = d.seat->child(seat_rows);
        for (std::size_t i = 0; i < rows.child_count(); ++i)
            d.scene().remove(rows.child(i));
        g.manzaicon.liveend = false;
        g.monthcon.monthup = true;
        d.apartcom->set_shown(true);
        g.soundman.request(music::bgm_apart);
        d.mixer->set("bgm", d.volume);
        d.object().set_shown(false);
        return r.next;
    }
};

// ---- The table ----------------------------------------------------------------------------------

namespace {

using s = manzaicon::steps;
using row = timeline_row;
constexpr auto after = leaving::after_seconds;
constexpr auto at_once = leaving::at_once;
constexpr auto with_its_routine = leaving::with_its_routine;
constexpr auto dark = tint::dark;
constexpr int result_step = 92;

// The steps of act index a: its routines, its thanks and exit, and, before acts 2 to 5, the next
// act's entrance (act 1's entrance is part of the opening).
std::vector<row> act_rows(int a)
{
    const int base = 10 * (a + 1);   // act n's steps are 10n + 1 ...
    const int end = base + 4;        // ... its thanks at 10n + 4
    const int entrance = end + 4;    // the next act's entrance at 10n + 8
    const bool last = a == acts_max - 1;
    const int after_exit = last ? step::closing : entrance;
    const double exit_time = last ? 4 : 5;
    std::vector<row> rows;
    // clang-format off
    //     step          each frame       leaves            s          on leaving                 next          otherwise      act    pos performers
    for (int k = 0; k < routines_per_act; ++k)
        rows.push_back(
        { base + 1 + k, s::play_routine, with_its_routine, 0,         nullptr,                   base + 2 + k, end,           a,     k });
    rows.insert(rows.end(), {
        { end,          nullptr,         at_once,          0,         s::thank_the_audience,     end + 1,      0,             a },
        { end + 1,      nullptr,         after,            3,         s::skip_no_longer_offered, end + 2,      0,             a },
        { end + 2,      s::lights_down,  after,            exit_time, s::performers_leave,       after_exit,   step::closing, a,     -1, dark },
    });
    if (!last)
        rows.insert(rows.end(), {
        { entrance,     nullptr,         after,            1,         s::next_act_walks_on,      entrance + 1, 0,             a + 1 },
        { entrance + 1, nullptr,         after,            3,         s::next_act_lights_up,     entrance + 2, 0,             a + 1, -1, dark },
        { entrance + 2, nullptr,         after,            3,         nullptr,                   base + 11,    0,             a + 1 },
        });
    // clang-format on
    return rows;
}

std::vector<row> build_timeline()
{
    std::vector<row> rows;
    // clang-format off
    //     step           each frame                leaves  s  on leaving                          next         otherwise      act pos performers
    rows.insert(rows.end(), {
        { 0,             s::lower_the_music,       after,  7, s::house_goes_dark,                 1 },
        { 1,             nullptr,                  after,  5, s::first_act_walks_on,              2,           step::closing, 0 },
        { 2,             nullptr,                  after,  3, s::first_act_lights_up,             3,           0,             0,  -1, dark },
        { 3,             nullptr,                  after,  3, nullptr,                            11,          0,             0 },
    });
    for (int a = 0; a < acts_max; ++a)
        for (auto& r : act_rows(a))
            rows.push_back(r);
    rows.insert(rows.end(), {
        { step::closing, s::house_lights_come_up,  after,  4, s::closing_applause,                91,          0,             -1, -1, dark },
        { 91,            nullptr,                  after,  1, s::first_announcement,              result_step },
        { result_step,   nullptr,                  after,  4, s::second_announcement_and_result,  93 },
        { 93,            nullptr,                  after,  8, s::back_to_the_hub,                 step::idle },
    });
    // clang-format on
    return rows;
}

const std::vector<row>& rows()
{
    static const std::vector<row> table = build_timeline();
    return table;
}

// Each step's row, by step number.
const std::vector<const row*>& index()
{
    static const std::vector<const row*> by_step = [] {
        std::vector<const row*> v;
        for (auto& r : rows()) {
            if (static_cast<std::size_t>(r.step) >= v.size())
                v.resize(static_cast<std::size_t>(r.step) + 1, nullptr);
            v[static_cast<std::size_t>(r.step)] = &r;
        }
        return v;
    }();
    return by_step;
}

}

std::span<const timeline_row> timeline()
{
    return rows();
}

const timeline_row* timeline_row_for(int program)
{
    const auto& by_step = index();
    return program >= 0 && static_cast<std::size_t>(program) < by_step.size()
        ? by_step[static_cast<std::size_t>(program)]
        : nullptr;
}

const timeline_row& routine_row(int no)
{
    const int act = act_of(no);
    const int position = position_of(no);
    for (auto& r : rows())
        if (r.leaves == with_its_routine && r.act == act && r.position == position)
            return r;
    return rows().front();   // not reached for 1-15
}

// ---- Questions ----------------------------------------------------------------------------------

bool in_routine(int program)
{
    const auto* r = timeline_row_for(program);
    return r && r->leaves == with_its_routine;
}

bool in_first_routine(int program)
{
    return in_routine(program) && timeline_row_for(program)->act == 0 && timeline_row_for(program)->position == 0;
}

bool stage_is_dark(int program)
{
    const auto* r = timeline_row_for(program);
    return r && r->performers == dark;
}

bool house_is_dark(int program)
{
    return program > step::idle && program <= step::closing;
}

bool result_pending(int program)
{
    return program == result_step;
}

bool in_closing(int program)
{
    return program >= step::closing && program <= result_step + 1;
}

bool result_told(int program)
{
    return program == result_step + 1;
}

bool shout_accepted(int program, float stacount, int shoutint)
{
    return in_routine(program) && stacount > 0 && shoutint < shout_max;
}

// ---- The frame step -----------------------------------------------------------------------------

void manzaicon::update()
{
    auto& m = g().manzaicon;
    times->set_value(timecount);
    stas->set_value(stacount);

    const auto* r = timeline_row_for(m.program);
    if (!r)
        return;
    if (r->each_frame)
        r->each_frame(*this, *r);
    switch (r->leaves) {
    case leaving::after_seconds:
        if (elapsed(*this, r->seconds)) {
            m.program = r->on_leaving ? r->on_leaving(*this, *r) : r->next;
            reset_count(*this);
        }
        break;
    case leaving::at_once:
        m.program = r->on_leaving ? r->on_leaving(*this, *r) : r->next;
        break;
    case leaving::with_its_routine:
        break;
    }
}

// ---- The routine, the entrance, the applause ----------------------------------------------------

engine::sequence manzaicon::neta(int no)
{
    auto& m = g().manzaicon;
    const auto& step_row = routine_row(no);
    netan = position_of(no);
    den = act_of(no);
    netaon = true;
    for (auto* figure : { &chara1, &chara2 }) {
        performer(*figure).m_netano = netan;
        performer(*figure).m_dejun = den;
    }
    ask(chara1, serif_line::line1);
    const auto& lines = lineup().com(lineup().routine(netan, den)).ctime;
    co_await engine::wait_seconds(lines[0]);
    if (chara2->shown_self()) {
        ask(chara2, serif_line::nod1);
        co_await engine::wait_seconds(nod_wait);
    }
    ask(chara1, serif_line::line2);
    co_await engine::wait_seconds(lines[1]);
    if (chara2->shown_self()) {
        ask(chara2, serif_line::nod2);
        co_await engine::wait_seconds(nod_wait);
    }
    ask(chara1, serif_line::line3);
    co_await engine::wait_seconds(lines[2]);

    // The punchline: the audience reacts to it until the routine ends.
    m.guestdata.push_back(hitrecord(den, netan));
    m.mathtime = true;
    if (chara2->shown_self()) {
        ask(chara2, serif_line::retort);
        co_await engine::wait_seconds(lineup().com(spoken_retort(lineup(), netan, den)).ctime[0]);
    }
    co_await engine::wait_seconds(closing_pause);

    m.mathtime = false;
    m.guestdata.clear();
    m.shoutint = 0;
    netaon = false;
    m.program = step_row.next;
}

void manzaicon::iri(int num)
{
    const auto l = lineup();
    const int act = num - 1;
    namet->set(
        act_caption(num, netacount, l.funny_man(act).cname, l.has_straight_man(act) ? l.straight_man(act).cname : ""));
    auto cast = [&](const engine::object_ref& figure, int comedian) {
        figure->get<engine::animator>()->set_animation_set(figure_set(l.chara(comedian).canm));
        // Showing the performer starts its walk on.
        figure->set_shown(true);
    };
    cast(chara1, l.member(num - 1));
    if (int straight = l.member(num - 1 + straight_offset); straight != 0)
        cast(chara2, straight);
}

engine::sequence manzaicon::ukedelay()
{
    co_await engine::next_frame();
    g().soundman.request(effect::se_uke);
}

// ---- The buttons and the fast-forward -----------------------------------------------------------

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
    if (in_routine(m.program)) {
        stop_sequence("neta");
        m.shoutint = 0;
        // The stopped routine may have handed out its punchline: nothing of it stays pending in
        // front of the fast-forward's own records.
        m.mathtime = false;
        m.guestdata.clear();
    }
    start_sequence("guestmath", guestmath());
    skipbutton->set_shown(false);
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
    for (auto* figure : { &chara1, &chara2 }) {
        (*figure)->set_shown(false);
        for (std::size_t i = 0; i < (*figure)->child_count(); ++i)
            scene().remove((*figure)->child(i));
    }
    light(*this, lightoff);
    m.program = step::closing;
    reset_count(*this);
}

}
