// How the frame grows with what is on screen and with the months played: the logic and the drawn
// frame of a laughing house with 1, 10, 40 and 80 guests, the drawn hub with 0, 1, 5 and 10
// speech bubbles revealing their lines, and a new game beside one of 120 months (played by the
// careful autoplay, seed 1): its hub frame, its month turnover committed to a save file with
// fsync, and the file's size. Nothing should grow faster than linearly in what is on screen.
// Run: SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy komorebi_bench --benchmark_filter=Growth

#include "app/autoplay.h"
#include "engine/image.h"
#include "engine/sqlite_store.h"
#include "engine/text.h"
#include "frontend/tree_renderer.h"
#include "state/status_store.h"

#include "bench_games.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// ---- guests -------------------------------------------------------------------------------

// The full house thinned out to `guests`, laughing on.
struct thinned_house : bench::full_house {
    explicit thinned_house(std::size_t keep)
    {
        seat_everyone();
        thin_to(keep);
        s.g().manzaicon.program = 20;
        for (int i = 0; i < 7 * 60; ++i)
            s.run_frame();
    }
};

void BM_GrowthGuestsLogicFrame(benchmark::State& state)
{
    thinned_house h(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        h.laugh_on();
        state.ResumeTiming();
        h.s.run_frame();
    }
    state.counters["guests"] = static_cast<double>(h.guests.size());
}
BENCHMARK(BM_GrowthGuestsLogicFrame)->Arg(1)->Arg(10)->Arg(40)->Arg(80)->Unit(benchmark::kMicrosecond);

void BM_GrowthGuestsDrawnFrame(benchmark::State& state)
{
    thinned_house h(static_cast<std::size_t>(state.range(0)));
    bench::time_drawing(state, h.s, [&] { h.laugh_on(); });
    state.counters["guests"] = static_cast<double>(h.guests.size());
}
BENCHMARK(BM_GrowthGuestsDrawnFrame)->Arg(1)->Arg(10)->Arg(40)->Arg(80)->Unit(benchmark::kMillisecond);

// ---- speech bubbles -------------------------------------------------------------------------

// The hub of a game under way with `count` bubbles over it, each revealing a line of 36
// characters one character every two frames and starting again once it is all out.
void BM_GrowthBubblesDrawnFrame(benchmark::State& state)
{
    bench::hub_game game;
    auto& s = game.s;
    auto* hub = game.hub;
    const std::u32string line = U"きょうも いちにち おつかれさまでした。あしたの ライブも たのしみに してて ください！";
    std::vector<engine::text*> texts;
    for (int i = 0; i < state.range(0); ++i) {
        auto& bubble = hub->add_child("bubble");
        bubble.position = { -180.0f + 360.0f * static_cast<float>(i % 2), 420.0f - 170.0f * static_cast<float>(i / 2) };
        bubble.size = { 330, 150 };
        bubble.add<engine::image>("bubble");
        auto& words = bubble.add_child("words");
        words.size = { 290, 120 };
        texts.push_back(&words.add<engine::text>("", 24));
    }
    auto utf8 = [](std::u32string_view s) {
        std::string out;
        for (char32_t c : s) {
            if (c < 0x80) {
                out += static_cast<char>(c);
            } else {
                out += static_cast<char>(0xe0 | (c >> 12));
                out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
                out += static_cast<char>(0x80 | (c & 0x3f));
            }
        }
        return out;
    };
    int frame = 0;
    bench::time_drawing(state, s, [&] {
        if (frame % 420 == 0)
            game.show_again();   // between the wandering comedians, as on the hub at rest
        for (std::size_t i = 0; i < texts.size(); ++i) {
            std::size_t shown = (static_cast<std::size_t>(frame) / 2 + i * 7) % (line.size() + 1);
            texts[i]->set(utf8(std::u32string_view(line).substr(0, shown)));
        }
        ++frame;
    });
    state.counters["bubbles"] = static_cast<double>(texts.size());
}
BENCHMARK(BM_GrowthBubblesDrawnFrame)->Arg(0)->Arg(1)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond);

// ---- months played --------------------------------------------------------------------------

#ifdef KOMOREBI_BENCH_AUTOPLAY

// The save of 120 months of careful play, made once.
const engine::save_values& saved_after(int months)
{
    static const engine::save_values none;
    static const engine::save_values played = [] {
        engine::memory_store store;
        engine::fake_services services;
        game::session s(store, services, 1);
        app::autoplay(s, 120, app::strategy::careful);
        return store.values();
    }();
    return months == 0 ? none : played;
}

void BM_GrowthMonthsHubFrame(benchmark::State& state)
{
    engine::save_values values = saved_after(static_cast<int>(state.range(0)));
    values["flag"] = 1;
    bench::hub_game game(values);
    for (int i = 0; i < 120; ++i)
        game.s.run_frame();
    int frame = 0;
    for (auto _ : state) {
        if (++frame % 420 == 0) {
            state.PauseTiming();
            game.show_again();
            state.ResumeTiming();
        }
        game.s.run_frame();
    }
    state.counters["keys"] = static_cast<double>(game.store.values().size());
}
BENCHMARK(BM_GrowthMonthsHubFrame)->Arg(0)->Arg(120)->Unit(benchmark::kMicrosecond);

// The frame in which the month turns, with its save committed to a file (fsync included), on a
// copy of the save made fresh for each turn.
void BM_GrowthMonthsTurnover(benchmark::State& state)
{
    engine::save_values values = saved_after(static_cast<int>(state.range(0)));
    values["flag"] = 1;
    fs::path dir = fs::temp_directory_path() / ("komorebi-growth-bench-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path original = dir / "original.db", save = dir / "save.db";
    {
        auto opened = engine::open_save_store(original);
        for (auto& [key, value] : values) {
            if (const int* i = std::get_if<int>(&value))
                opened.store->set_int(key, *i);
            else
                opened.store->set_float(key, std::get<float>(value));
        }
        opened.store->flush();
    }
    double bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (const char* tail : { "", "-wal", "-shm" })
            fs::remove(save.string() + tail);
        fs::copy_file(original, save);
        auto opened = engine::open_save_store(save);
        engine::fake_services services;
        auto s = std::make_unique<game::session>(*opened.store, services, 7);
        s->scene().root().find_child("hub")->set_shown(true);
        s->run_frame();
        s->run_frame();
        s->g().monthcon.monthup = true;
        state.ResumeTiming();

        s->run_frame();
        game::save_status(*opened.store, s->g().status);
        opened.store->commit_frame();

        state.PauseTiming();
        s.reset();
        opened.store.reset();
        bytes = static_cast<double>(fs::file_size(save));
        state.ResumeTiming();
    }
    state.counters["keys"] = static_cast<double>(values.size());
    state.counters["file_bytes"] = bytes;
    fs::remove_all(dir);
}
BENCHMARK(BM_GrowthMonthsTurnover)->Arg(0)->Arg(120)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

}
