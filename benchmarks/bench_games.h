#pragma once
// The games the benchmarks play on: a game under way on its hub, and a theatre of grade 4 with
// its full house of 80 guests (thinned out to fewer when asked), laughing at a punchline now and
// then while the director's step clock is held, so that however many iterations run the show
// never reaches its end (where the guests leave and the pointers kept here would dangle).

#include "engine/save_store.h"
#include "engine/services.h"
#include "frontend/font_finder.h"
#include "frontend/tree_renderer.h"
#include "live/guestcon.h"
#include "live/manzaicon.h"
#include "scene/session.h"

#include <benchmark/benchmark.h>

#include <optional>
#include <variant>
#include <vector>

namespace bench {

inline std::optional<frontend::font_face> japanese_font()
{
    auto found = frontend::font_finder::find(std::nullopt);
    if (auto* face = std::get_if<frontend::font_face>(&found))
        return *face;
    return std::nullopt;
}

// A game whose opening is over, on its hub.
struct hub_game {
    engine::memory_store store;
    engine::fake_services services;
    game::session s;
    engine::game_object* hub;

    explicit hub_game(engine::save_values values = { { "flag", 1 } })
        : store(std::move(values))
        , s(store, services, 7)
        , hub(s.scene().root().find_child("hub"))
    {
        // As the title's はじめる leaves it: the hub shown, the title hidden.
        hub->set_shown(true);
        if (auto* title = s.scene().root().find_child("title"))
            title->set_shown(false);
    }
    // Shown anew, which sends the wandering comedians home and restarts their clock.
    void show_again()
    {
        hub->set_shown(false);
        hub->set_shown(true);
    }
};

struct full_house {
    engine::memory_store store { engine::save_values { { "flag", 1 }, { "llv", 4 }, { "pop", 6000 } } };
    engine::fake_services services;
    game::session s { store, services, 7 };
    engine::game_object* panel = nullptr;
    std::vector<game::guestcon*> guests;
    int frame = 0;

    full_house()
    {
        s.scene().root().find_child("hub")->set_shown(true);
        s.run_frame();
        s.run_frame();
        auto& st = s.g().status;
        st.livemember = { 1, 0, 0, 0, 0, 2, 0, 0, 0, 0 };
        st.liveneta = { { 1, 0, 0, 0, 0, 2, 0, 0, 0, 0 }, std::vector<int>(10), std::vector<int>(10) };
        panel = s.scene().root().find_child("manzaicom");
    }
    void open()
    {
        s.scene().root().find_child("hub")->set_shown(false);
        panel->set_shown(true);
    }
    void seat_everyone()
    {
        open();
        s.run_frame();
        s.run_frame();
        s.run_frame();
        guests.clear();
        collect(*panel);
    }
    void collect(engine::game_object& o)
    {
        if (auto* g = o.get<game::guestcon>(); g && !o.marked_for_removal())
            guests.push_back(g);
        for (std::size_t i = 0; i < o.child_count(); ++i)
            collect(o.child(i));
    }
    // Only `keep` of the guests stay in their seats.
    void thin_to(std::size_t keep)
    {
        while (guests.size() > keep) {
            s.scene().remove(guests.back()->object());
            guests.pop_back();
        }
    }
    void hold_clock() { panel->get<game::manzaicon>()->count_frames = 0; }
    // The audience as it is before a punchline: nobody laughing, no record pending.
    void calm()
    {
        auto& g = s.g();
        for (auto* gc : guests) {
            gc->g_laughnow = 0;
            gc->g_sta = 0;
            gc->renuke = 0;
            gc->rensuberi = 0;
            gc->stop_all_sequences();
        }
        g.laughcon.lpnow = 0;
        hold_clock();
        g.manzaicon.mathtime = false;
        g.manzaicon.guestdata.clear();
        s.run_frame();
    }
    // The punchline's hit record: a duo's routine with its retort, shouted half-way.
    void punchline()
    {
        auto& m = s.g().manzaicon;
        m.guestdata.push_back(game::toguest(1, 0, 3, 30, 20, "ぽぽろ", "まるたん", 10, 110, 105));
        m.mathtime = true;
    }
    // Before each frame of a house that laughs on: the clock held, a punchline every three
    // seconds (its frame, in which every guest changes at once, among those that follow).
    void laugh_on()
    {
        hold_clock();
        if (++frame % 180 != 0)
            return;
        calm();
        punchline();
    }
};

// Times the drawing of the frames a game runs, at 720 x 1280, after some frames to warm the
// caches: `before` runs before each frame, and the frame itself, out of the timing. Counts the
// share of the frame repainted, what was painted or rasterised anew, and what was drawn.
template <class Before>
void time_drawing(benchmark::State& state, game::session& s, Before before)
{
    auto face = japanese_font();
    if (!face) {
        state.SkipWithError("no Japanese font installed");
        return;
    }
    frontend::tree_renderer tree(*face);
    tree.open();
    for (int i = 0; i < 180; ++i) {
        before();
        s.run_frame();
        tree.draw(s.scene(), 720, 1280);
    }
    double repainted = 0, painted = 0, rasterised = 0;
    for (auto _ : state) {
        state.PauseTiming();
        before();
        s.run_frame();
        state.ResumeTiming();
        tree.draw(s.scene(), 720, 1280);
        benchmark::DoNotOptimize(tree.pixels());
        repainted += static_cast<double>(tree.last_frame().repainted_pixels);
        painted += static_cast<double>(tree.last_frame().pictures_painted);
        rasterised += static_cast<double>(tree.last_frame().texts_rasterised);
    }
    auto per_frame = [](double v) { return benchmark::Counter(v, benchmark::Counter::kAvgIterations); };
    state.counters["repainted_share"] = per_frame(repainted / (720.0 * 1280.0));
    state.counters["pictures_painted"] = per_frame(painted);
    state.counters["texts_rasterised"] = per_frame(rasterised);
    state.counters["operations"] = static_cast<double>(tree.last_frame().operations);
    state.counters["objects"] = static_cast<double>(tree.last_frame().objects);
}

}
