#include "screens/buttoncon.h"

#include "engine/services.h"
#include "engine/vertical_list.h"
#include "screens/live_proposal.h"

namespace game {

void buttoncon::check_partners() const
{
    need(apart, "apart (the apartment panel)");
    need(manzai, "manzai (the live panel)");
    need(config, "config (the settings panel)");
    need(apartno, "apartno (the room list panel)");
    need(roomlist, "roomlist (the room list's entries)");
    need(roomnonode, "roomnonode (a room entry)");
    need(room, "room (the room detail)");
    need(charastatus, "charastatus (the tenant detail)");
    need(cm, "cm (the publicity panel)");
    need(voiceonoff, "voiceonoff (the guide switch's label)");
    need(cmlabel, "cmlabel (the publicity button's label)");
    need(proposal, "proposal (the live panel's first page)");
    engine::need(*this, object().child_count() > 0 && object().child(0).child_count() > 1,
        "the apartment view's overlay, the second child of its first child");
}

engine::game_object& buttoncon::overlay() const
{
    return object().child(0).child(1);
}

// Shared by the three main buttons: leaving the live panel gives the house its music and its
// overlay back. With the live panel closed the music is left alone.
void buttoncon::close_live()
{
    if (!manzai->shown())
        return;
    g().soundman.request(music::bgm_apart);
    overlay().set_shown(true);
    manzai->set_shown(false);
}

void buttoncon::on_enable()
{
    if (!manzai->shown())
        overlay().set_shown(true);
}

void buttoncon::update()
{
    // The publicity button names where it leads.
    cmlabel->set(cm->shown() ? "お部屋の一覧へ" : "宣伝・増築");
}

void buttoncon::apabutton()
{
    g().soundman.request(effect::se_click);
    if (apart->shown()) {
        apart->set_shown(false);
    } else {
        apart->set_shown(true);
        apartno->set_shown(true);
        rebuild_room_list();
        room->set_shown(false);
        charastatus->set_shown(false);
        cm->set_shown(false);
    }
    close_live();
    config->set_shown(false);
}

void buttoncon::conbutton()
{
    g().soundman.request(effect::se_click);
    apart->set_shown(false);
    close_live();
    config->set_shown(!config->shown());
}

void buttoncon::manbutton()
{
    g().soundman.request(effect::se_click);
    apart->set_shown(false);
    if (manzai->shown())
        close_live();
    else
        open_live();
    config->set_shown(false);
}

// The live panel always opens on the proposal, whichever sub-panel was open when it was left.
void buttoncon::open_live()
{
    g().soundman.request(music::bgm_manzaichoice);
    manzai->set_shown(true);
    overlay().set_shown(false);
    proposal->open();
}

void buttoncon::close_panels()
{
    apart->set_shown(false);
    manzai->set_shown(false);
    config->set_shown(false);
    overlay().set_shown(true);
}

void buttoncon::cmbutton()
{
    g().soundman.request(effect::se_click);
    apartno->set_shown(false);
    room->set_shown(false);
    if (!cm->shown_self()) {
        cm->set_shown(true);
        return;
    }
    cm->set_shown(false);
    apartno->set_shown(true);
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
    auto& holder = roomlist->object();
    for (std::size_t i = 0; i < holder.child_count(); ++i)
        scene().remove(holder.child(i));
    // The removals take effect at the end of this frame; the new entries must stand at 0, 1, 2 …
    // because an entry finds its room by its own position.
    co_await engine::wait_seconds(0.02);
    auto& rooms = g().status.rooms;
    for (auto& r : rooms) {
        if (r.rrent <= 0)
            continue;
        auto& entry = scene().instantiate(roomnonode, holder);
        auto at = entry.sibling_index();
        if (auto* label = entry.get_in_children<engine::text>(); label && at < rooms.size())
            label->set(std::to_string(rooms[at].rno) + "号室");
    }
    roomlist->scroll_to_start();
}

void buttoncon::voiceb()
{
    g().soundman.request(effect::se_click);
    auto& m = g().msgcon;
    if (m.msgsystem) {
        voiceonoff->set("オフ");
        m.msgsystem = false;
    } else {
        voiceonoff->set("オン");
        m.msgsystem = true;
        m.msg = guide_greeting;
        m.msgclose = 2;
    }
}

void buttoncon::game_end()
{
    // Nothing to save here: the game is saved at every month turnover.
    scene().services().quit();
}

}
