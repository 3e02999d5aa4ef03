// questory-server under load, over HTTPS on 127.0.0.1: a 20,000-record snapshot GET, a
// 200-record PUT, and 50 concurrent devices doing sync rounds against SQLite and PostgreSQL.
// Latencies are reported as p50/p99 counters (milliseconds); "lost_updates" must be 0.
//
// PostgreSQL: QUESTORY_BENCH_POSTGRES_URL, or else a throw-away cluster (fsync on) is started
// with the test fixture script.
#include "questory_server.h"
#include "storage.h"
#include "sync_protocol.h"
#include "test_support.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>

using namespace questory::server;
using namespace questory::server::testing;
using nlohmann::json;

namespace {

// Used both for the server's token configuration and for the claims in every bearer token, so the
// tokens that auth() makes are accepted.
constexpr const char *project = "demo-bench";

// Nearest-rank percentile on a sorted copy (values is taken by value, so the caller's order is
// kept): index = round(p × (n − 1)), capped at n − 1. With 40 samples, p = 0.5 gives index 20 and
// p = 0.99 gives index 39, the maximum. An empty list gives 0.
double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t index = std::min(values.size() - 1, size_t(p * double(values.size() - 1) + 0.5));
    return values[index];
}

double millisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The version goes into the notes, so each version serialises to a different text; the lost-update
// check compares stored data against exactly this text.
std::string characterJson(const std::string &id, int version)
{
    // About the size of a character record without a picture.
    return json{{"id", id},
                {"campaignId", "6d1e2c0a-3c1f-4f5e-9a55-0c2f1d9b7e11"},
                {"name", "Personaggio " + id.substr(0, 8)},
                {"race", "Elfo"},
                {"characterClass", "Mago"},
                {"level", 5},
                {"hitPoints", 31},
                {"maxHitPoints", 38},
                {"armorClass", 13},
                {"abilities", {{"str", 8}, {"dex", 14}, {"con", 12}, {"int", 18}, {"wis", 12}, {"cha", 10}}},
                {"notes", "Studia i tomi proibiti della torre. Revisione " + std::to_string(version)},
                {"isNpc", false}}
        .dump();
}

// Builds an id from two hex fields: account 2 and n 10 give
// "00000002-0000-4000-8000-00000000000a". Distinct non-negative (account, n) pairs give distinct
// ids.
std::string uuidLike(int account, int n)
{
    char text[40];
    std::snprintf(text, sizeof text, "%08x-0000-4000-8000-%012x", account, n);
    return text;
}

// Supplies the PostgreSQL URL to every benchmark that asks, reusing the first URL obtained and
// stopping any cluster it started when the object is destroyed.
class PostgresCluster
{
public:
    // Under the mutex, a cached URL is returned first; otherwise the environment variable is used;
    // otherwise the fixture script starts a cluster in a fresh temporary folder and its "url" file
    // is read with trailing newlines removed. When the script fails, an empty string is returned
    // and nothing is cached, so the next call tries again.
    std::string url()
    {
        std::lock_guard lock(m_mutex);
        if (!m_url.empty())
            return m_url;
        if (const char *given = std::getenv("QUESTORY_BENCH_POSTGRES_URL"))
            return m_url = given;
        m_state = std::make_unique<TempDir>();
        const std::string command = std::string("QUESTORY_PG_FSYNC=on ") + QUESTORY_PG_FIXTURE + " start "
                                    + m_state->path().string() + " >&2";
        if (std::system(command.c_str()) != 0)
            return {};
        m_url = readFile(m_state->file("url"));
        while (!m_url.empty() && m_url.back() == '\n')
            m_url.pop_back();
        return m_url;
    }
    // Stops the cluster only if this object started one; the script's exit status is ignored at
    // shutdown.
    ~PostgresCluster()
    {
        if (m_state) {
            const std::string command = std::string(QUESTORY_PG_FIXTURE) + " stop " + m_state->path().string() + " >&2";
            [[maybe_unused]] int ignored = std::system(command.c_str());
        }
    }

private:
    std::mutex m_mutex;
    std::string m_url;
    std::unique_ptr<TempDir> m_state;
};

