#include "screens/live_proposal.h"

#include "engine/format.h"
#include "screens/buttoncon.h"
#include "shell/textcon.h"

namespace game {

void live_proposal::check_partners() const
{
    need(manzaiop, "manzaiop (the proposal sub-panel)");
    need(manzaichoice, "manzaichoice (the live overview)");
    need(manzaiagree, "manzaiagree (the dialog that lets the month pass)");
    need(msgpre, "msgpre (the proposal window)");
    need(hub, "hub (the hub's panel switches)");
}

void live_proposal::open()
{
    // One proposal at a time: a second tap before the first window exists would leave two.
    stop_sequence("manzaiopmsg");
    start_sequence("manzaiopmsg", manzaiopmsg());
    manzaiagree->set_shown(false);
    manzaiop->set_shown(true);
    manzaichoice->set_shown(false);
}

std::string live_proposal::proposal_text(const status_globals& s)
{
    return "さあ！　おおやさん！\n今月もお笑いライブを開きましょう！\n\n今月は「" + s.guesttype
        + "」なお客さんが多めで\n「" + std::to_string(s.guestint)
        + "人」くらい来場すると思われます。\n\n設備など諸々の費用は" + engine::thousands(s.cost)
        + "円\nギャラは一人当たり" + engine::thousands(s.guara) + "円かかりますが\nお笑いライブを開きますか？";
}

engine::sequence live_proposal::manzaiopmsg()
{
    if (auto* old = msgp.get())
        scene().remove(*old);
    co_await engine::wait_seconds(0.02);
    // A close time of 0: the window stays until the next proposal replaces it.
    msgp = &open_bubble(scene(), msgpre, *manzaiop, proposal_text(g().status), 0);
}

void live_proposal::manzaiopen()
{
    g().soundman.request(effect::se_click);
    manzaiop->set_shown(false);
    manzaichoice->set_shown(true);
}

void live_proposal::manzaiclose()
{
    g().soundman.request(effect::se_click);
    manzaiagree->set_shown(true);
}

void live_proposal::agreeno()
{
    g().soundman.request(effect::se_click);
    manzaiagree->set_shown(false);
}

void live_proposal::agreeyes()
{
    g().soundman.request(effect::se_click);
    g().soundman.request(music::bgm_apart);
    g().monthcon.monthup = true;
    // The month passes on the apartment view, so its life comes back with it.
    hub->close_panels();
}

}
