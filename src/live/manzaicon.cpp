// The director's preparation of a show, and its hit record.

#include "live/manzaicon.h"

#include "engine/animator.h"
#include "live/m_characon.h"
#include "live/show_rules.h"
#include "live/timeline_rules.h"

namespace game {

namespace {

constexpr float welcome_close = 6;

}

void manzaicon::on_enable()
{
    popularity_gained = 0;
    auto& m = g().manzaicon;
    const auto& s = g().status;

    // back_to_the_hub restores this level, so it has to be read before the first step lowers the
    // music. That step takes 0.1 dB a frame from downf, about 42 dB over its 7 seconds.
    volume = mixer->get("bgm");
    downf = volume;
    skipbutton->set_shown(true);
    netacount = 0;
    m.shoutint = 0;
    namet->set("");
    seat->set_shown(true);
    m_light->visible = false;
    chara1->set_shown(false);
    chara2->set_shown(false);

    // Rows are only added here; those of the last show are removed by back_to_the_hub.
    seatbuild(seat_lines(s.livelv));

    auto makeup = audience_for(s.poplv);
    m.glvnum = makeup.glvnum;
    // The tables are replaced, not appended to: a panel hidden again before the clearing ran
    // would otherwise leave the last show's order in front of this one's.
    m.guestrandom = seat_order(makeup.slots, scene().random());
    // Reset first, so that only slots in this show's order are marked as taken.
    m.seatnum = {};
    for (int slot : m.guestrandom)
        m.seatnum[static_cast<std::size_t>(slot)] = true;
    // The group counts and the seat order last just 0.02 seconds from here, so they must be read
    // before then; seatnum stays.
    start_sequence("removelist", removelist());

    // Acts are counted from 0 here, so time1 holds act index 0.
    time1 = timemath(0);
    time2 = timemath(1);
    time3 = timemath(2);
    time4 = timemath(3);
    time5 = timemath(4);
    netacount = acts_in(lineup());

    g().msgcon.msg = welcome_message;
    g().msgcon.msgclose = welcome_close;
}

// Each line adds one block from either template: 3 lines make 6 blocks, or 30 seats. seatp and
// seatp2 keep only the last pair.
void manzaicon::seatbuild(int line)
{
    auto& rows = seat->child(seat_rows);
    for (int i = 0; i < line; ++i) {
        seatp = &scene().instantiate(seatpre, rows);
        seatp2 = &scene().instantiate(seatpre2, rows);
    }
}

float manzaicon::timemath(int jun) const
{
    return planned_time(lineup(), jun);
}

engine::sequence manzaicon::removelist()
{
    co_await engine::wait_seconds { 0.02 };
    auto& m = g().manzaicon;
    m.glvnum = {};
    m.guestrandom.clear();
}

void manzaicon::check_partners() const
{
    need(chara1, "chara1 (the funny man on stage)");
    need(chara2, "chara2 (the straight man on stage)");
    for (auto* performer : { &chara1, &chara2 })
        if (*performer)
            engine::need(*this, (*performer)->get<m_characon>() && (*performer)->get<engine::animator>(),
                (*performer)->name() + "'s m_characon and animator");
    need(m_light, "m_light (the stage lighting)");
    engine::need(*this, !lighton.empty() && !lightoff.empty(), "lighton and lightoff (the lighting's pictures)");
    // The rows' parent is child 1, so seat needs at least two children.
    engine::need(*this, seat && seat->child_count() > seat_rows, "seat with its rows as its second child");
    need(seatpre, "seatpre (the first row template)");
    need(seatpre2, "seatpre2 (the second row template)");
    need(times, "times (the time bar)");
    need(stas, "stas (the energy bar)");
    need(namet, "namet (the act caption)");
    need(skipbutton, "skipbutton");
    need(anapre, "anapre (the announcer's bubble)");
    need(apartcom, "apartcom (the hub)");
    need(mixer, "mixer");
}

lineup_view manzaicon::lineup() const
{
    return lineup_of(g());
}

// Takes the act first, while lineup().routine takes the position first. The shout level is read at
// the moment of the call, so neta sets it back to 0 only after the record is made.
toguest manzaicon::hitrecord(int act, int position) const
{
    return hit_record(lineup(), act, position, g().manzaicon.shoutint);
}

}
