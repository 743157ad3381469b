// Files made to keep a reader busy: metafiles of countless records or picture-sized fills and a
// progressive JPEG of hundreds of scans, shown scan by scan. Each must be played or refused in
// well under a second and in less than 100 MB; the counters give the peak memory growth (the
// kernel's high-water mark, reset before each run) and whether the file was refused.
#include "FilmBuilder.h"
#include "JpegImage.h"
#include "PictureBuilders.h"
#include "PictureLoader.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

namespace {

long long statusBytes(const char* key) {
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return -1;
    char line[256];
    long long kb = -1;
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, key, std::strlen(key)) == 0) kb = std::atoll(line + std::strlen(key));
    std::fclose(f);
    return kb * 1024;
}

void resetPeak() {
    if (std::FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", f);
        std::fclose(f);
    }
}

std::vector<std::uint8_t> hostileMetafile(int which) {
    switch (which) {
    case 0: { // one clip and 3,000 one-pixel records (42 KB)
        WmfBuilder w;
        w.windowExt(2000, 2000).record(0x0416, {1500, 1500, 500, 500});
        for (int i = 0; i < 3000; ++i)
            w.record(0x041F, {0x00FF, 0, 400 + i % 700, 400 + i / 5});
        return w.build();
    }
    case 1: // a 16384 x 16384 window extent (48 bytes)
        return WmfBuilder().windowExt(16384, 16384).rectangle(0, 0, 8192, 8192).build();
    case 2: { // 400 fills on a 16384 x 16384 picture (5.6 KB)
        WmfBuilder w;
        w.windowExt(16384, 16384);
        for (int i = 0; i < 400; ++i)
            w.rectangle(0, 0, 16384, 16384);
        return w.build();
    }
    case 3: { // its EMF twin
        EmfBuilder e;
        for (int i = 0; i < 400; ++i)
            e.rectangle(0, 0, 16384, 16384);
        return e.build(EmfFrameFor(16384, 16384));
    }
    default: { // 20,000 ellipses on 2000 x 2000
        WmfBuilder w;
        w.windowExt(2000, 2000);
        for (int i = 0; i < 20000; ++i)
            w.ellipse(-i % 7, 0, 2000, 2000);
        return w.build();
    }
    }
}

// Runs `work` once per iteration and reports the peak memory growth of the last run.
void measure(benchmark::State& state, const std::function<bool()>& work) {
    bool refused = false;
    long long growth = 0;
    for (auto _ : state) {
        resetPeak();
        const long long before = statusBytes("VmRSS:");
        refused = work();
        growth = statusBytes("VmHWM:") - before;
    }
    state.counters["peak_MB"] = double(growth) / (1 << 20);
    state.counters["refused"] = refused;
}

void BM_HostileMetafile(benchmark::State& state) {
    const auto file = hostileMetafile(int(state.range(0)));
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
