#include "prep/choicebutton.h"

#include "prep/lineup_rules.h"
#include "prep/manzaichoicecon.h"
#include "prep/netachoicecon.h"
#include "prep/preview_box.h"

namespace game {

namespace {

constexpr const char* empty_slot = "---------";

// The slot being edited stands out from the others.
constexpr engine::color edited_tint { 1, 0.9f, 0.62f, 1 };
constexpr engine::color plain_tint { 1, 1, 1, 1 };

}

int choicebutton::slot() const
{
    int p = static_cast<int>(object().sibling_index());
    return boke ? p : p + acts;
}

void choicebutton::update()
{
    auto& s = g().status;
    int at = slot();
    int c = at < static_cast<int>(s.livemember.size()) ? s.livemember[static_cast<std::size_t>(at)] : 0;
    if (object().child_count() > 0) {
        if (auto* label = object().child(0).get<engine::text>()) {
            if (c == 0)
                label->set(empty_slot);
            else if (auto* who = roster_entry(g().charadatabase.charas, c))
                label->set(who->cname);
        }
    }
    if (auto* picture = object().get<engine::image>())
        picture->colour = at == s.dejunno ? edited_tint : plain_tint;
}

void choicebutton::dejun()
{
    auto& st = g().status;
    g().soundman.mse = "se_click";
    // The overview: the board holds the two columns, the columns hold the buttons.
    auto* column_box = object().parent();
    auto* board = column_box ? column_box->parent() : nullptr;
    auto* overview = board ? board->parent() : nullptr;
    if (!overview || !charachoicepre)
        return;
    manzaichoicecon::close_lineup_chooser(*overview);
    // A routine chooser belongs to the slot edited until now.
    if (auto* panel = netajun.get())
        close_routine_choosers(*panel);
    auto& chooser = scene().instantiate(charachoicepre, *overview);

    int at = slot();
    if (!boke)
        chooser.position.x = tsukkomi_chooser_x;
    st.dejunno = at;
    if (auto* panel = netajun.get())
        if (auto* title = panel->get_in_children<engine::text>())
            title->set(slot_title(at));

    int c = at < static_cast<int>(st.livemember.size()) ? st.livemember[static_cast<std::size_t>(at)] : 0;
    if (c > 0)
        preview_edited_slot(*this, g(), charabox);
    else if (auto* box = charabox.get())
        box->set_shown(false);
}

}