PostgresCluster &postgres()
{
    // A function-local static, so the cluster is created on first use and destroyed at program
    // exit, after all benchmarks have run.
    static PostgresCluster cluster;
    return cluster;
}

// A running server over the chosen storage, in emulator token mode (token checks cost the same
// few microseconds either way; no certificate endpoint is needed).
class BenchServer
{
public:
    explicit BenchServer(const std::string &backend) : m_pki(m_dir)
    {
        QuestoryServer::setLogging(false);
        keepMemoryForLargeAnswers(); // as the server program does
        if (backend == "sqlite")
            m_storage = openSqliteStorage(m_dir.file("bench.sqlite3"), 8);
        else
            m_storage = openPostgresStorage(postgres().url(), 8);
        ServerConfig config;
        config.firebaseProject = project;
        config.authEmulatorHost = "127.0.0.1:9";
        config.listenHost = "127.0.0.1";
        config.listenPort = 0;
        config.dataDir = m_dir.path().string();
        config.tlsCert = m_pki.certFile;
        config.tlsKey = m_pki.keyFile;
        m_server = std::make_unique<QuestoryServer>(config, *m_storage);
        m_port = m_server->bind();
        m_thread = std::thread([this] { m_server->run(); });
        while (!m_server->isRunning())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Stops the server and joins its thread. The members are then destroyed in reverse order, so
    // the server goes before the storage it refers to and before the temporary folder.
    ~BenchServer()
    {
        m_server->stop();
        m_thread.join();
    }
    // Gives each caller a new client that verifies the server against the test CA. Keep-alive
    // reuses one TLS connection, so after the first request the measured latency excludes the
    // handshake; the 120-second read timeout leaves room for the large snapshot.
    std::unique_ptr<httplib::Client> client() const
    {
        auto client = std::make_unique<httplib::Client>("https://127.0.0.1:" + std::to_string(m_port));
        client->set_ca_cert_path(m_pki.caFile.c_str());
        client->enable_server_certificate_verification(true);
        client->set_keep_alive(true);
        client->set_tcp_nodelay(true);
        client->set_read_timeout(120, 0);
        return client;
    }
    Storage &storage() { return *m_storage; }

private:
    TempDir m_dir;
    TestPki m_pki;
    std::unique_ptr<Storage> m_storage;
    std::unique_ptr<QuestoryServer> m_server;
    std::thread m_thread;
    int m_port = 0;
};

httplib::Headers auth(const std::string &uid)
{
    return {{"Authorization", "Bearer " + emulatorToken(standardClaims(project, uid))}};
}

// Writes count records straight into storage, without HTTP, in chunks of 200, and passes each
// chunk the revision the previous chunk returned; 20000 records make 100 chunks. The first chunk
// starts from base revision 0.
void fill(Storage &storage, const std::string &uid, int account, int count)
{
    int64_t revision = 0;
    for (int start = 0; start < count; start += 200) {
        std::vector<SyncChange> chunk;
        for (int i = start; i < std::min(count, start + 200); ++i) {
            const std::string id = uuidLike(account, i);
            chunk.push_back({"characters", id, characterJson(id, 0)});
        }
        revision = storage.putChanges(uid, revision, chunk).revision;
    }
}

// Times whole HTTPS GETs of the 20000-record snapshot over one keep-alive connection. The latency
// is recorded before the status check, and body_MB reports the size of the last answer.
void BM_SnapshotGet20000(benchmark::State &state)
{
    BenchServer server("sqlite");
    fill(server.storage(), "reader", 1, 20000);
    auto client = server.client();
    const auto headers = auth("reader");
    std::vector<double> latencies;
    size_t bytes = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto result = client->Get("/api/game-sync", headers);
        latencies.push_back(millisecondsSince(start));
        if (!result || result->status != 200) {
            state.SkipWithError("snapshot failed");
            return;
        }
        bytes = result->body.size();
    }
    state.counters["p50_ms"] = percentile(latencies, 0.50);
    state.counters["p99_ms"] = percentile(latencies, 0.99);
    state.counters["body_MB"] = double(bytes) / 1e6;
}
// The same snapshot read and written as JSON inside the server, without HTTP and TLS.
void BM_SnapshotJson20000(benchmark::State &state)
{
    TempDir dir;
    keepMemoryForLargeAnswers();
    // The same fill and snapshotJson calls the server path involves, made directly on a SQLite
    // storage with no server running.
    auto storage = openSqliteStorage(dir.file("snapshot.sqlite3"), 1);
    fill(*storage, "reader", 1, 20000);
    for (auto _ : state)
        benchmark::DoNotOptimize(snapshotJson(*storage, "reader"));
}
BENCHMARK(BM_SnapshotJson20000)->Unit(benchmark::kMillisecond)->Iterations(20);

