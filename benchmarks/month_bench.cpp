// One month turnover with its save, in a game at its fullest: all ten rooms built, all nineteen
// comedians living in the house, a full line-up, a room to evict and every comedian's routine
// list written. The frame in which the month label settles the month (fees, learning and the
// routine lists' keys, rents, evictions, arrivals, the income notice) plus the income sequence's
// save of every other key, on a memory store: CPU time without the disk's sync. Target: < 2 ms.

#include "engine/save_store.h"
#include "engine/services.h"
#include "scene/session.h"
#include "state/status_store.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

engine::save_values full_house()
{
    engine::save_values v { { "flag", 1 }, { "yen", 5000000 }, { "month", 7 }, { "pop", 6000 }, { "alv", 4 },
        { "llv", 4 } };
    for (int room = 0; room < game::room_count; ++room)
        engine::assign(v, game::room_key("rent", room), 60000 + 5000 * room);
    // Comedians 1 to 19, two to a room; the last room in arrears at its final notice.
    for (int c = 1; c <= 19; ++c) {
        int room = (c - 1) / 2, place = (c - 1) % 2;
        engine::assign(v, game::place_key("rc", place, room), c);
        engine::assign(v, game::place_key("rcinc", place, room), room == 9 ? 1000 : 40000);
    }
    engine::assign(v, game::room_key("nopay", 9), 5);
    return v;
}

void BM_month_turnover_with_save(benchmark::State& state)
{
    const engine::save_values stored = full_house();
    for (auto _ : state) {
        state.PauseTiming();
        // A fresh game each time, so every turnover does the same work.
        engine::memory_store store(stored);
        engine::fake_services services;
        auto s = std::make_unique<game::session>(store, services, 7);
        s->scene().root().find_child("hub")->set_shown(true);
        s->run_frame();
        s->run_frame();
        auto& g = s->g();
        g.status.livemember = { 1, 3, 5, 7, 9, 2, 4, 6, 8, 10 };
        g.monthcon.monthup = true;
        state.ResumeTiming();

        s->run_frame();
        game::save_status(store, g.status);
        store.commit_frame();

        state.PauseTiming();
        if (g.status.monthint != 8 || g.status.rooms[9].rc[0] != 0) {
            state.SkipWithError("the month did not turn as set up");
            break;
        }
        benchmark::DoNotOptimize(store.values().size());
        s.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_month_turnover_with_save)->Unit(benchmark::kMicrosecond);

}
