// The places in the built scene that the game finds by position rather than by reference, and
// the screens' own pieces that a script cannot see: the portrait's run, the house view, and the
// hub's guards against rapid switching.

#include "economy/monthcon.h"
#include "engine/animator.h"
#include "engine/button.h"
#include "engine/button_finder.h"
#include "engine/image.h"
#include "engine/text.h"
#include "engine/vertical_list.h"
#include "hub_fixture.h"
#include "scene/live_panel_scene.h"
#include "screens/buttoncon.h"
#include "screens/charalistcon.h"
#include "screens/housecon.h"
#include "screens/live_proposal.h"
#include "screens/sta_anm.h"
#include "shell/textcon.h"
#include "shell/yen.h"
#include "state/status.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace hub_test;

namespace {

}

TEST(ScreensLayout, TheBuiltSceneKeepsEveryPlaceTheGameCountsOn)
{
    play s(engine::save_values { { "flag", 1 }, { "rc0data01", 1 }, { "rcinc0data01", 15000 } });
    s.run(ongoing_game());
    auto& root = s.scene().root();

    // The notices of the game state: under the first child of the status object's second child.
    auto* state = root.get_in_children<::game::status>();
    ASSERT_NE(state, nullptr);
    auto& holder = state->object();
    ASSERT_GE(holder.child_count(), 2u);
    ASSERT_GE(holder.child(1).child_count(), 1u);
    s.run("set monthcon.monthup true\nframes 1\n");
    ASSERT_NE(state->infop.get(), nullptr);
    EXPECT_EQ(state->infop->parent(), &holder.child(1).child(0));

    // The hub: its first child is the apartment view, whose second child is the overlay the live
    // panel hides; the month and money labels are on the view.
    auto* hub = root.get_in_children<::game::buttoncon>();
    ASSERT_NE(hub, nullptr);
    auto& view = hub->object().child(0);
    ASSERT_GE(view.child_count(), 2u);
    EXPECT_EQ(&hub->overlay(), &view.child(1));
    EXPECT_NE(view.get_in_children<::game::monthcon>(), nullptr);
    EXPECT_NE(view.get_in_children<::game::yen>(), nullptr);
    EXPECT_NE(view.get_in_children<::game::housecon>(), nullptr);
    s.run("tap manbutton\nframes 1\n");
    EXPECT_FALSE(view.child(1).shown_self());
    s.run("tap manbutton\nframes 1\n");
    EXPECT_TRUE(view.child(1).shown_self());

    // The main buttons, one bound to each operation.
    auto* bar = hub->object().find_child("mainbuttons");
    ASSERT_NE(bar, nullptr);
    for (const char* op : { "apabutton", "manbutton", "conbutton" }) {
        auto* b = engine::find_button(*bar, op);
        ASSERT_NE(b, nullptr) << op;
        EXPECT_EQ(b->parent(), bar) << op;
        EXPECT_EQ(engine::find_button(*bar, op, 2), nullptr) << op;
    }

    // The room list's content holds nothing but the entries, each at its room's index.
    s.run("tap apabutton\nwait 0.1\n");
    auto* list = hub->apartno->get_in_children<engine::vertical_list>();
    ASSERT_NE(list, nullptr);
    auto& content = list->object();
    ASSERT_EQ(content.child_count(), 3u);
    for (std::size_t i = 0; i < content.child_count(); ++i)
        EXPECT_EQ(content.child(i).get_in_children<engine::text>()->str(), std::to_string(101 + i) + "号室");

    // The tenant detail: the name label is the fourth child of the portrait's parent, and the
    // routine list reads that same label; its first child survives the rebuilds.
    auto* portrait = root.get_in_children<::game::sta_anm>();
    auto* routines = root.get_in_children<::game::charalistcon>();
    ASSERT_NE(portrait, nullptr);
    ASSERT_NE(routines, nullptr);
    auto* parent = portrait->object().parent();
    ASSERT_GE(parent->child_count(), 4u);
    auto* name = parent->child(3).get<engine::text>();
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(routines->nameobj, name);
    EXPECT_EQ(parent, hub->charastatus.get());
    auto heading = routines->object().child(0).id();
    s.run("tap nobutton 1\nframes 2\ntap charabutton 1\nwait 0.1\n");
    EXPECT_EQ(name->str(), "ぽぽろ");
    EXPECT_EQ(routines->object().child(0).id(), heading);
    EXPECT_EQ(routines->object().child_count(), 2u) << "the heading and ぽぽろ's one routine";

    // The proposal window is a bubble with its text as its only child.
    s.run("tap manbutton\nwait 0.1\n");
    auto* proposal = hub->object().get<::game::live_proposal>();
    ASSERT_NE(proposal, nullptr);
    auto* window = proposal->msgp.get();
    ASSERT_NE(window, nullptr);
    EXPECT_LE(window->child_count(), 1u);
    EXPECT_EQ(window->name(), ::game::msgwaku_name);
    EXPECT_NE(window->get<::game::textcon>(), nullptr);
    EXPECT_EQ(window->parent(), proposal->manzaiop.get());
}

