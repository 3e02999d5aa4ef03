// Cost of one 16-room procedural dungeon: layout, drawing and PNG encoding measured apart,
// then the whole as the Oracle runs it.

#include "services/dungeon.h"
#include "services/dungeon_map.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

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

void BM_DungeonEncodePng(benchmark::State &state)
{
    quint64 seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        DungeonRandom random(seed++);
        const QImage map = drawDungeonMap(generateDungeonLayout(kRooms, random), kTheme, random);
        state.ResumeTiming();
        benchmark::DoNotOptimize(encodeDungeonMap(map));
    }
}

void BM_DungeonWhole(benchmark::State &state)
{
    quint64 seed = 1;
    for (auto _ : state)
        benchmark::DoNotOptimize(buildDungeon(kRooms, kTheme, seed++));
}

BENCHMARK(BM_DungeonGenerate)->Unit(benchmark::kMillisecond);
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