// UseRealTime because the work runs on the server's threads, which the benchmark thread's CPU time
// would miss.
BENCHMARK(BM_SnapshotGet20000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(40);

void BM_Put200(benchmark::State &state)
{
    // Argument 0 selects SQLite and 1 selects PostgreSQL.
    BenchServer server(state.range(0) == 0 ? "sqlite" : "postgresql");
    // The time in the uid gives each run its own account, so fill's start from revision 0 does not
    // meet records left in a PostgreSQL database by an earlier run.
    const std::string uid = "writer-" + std::to_string(nowSeconds());
    fill(server.storage(), uid, 2, 2000);
    auto client = server.client();
    const auto headers = auth(uid);
    // The revision is read once by GET and then carried forward from each PUT's answer, so every
    // upload names the latest revision as its base.
    int64_t revision = json::parse(client->Get("/api/game-sync", headers)->body)["revision"];
    std::vector<double> latencies;
    int version = 1;
    for (auto _ : state) {
        // Building the body is excluded from the benchmark time, and the p50/p99 counters time
        // only the PUT call.
        state.PauseTiming();
        json changes = json::array();
        for (int i = 0; i < 200; ++i) {
            // Ids 0, 10, …, 1990 all lie inside the 2000 filled records, so each PUT replaces 200
            // existing records; version rises every iteration, so the data changes every time.
            const std::string id = uuidLike(2, i * 10);
            changes.push_back({{"type", "characters"}, {"id", id}, {"data", json::parse(characterJson(id, version))}});
        }
        const std::string body = json{{"baseRevision", revision}, {"changes", changes}}.dump();
        ++version;
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        auto result = client->Put("/api/game-sync", headers, body, "application/json");
        latencies.push_back(millisecondsSince(start));
        if (!result || result->status != 200) {
            state.SkipWithError("upload failed");
            return;
        }
        revision = json::parse(result->body)["revision"];
    }
    state.counters["p50_ms"] = percentile(latencies, 0.50);
    state.counters["p99_ms"] = percentile(latencies, 0.99);
    state.SetLabel(state.range(0) == 0 ? "sqlite" : "postgresql");
}
BENCHMARK(BM_Put200)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(60);

// 50 devices, five per account: each round fetches the snapshot and uploads one changed
// record on the revision it saw, retrying with a fresh snapshot after a 409, as the desktop
// program does. Afterwards every acknowledged change must be in the account's snapshot.
void BM_ConcurrentSyncRounds(benchmark::State &state)
{
    // Ten accounts with 200 records each; each of the 50 device threads runs 20 rounds, and the
    // counters are totals across iterations.
    const bool sqlite = state.range(0) == 0;
    constexpr int devices = 50;
    constexpr int devicesPerAccount = 5;
    constexpr int roundsPerDevice = 20;
    BenchServer server(sqlite ? "sqlite" : "postgresql");
    const std::string run = std::to_string(nowSeconds()) + "-" + (sqlite ? "s" : "p");
    for (int a = 0; a < devices / devicesPerAccount; ++a)
        fill(server.storage(), "acct-" + run + "-" + std::to_string(a), 100 + a, 200);

    double seconds = 0;
    std::vector<double> latencies;
    int64_t conflicts = 0, lost = 0, failures = 0;
    for (auto _ : state) {
        std::mutex mutex;
        // account -> record id -> last acknowledged version
        std::map<std::string, std::map<std::string, int>> acknowledged;
        std::atomic<int64_t> conflictCount{0}, failureCount{0};
        std::vector<std::thread> threads;
        const auto start = std::chrono::steady_clock::now();
        for (int d = 0; d < devices; ++d) {
            // d is captured by value because the loop variable changes; everything else, including
            // the mutex-guarded map and the latency list, is captured by reference.
            threads.emplace_back([&, d] {
                const int account = d / devicesPerAccount;
                const std::string uid = "acct-" + run + "-" + std::to_string(account);
                const auto headers = auth(uid);
                auto client = server.client();
                std::vector<double> mine;
                for (int round = 0; round < roundsPerDevice; ++round) {
                    const auto roundStart = std::chrono::steady_clock::now();
                    // Each device edits its own records, so every acknowledged version must last.
                    const std::string id = uuidLike(100 + account, 1000 + d * 100 + round % 5);
                    bool done = false;
                    // Up to 100 attempts. A 409 counts as a conflict, and the loop fetches a fresh
                    // snapshot and retries; any other failure is counted and ends the round
                    // without acknowledging it.
                    for (int attempt = 0; attempt < 100 && !done; ++attempt) {
                        auto snapshot = client->Get("/api/game-sync", headers);
                        if (!snapshot || snapshot->status != 200) {
                            ++failureCount;
                            break;
                        }
                        const int64_t revision = json::parse(snapshot->body)["revision"];
                        const json body = {{"baseRevision", revision},
                                           {"changes",
                                            {{{"type", "characters"},
                                              {"id", id},
                                              {"data", json::parse(characterJson(id, round + 1))}}}}};
                        auto put = client->Put("/api/game-sync", headers, body.dump(), "application/json");
                        if (put && put->status == 409) {
                            ++conflictCount;
                            continue;
                        }
                        if (!put || put->status != 200) {
                            ++failureCount;
                            break;
                        }
                        std::lock_guard lock(mutex);
                        // Only a 200 answer records a version, overwriting the previous round's
                        // version for the same id. One device's rounds run in sequence, so the map
                        // holds its latest acknowledged version.
                        acknowledged[uid][id] = round + 1;
                        done = true;
                    }
                    // Round latency includes every retry, and rounds that failed are timed too.
                    mine.push_back(millisecondsSince(roundStart));
                }
                std::lock_guard lock(mutex);
                latencies.insert(latencies.end(), mine.begin(), mine.end());
            });
        }
        for (auto &thread : threads)
            thread.join();
        // Wall time for all threads of the iteration; rounds_per_s divides 1000 rounds per
        // iteration by the summed seconds.
        seconds += millisecondsSince(start) / 1000.0;
        conflicts += conflictCount;
        failures += failureCount;

        // Lost updates: acknowledged versions missing from the stored snapshot.
        for (const auto &[uid, records] : acknowledged) {
            std::map<std::string, std::string> stored;
            // A null data entry is stored as an empty string, which never equals a character text,
            // so such a record counts as lost.
            server.storage().readSnapshot(uid, [&](auto, auto id, const auto &data) {
                stored[std::string(id)] = data ? std::string(*data) : std::string();
            });
            for (const auto &[id, version] : records) {
                // An exact text comparison: an id missing from the snapshot reads as an empty
                // string through operator[] and counts as lost.
                if (stored[id] != characterJson(id, version))
                    ++lost;
            }
        }
    }
    const double rounds = double(devices * roundsPerDevice) * double(state.iterations());
    state.counters["rounds_per_s"] = rounds / seconds;
    state.counters["round_p50_ms"] = percentile(latencies, 0.50);
    state.counters["round_p99_ms"] = percentile(latencies, 0.99);
    state.counters["conflicts_409"] = double(conflicts);
    state.counters["lost_updates"] = double(lost);
    state.counters["failures"] = double(failures);
    state.SetLabel(sqlite ? "sqlite, 50 clients" : "postgresql, 50 clients");
}
BENCHMARK(BM_ConcurrentSyncRounds)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace

BENCHMARK_MAIN();
