// Drawn frames of the screens a player sits on longest, at 720 x 1280 with caches warm: the title
// and the hub at rest, where little or nothing moves and so little or nothing is repainted.
// Target for the hub at rest: < 0.3 ms a frame.
// Run: SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy komorebi_bench --benchmark_filter=Screen

#include "bench_games.h"

namespace {

// The title of a new game, its music and leaves as they come.
void BM_ScreenTitleDrawnFrame(benchmark::State& state)
{
    engine::memory_store store;
    engine::fake_services services;
    game::session s(store, services, 7);
    bench::time_drawing(state, s, [] {});
}
BENCHMARK(BM_ScreenTitleDrawnFrame)->Unit(benchmark::kMillisecond);

// The hub of a game under way, between the wandering comedians: every seven seconds the hub is
// shown anew (which sends the walkers home and restarts their clock), out of the timing.
void BM_ScreenHubDrawnFrameAtRest(benchmark::State& state)
{
    bench::hub_game game;
    int frame = 0;
    bench::time_drawing(state, game.s, [&] {
        if (++frame % 420 == 0)
            game.show_again();
    });
}
BENCHMARK(BM_ScreenHubDrawnFrameAtRest)->Unit(benchmark::kMillisecond);

}
