// How the frame grows with what is on screen and with the months played: the logic and the drawn
// frame of a laughing house with 1, 10, 40 and 80 guests, the drawn hub with 0, 1, 5 and 10
// speech bubbles revealing their lines, and a new game beside one of 120 months (played by the
// careful autoplay, seed 1): its hub frame, its month turnover committed to a save file with
// fsync, and the file's size. Nothing should grow faster than linearly in what is on screen.
// Run: SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy komorebi_bench --benchmark_filter=Growth

#include "app/autoplay.h"
#include "engine/image.h"
#include "engine/save_store.h"
#include "engine/services.h"
#include "engine/sqlite_store.h"
#include "engine/text.h"
#include "frontend/font_finder.h"
#include "frontend/tree_renderer.h"
#include "live/guestcon.h"
#include "live/manzaicon.h"
#include "scene/session.h"
#include "state/status_store.h"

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

std::optional<frontend::font_face> japanese_font()
{
    auto found = frontend::font_finder::find(std::nullopt);
    if (auto* face = std::get_if<frontend::font_face>(&found))
        return *face;
    return std::nullopt;
}

// ---- guests -------------------------------------------------------------------------------

// A theatre of grade 4 whose full house is thinned out to `guests`, laughing at a punchline
// every three seconds, the director's clock held so that the show never ends.
struct thinned_house {
    engine::memory_store store { engine::save_values { { "flag", 1 }, { "llv", 4 }, { "pop", 6000 } } };
    engine::fake_services services;
    game::session s { store, services, 7 };
    engine::game_object* panel = nullptr;
    std::vector<game::guestcon*> guests;
    int frame = 0;

    explicit thinned_house(std::size_t keep)
    {
        s.scene().root().find_child("hub")->set_shown(true);
        s.run_frame();
        s.run_frame();
        auto& st = s.g().status;
        st.livemember = { 1, 0, 0, 0, 0, 2, 0, 0, 0, 0 };
        st.liveneta = { { 1, 0, 0, 0, 0, 2, 0, 0, 0, 0 }, std::vector<int>(10), std::vector<int>(10) };
        panel = s.scene().root().find_child("manzaicom");
        s.scene().root().find_child("hub")->set_shown(false);
        panel->set_shown(true);
        for (int i = 0; i < 3; ++i)
            s.run_frame();
        collect(*panel);
        while (guests.size() > keep) {
            s.scene().remove(guests.back()->object());
            guests.pop_back();
        }
        s.g().manzaicon.program = 20;
        for (int i = 0; i < 7 * 60; ++i)
            s.run_frame();
    }
    void collect(engine::game_object& o)
    {
        if (auto* g = o.get<game::guestcon>(); g && !o.marked_for_removal())
            guests.push_back(g);
        for (std::size_t i = 0; i < o.child_count(); ++i)
            collect(o.child(i));
    }
    // Everything a frame does before it is timed.
    void prepare()
    {
        panel->get<game::manzaicon>()->count_frames = 0;
        if (frame++ % 180 != 0)
            return;
        auto& g = s.g();
        for (auto* gc : guests) {
            gc->g_laughnow = 0;
            gc->g_sta = 0;
            gc->stop_all_sequences();
        }
        g.laughcon.lpnow = 0;
        g.manzaicon.guestdata.clear();
        g.manzaicon.guestdata.push_back(game::toguest(1, 0, 3, 30, 20, "ぽぽろ", "まるたん", 10, 110, 105));
        g.manzaicon.mathtime = true;
    }
};

void BM_GrowthGuestsLogicFrame(benchmark::State& state)
{
    thinned_house h(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        h.prepare();
        state.ResumeTiming();
        h.s.run_frame();
    }
    state.counters["guests"] = static_cast<double>(h.guests.size());
}
BENCHMARK(BM_GrowthGuestsLogicFrame)->Arg(1)->Arg(10)->Arg(40)->Arg(80)->Unit(benchmark::kMicrosecond);

void BM_GrowthGuestsDrawnFrame(benchmark::State& state)
{
    auto face = japanese_font();
    if (!face) {
        state.SkipWithError("no Japanese font installed");
        return;
    }
    thinned_house h(static_cast<std::size_t>(state.range(0)));
    frontend::tree_renderer tree(*face);
    tree.open();
    for (int i = 0; i < 60; ++i) {
        h.prepare();
        h.s.run_frame();
        tree.draw(h.s.scene(), 720, 1280);
    }
    double repainted = 0;
    for (auto _ : state) {
        state.PauseTiming();
        h.prepare();
        h.s.run_frame();
        state.ResumeTiming();
        tree.draw(h.s.scene(), 720, 1280);
        repainted += static_cast<double>(tree.last_frame().repainted_pixels);
    }
    state.counters["guests"] = static_cast<double>(h.guests.size());
    state.counters["repainted_share"] =
        benchmark::Counter(repainted / (720.0 * 1280.0), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_GrowthGuestsDrawnFrame)->Arg(1)->Arg(10)->Arg(40)->Arg(80)->Unit(benchmark::kMillisecond);

// ---- speech bubbles -------------------------------------------------------------------------

// The hub of a game under way with `count` bubbles over it, each revealing a line of 36
// characters one character every two frames and starting again once it is all out.
void BM_GrowthBubblesDrawnFrame(benchmark::State& state)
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
    frontend::tree_renderer tree(*face);
    tree.open();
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
    auto step = [&] {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            std::size_t shown = (static_cast<std::size_t>(frame) / 2 + i * 7) % (line.size() + 1);
            texts[i]->set(utf8(std::u32string_view(line).substr(0, shown)));
        }
        ++frame;
        s.run_frame();
    };
    for (int i = 0; i < 180; ++i) {
        step();
        tree.draw(s.scene(), 720, 1280);
    }
    double rasterised = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (frame % 420 == 0) {
            // Between the wandering comedians, as on the hub at rest.
            hub->set_shown(false);
            hub->set_shown(true);
        }
        step();
        state.ResumeTiming();
        tree.draw(s.scene(), 720, 1280);
        rasterised += static_cast<double>(tree.last_frame().texts_rasterised);
    }
    state.counters["bubbles"] = static_cast<double>(texts.size());
    state.counters["texts_rasterised"] = benchmark::Counter(rasterised, benchmark::Counter::kAvgIterations);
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
    engine::memory_store store(values);
    engine::fake_services services;
    game::session s(store, services, 7);
    auto* hub = s.scene().root().find_child("hub");
    hub->set_shown(true);
    for (int i = 0; i < 120; ++i)
        s.run_frame();
    int frame = 0;
    for (auto _ : state) {
        if (++frame % 420 == 0) {
            state.PauseTiming();
            hub->set_shown(false);
            hub->set_shown(true);
            state.ResumeTiming();
        }
        s.run_frame();
    }
    state.counters["keys"] = static_cast<double>(store.values().size());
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
