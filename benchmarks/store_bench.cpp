// The cost of the month's save: the end of the income sequence and the learning step write about
// 300 keys, committed at the end of the frame in one transaction with a real fsync.

#include "engine/format.h"
#include "engine/sqlite_store.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// 6 globals + 10 rooms x 13 keys + 164 routine-list entries = 300 keys.
std::vector<std::string> month_keys()
{
    std::vector<std::string> keys = { "flag", "yen", "month", "pop", "alv", "llv" };
    for (int r = 1; r <= 10; ++r) {
        std::string room = "data" + engine::zero_pad(r, 2);
        for (const char* name : { "rent", "nopay", "dis" })
            keys.push_back(name + room);
        for (int p = 0; p < 5; ++p) {
            keys.push_back("rc" + std::to_string(p) + room);
            keys.push_back("rcinc" + std::to_string(p) + room);
        }
    }
    for (int i = 0; i < 164; ++i)
        keys.push_back("netadata" + engine::zero_pad(i / 8, 3) + "data" + engine::zero_pad(i % 8, 3));
    return keys;
}

void month_save(benchmark::State& state, const fs::path& folder)
{
    fs::path dir = folder / ("komorebi-store-bench-" + std::to_string(getpid()));
    fs::remove_all(dir);
    auto opened = engine::open_save_store(dir / "save.db");
    if (!opened.store->persistent()) {
        state.SkipWithError("no save file could be created");
        return;
    }
    const std::vector<std::string> keys = month_keys();
    int month = 0;
    for (auto _ : state) {
        ++month;   // new values each time, so every row really changes
        for (std::size_t i = 0; i < keys.size(); ++i)
            opened.store->set_int(keys[i], month * 1000 + static_cast<int>(i));
        opened.store->commit_frame();
        if (opened.store->last_commit().result != engine::commit_result::outcome::committed) {
            state.SkipWithError("commit failed");
            break;
        }
    }
    state.counters["keys"] = static_cast<double>(keys.size());
    opened.store.reset();
    fs::remove_all(dir);
}

// On the temp folder's disk: what the player pays.
void BM_store_month_save(benchmark::State& state)
{
    month_save(state, fs::temp_directory_path());
}
BENCHMARK(BM_store_month_save)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same on tmpfs, where fsync returns at once: the difference to the above is the fsync.
void BM_store_month_save_without_fsync(benchmark::State& state)
{
    if (!fs::is_directory("/dev/shm")) {
        state.SkipWithError("no /dev/shm");
        return;
    }
    month_save(state, "/dev/shm");
}
BENCHMARK(BM_store_month_save_without_fsync)->Unit(benchmark::kMillisecond)->UseRealTime();

}