TEST(ScreensPortrait, RunsInFromTheRightIn48StepsThenWalksInPlace)
{
    play s(engine::save_values { { "flag", 1 }, { "rc0data01", 3 }, { "rcinc0data01", 15000 } });
    s.run(ongoing_game() + "tap apabutton\nwait 0.1\ntap nobutton 1\nframes 2\ntap charabutton 1\nframes 2\n");
    auto& portrait = s.at("hub/apart/room/charastatus/portrait");
    auto& anm = *portrait.get<::game::sta_anm>();
    auto& figure = *portrait.get<engine::animator>();
    ASSERT_TRUE(portrait.shown());
    ASSERT_NE(figure.set(), nullptr);
    EXPECT_EQ(figure.set()->name, "3_nukumo");
    EXPECT_EQ(portrait.position.x, 480);
    s.run("frames 1\n");
    EXPECT_EQ(figure.state(), "run");
    float y = portrait.position.y;
    // The first step came with that frame; 47 more reach -240, still running.
    s.run("frames 47\n");
    EXPECT_EQ(portrait.position.x, -240);
    EXPECT_FALSE(anm.anmon);
    EXPECT_EQ(figure.state(), "run");
    s.run("frames 1\n");
    EXPECT_TRUE(anm.anmon);
    s.run("frames 1\n");
    EXPECT_EQ(figure.state(), "walk");
    s.run("frames 60\n");
    EXPECT_EQ(portrait.position.x, -240);
    EXPECT_EQ(portrait.position.y, y) << "only x moves";
}

TEST(ScreensHouse, TheHouseShowsItsBuiltRoomsAndWhoLivesWhere)
{
    play s(engine::save_values { { "flag", 1 }, { "alv", 2 }, { "rentdata04", 60000 }, { "rentdata05", 60000 },
        { "rc0data01", 1 }, { "rc1data01", 2 }, { "rc0data05", 9 } });
    s.run(ongoing_game());
    auto& house = *s.scene().root().get_in_children<::game::housecon>();
    for (std::size_t i = 0; i < 10; ++i)
        EXPECT_EQ(house.roomobj[i]->get<engine::image>()->picture, i < 5 ? "room_built" : "room_unbuilt") << i;
    auto figure_of = [&](std::size_t room, std::size_t place) -> std::string {
        auto* f = house.figures[room][place];
        if (!f->shown_self())
            return "";
        auto* set = f->get<engine::animator>()->set();
        return set ? set->name : "?";
    };
    EXPECT_EQ(figure_of(0, 0), "1_poporo");
    EXPECT_EQ(figure_of(0, 1), "2_marutan");
    EXPECT_EQ(figure_of(0, 2), "");
    EXPECT_EQ(figure_of(4, 0), "9_poteko");
    EXPECT_EQ(figure_of(1, 0), "");

    // Tenants who move out leave the picture on the next frame.
    s.run("set status.rooms.0.rc [2,0,0,0,0]\nframes 1\n");
    EXPECT_EQ(figure_of(0, 0), "2_marutan");
    EXPECT_EQ(figure_of(0, 1), "");
    // The money label follows the purse.
    auto d = s.run("set status.yen 1234567\nframes 1\ndump\n").at(0);
    EXPECT_TRUE(has_text(d, "1,234,567"));
}

TEST(ScreensHub, RapidSwitchingStillLeavesOneEntryPerRoom)
{
    play s;
    // The list's rebuild takes two frames; the publicity switch there and back starts another
    // before the first has made its entries.
    s.run(ongoing_game() + "tap apabutton\ntap cmbutton\ntap cmbutton\nwait 0.1\n");
    auto& content = s.at("hub/apart/apartno/content");
    EXPECT_EQ(content.child_count(), 3u);
}

