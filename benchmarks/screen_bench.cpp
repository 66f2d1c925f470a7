// Drawn frames of the screens a player sits on longest, at 720 x 1280 with caches warm: the title
// and the hub at rest, where little or nothing moves and so little or nothing is repainted.
// Target for the hub at rest: < 0.3 ms a frame.
// Run: SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy komorebi_bench --benchmark_filter=Screen

#include "engine/save_store.h"
#include "engine/services.h"
#include "frontend/font_finder.h"
#include "frontend/tree_renderer.h"
#include "scene/session.h"

#include <benchmark/benchmark.h>

#include <optional>
#include <variant>

namespace {

std::optional<frontend::font_face> japanese_font()
{
    auto found = frontend::font_finder::find(std::nullopt);
    if (auto* face = std::get_if<frontend::font_face>(&found))
        return *face;
    return std::nullopt;
}

void report(benchmark::State& state, const frontend::tree_renderer& tree, double repainted)
{
    state.counters["repainted_share"] =
        benchmark::Counter(repainted / (720.0 * 1280.0), benchmark::Counter::kAvgIterations);
    state.counters["operations"] = static_cast<double>(tree.last_frame().operations);
}

// The title of a new game, its music and leaves as they come.
void BM_ScreenTitleDrawnFrame(benchmark::State& state)
{
    auto face = japanese_font();
    if (!face) {
        state.SkipWithError("no Japanese font installed");
        return;
    }
    engine::memory_store store;
    engine::fake_services services;
    game::session s(store, services, 7);
    frontend::tree_renderer tree(*face);
    tree.open();
    for (int i = 0; i < 120; ++i) {
        s.run_frame();
        tree.draw(s.scene(), 720, 1280);
    }
    double repainted = 0;
    for (auto _ : state) {
        state.PauseTiming();
        s.run_frame();
        state.ResumeTiming();
        tree.draw(s.scene(), 720, 1280);
        benchmark::DoNotOptimize(tree.pixels());
        repainted += static_cast<double>(tree.last_frame().repainted_pixels);
    }
    report(state, tree, repainted);
}
BENCHMARK(BM_ScreenTitleDrawnFrame)->Unit(benchmark::kMillisecond);

// The hub of a game under way, between the wandering comedians: every seven seconds the hub is
// shown anew (which sends the walkers home and restarts their clock), out of the timing.
void BM_ScreenHubDrawnFrameAtRest(benchmark::State& state)
{
    auto face = japanese_font();
    if (!face) {
        state.SkipWithError("no Japanese font installed");
        return;
    }
    engine::memory_store store(engine::save_values { { "flag", 1 } });
    engine::fake_services services;
    game::session s(store, services, 7);
    auto* hub = s.scene().root().find_child("hub");
    hub->set_shown(true);
    frontend::tree_renderer tree(*face);
    tree.open();
    for (int i = 0; i < 180; ++i) {
        s.run_frame();
        tree.draw(s.scene(), 720, 1280);
    }
    double repainted = 0;
    int frame = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (++frame % 420 == 0) {
            hub->set_shown(false);
            hub->set_shown(true);
            s.run_frame();
            tree.draw(s.scene(), 720, 1280);
        }
        s.run_frame();
        state.ResumeTiming();
        tree.draw(s.scene(), 720, 1280);
        benchmark::DoNotOptimize(tree.pixels());
        repainted += static_cast<double>(tree.last_frame().repainted_pixels);
    }
    report(state, tree, repainted);
}
BENCHMARK(BM_ScreenHubDrawnFrameAtRest)->Unit(benchmark::kMillisecond);

}
