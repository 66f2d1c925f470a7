// One frame of a scene the size of a busy screen: 2,000 objects, 500 of them with a component
// that does a little work every frame. The target is under 50 µs a frame on one core.

#include "engine/image.h"
#include "engine/save_store.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "engine/text.h"

#include <benchmark/benchmark.h>

namespace {

struct ticker final : engine::component {
    int ticks = 0;
    void update() override { object().position.x = static_cast<float>(++ticks % 7); }
};

void BM_frame_2000_objects_500_updating(benchmark::State& state)
{
    engine::memory_store store;
    engine::fake_services services;
    engine::scene scene(store, services, 1);
    scene.build([](engine::game_object& root) {
        // Twenty panels of ten rows of ten objects: a tree about as deep as the game's.
        int made = 0;
        int cells = 0;
        int tickers = 0;
        for (int p = 0; p < 20; ++p) {
            auto& panel = root.add_child("panel");
            panel.add<engine::image>("panel");
            ++made;
            for (int r = 0; r < 10 && made < 2000; ++r) {
                auto& row = panel.add_child("row");
                ++made;
                for (int c = 0; c < 9 && made < 2000; ++c, ++made) {
                    auto& cell = row.add_child("cell");
                    if (cells++ % 3 == 0 && tickers < 500) {
                        cell.add<ticker>();
                        ++tickers;
                    } else
                        cell.add<engine::text>("テキスト");
                }
            }
        }
    });
    scene.run_frame();
    for (auto _ : state)
        scene.run_frame();
}
BENCHMARK(BM_frame_2000_objects_500_updating);

}
