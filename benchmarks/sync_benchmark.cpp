// Cloud sync of the large library against a game-sync backend on 127.0.0.1:
//   BM_FirstSync      an empty cloud receives the whole library (requests, bytes, wall time)
//   BM_UnchangedSync  a second sync with nothing changed on either side (target: under
//                     100 ms CPU in the program and no request beyond the snapshot GET)
#include "large_library.h"

#include "../tests/account/fake_sync_server.h"
#include "../tests/account/sync_test_support.h"
#include "data/sqlite_preferences_store.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <ctime>

using namespace questory;
using namespace questory::test;

namespace {

void runSync(GameSyncService &sync)
{
    QEventLoop loop;
    bool done = false;
    auto runner = [](GameSyncService &sync, bool &done, QEventLoop &loop) -> QCoro::Task<> {
        co_await sync.sync();
        done = true;
        loop.quit();
    };
    auto running = runner(sync, done, loop);
    if (!done)
        loop.exec();
}

double processCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// The program's side of one sync: the backend runs in its own threads, so the CPU time
// of this (the program's) thread is what the program spends.
double threadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

struct Setup
{
    QTemporaryDir dir;
    std::unique_ptr<SqlitePreferencesStore> store;
    std::unique_ptr<GameRepository> repository;
    MemorySecureStore secure;
    FixedAuth auth{&secure};
    std::unique_ptr<GameSyncService> sync;

    explicit Setup(const QString &baseUrl)
    {
        store = SqlitePreferencesStore::open(dir.filePath(QStringLiteral("preferences.sqlite")));
        repository = std::make_unique<GameRepository>(*store);
        bench::writeLargeLibrary(*repository);
        auth.user = verifiedUser(QStringLiteral("u1"));
        GameSyncOptions options;
        options.baseUrl = baseUrl;
        options.debounce = std::chrono::hours(1);
        sync = std::make_unique<GameSyncService>(auth, *store, *repository, nullptr, options);
    }
};

size_t bytesSent(FakeSyncServer &server)
{
    size_t bytes = 0;
    for (const auto &request : server.requests())
        bytes += request.body.size();
    return bytes;
}

void BM_FirstSync(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        FakeSyncServer server;
        Setup setup(server.baseUrl());
        state.ResumeTiming();
        const double cpu = threadCpuMs();
        runSync(*setup.sync);
        state.counters["cpu_ms"] = threadCpuMs() - cpu;
        state.PauseTiming();
        if (setup.sync->status() != GameSyncService::synced)
            state.SkipWithError(setup.sync->lastErrorText().toUtf8().constData());
        state.counters["requests"] = double(server.requests().size());
        state.counters["puts"] = double(server.count("PUT"));
        state.counters["bytes_up"] = double(bytesSent(server));
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstSync)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_UnchangedSync(benchmark::State &state)
{
    FakeSyncServer server;
    Setup setup(server.baseUrl());
    runSync(*setup.sync);
    runSync(*setup.sync); // settles what the first sync's own write left to do
    double cpuTotal = 0;
    size_t requests = 0;
    int runs = 0;
    for (auto _ : state) {
        server.clearRequests();
        const double cpu = threadCpuMs();
        runSync(*setup.sync);
        cpuTotal += threadCpuMs() - cpu;
        requests += server.requests().size();
        ++runs;
        if (setup.sync->status() != GameSyncService::synced)
            state.SkipWithError(setup.sync->lastErrorText().toUtf8().constData());
    }
    state.counters["cpu_ms"] = cpuTotal / std::max(runs, 1);
    state.counters["requests"] = double(requests) / std::max(runs, 1);
    (void)processCpuMs;
}
BENCHMARK(BM_UnchangedSync)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
