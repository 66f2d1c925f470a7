#pragma once
// The live preparation played through the driver: an ongoing game with a house set up by the
// script, opened on the overview, and the overview's parts at hand for what a dump does not show
// (which chooser is open, what a slot button or routine row reads, the preview's figures).

#include "engine/button.h"
#include "engine/text.h"
#include "screens/hub_fixture.h"
#include "shell/textcon.h"

#include <string>
#include <vector>

namespace prep_test {

using namespace hub_test;

// Room 101: ぽぽろ 1, ガンボ 4 (a straight man), まるたん 2; room 102: ぬくも 3, こんぶ 8 (a straight man).
inline constexpr const char* two_rooms = "set status.rooms.0.rc [1,4,2,0,0]\nset status.rooms.1.rc [3,8,0,0,0]\n";

// The script that opens the overview after `setup` (set commands) in an ongoing game.
inline std::string on_overview(const std::string& setup = two_rooms)
{
    return ongoing_game() + setup + "tap manbutton\nwait 0.1\ntap manzaiopen\nframes 1\n";
}

inline const char* overview_path = "hub/manzai/manzaichoice";

struct prep : play {
    explicit prep(const std::string& setup = two_rooms) { run(on_overview(setup)); }

    engine::game_object& overview() { return at(overview_path); }
    engine::game_object& netajun() { return at(std::string(overview_path) + "/netajun"); }
    engine::game_object& figure(int n)
    {
        return at(std::string(overview_path) + "/stage/charabox/chara" + std::to_string(n + 1));
    }

    std::string slot_label(int slot)
    {
        auto path = std::string(overview_path) + (slot < 5 ? "/board/bokes/slot" : "/board/tsukkomis/slot")
            + std::to_string(slot % 5) + "/name";
        return at(path).get<engine::text>()->str();
    }
    std::string row_label(int n)
    {
        return at(std::string(overview_path) + "/netajun/rows/row" + std::to_string(n) + "/name")
            .get<engine::text>()
            ->str();
    }
    bool row_enabled(int n)
    {
        return at(std::string(overview_path) + "/netajun/rows/row" + std::to_string(n))
            .get<engine::button>()
            ->interactable;
    }
    std::string title() { return netajun().get_in_children<engine::text>()->str(); }

    // The entries of the open line-up chooser (the overview's sixth child), or none.
    strings lineup_entries() { return overview().child_count() > 5 ? entries(overview().child(5)) : strings {}; }
    // The entries of the open routine chooser (on the routine panel), heading left out, or none.
    strings routine_entries()
    {
        auto& panel = netajun();
        if (panel.child_count() < 3)
            return {};
        auto all = entries(panel.child(2));
        return strings(all.begin() + 1, all.end());
    }
    // The lines the figure's live bubbles carry.
    strings bubbles(int n)
    {
        strings out;
        auto& f = figure(n);
        for (std::size_t i = 0; i < f.child_count(); ++i)
            if (auto* t = f.child(i).get<::game::textcon>(); t && !f.child(i).marked_for_removal())
                out.push_back(t->talktext);
        return out;
    }

private:
    static strings entries(engine::game_object& chooser)
    {
        strings out;
        // Root, panel, list container.
        auto& list = chooser.child(0).child(0);
        for (std::size_t i = 0; i < list.child_count(); ++i)
            if (!list.child(i).marked_for_removal())
                if (auto* t = list.child(i).get_in_children<engine::text>())
                    out.push_back(t->str());
        return out;
    }
};

}
