#include "screens/buttoncon.h"

#include "engine/format.h"
#include "engine/services.h"
#include "engine/vertical_list.h"
#include "shell/textcon.h"

namespace game {

namespace {

void show(const engine::object_ref& panel, bool shown)
{
    if (auto* o = panel.get())
        o->set_shown(shown);
}

bool is_shown(const engine::object_ref& panel)
{
    auto* o = panel.get();
    return o && o->shown();
}

constexpr const char* short_of_money = "お金が足りませんよ！！";
constexpr const char* no_first_act = "１番手のボケがいませんよ！\n芸人さんをえらんでから\nライブを開きましょう！";
constexpr const char* opening_words =
    "このメンバーでライブを開始しますね！\nどんなライブになるんでしょう……？\n\n"
    "おおやさんも一緒にライブの模様を\nチェックしてみましょう！！";
// The overview's five fixed elements; a line-up chooser still open is the sixth child.
constexpr std::size_t overview_elements = 5;

}

engine::game_object* buttoncon::overlay() const
{
    auto& hub = object();
    if (hub.child_count() < 1 || hub.child(0).child_count() < 2)
        return nullptr;
    return &hub.child(0).child(1);
}

// Shared by the three main buttons: leaving the live panel gives the house its music and its
// overlay back. With the live panel closed the music is left alone.
void buttoncon::close_live()
{
    if (!is_shown(manzai))
        return;
    g().soundman.mbgm = "bgm_apart";
    if (auto* o = overlay())
        o->set_shown(true);
    show(manzai, false);
}

void buttoncon::on_enable()
{
    if (is_shown(manzai))
        return;
    if (auto* o = overlay())
        o->set_shown(true);
}

void buttoncon::update()
{
    // The publicity button names where it leads.
    if (cmlabel)
        cmlabel->set(is_shown(cm) ? "お部屋の一覧へ" : "宣伝・増築");
}

void buttoncon::apabutton()
{
    g().soundman.mse = "se_click";
    if (is_shown(apart)) {
        show(apart, false);
    } else {
        show(apart, true);
        show(apartno, true);
        rebuild_room_list();
        show(room, false);
        show(charastatus, false);
        show(cm, false);
    }
    close_live();
    show(config, false);
}

void buttoncon::conbutton()
{
    g().soundman.mse = "se_click";
    show(apart, false);
    close_live();
    show(config, !is_shown(config));
}

void buttoncon::manbutton()
{
    g().soundman.mse = "se_click";
    show(apart, false);
    if (is_shown(manzai))
        close_live();
    else
        open_live();
    show(config, false);
}

// The live panel always opens on the proposal, whichever sub-panel was open when it was left.
void buttoncon::open_live()
{
    g().soundman.mbgm = "bgm_manzaichoice";
    show(manzai, true);
    if (auto* o = overlay())
        o->set_shown(false);
    // One proposal at a time: a second tap before the first window exists would leave two.
    stop_sequence("manzaiopmsg");
    start_sequence("manzaiopmsg", manzaiopmsg());
    show(manzaiagree, false);
    show(manzaiop, true);
    show(manzaichoice, false);
}

void buttoncon::cmbutton()
{
    g().soundman.mse = "se_click";
    show(apartno, false);
    show(room, false);
    if (auto* panel = cm.get(); panel && !panel->shown_self()) {
        panel->set_shown(true);
        return;
    }
    show(cm, false);
    show(apartno, true);
    rebuild_room_list();
}

void buttoncon::rebuild_room_list()
{
    // One rebuild at a time: two running side by side would each add a full set of entries.
    stop_sequence("startapartno");
    start_sequence("startapartno", startapartno());
}

engine::sequence buttoncon::startapartno()
{
    auto* list_panel = apartno.get();
    auto* list = list_panel ? list_panel->get_in_children<engine::vertical_list>() : nullptr;
    if (!list || !roomnonode)
        co_return;
    engine::object_ref content = &list->object();
    for (std::size_t i = 0; i < list->object().child_count(); ++i)
        scene().remove(list->object().child(i));
    // The removals take effect at the end of this frame; the new entries must stand at 0, 1, 2 …
    // because an entry finds its room by its own position.
    co_await engine::wait_seconds(0.02);
    auto* holder = content.get();
    if (!holder)
        co_return;
    auto& rooms = g().status.rooms;
    for (auto& r : rooms) {
        if (r.rrent <= 0)
            continue;
        auto& entry = scene().instantiate(roomnonode, *holder);
        auto at = entry.sibling_index();
        if (auto* label = entry.get_in_children<engine::text>(); label && at < rooms.size())
            label->set(std::to_string(rooms[at].rno) + "号室");
    }
    list->scroll_to_start();
}

void buttoncon::voiceb()
{
    g().soundman.mse = "se_click";
    auto& m = g().msgcon;
    if (m.msgsystem) {
        if (voiceonoff)
            voiceonoff->set("オフ");
        m.msgsystem = false;
    } else {
        if (voiceonoff)
            voiceonoff->set("オン");
        m.msgsystem = true;
        m.msg = "私が空からサポートしますよ！";
        m.msgclose = 2;
    }
}

void buttoncon::game_end()
{
    // Nothing to save here: the game is saved at every month turnover.
    scene().services().quit();
}

std::string buttoncon::proposal_text(const status_globals& s)
{
    return "さあ！　おおやさん！\n今月もお笑いライブを開きましょう！\n\n今月は「" + s.guesttype
        + "」なお客さんが多めで\n「" + std::to_string(s.guestint)
        + "人」くらい来場すると思われます。\n\n設備など諸々の費用は" + engine::thousands(s.cost)
        + "円\nギャラは一人当たり" + engine::thousands(s.guara) + "円かかりますが\nお笑いライブを開きますか？";
}

engine::sequence buttoncon::manzaiopmsg()
{
    if (auto* old = msgp.get())
        scene().remove(*old);
    co_await engine::wait_seconds(0.02);
    auto* panel = manzaiop.get();
    if (!panel || !msgpre)
        co_return;
    auto& window = scene().instantiate(msgpre, *panel);
    msgp = &window;
    // A close time of 0: the window stays until the next proposal replaces it.
    if (auto* bubble = window.get<textcon>()) {
        bubble->talktext = proposal_text(g().status);
        bubble->closetime = 0;
    }
}

void buttoncon::manzaiopen()
{
    g().soundman.mse = "se_click";
    show(manzaiop, false);
    show(manzaichoice, true);
}

void buttoncon::manzaiclose()
{
    g().soundman.mse = "se_click";
    show(manzaiagree, true);
}

void buttoncon::agreeno()
{
    g().soundman.mse = "se_click";
    show(manzaiagree, false);
}

void buttoncon::agreeyes()
{
    g().soundman.mse = "se_click";
    g().soundman.mbgm = "bgm_apart";
    g().monthcon.monthup = true;
    show(apart, false);
    show(manzai, false);
    show(config, false);
    // The month passes on the apartment view, so its life comes back with it.
    if (auto* o = overlay())
        o->set_shown(true);
}

void buttoncon::openbutton()
{
    show(noclick, true);
    start_sequence("liveopen", liveopen());
}

engine::sequence buttoncon::liveopen()
{
    auto& s = g().status;
    auto& m = g().msgcon;
    auto refuse = [&](const char* why, float seconds) {
        g().soundman.mse = "se_click";
        m.msg = why;
        m.msgclose = seconds;
        show(noclick, false);
    };
    // A show needs its first act: without a funny man in slot 0 there is nobody to play it.
    if (s.livemember.empty() || s.livemember[0] == 0) {
        refuse(no_first_act, 2);
        co_return;
    }
    int total = s.cost + s.allguara;
    if (s.yen < total) {
        refuse(short_of_money, 2);
        co_return;
    }
    g().soundman.mse = "se_money";
    s.yen -= total;
    if (m.msgsystem) {
        m.msg = opening_words;
        m.msgclose = 5;
        co_await engine::wait_seconds(5.2);
    } else {
        co_await engine::wait_seconds(0.2);
    }
    show(manzai, false);
    if (auto* overview = manzaichoice.get(); overview && overview->child_count() == overview_elements + 1)
        scene().remove(overview->child(overview_elements));
    if (auto* o = overlay(); o && o->child_count() > 0)
        scene().remove(o->child(0));
    show(manzaicom, true);
    show(noclick, false);
    object().set_shown(false);
}

}
