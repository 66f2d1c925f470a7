// The start-up cost of the game's audio: every music track and effect is synthesised when the
// game starts, so all fifteen clips together should take well under 150 ms on one core at
// 44.1 kHz.

#include "frontend/synth.h"

#include <benchmark/benchmark.h>

#include <utility>

namespace {

// The clips with the lengths the scene declares for them.
constexpr std::pair<const char*, double> clips[] = {
    { "bgm_op", 32.0 },
    { "bgm_apart", 48.0 },
    { "bgm_manzaichoice", 32.0 },
    { "bgm_zero", 4.0 },
    { "se_click", 0.08 },
    { "se_laugh", 2.5 },
    { "se_laughsmall", 1.2 },
    { "se_money", 0.6 },
    { "se_nextmonth", 1.2 },
    { "se_talk1", 0.15 },
    { "se_talk2", 0.3 },
    { "se_talk3", 0.5 },
    { "se_tukkomi", 0.25 },
    { "se_uke", 3.0 },
    { "se_yayauke", 2.0 },
};

void BM_synthesize_all(benchmark::State& state)
{
    double seconds = 0.0;
    for (auto _ : state) {
        for (const auto& [name, length] : clips) {
            auto clip = frontend::synthesize(name, length);
            benchmark::DoNotOptimize(clip);
        }
    }
    for (const auto& clip : clips)
        seconds += clip.second;
    // Seconds of audio rendered per second of work.
    state.counters["audio_s_per_s"] =
        benchmark::Counter(seconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_synthesize_all)->Unit(benchmark::kMillisecond);

// Each clip on its own, to see where the time goes.
void BM_synthesize_one(benchmark::State& state)
{
    const auto& [name, length] = clips[state.range(0)];
    state.SetLabel(name);
    for (auto _ : state) {
        auto clip = frontend::synthesize(name, length);
        benchmark::DoNotOptimize(clip);
    }
}
BENCHMARK(BM_synthesize_one)->DenseRange(0, 14)->Unit(benchmark::kMillisecond);

}
