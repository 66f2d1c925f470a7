// Every text the game can show, laid out as the front-end draws it (the engine's line breaker,
// the game's font, the widget's size at the window's scale) in the box the game gives it, at the
// full 720 x 1280 and in a 540 x 960 window: no line may be wider than its box, no block of lines
// taller. The texts come from where the game shows them: the built screens as they stand, the
// screens played into the states that make their longest words (every name, every routine, the
// largest sums, every pair of an act's caption), and every bubble template given every line it
// can be asked to say.

#include "economy/cmcon.h"
#include "economy/monthcon.h"
#include "engine/text.h"
#include "engine/text_fit.h"
#include "engine/vertical_list.h"
#include "frontend/text_measure.h"
#include "frontend_fixture.h"
#include "live/m_characon.h"
#include "live/manzaicon.h"
#include "live/timeline_rules.h"
#include "prep/choicebutton.h"
#include "prep/choicecharacon.h"
#include "prep/lineup_rules.h"
#include "prep/node_netacon.h"
#include "screens/apartbcon.h"
#include "screens/buttoncon.h"
#include "screens/live_opening.h"
#include "screens/live_proposal.h"
#include "screens/node_apartcon.h"
#include "screens/node_visitorcon.h"
#include "shell/bubble_layout.h"
#include "shell/characon.h"
#include "shell/chararandom.h"
#include "shell/marutancon.h"
#include "shell/msgcon.h"
#include "shell/nukumocon.h"
#include "shell/opcon.h"
#include "shell/opening_script.h"
#include "shell/save_watch.h"
#include "shell/textcon.h"
#include "state/status.h"
#include "state/status_rules.h"
#include "support/game_harness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The two window scales every text is held to: the canvas drawn whole, and drawn into 540 x 960.
constexpr float scales[] = { 1.0f, 0.75f };

class fit_check {
public:
    explicit fit_check(const frontend::font_face& face)
        : m_measure(face)
    {
    }

    // The widget's text in its object's box, at both scales.
    void text(const engine::game_object& o, const engine::text& t, const std::string& where)
    {
        if (t.str().empty() || t.font_size() <= 0)
            return;
        auto ws = o.scene().world_scale(o);
        float sx = std::fabs(ws.x), sy = std::fabs(ws.y);
        if (sx == 0 || sy == 0)
            return;
        for (float s : scales) {
            int font_px = static_cast<int>(std::lround(t.font_size() * s * sy));
            int wrap_px = o.size.x > 0 ? static_cast<int>(std::lround(o.size.x * s * sx)) : 0;
            auto drawn = m_measure.measure(t.str(), font_px, wrap_px);
            ++m_checked;
            bool too_wide = wrap_px > 0 && drawn.width > wrap_px;
            // The block is drawn centred in its box; its letters must be inside it.
            float box_h = o.size.y * s * sy;
            float top = (box_h - static_cast<float>(drawn.height)) / 2;
            bool too_tall = o.size.y > 0
                && (top + static_cast<float>(drawn.ink_top) < -0.5f
                    || top + static_cast<float>(drawn.ink_bottom) > box_h + 0.5f);
            if (!too_wide && !too_tall)
                continue;
            std::ostringstream why;
            why << "[" << o.name() << "] at " << s << ": \"" << t.str() << "\" is " << drawn.width << " x "
                << drawn.height << " px (letters " << drawn.ink_top << " to " << drawn.ink_bottom << ") in " << wrap_px
                << " x " << std::lround(o.size.y * s * sy) << " (font " << font_px << ", " << drawn.lines.size()
                << " lines)";
            // The same text in the same box is told once, with the first place it was seen.
            m_faults.try_emplace(why.str(), where);
        }
    }

    // Every text under `o`; hidden ones too unless told.
    void tree(const engine::game_object& o, const std::string& where, bool shown_only = false)
    {
        if (o.marked_for_removal() || (shown_only && !o.shown_self()))
            return;
        for (auto& c : o.components())
            if (auto* t = dynamic_cast<const engine::text*>(c.get()))
                text(o, *t, where);
        for (std::size_t i = 0; i < o.child_count(); ++i)
            tree(o.child(i), where, shown_only);
    }

    const std::map<std::string, std::string>& faults() const { return m_faults; }
    int checked() const { return m_checked; }

    void report() const
    {
        for (auto& [fault, where] : m_faults)
            ADD_FAILURE() << where << " " << fault;
        EXPECT_GT(m_checked, 0);
    }

private:
    frontend::text_measurer m_measure;
    std::map<std::string, std::string> m_faults;
    int m_checked = 0;
};

std::string ongoing_game()
{
    return harness::script("ongoing_game") + "frames 2\n";
}

std::string json_list(const std::vector<int>& v)
{
    std::string out = "[";
    for (std::size_t i = 0; i < v.size(); ++i)
        out += (i ? "," : "") + std::to_string(v[i]);
    return out + "]";
}

