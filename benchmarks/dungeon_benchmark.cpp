// Cost of one 16-room procedural dungeon: layout, drawing and PNG encoding measured apart,
// then the whole as the Oracle runs it.

#include "stall_probe.h"
#include "services/dungeon.h"
#include "services/dungeon_map.h"

#include <QBuffer>
#include <QEventLoop>
#include <QCoro/QCoroTask>
#include <optional>
#include <QGuiApplication>
#include <QImageWriter>
#include <benchmark/benchmark.h>
#include <png.h>

using namespace questory;

namespace {

constexpr int kRooms = 16;
const QString kTheme = QStringLiteral("Classico");

void BM_DungeonGenerate(benchmark::State &state)
{
    quint64 seed = 1;
    for (auto _ : state) {
        DungeonRandom random(seed++);
        benchmark::DoNotOptimize(generateDungeonLayout(kRooms, random));
    }
}

void BM_DungeonDraw(benchmark::State &state)
{
    quint64 seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        DungeonRandom random(seed++);
        const Dungeon dungeon = generateDungeonLayout(kRooms, random);
        state.ResumeTiming();
        benchmark::DoNotOptimize(drawDungeonMap(dungeon, kTheme, random));
    }
}

// The encoder the program uses (libpng, zlib level 6, rows unfiltered).
void BM_DungeonEncodePng(benchmark::State &state)
{
    quint64 seed = 1;
    qint64 size = 0;
    for (auto _ : state) {
        state.PauseTiming();
        DungeonRandom random(seed++);
        const QImage map = drawDungeonMap(generateDungeonLayout(kRooms, random), kTheme, random);
        state.ResumeTiming();
        const QByteArray bytes = encodeDungeonMap(map);
        state.PauseTiming();
        size += bytes.size();
        state.ResumeTiming();
    }
    state.counters["size_kB"] = double(size) / 1024 / double(state.iterations());
}

void BM_DungeonWhole(benchmark::State &state)
{
    quint64 seed = 1;
    for (auto _ : state)
        benchmark::DoNotOptimize(buildDungeon(kRooms, kTheme, seed++));
}

// Encoder settings side by side on the same map: time per encoding and the file size.
QImage sampleMap()
{
    DungeonRandom random(7);
    return drawDungeonMap(generateDungeonLayout(kRooms, random), kTheme, random);
}

// Qt's PNG writer at a quality (Qt maps 0..100 onto zlib levels 9..0).
void BM_DungeonEncodeQtQuality(benchmark::State &state)
{
    const QImage map = sampleMap();
    qint64 size = 0;
    for (auto _ : state) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "png");
        writer.setQuality(int(state.range(0)));
        writer.write(map);
        size = bytes.size();
    }
    state.counters["size_kB"] = double(size) / 1024;
}

// libpng directly: zlib level, row filters and zlib strategy chosen.
QByteArray encodeWithLibpng(const QImage &image, int level, int filters, int strategy)
{
    QByteArray bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(
        png, &bytes, [](png_structp p, png_bytep data, png_size_t length) { static_cast<QByteArray *>(png_get_io_ptr(p))->append(reinterpret_cast<const char *>(data), qsizetype(length)); },
        nullptr);
    png_set_IHDR(png, info, png_uint_32(image.width()), png_uint_32(image.height()), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, level);
    png_set_compression_strategy(png, strategy);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, filters);
    png_write_info(png, info);
    // QImage::Format_RGB32 rows are B, G, R, 0xFF in memory on little-endian machines.
    png_set_bgr(png);
    png_set_filler(png, 0, PNG_FILLER_AFTER);
    for (int y = 0; y < image.height(); ++y)
        png_write_row(png, image.constScanLine(y));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

void BM_DungeonEncodeLibpng(benchmark::State &state)
{
    const QImage map = sampleMap();
    const int level = int(state.range(0));
    const int filters = int(state.range(1));
    const int strategy = int(state.range(2));
    qint64 size = 0;
    for (auto _ : state)
        size = encodeWithLibpng(map, level, filters, strategy).size();
    state.counters["size_kB"] = double(size) / 1024;
}

// 50 was the setting before (zlib level 4); 100 stores without compression.
BENCHMARK(BM_DungeonEncodeQtQuality)->Arg(0)->Arg(30)->Arg(50)->Arg(70)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DungeonEncodeLibpng)
    ->ArgNames({"level", "filters", "strategy"})
    ->Args({1, PNG_FILTER_NONE, 0})
    ->Args({3, PNG_FILTER_NONE, 0})
    ->Args({4, PNG_FILTER_NONE, 0})
    ->Args({6, PNG_FILTER_NONE, 0}) // the one encodeDungeonMap uses
    ->Args({9, PNG_FILTER_NONE, 0})
    ->Args({1, PNG_FILTER_SUB, 0})
    ->Args({1, PNG_FILTER_UP, 0})
    ->Args({3, PNG_FILTER_UP, 0})
    ->Args({6, PNG_FILTER_UP, 0})
    ->Args({1, PNG_FILTER_PAETH, 0})
    ->Args({6, PNG_ALL_FILTERS, 0})
    ->Args({1, PNG_FILTER_UP, 3 /* Z_RLE */})
    ->Unit(benchmark::kMillisecond);

// The whole as the Oracle screen runs it (encoding on a worker thread), with a
// zero-interval timer beside it: ui_max_stall_ms is the longest the calling thread went
// without serving that timer (wall clock, preemption included), ui_max_busy_ms the most
// CPU time it spent between two ticks.
void BM_DungeonInBackground(benchmark::State &state)
{
    quint64 seed = 1;
    double maxStall = 0, maxBusy = 0;
    for (auto _ : state) {
        QEventLoop loop;
        // Kept alive while its coroutine runs: the coroutine reads the captures.
        const auto build = [&]() -> QCoro::Task<> {
            benchmark::DoNotOptimize(co_await buildDungeonInBackground(kRooms, kTheme, seed++));
            loop.quit();
        };
        std::optional<QCoro::Task<>> running;
        // Started from the first tick, so that its first stretch is measured too.
        bench::UiStallProbe probe(loop, [&] { running = build(); });
        probe.start();
        loop.exec();
        probe.stop();
        maxStall = std::max(maxStall, probe.longestStallMs());
        maxBusy = std::max(maxBusy, probe.busiestMs());
    }
    state.counters["ui_max_stall_ms"] = maxStall;
    state.counters["ui_max_busy_ms"] = maxBusy;
}

BENCHMARK(BM_DungeonGenerate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DungeonInBackground)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DungeonDraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DungeonEncodePng)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DungeonWhole)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Text on the map needs the platform's fonts; no window is shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
