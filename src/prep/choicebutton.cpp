/*
 * Each frame the button reads its slot's comedian from the status and rewrites its label and tint.
 * A tap closes open choosers, makes a new one and then writes dejunno, the field that marks the
 * edited slot. Since each button compares its own slot with dejunno in update, the tint moves to
 * the tapped button without the buttons knowing of each other.
 */
#include "prep/choicebutton.h"

#include "prep/lineup_rules.h"
#include "prep/manzaichoicecon.h"
#include "prep/netachoicecon.h"
#include "prep/overview_places.h"
#include "prep/preview_box.h"

namespace game {

namespace {

// The slot being edited stands out from the others.
constexpr engine::color edited_tint { 1, 0.9f, 0.62f, 1 };
constexpr engine::color plain_tint { 1, 1, 1, 1 };

}

void choicebutton::check_partners() const
{
    need(charachoicepre, "charachoicepre (the line-up chooser)");
    engine::need(*this, netajun && netajun->get_in_children<engine::text>(),
        "netajun (the routine panel, with its title)");
    need(charabox, "charabox (the preview box)");
    need_beside<engine::image>("an image on its object");
    engine::need(*this, object().child_count() > 0 && object().child(0).get<engine::text>(),
        "its label, the text of its first child");
    // The overview, whose sixth child is the open chooser: the button's column's board's parent.
    engine::need(*this, object().parent() && object().parent()->parent() && object().parent()->parent()->parent(),
        "an overview above its column and board");
}

int choicebutton::slot() const
{
    // The third button of the straight men's column has sibling index 2, so its slot is 2 + 5 = 7;
    // reordering a column's children would reassign its slots.
    int p = static_cast<int>(object().sibling_index());
    return boke ? p : p + acts;
}

void choicebutton::update()
{
    auto& s = g().status;
    int at = slot();
    int c = at < static_cast<int>(s.livemember.size()) ? s.livemember[static_cast<std::size_t>(at)] : 0;
    // A number missing from the roster leaves the label as it was.
    auto& label = *object().child(0).get<engine::text>();
    if (c == 0)
        label.set(empty_slot);
    else if (auto* who = roster_entry(g().charadatabase.charas, c))
        label.set(who->cname);
    object().get<engine::image>()->colour = at == s.dejunno ? edited_tint : plain_tint;
}

void choicebutton::dejun()
{
    auto& st = g().status;
    g().soundman.request(effect::se_click);
    // The overview: the board holds the two columns, the columns hold the buttons.
    auto& overview = *object().parent()->parent()->parent();
    // Goes before the new chooser is made: it removes the first child past the fixed ones, which
    // would be the new chooser had none been open.
    manzaichoicecon::close_lineup_chooser(overview);
    // A routine chooser belongs to the slot edited until now.
    close_routine_choosers(*netajun);
    auto& chooser = scene().instantiate(charachoicepre, overview);

    int at = slot();
    if (!boke)
        chooser.position.x = overview_places::tsukkomi_chooser_x;
    // Written before the preview is asked for, since its figures look up their routines through
    // dejunno.
    st.dejunno = at;
    netajun->get_in_children<engine::text>()->set(slot_title(at));

    int c = at < static_cast<int>(st.livemember.size()) ? st.livemember[static_cast<std::size_t>(at)] : 0;
    if (c > 0)
        preview_edited_slot(*this, g(), charabox);
    else
        charabox->set_shown(false);
}

}
