// A complete live show at its fullest, headless: five duos with three routines each in front of
// 80 guests (theatre grade 4, the top popularity), from the panel's showing to its closing, and
// the same show skipped at once. Each iteration plays one whole show on a fresh game; the
// counters give the frames a show takes and the frames per second.
// Targets: the whole show in < 1 s of wall time (at least 20,000 frames a second), skipped < 0.1 s.

#include "engine/save_store.h"
#include "engine/services.h"
#include "live/manzaicon.h"
#include "scene/session.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

enum class play { whole, skipped };

// Funny men ぽぽろ, まるたん, ぬくも, ちくわん, ぺっぺー with the straight men ガンボ, こんぶ,
// ねじまき, 森川, みかんもち; every act three routines, each with its own retort.
void full_lineup(game::status_globals& s)
{
    s.livemember = { 1, 2, 3, 5, 6, 4, 8, 13, 14, 19 };
    s.liveneta = {
        { 13, 35, 24, 24, 11, 21, 31, 6, 22, 30 },
        { 1, 5, 9, 3, 7, 2, 6, 2, 8, 4 },
        { 3, 7, 1, 5, 9, 4, 8, 4, 2, 6 },
    };
}

void run_show(benchmark::State& state, play how)
{
    const engine::save_values stored { { "flag", 1 }, { "pop", 5000 }, { "llv", 4 }, { "sbgm", -10.0f } };
    std::int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::memory_store store(stored);
        engine::fake_services services;
        auto s = std::make_unique<game::session>(store, services, 3);
        s->run_frame();
        full_lineup(s->g().status);
        auto* panel = s->scene().root().find_child("manzaicom");
        auto& director = *panel->get<game::manzaicon>();
        s->run_frame();
        std::int64_t before = s->scene().frames_run();
        state.ResumeTiming();

        panel->set_shown(true);
        s->run_frame();
        if (how == play::skipped)
            director.skipb();
        bool closing = false;
        while (!(closing && s->g().manzaicon.program == 0)) {
            s->run_frame();
            closing = closing || s->g().manzaicon.program >= 90;
        }

        state.PauseTiming();
        frames = s->scene().frames_run() - before;
        // 80 guests of group 7 and up hold at least 80 × 780 of laughter.
        if (panel->shown() || s->g().laughcon.lpmax < 80 * 780) {
            state.SkipWithError("the show did not play to its end in front of an audience");
            break;
        }
        s.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["frames_per_s"] = benchmark::Counter(
        static_cast<double>(frames) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_full_house_show(benchmark::State& state)
{
    run_show(state, play::whole);
}
void BM_full_house_show_skipped(benchmark::State& state)
{
    run_show(state, play::skipped);
}

}

BENCHMARK(BM_full_house_show)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_full_house_show_skipped)->Unit(benchmark::kMillisecond)->UseRealTime();
