// The live show at its fullest: a theatre of grade 4 with 80 guests. Three costs, each on one
// core: the frame of a punchline, when every guest reacts to the hit record (logic only; target
// < 100 µs); that frame drawn at 720 x 1280 with the software renderer, caches warm (target
// < 4 ms, with nothing re-rasterised that did not change); and preparing the show: building the
// sixteen blocks of seats and seating the 80 guests on their first frame (target < 5 ms).
// Run: SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy komorebi_bench --benchmark_filter=Show

#include "allocation_count.h"
#include "bench_games.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <variant>
#include <vector>

namespace {

using bench::full_house;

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
    full_house h;
    h.seat_everyone();
    h.s.g().manzaicon.program = 20;   // the house dark, as during a routine
    // Past the guide's welcome, whose letters are still appearing in the first seconds.
    for (int i = 0; i < 7 * 60; ++i)
        h.s.run_frame();
    h.calm();
    h.punchline();
    bench::time_drawing(state, h.s, [&] { h.laugh_on(); });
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