// Every routine line the catalogue has, as said on stage and in the preview.
std::vector<std::string> routine_lines(const game::globals& g)
{
    std::vector<std::string> out;
    for (auto& c : g.comdatabase.coms)
        for (auto& line : c.cw)
            if (!line.empty())
                out.push_back(line);
    return out;
}

// A bubble made from `tmpl` under `parent`, given `text` as its opener would, checked, and gone.
void check_bubble(fit_check& check, engine::scene& sc, const engine::object_template& tmpl, engine::game_object& parent,
    std::string_view text, const std::string& where)
{
    auto& bubble = game::open_bubble(sc, tmpl, parent, text, 1);
    auto* layout = bubble.get<game::bubble_layout>();
    EXPECT_NE(layout, nullptr) << where << ": a bubble that does not size itself";
    auto* widget = bubble.get_in_children<engine::text>();
    if (widget) {
        // The reveal writes the text later; its box is the whole text's.
        widget->set(std::string(text));
        check.text(widget->object(), *widget, where);
    }
    sc.remove(bubble);
    sc.run_frame();
}

}

TEST(TextFit, EveryTextOfTheBuiltScreensFitsItsBox)
{
    FRONTEND_REQUIRE_FONT(face);
    fit_check check(face);
    harness::play p;
    p.frames(2);
    check.tree(p.scene().root(), "the title");
    p.run(ongoing_game());
    check.tree(p.scene().root(), "the hub");
    check.report();
}

TEST(TextFit, EveryLabelTheScreensWriteFitsItsBox)
{
    FRONTEND_REQUIRE_FONT(face);
    fit_check check(face);
    harness::play p(engine::save_values { { "flag", 1 } });
    p.run(ongoing_game());
    auto& g = p.g();
    auto& root = p.scene().root();
    const int comedians = static_cast<int>(g.charadatabase.charas.size()) - 1;
    auto shown = [&](const std::string& where) { check.tree(root, where, true); };

    // The largest sums and the last month on the top bar.
    p.run("set status.yen " + std::to_string(game::money_cap) + "\nset status.monthint 12\nframes 1\n");
    shown("the hub's top bar");

    // Every room built at the highest rent, each full; every comedian in some room.
    p.run("set status.apartlv 4\nset status.livelv 4\nframes 1\n");
    for (int r = 0; r < 10; ++r) {
        std::vector<int> rc;
        for (int k = 0; k < 5; ++k)
            rc.push_back(1 + (r * 5 + k) % comedians);
        p.run("set status.rooms." + std::to_string(r) + ".rrent 995000\nset status.rooms." + std::to_string(r) + ".rc "
            + json_list(rc) + "\n");
    }
    p.run("tap apabutton\nwait 0.2\n");
    shown("the room list");
    auto* hub = root.get_in_children<game::buttoncon>();
    ASSERT_NE(hub, nullptr);
    auto& entries = hub->roomlist->object();
    ASSERT_EQ(entries.child_count(), 10u);
    // The rooms and the tenants opened as their buttons would, the ones scrolled out of view too.
    auto open_room = [&](std::size_t r) {
        entries.child(r).get<game::node_apartcon>()->nobutton();
        p.run("wait 0.1\n");
    };
    for (std::size_t r = 0; r < 10; ++r) {
        open_room(r);
        shown("room " + std::to_string(r + 1));
    }
    // Every arrears state, and the room left empty.
    for (int state = 0; state <= 5; ++state) {
        p.run("set status.rooms.0.rnopay " + std::to_string(state) + "\n");
        open_room(0);
        shown("arrears " + std::to_string(state));
    }
    p.run("set status.rooms.1.rc [0,0,0,0,0]\nset status.rooms.1.rnopay 0\n");
    open_room(1);
    shown("an empty room");
    p.run("set status.rooms.1.rc [6,7,8,9,10]\n");
    // Every comedian's card, each knowing every routine.
    std::vector<int> all_routines;
    for (std::size_t c = 1; c < g.comdatabase.coms.size(); ++c)
        all_routines.push_back(static_cast<int>(c));
    for (int c = 1; c <= comedians; ++c) {
        p.run("set status.charasave." + std::to_string(c) + " " + json_list(all_routines) + "\n");
        std::size_t room = static_cast<std::size_t>(c - 1) / 5, place = static_cast<std::size_t>(c - 1) % 5;
        open_room(room);
        auto& rows = entries.child(room).get<game::node_apartcon>()->tenants;
        ASSERT_GT(rows->child_count(), place);
        rows->child(place).get_in_children<game::node_visitorcon>()->charabutton();
        p.run("wait 1\n");
        shown("the card of comedian " + std::to_string(c));
    }
    p.run("tap roomclose\nwait 0.1\n");
    // The publicity panel at every grade.
    p.run("tap cmbutton\nwait 0.2\n");
    for (int grade = 1; grade <= 4; ++grade) {
        p.run("set status.apartlv " + std::to_string(grade) + "\nset status.livelv " + std::to_string(grade)
            + "\nframes 1\n");
        shown("the publicity panel at grade " + std::to_string(grade));
    }
    p.run("tap cmbutton\nwait 0.2\ntap apabutton\nwait 0.2\n");
    // The settings, the guide switched off and on.
    p.run("tap conbutton\nwait 0.3\ntap voiceb\nframes 1\n");
    shown("the settings, the guide off");
    p.run("tap voiceb\nframes 1\ntap conbutton\nwait 0.3\n");

    // The overview with the largest audience and costs, every name in a slot, every routine in a
    // row, every candidate and every routine in the choosers.
    p.run(
        "set status.pop 100000\nset status.apartlv 4\nset status.livelv 4\nframes 1\ntap manbutton\nwait 0.2\n"
        "tap manzaiopen\nwait 0.2\n");
    for (int from = 1; from <= comedians; from += 10) {
        std::vector<int> lineup;
        for (int k = 0; k < 10; ++k)
            lineup.push_back(from + k <= comedians ? from + k : 0);
        p.run("set status.livemember " + json_list(lineup) + "\nframes 1\n");
        shown("the overview's slots from comedian " + std::to_string(from));
    }
    for (std::size_t r = 1; r < g.comdatabase.coms.size(); r += 3) {
        for (int n = 0; n < 3; ++n) {
            int cno = static_cast<int>(std::min(r + static_cast<std::size_t>(n), g.comdatabase.coms.size() - 1));
            p.run("set status.liveneta." + std::to_string(n) + ".0 " + std::to_string(cno) + "\n");
        }
        p.run("frames 1\n");
        shown("the routine rows from routine " + std::to_string(r));
    }
    p.run("set status.livemember [1,0,0,0,0,0,0,0,0,0]\nframes 1\ntap dejun 2\nwait 0.2\n");
    shown("the funny men's chooser of a full house");
    p.run("tap visitorchoice 1\nwait 0.2\ntap dejun 6\nwait 0.2\n");
    shown("the straight men's chooser of a full house");
    p.run("tap visitorchoice 1\nwait 0.2\ntap dejun 1\nwait 0.2\ntap netajunbutton 2\nwait 0.2\n");
    shown("the routine chooser of a comedian who knows them all");
    p.run("tap netaclose\nwait 0.2\n");
    for (int slot = 0; slot < 10; ++slot) {
        auto* title = root.get_in_children<game::choicebutton>()->netajun->get_in_children<engine::text>();
        title->set(game::slot_title(slot));
        check.text(title->object(), *title, "the routine panel's title");
    }
    check.report();
}

