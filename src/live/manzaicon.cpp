// The director's preparation of a show, and its safe reads of the line-up and the catalogues.

#include "live/manzaicon.h"

#include "live/show_rules.h"

namespace game {

namespace {

constexpr const char* welcome =
    "さあ今日も多くのお客さんに\nいっぱい笑ってもらえるといいですね！\n\nちなみに芸人たちの声が大きいほど\nより面白くな"
    "るはずですよ！";
constexpr float welcome_close = 6;
// Two lines of the routine's time plan beyond its spoken lines: the closing pause after the
// retort and the two nods.
constexpr float routine_pause = 2.5f;
constexpr float nods = 2.0f;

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
    for (int a = 0; a < 5; ++a)
        if (member(a) != 0)
            ++netacount;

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
    float t = 0;
    for (int k = 0; k < 3; ++k) {
        int f = routine(k, jun);
        if (f == 0)
            continue;
        const auto& lines = com(f).ctime;
        t += lines[0] + lines[1] + lines[2] + routine_pause;
        int r = routine(k, jun + 5);
        if (r == 0)
            r = routine(0, jun + 5);
        if (r != 0)
            t += com(r).ctime[0] + nods;
    }
    return t;
}

engine::sequence manzaicon::removelist()
{
    co_await engine::wait_seconds { 0.02 };
    auto& m = g().manzaicon;
    m.glvnum = {};
    m.guestrandom.clear();
}

const charasta& manzaicon::chara(int cno) const
{
    static const charasta none;
    const auto& roster = g().charadatabase.charas;
    return roster.empty() ? none : roster[position_or_first(roster, cno)];
}

const comsta& manzaicon::com(int rno) const
{
    static const comsta none;
    const auto& coms = g().comdatabase.coms;
    return coms.empty() ? none : coms[position_or_first(coms, rno)];
}

int manzaicon::member(int slot) const
{
    const auto& lineup = g().status.livemember;
    return slot >= 0 && static_cast<std::size_t>(slot) < lineup.size() ? lineup[static_cast<std::size_t>(slot)] : 0;
}

int manzaicon::routine(int position, int slot) const
{
    const auto& table = g().status.liveneta;
    if (position < 0 || static_cast<std::size_t>(position) >= table.size())
        return 0;
    const auto& list = table[static_cast<std::size_t>(position)];
    return slot >= 0 && static_cast<std::size_t>(slot) < list.size() ? list[static_cast<std::size_t>(slot)] : 0;
}

toguest manzaicon::hitrecord(int act, int position) const
{
    const auto& funny = chara(member(act));
    const auto& straight = chara(member(act + 5));
    const auto& boke = com(routine(position, act));
    const auto& retort = com(routine(position, act + 5));
    return toguest(funny.cstyle, boke.ctype, retort.ctype, funny.csp, straight.csp, funny.cname, straight.cname,
        g().manzaicon.shoutint, boke.cdmg, retort.cdmg);
}

}
