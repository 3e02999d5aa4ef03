// Loading the whole library from SQLite, and one edit end to end (change, write,
// reload, notify) against the large library.
#include "large_library.h"
#include "stall_probe.h"

#include "data/sqlite_preferences_store.h"
#include "state/game_store.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <optional>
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
        qint64 visibleAt = -1, savedAt = -1;
        int notifications = 0;
        std::optional<QCoro::Task<>> click;
        const int amount = (state.iterations() % 2) ? 1 : -1;
        // Made from the first tick, so that the click's own stretch is measured too.
        bench::UiStallProbe probe(loop, [&] {
            click = combatant ? store.damageCombatant(encounterId, combatantId, amount) : store.damageCharacter(characterId, amount);
        });
        auto connection = QObject::connect(&store, &GameStore::changed, &loop, [&] {
            ++notifications;
            if (notifications == 1)
                visibleAt = probe.elapsedNs();
            if (notifications == (combatant ? 3 : 2)) {
                savedAt = probe.elapsedNs();
                loop.quit();
            }
        });
        probe.start();
        loop.exec();
        probe.stop();
        QObject::disconnect(connection);
        state.SetIterationTime(double(savedAt) / 1e9);
        maxStall = std::max(maxStall, probe.longestStallMs());
        maxBusy = std::max(maxBusy, probe.busiestMs());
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
