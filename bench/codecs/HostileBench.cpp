// Files made to keep a reader busy: metafiles of countless records or picture-sized fills and a
// progressive JPEG of hundreds of scans, shown scan by scan. Each must be played or refused in
// well under a second and in less than 100 MB; the counters give the peak memory growth (the
// kernel's high-water mark, reset before each run) and whether the file was refused.
#include "FilmBuilder.h"
#include "JpegImage.h"
#include "PeakMemory.h"
#include "PictureBuilders.h"
#include "PictureLoader.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

namespace {

// Runs `work` once per iteration and reports the peak memory growth of the last run.
void measure(benchmark::State& state, const std::function<bool()>& work) {
    bool refused = false;
    long long growth = 0;
    for (auto _ : state) {
        growth = PeakMemoryGrowth([&] { refused = work(); });
    }
    state.counters["peak_MB"] = double(growth) / (1 << 20);
    state.counters["refused"] = refused;
}

void BM_HostileMetafile(benchmark::State& state) {
    const auto file = HostileMetafile(HostileDrawing(state.range(0)));
    measure(state, [&] {
        try {
            benchmark::DoNotOptimize(PlayMetafile(file));
            return false;
        } catch (const EInvalidGraphic&) {
            return true;
        }
    });
}

void BM_ManyScanJpegShownScanByScan(benchmark::State& state) {
    const auto file = ManyScanJpeg(1024, int(state.range(0)));
    measure(state, [&] {
        TJPEGImage j;
        j.SetProgressiveDisplay(true);
        j.LoadFromStream(file);
        j.OnProgress = [](TProgressStage, int, const TBitmap*) {};
        try {
            j.DIBNeeded();
            return false;
        } catch (const EInvalidGraphic&) {
            return true;
        }
    });
}

} // namespace

BENCHMARK(BM_HostileMetafile)->ArgName("file")->DenseRange(0, 4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ManyScanJpegShownScanByScan)
    ->ArgName("refinements")
    ->Arg(5)
    ->Arg(10)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