TEST(ScreensHub, LeavingThePublicityPanelWithItsConfirmationOpenGivesTheMainButtonsBack)
{
    play s;
    s.run(ongoing_game() + "tap apabutton\ntap cmbutton\ntap b2b\nframes 1\n");
    auto& apartb = s.at("hub/mainbuttons/apartb");
    EXPECT_FALSE(apartb.get<engine::image>()->tap_response);
    // Back to the room list with the question still open: the main buttons work again.
    s.run("tap cmbutton\nframes 1\n");
    EXPECT_TRUE(apartb.get<engine::image>()->tap_response);
    s.run("tap apabutton\nframes 1\n");
    EXPECT_FALSE(s.shown("hub/apart"));
    // Back on the publicity panel the question is still there, and the buttons rest again.
    s.run("tap apabutton\ntap cmbutton\nframes 1\n");
    EXPECT_TRUE(s.shown("hub/apart/cm/agp"));
    EXPECT_FALSE(apartb.get<engine::image>()->tap_response);
}

TEST(ScreensLayout, TheGuideWindowCoversNoMainButtonNorThePublicityConfirmation)
{
    // The fairy speaks over the hub: a dunning letter, a purchase explained, a plain message.
    play s(engine::save_values { { "flag", 1 }, { "rc0data01", 1 }, { "rcinc0data01", 15000 }, { "nopaydata01", 2 } });
    s.run(ongoing_game() + "set status.yen 5000000\n");
    auto& sc = s.scene();
    auto* bar = sc.root().find_path("hub/mainbuttons");
    ASSERT_NE(bar, nullptr);
    auto overlaps = [](const engine::rect& a, const engine::rect& b) {
        return a.left() < b.right() && b.left() < a.right() && a.bottom() < b.top() && b.bottom() < a.top();
    };
    auto windows = [&] {
        std::vector<engine::rect> out;
        std::function<void(engine::game_object&)> walk = [&](engine::game_object& o) {
            if (!o.shown_self() || o.marked_for_removal())
                return;
            if (o.name() == ::game::msgwaku_name)
                out.push_back(sc.world_rect(o));
            for (std::size_t i = 0; i < o.child_count(); ++i)
                walk(o.child(i));
        };
        walk(sc.root());
        return out;
    };
    auto check = [&](const char* when, std::vector<const char*> also) {
        SCOPED_TRACE(when);
        auto open = windows();
        ASSERT_FALSE(open.empty());
        std::vector<engine::game_object*> kept;
        for (std::size_t i = 0; i < bar->child_count(); ++i)
            kept.push_back(&bar->child(i));
        for (auto* op : also) {
            auto* b = s.button(op);
            ASSERT_NE(b, nullptr) << op;
            kept.push_back(b);
        }
        for (auto& w : open)
            for (auto* b : kept)
                EXPECT_FALSE(overlaps(w, sc.world_rect(*b))) << b->name();
    };
    // Fully open: the window has reached its full size by then.
    s.run("tap apabutton\nwait 0.5\ntap nobutton 1\nframes 2\ntap rentunpaid\nwait 1\n");
    check("the dunning letter", {});
    s.run("wait 6\ntap roomclose\nwait 0.5\ntap cmbutton\nwait 0.5\ntap b1b\nwait 1\n");
    check("a purchase explained", { "agyes", "agno" });
}

TEST(ScreensLayout, TheTenantCardLeavesEveryTenantWithinReach)
{
    // A full room: ぽぽろ, まるたん, ぬくも, ガンボ, ちくわん.
    play s(engine::save_values { { "flag", 1 } });
    s.run(ongoing_game() + "set status.rooms.0.rc [1,2,3,4,5]\ntap apabutton\nwait 0.2\ntap nobutton 1\nwait 0.2\n");
    auto& sc = s.scene();
    auto& rows = s.at("hub/apart/room/tenants");
    ASSERT_EQ(rows.child_count(), 5u);
    s.run("tap charabutton 1\nwait 0.5\n");
    auto& card = s.at("hub/apart/room/charastatus");
    ASSERT_TRUE(card.shown());
    auto overlaps = [](const engine::rect& a, const engine::rect& b) {
        return a.left() < b.right() && b.left() < a.right() && a.bottom() < b.top() && b.bottom() < a.top();
    };
    // The rows it does not cover are tapped as ever: its ribbon keeps clear of the third.
    std::size_t covered = 0;
    for (std::size_t i = 0; i < rows.child_count(); ++i) {
        bool under = overlaps(sc.world_rect(card), sc.world_rect(rows.child(i)));
        if (under)
            ++covered;
        else
            EXPECT_EQ(engine::button_reached_at(sc, rows.child(i)), &rows.child(i)) << "row " << i + 1;
    }
    EXPECT_EQ(covered, 2u) << "the fourth and fifth rows lie under the card";
    // Its arrows go through every tenant in the room's order, and round.
    auto name = [&] { return card.child(3).get<engine::text>()->str(); };
    EXPECT_EQ(name(), "ぽぽろ");
    strings seen;
    for (int i = 0; i < 5; ++i) {
        s.run("tap charaon\nwait 0.2\n");
        seen.push_back(name());
    }
    EXPECT_EQ(seen, (strings { "まるたん", "ぬくも", "ガンボ", "ちくわん", "ぽぽろ" }));
    s.dump();
    s.run("tap charaback\nwait 0.2\n");
    EXPECT_EQ(name(), "ちくわん");
    EXPECT_EQ(effects(s.dump()), strings { "se_click" }) << "it clicks as a tap on the row does";
    // A room of one has nobody else to go to.
    s.run(
        "set status.rooms.1.rc [6,0,0,0,0]\ntap roomclose\nwait 0.2\ntap nobutton 2\nwait 0.2\n"
        "tap charabutton 1\nwait 0.2\n");
    EXPECT_EQ(name(), "ぺっぺー");
    EXPECT_FALSE(s.at("hub/apart/room/charastatus/on").shown());
    EXPECT_FALSE(s.at("hub/apart/room/charastatus/back").shown());
}

