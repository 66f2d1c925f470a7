// The cost of painting one frame of a comedian's figure. The renderer paints each frame of a
// figure's animation once (at 12 frames a second of its clip) and draws it from the picture
// cache from then on, so this is paid when a frame is first shown: the stage, the previews and
// the apartment view bring in several figures at once, so one at 200 x 300 pixels should stay
// well under 1 ms.
// Run: komorebi_bench --benchmark_filter=figure

#include "frontend/figure_painter.h"

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <iterator>

namespace {

const char* const figures[] = { "1_poporo", "2_marutan", "3_nukumo", "4_ganbo", "5_chikuwan", "6_peppe", "7_munieru",
    "8_konbu", "9_poteko", "10_nox", "11_hatakenonushi", "12_dokkoi", "13_nejimaki", "14_morikawa", "15_ishiishi",
    "16_gattenda", "17_iwase", "18_kame", "19_mikan" };
const char* const states[] = { "stop", "walk", "run", "poke" };

// One figure per iteration, going round the whole cast and through its clip, onto a cleared
// 200 x 300 surface as a renderer would.
void BM_figure_paint(benchmark::State& state)
{
    const char* motion = states[state.range(0)];
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 200, 300);
    cairo_t* cr = cairo_create(surface);
    std::size_t i = 0;
    for (auto _ : state) {
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        float t = static_cast<float>(i % 23) * 0.035f;
        frontend::figure_painter::paint(cr, figures[i % std::size(figures)], motion, t, 200, 300);
        cairo_surface_flush(surface);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(surface));
        ++i;
    }
    state.SetLabel(motion);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}
BENCHMARK(BM_figure_paint)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}
