// The director's preparation of a show, and its hit record.

#include "live/manzaicon.h"

#include "live/show_rules.h"
#include "live/timeline_rules.h"

namespace game {

namespace {

constexpr const char* welcome =
    "さあ今日も多くのお客さんに\nいっぱい笑ってもらえるといいですね！\n\nちなみに芸人たちの声が大きいほど\nより面白くな"
    "るはずですよ！";
constexpr float welcome_close = 6;

void show(const engine::object_ref& o, bool shown)
{
    if (auto* p = o.get())
        p->set_shown(shown);
}

}

void manzaicon::on_enable()
{
    auto& m = g().manzaicon;
    const auto& s = g().status;

    volume = mixer ? mixer->get("bgm") : 0;
    downf = volume;
    show(skipbutton, true);
    netacount = 0;
    m.shoutint = 0;
    if (namet)
        namet->set("");
    show(seat, true);
    if (m_light)
        m_light->visible = false;
    show(chara1, false);
    show(chara2, false);

    seatbuild(seat_lines(s.livelv));

    auto makeup = audience_for(s.poplv);
    m.glvnum = makeup.glvnum;
    // The tables are replaced, not appended to: a panel hidden again before the clearing ran
    // would otherwise leave the last show's order in front of this one's.
    m.guestrandom = seat_order(makeup.slots, scene().random());
    m.seatnum = {};
    for (int slot : m.guestrandom)
        m.seatnum[static_cast<std::size_t>(slot)] = true;
    start_sequence("removelist", removelist());

    time1 = timemath(0);
    time2 = timemath(1);
    time3 = timemath(2);
    time4 = timemath(3);
    time5 = timemath(4);
    netacount = acts_in(lineup());

    g().msgcon.msg = welcome;
    g().msgcon.msgclose = welcome_close;
}

void manzaicon::seatbuild(int line)
{
    auto* area = seat.get();
    if (!area || area->child_count() < 2)
        return;
    auto& rows = area->child(1);
    for (int i = 0; i < line; ++i) {
        if (seatpre)
            seatp = &scene().instantiate(seatpre, rows);
        if (seatpre2)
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

lineup_view manzaicon::lineup() const
{
    return lineup_of(g());
}

toguest manzaicon::hitrecord(int act, int position) const
{
    return hit_record(lineup(), act, position, g().manzaicon.shoutint);
}

}