TEST(TextFit, EveryCaptionOfEveryPairFitsItsBox)
{
    FRONTEND_REQUIRE_FONT(face);
    fit_check check(face);
    harness::play p(engine::save_values { { "flag", 1 } });
    p.run(ongoing_game());
    auto& g = p.g();
    auto* director = p.scene().root().get_in_children<game::manzaicon>();
    ASSERT_NE(director, nullptr);
    auto* caption = director->namet;
    auto* fit = caption->object().get<engine::text_fit>();
    const auto& charas = g.charadatabase.charas;
    for (int acts = 1; acts <= 5; ++acts)
        for (int num = 1; num <= acts; ++num)
            for (std::size_t f = 1; f < charas.size(); ++f)
                for (std::size_t s = 0; s < charas.size(); ++s) {
                    if (s == f)
                        continue;
                    caption->set(game::act_caption(num, acts, charas[f].cname, s ? charas[s].cname : ""));
                    if (fit)
                        fit->refit();
                    check.text(caption->object(), *caption, "the act's caption");
                }
    check.report();
}

TEST(TextFit, EveryLineEveryBubbleCanSayFitsItsBox)
{
    FRONTEND_REQUIRE_FONT(face);
    fit_check check(face);
    harness::play p(engine::save_values { { "flag", 1 } });
    p.run(ongoing_game());
    auto& g = p.g();
    auto& sc = p.scene();
    auto& root = sc.root();
    const auto lines = routine_lines(g);

    // The performers, each speaking every routine line and their own fixed lines.
    auto* director = root.get_in_children<game::manzaicon>();
    ASSERT_NE(director, nullptr);
    for (auto* who : { director->chara1.get(), director->chara2.get() }) {
        auto& performer = *who->get<game::m_characon>();
        for (auto& line : lines)
            check_bubble(check, sc, performer.serifpre, *who, line, "a performer's line");
        for (std::string_view fixed : { "うん ", "はいどーもー！！ ", "どうも\nありがとうございましたー！！ " })
            check_bubble(check, sc, performer.serifpre, *who, fixed, "a performer's fixed line");
    }
    // The announcer.
    for (auto* words : { game::manzaicon::first_announcement, game::manzaicon::second_announcement })
        check_bubble(check, sc, director->anapre, director->object(), words, "the announcer");

    // The preview figures rehearsing every line.
    for (auto* figure : { root.find_path("hub/manzai/manzaichoice/stage/charabox/chara1"),
             root.find_path("hub/manzai/manzaichoice/stage/charabox/chara2") }) {
        ASSERT_NE(figure, nullptr);
        for (auto& line : lines)
            check_bubble(check, sc, figure->get<game::choicecharacon>()->serifpre, *figure, line, "the preview");
    }

    // The guide's every message.
    auto* guide = root.get_in_children<game::msgcon>();
    ASSERT_NE(guide, nullptr);
    std::vector<std::string> messages;
    for (auto m : game::cmcon::guide_messages())
        messages.emplace_back(m);
    for (int p_ : { 0, 30, 70, 100 })
        messages.emplace_back(game::result_for(p_).message);
    for (const char* m : { game::monthcon::learned_message, game::manzaicon::welcome_message,
             game::manzaicon::starting_message, game::live_opening::short_of_money, game::live_opening::no_first_act,
             game::live_opening::opening_words, game::node_netacon::first_stays, game::node_netacon::no_more_routines,
             game::node_netacon::already_chosen, game::apartbcon::dunning_message, game::buttoncon::guide_greeting,
             game::save_failed_message, game::unsaved_message, game::save_recovered_message })
        messages.emplace_back(m);
    messages.push_back(game::moved_aside_message("save.db.broken-20250101-120000"));
    for (auto& m : messages)
        check_bubble(check, sc, guide->msgpre, guide->object(), m, "the guide");

    // The live's proposal, for every taste, the largest audience and the dearest theatre.
    auto* proposal = root.get_in_children<game::live_proposal>();
    ASSERT_NE(proposal, nullptr);
    for (const char* taste : { "ベタ好き", "ギャグ好き", "シュール好き" }) {
        auto s = g.status;
        s.guesttype = taste;
        s.guestint = 80;
        s.cost = 50000;
        s.guara = 20000;
        check_bubble(check, sc, proposal->msgpre, *proposal->manzaiop, game::live_proposal::proposal_text(s),
            "the proposal");
    }

    // The opening, as a new game has it before it plays: the fairy, the three walkers' lines in
    // their bubbles, the idle lines.
    harness::play fresh;
    fresh.frames(2);
    auto& fsc = fresh.scene();
    auto* opening = fsc.root().find_child("opening");
    ASSERT_NE(opening, nullptr);
    auto* op = opening->get<game::opcon>();
    ASSERT_NE(op, nullptr);
    for (auto& step : game::opening_steps())
        for (auto& a : step.actions) {
            if (a.cue == game::opening_cue::fairy)
                check_bubble(check, fsc, op->koepre, *opening, a.text, "the fairy");
            else if (a.cue == game::opening_cue::line)
                check_bubble(check, fsc, a.bubble == game::opening_bubble::talk1 ? op->talk1pre : op->talk2pre,
                    opening->child(1), a.text, "a walker's line");
        }
    auto& marutan = fsc.instantiate(op->marutanpre, *opening);
    for (auto line : game::marutan_idle_lines)
        check_bubble(check, fsc, marutan.get<game::marutancon>()->talk2pre, marutan, line, "まるたん's idle line");
    auto& nukumo = fsc.instantiate(op->nukumopre, *opening);
    for (auto line : game::nukumo_idle_lines)
        check_bubble(check, fsc, nukumo.get<game::nukumocon>()->talk2pre, nukumo, line, "ぬくも's idle line");

    // The yard's wanderers.
    auto* spawner = root.get_in_children<game::chararandom>();
    ASSERT_NE(spawner, nullptr);
    auto& walker = sc.instantiate(spawner->chara, spawner->object());
    for (auto& line : game::characon::lines())
        check_bubble(check, sc, walker.get<game::characon>()->talk1pre, walker, line.text, "a wanderer's line");

    // The notices.
    auto* state = root.get_in_children<game::status>();
    ASSERT_NE(state, nullptr);
    std::vector<std::string> notices { game::status::income_notice(9950000), game::status::arrears_notice,
        game::status::eviction_notice(205) };
    for (std::size_t c = 1; c < g.charadatabase.charas.size(); ++c)
        notices.push_back(game::status::move_in_notice(g.charadatabase.charas[c].cname, 205));
    for (auto& n : notices) {
        state->show_info(n);
        sc.run_frame();
        check.tree(*state->infop, "a notice", true);
        sc.remove(*state->infop);
        sc.run_frame();
    }
    check.report();
}
