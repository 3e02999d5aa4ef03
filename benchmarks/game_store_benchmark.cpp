// Loading the whole library from SQLite, and one edit end to end (change, write,
// reload, notify) against the large library.
#include "large_library.h"

#include "data/sqlite_preferences_store.h"
#include "state/game_store.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <optional>
#include <time.h>
#include <benchmark/benchmark.h>

using namespace questory;

namespace {

struct Library
{
    QTemporaryDir dir;
    std::unique_ptr<SqlitePreferencesStore> prefs = SqlitePreferencesStore::open(dir.filePath(QStringLiteral("preferences.sqlite")));
    GameRepository repository{*prefs};
    qint64 storedBytes = 0;

    Library()
    {
        bench::writeLargeLibrary(repository);
        for (const auto &key : {GameRepository::campaignsKey, GameRepository::charactersKey, GameRepository::sessionsKey,
                                GameRepository::encountersKey, GameRepository::customMonstersKey})
            storedBytes += prefs->getString(key)->toUtf8().size();
    }
};

void BM_GameStoreLoad(benchmark::State &state)
{
    Library library;
    GameStore store(library.repository, {});
    for (auto _ : state) {
        store.load();
        benchmark::DoNotOptimize(store.campaigns().size());
    }
    state.SetBytesProcessed(state.iterations() * library.storedBytes);
    state.counters["stored_MB"] = double(library.storedBytes) / 1e6;
}
BENCHMARK(BM_GameStoreLoad)->Unit(benchmark::kMillisecond);

// The first load after start-up: nothing read before, every list parsed.
void BM_GameStoreFirstLoad(benchmark::State &state)
{
    Library library;
    for (auto _ : state) {
        GameRepository repository(*library.prefs);
        GameStore store(repository, {});
        store.load();
        benchmark::DoNotOptimize(store.campaigns().size());
    }
    state.SetBytesProcessed(state.iterations() * library.storedBytes);
}
BENCHMARK(BM_GameStoreFirstLoad)->Unit(benchmark::kMillisecond);

// The store notifies twice per edit: once before the write and once after the reload
// that the write announces. The iteration ends at the second notification.
void BM_DamageCharacterEndToEnd(benchmark::State &state)
{
    Library library;
    GameStore store(library.repository, {});
    store.load();
    const QString id = bench::benchId("a", 500);
    for (auto _ : state) {
        QEventLoop loop;
        int notifications = 0;
        auto connection = QObject::connect(&store, &GameStore::changed, &loop, [&] {
            if (++notifications == 2)
                loop.quit();
        });
        auto task = store.damageCharacter(id, (state.iterations() % 2) ? 1 : -1);
        loop.exec();
        QObject::disconnect(connection);
    }
}
BENCHMARK(BM_DamageCharacterEndToEnd)->Unit(benchmark::kMillisecond);

// The calling thread's CPU time, which does not run on while the thread is preempted.
qint64 threadCpuNs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// One damage click as the screens make it, with a zero-interval timer running beside it:
// ui_max_stall_ms is the longest the UI thread went without serving that timer (the
// longest stretch it was busy, wall clock: on a loaded machine this includes time the
// thread was preempted), ui_max_busy_ms the most CPU time the thread spent between two
// ticks, visible_ms the time until the store announced the change (the screens rebuild
// then), saved_ms until the write was committed and reloaded.
// Arg 0: a character's card; arg 1: a monster in a fight (writes the encounters and the
// characters together).
void BM_DamageClickUiStall(benchmark::State &state)
{
    Library library;
    GameStore store(library.repository, {});
    store.load();
    const bool combatant = state.range(0) == 1;
    const QString characterId = bench::benchId("a", 500);
    const QString encounterId = bench::benchId("e", 7);
    const QString combatantId = bench::benchId("k", 7 * 8 + 3);
    double maxStall = 0, maxBusy = 0, maxVisible = 0, maxSaved = 0, sumVisible = 0, sumSaved = 0;
    for (auto _ : state) {
        QEventLoop loop;
        QElapsedTimer clock;
        qint64 lastTick = -1, longest = 0, visibleAt = -1, savedAt = -1, lastCpu = -1, busiest = 0;
        int notifications = 0;
        bool started = false;
        std::function<void()> start;
        QTimer ticker;
        ticker.setInterval(0);
        QObject::connect(&ticker, &QTimer::timeout, &loop, [&] {
            const qint64 now = clock.nsecsElapsed();
            const qint64 cpu = threadCpuNs();
            if (lastTick >= 0) {
                longest = std::max(longest, now - lastTick);
                busiest = std::max(busiest, cpu - lastCpu);
            }
            lastTick = now;
            lastCpu = cpu;
            if (!started) {
                started = true;
                start();
            }
        });
        auto connection = QObject::connect(&store, &GameStore::changed, &loop, [&] {
            ++notifications;
            if (notifications == 1)
                visibleAt = clock.nsecsElapsed();
            if (notifications == (combatant ? 3 : 2)) {
                savedAt = clock.nsecsElapsed();
                loop.quit();
            }
        });
        const int amount = (state.iterations() % 2) ? 1 : -1;
        std::optional<QCoro::Task<>> click;
        // Made from the first tick, so that the click's own stretch is measured too.
        start = [&] {
            click = combatant ? store.damageCombatant(encounterId, combatantId, amount) : store.damageCharacter(characterId, amount);
        };
        clock.start();
        ticker.start();
        loop.exec();
        ticker.stop();
        // The stretch that ended the loop counts too.
        longest = std::max(longest, clock.nsecsElapsed() - lastTick);
        QObject::disconnect(connection);
        state.SetIterationTime(double(savedAt) / 1e9);
        maxStall = std::max(maxStall, double(longest) / 1e6);
        maxBusy = std::max(maxBusy, double(busiest) / 1e6);
        maxVisible = std::max(maxVisible, double(visibleAt) / 1e6);
        maxSaved = std::max(maxSaved, double(savedAt) / 1e6);
        sumVisible += double(visibleAt) / 1e6;
        sumSaved += double(savedAt) / 1e6;
    }
    state.counters["ui_max_stall_ms"] = maxStall;
    state.counters["ui_max_busy_ms"] = maxBusy;
    state.counters["visible_ms"] = sumVisible / double(state.iterations());
    state.counters["visible_max_ms"] = maxVisible;
    state.counters["saved_ms"] = sumSaved / double(state.iterations());
    state.counters["saved_max_ms"] = maxSaved;
}
BENCHMARK(BM_DamageClickUiStall)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
