// Loading the whole library from SQLite, and one edit end to end (change, write,
// reload, notify) against the large library.
#include "large_library.h"

#include "data/sqlite_preferences_store.h"
#include "state/game_store.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTemporaryDir>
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

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
