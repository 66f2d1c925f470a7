// The front-end's costs. From start to the first drawn frame (finding and opening the font,
// opening the audio device and starting the synthesis, painting every picture and rasterising
// every text of a small tree) should stay under 0.5 s; one drawn frame of a title-like tree at
// 720 x 1280 with the software renderer, caches warm, under 4 ms.
// Run: SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy komorebi_bench --benchmark_filter=Frontend

#include "engine/game_object.h"
#include "engine/save_store.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "engine/text.h"
#include "frontend/audio_output.h"
#include "frontend/demo_tree.h"
#include "frontend/font_finder.h"
#include "frontend/text_cache.h"
#include "frontend/tree_renderer.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fontconfig/fontconfig.h>

#include <memory>
#include <variant>

namespace {

struct demo {
    engine::memory_store store;
    engine::fake_services services;
    engine::scene scene { store, services, 1 };
    demo()
    {
        frontend::add_demo_clips(scene.clips());
        frontend::build_demo_title(scene);
    }
};

// Everything a start does before the first frame is on screen; with `all_sound`, also waits until
// every clip is synthesised (the windowed game does not: music that is not ready yet joins in
// where it would have been).
void start_to_first_frame(benchmark::State& state, bool all_sound)
{
    for (auto _ : state) {
        FcFini();   // fontconfig starts from nothing, as in a fresh process
        auto d = std::make_unique<demo>();
        auto found = frontend::font_finder::find(std::nullopt);
        if (!std::holds_alternative<frontend::font_face>(found)) {
            state.SkipWithError("no Japanese font installed");
            return;
        }
        auto tree = std::make_unique<frontend::tree_renderer>(std::get<frontend::font_face>(found));
        if (!tree->open().empty()) {
            state.SkipWithError("the font does not open");
            return;
        }
        auto audio = std::make_unique<frontend::audio_output>(d->scene.clips());
        d->scene.run_frame();
        audio->update(d->scene);
        tree->draw(d->scene, 720, 1280);
        if (all_sound)
            audio->wait_until_ready();
        benchmark::DoNotOptimize(tree->pixels());
        state.PauseTiming();   // closing the audio device and freeing everything is not start-up
        audio.reset();
        tree.reset();
        d.reset();
        state.ResumeTiming();
    }
}

void BM_FrontendStartToFirstFrame(benchmark::State& state)
{
    start_to_first_frame(state, false);
}
void BM_FrontendStartWithAllSoundReady(benchmark::State& state)
{
    start_to_first_frame(state, true);
}
BENCHMARK(BM_FrontendStartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_FrontendStartWithAllSoundReady)->Unit(benchmark::kMillisecond)->Iterations(3);

// One frame of the title-like tree once its pictures and texts are cached.
void BM_FrontendDrawTitleFrame(benchmark::State& state)
{
    demo d;
    auto found = frontend::font_finder::find(std::nullopt);
    if (!std::holds_alternative<frontend::font_face>(found)) {
        state.SkipWithError("no Japanese font installed");
        return;
    }
    frontend::tree_renderer tree(std::get<frontend::font_face>(found));
    tree.open();
    d.scene.run_frame();
    tree.draw(d.scene, 720, 1280);
    for (auto _ : state) {
        tree.draw(d.scene, 720, 1280);
        benchmark::DoNotOptimize(tree.pixels());
    }
    state.counters["texts_rasterised"] = static_cast<double>(tree.last_frame().texts_rasterised);
    state.counters["pictures_painted"] = static_cast<double>(tree.last_frame().pictures_painted);
}
BENCHMARK(BM_FrontendDrawTitleFrame)->Unit(benchmark::kMillisecond);

// Painting every picture of the title tree afresh (a window resize).
void BM_FrontendPaintTitleAfresh(benchmark::State& state)
{
    demo d;
    auto found = frontend::font_finder::find(std::nullopt);
    if (!std::holds_alternative<frontend::font_face>(found)) {
        state.SkipWithError("no Japanese font installed");
        return;
    }
    d.scene.run_frame();
    for (auto _ : state) {
        frontend::tree_renderer tree(std::get<frontend::font_face>(found));
        tree.open();
        tree.draw(d.scene, 720, 1280);
    }
}
BENCHMARK(BM_FrontendPaintTitleAfresh)->Unit(benchmark::kMillisecond);

// A bubble's text revealed letter by letter, as the speech bubbles do: every prefix of a line of
// `range(0)` characters rasterised in a 300-pixel box at 24 pixels, one after the other. Each
// step renders only the line that grew, so a whole reveal costs in proportion to its length.
void BM_FrontendRevealText(benchmark::State& state)
{
    auto found = frontend::font_finder::find(std::nullopt);
    if (!std::holds_alternative<frontend::font_face>(found)) {
        state.SkipWithError("no Japanese font installed");
        return;
    }
    frontend::text_cache cache(std::get<frontend::font_face>(found));
    cache.open();
    engine::memory_store store;
    engine::fake_services services;
    engine::scene scene(store, services, 1);
    engine::text* widget = nullptr;
    scene.build([&](engine::game_object& root) {
        auto& o = root.add_child("bubble");
        o.size = { 300, 200 };
        widget = &o.add<engine::text>("", 24);
    });
    const std::string kana =
        "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわをん";
    std::string text;
    for (long i = 0; i < state.range(0); ++i)
        text += kana.substr(static_cast<std::size_t>(i % 46) * 3, 3);
    std::uint64_t lines_before = cache.lines_rendered();
    for (auto _ : state) {
        // As a bubble reveals its words: a character at a time, laid out as the whole text.
        for (std::size_t shown = 3; shown <= text.size(); shown += 3) {
            widget->reveal(text, shown);
            benchmark::DoNotOptimize(cache.get(1, *widget, 24, 300).lines.data());
        }
        widget->set("");
        cache.get(1, *widget, 24, 300);
    }
    state.counters["lines_rendered"] = benchmark::Counter(static_cast<double>(cache.lines_rendered() - lines_before),
        benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FrontendRevealText)->Arg(12)->Arg(48)->Arg(96)->Arg(192)->Unit(benchmark::kMillisecond);

}
