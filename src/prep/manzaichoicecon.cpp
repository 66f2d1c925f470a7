#include "prep/manzaichoicecon.h"

#include "engine/format.h"
#include "prep/lineup_rules.h"
#include "prep/overview_places.h"

namespace game {

std::string manzaichoicecon::info_text(const status_globals& s)
{
    return "客数： " + std::to_string(s.guestint) + "人くらい\n傾向： " + s.guesttype + "の客が多め\n開催諸費用合計： "
        + engine::thousands(static_cast<std::int64_t>(s.cost) + s.allguara) + "円";
}

void manzaichoicecon::check_partners() const
{
    need(manzaidata, "manzaidata (the information text)");
    need(charabox, "charabox (the duo preview box)");
    need(hint, "hint (what the empty stage says)");
}

void manzaichoicecon::close_lineup_chooser(engine::game_object& overview)
{
    // The overview's own children come first; an open line-up chooser after them.
    if (overview.child_count() > overview_places::fixed_elements)
        overview.scene().remove(overview.child(overview_places::fixed_elements));
}

void manzaichoicecon::on_enable()
{
    auto& s = g().status;
    if (!lineup_ready(s))
        return;
    // Only while the first act has no first routine: at the first preparation after a start.
    if (s.liveneta[0][0] == 0) {
        if (int first = first_resident(s.rooms); first != 0)
            s.livemember[0] = first;
        auto& known = known_routines(s, s.livemember[0]);
        s.liveneta[0][0] = known.empty() ? 0 : known[0];
    }
    charabox->set_shown(false);
    livememberint = filled_slots(s.livemember);
    s.allguara = livememberint * s.guara;
}

void manzaichoicecon::update()
{
    manzaidata->set(info_text(g().status));
    // The empty stage invites the player while no one rehearses on it.
    hint->set_shown(!charabox->shown_self());
}

}
