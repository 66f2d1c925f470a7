// The live show at its fullest: a theatre of grade 4 with 80 guests. Three costs, each on one
// core: the frame of a punchline, when every guest reacts to the hit record (logic only; target
// < 100 µs); that frame drawn at 720 x 1280 with the software renderer, caches warm (target
// < 4 ms, with nothing re-rasterised that did not change); and preparing the show: building the
// sixteen blocks of seats and seating the 80 guests on their first frame (target < 5 ms).
// Run: SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy komorebi_bench --benchmark_filter=Show

#include "engine/save_store.h"
#include "engine/services.h"
#include "frontend/font_finder.h"
#include "frontend/tree_renderer.h"
#include "live/guestcon.h"
#include "live/manzaicon.h"
#include "scene/session.h"

#include "allocation_count.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <variant>
#include <vector>

namespace {

struct full_house {
    engine::memory_store store { engine::save_values { { "flag", 1 }, { "llv", 4 }, { "pop", 6000 } } };
    engine::fake_services services;
    game::session s { store, services, 7 };
    engine::game_object* panel = nullptr;
    std::vector<game::guestcon*> guests;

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
    // The audience as it is before a punchline: nobody laughing, no record pending.
    // The director's step clock held back, so that however many iterations run the show never
    // reaches its end, where the guests leave and these pointers would dangle.
    void hold_clock() { panel->get<game::manzaicon>()->count_frames = 0; }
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
};

void BM_ShowPunchlineFrameFullHouse(benchmark::State& state)
{
    full_house h;
    h.seat_everyone();
    if (h.guests.size() != 80) {
        state.SkipWithError("the house is not full");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        h.calm();
        h.punchline();
        state.ResumeTiming();
        h.s.run_frame();
    }
    state.counters["guests"] = static_cast<double>(h.guests.size());
}
BENCHMARK(BM_ShowPunchlineFrameFullHouse)->Unit(benchmark::kMicrosecond);

// A frame of the full house during a routine between punchlines, logic only: the walk over the
// tree, the guests' frame steps, the laugh meter, the animators. Steady frames allocate nothing.
void BM_ShowSteadyFrameFullHouse(benchmark::State& state)
{
    full_house h;
    h.seat_everyone();
    if (h.guests.size() != 80) {
        state.SkipWithError("the house is not full");
        return;
    }
    h.s.g().manzaicon.program = 20;
    for (int i = 0; i < 7 * 60; ++i)
        h.s.run_frame();
    h.calm();
    for (int i = 0; i < 60; ++i)
        h.s.run_frame();
    std::uint64_t before = bench::allocations();
    for (auto _ : state) {
        h.hold_clock();
        h.s.run_frame();
    }
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(bench::allocations() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ShowSteadyFrameFullHouse)->Unit(benchmark::kMicrosecond);

// A drawn frame while the house laughs: the guests hop and their marks move, which is drawing,
// not painting. A punchline every three seconds keeps the house laughing for however many
// iterations run; its frame, in which every guest changes at once, is among them.
void BM_ShowDrawnFullHouseFrame(benchmark::State& state)
{
    auto found = frontend::font_finder::find(std::nullopt);
    if (!std::holds_alternative<frontend::font_face>(found)) {
        state.SkipWithError("no Japanese font installed");
        return;
    }
    full_house h;
    h.seat_everyone();
    h.s.g().manzaicon.program = 20;   // the house dark, as during a routine
    frontend::tree_renderer tree(std::get<frontend::font_face>(found));
    tree.open();
    // Past the guide's welcome, whose letters are still appearing in the first seconds.
    for (int i = 0; i < 7 * 60; ++i)
        h.s.run_frame();
    h.calm();
    h.punchline();
    // Warm: every picture and text once, and the laughing states under way.
    for (int i = 0; i < 30; ++i) {
        h.s.run_frame();
        tree.draw(h.s.scene(), 720, 1280);
    }
    double painted = 0, rasterised = 0, repainted = 0;
    int frame = 0;
    for (auto _ : state) {
        state.PauseTiming();
        h.hold_clock();
        if (++frame % 180 == 0) {
            h.calm();
            h.punchline();
        }
        h.s.run_frame();
        state.ResumeTiming();
        tree.draw(h.s.scene(), 720, 1280);
        benchmark::DoNotOptimize(tree.pixels());
        painted += static_cast<double>(tree.last_frame().pictures_painted);
        rasterised += static_cast<double>(tree.last_frame().texts_rasterised);
        repainted += static_cast<double>(tree.last_frame().repainted_pixels);
    }
    state.counters["repainted_share"] =
        benchmark::Counter(repainted / (720.0 * 1280.0), benchmark::Counter::kAvgIterations);
    state.counters["pictures_painted"] = benchmark::Counter(painted, benchmark::Counter::kAvgIterations);
    state.counters["texts_rasterised"] = benchmark::Counter(rasterised, benchmark::Counter::kAvgIterations);
    state.counters["objects"] = static_cast<double>(tree.last_frame().objects);
}
BENCHMARK(BM_ShowDrawnFullHouseFrame)->Unit(benchmark::kMillisecond);

// Showing the panel and the first frame, in which every guest takes its seat.
void BM_ShowPreparationFullHouse(benchmark::State& state)
{
    full_house h;
    auto& rows = h.s.scene().root().find_path("manzaicom/seat")->child(1);
    for (auto _ : state) {
        h.open();
        h.s.run_frame();
        state.PauseTiming();
        for (std::size_t i = 0; i < rows.child_count(); ++i)
            h.s.scene().remove(rows.child(i));
        h.panel->set_shown(false);
        h.s.run_frame();
        h.s.run_frame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ShowPreparationFullHouse)->Unit(benchmark::kMillisecond);

}