TEST(ScreensLayout, ANewGuideWindowHidesTheOlderForGoodInTheSamePlace)
{
    // A purchase explained (3 s), then refused for want of money (1 s) while the explanation is
    // still up.
    play s(engine::save_values { { "flag", 1 } });
    s.run(ongoing_game() + "set status.yen 0\ntap apabutton\nwait 0.5\ntap cmbutton\nwait 0.5\ntap b1b\nwait 1\n");
    auto& sc = s.scene();
    auto windows = [&] {
        std::vector<engine::game_object*> out;
        auto& spawner = s.at("msg");
        for (std::size_t i = 0; i < spawner.child_count(); ++i)
            if (!spawner.child(i).marked_for_removal() && spawner.child(i).name() == ::game::msgwaku_name)
                out.push_back(&spawner.child(i));
        return out;
    };
    auto drawn = [](engine::game_object& w) { return w.get<engine::image>()->visible; };
    ASSERT_EQ(windows().size(), 1u);
    auto* explanation = windows()[0];
    float foot = sc.world_rect(*explanation).bottom();
    s.run("tap agyes\nwait 0.5\n");
    auto open = windows();
    ASSERT_EQ(open.size(), 2u) << "the explanation stays open on its own time";
    EXPECT_FALSE(drawn(*open[0])) << "nothing of the older shows through or around the newer";
    EXPECT_TRUE(drawn(*open[1]));
    EXPECT_FLOAT_EQ(sc.world_rect(*open[1]).bottom(), foot) << "the newer takes the same place";
    // The refusal closes before the explanation does: the explanation does not come back.
    s.run("wait 1\n");
    open = windows();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0], explanation);
    EXPECT_FALSE(drawn(*explanation));
    s.run("wait 2\n");
    EXPECT_TRUE(windows().empty());
}

TEST(ScreensLayout, TheSettingsPanelsPiecesStandApartAndTheWayOutHasARowOfItsOwn)
{
    play s(engine::save_values { { "flag", 1 } });
    s.run(ongoing_game() + "tap conbutton\nwait 0.5\n");
    auto& sc = s.scene();
    auto& panel = s.at("config");
    ASSERT_TRUE(panel.shown());
    const engine::rect inside = sc.world_rect(panel);
    // Its pieces: every child but the ribbon and the ×, which sit on the panel's top edge.
    std::vector<engine::game_object*> pieces;
    for (std::size_t i = 0; i < panel.child_count(); ++i) {
        auto& c = panel.child(i);
        if (c.shown_self() && c.name() != "ribbon" && c.name() != "close")
            pieces.push_back(&c);
    }
    ASSERT_GE(pieces.size(), 10u);
    const float border = 20;   // the panel's painted frame
    for (auto* a : pieces) {
        auto r = sc.world_rect(*a);
        EXPECT_GE(r.left(), inside.left() + border) << a->name();
        EXPECT_LE(r.right(), inside.right() - border) << a->name();
        EXPECT_GE(r.bottom(), inside.bottom() + border) << a->name();
        for (auto* b : pieces) {
            if (a == b)
                continue;
            auto q = sc.world_rect(*b);
            bool overlap = r.left() < q.right() && q.left() < r.right() && r.bottom() < q.top() && q.bottom() < r.top();
            EXPECT_FALSE(overlap) << a->name() << " over " << b->name();
        }
    }
    // Nothing else shares the way out's row, so that it is not taken for one of the switches.
    auto end = sc.world_rect(s.at("config/gameend"));
    for (auto* p : pieces) {
        if (p->name() == "gameend")
            continue;
        auto r = sc.world_rect(*p);
        EXPECT_FALSE(r.bottom() < end.top() && end.bottom() < r.top()) << p->name() << " beside the way out";
    }
}
