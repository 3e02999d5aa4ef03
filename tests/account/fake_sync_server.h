/*
 * Runs an in-process HTTP game-sync backend on a loopback port, with its own thread serving GET
 * and PUT on one path. Both verbs go through handle(), which holds m_mutex throughout. In order,
 * handle() can stall, then checks the Bearer token and records the request, and finally either
 * returns every record with the current revision or applies a PUT and raises the revision. Records
 * are stored once per "type:id" key, with m_index mapping that key to a slot in m_records, so a
 * later write replaces the record in place and keeps list order. The calls that read or steer this
 * state take the same mutex.
 */
#pragma once

#include <QString>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <httplib.h>
#include <algorithm>
#include <map>
#include <optional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

namespace questory::test {

// A small game-sync backend on 127.0.0.1 for one account: it keeps a revision and the
// records (tombstones included), answers 409 to a stale "baseRevision", and can be told
// to misbehave (409 storms, stalls, malformed answers). Every request is recorded.
class FakeSyncServer
{
public:
    using Json = nlohmann::ordered_json;

    // A snapshot of one request as handle() saw it. changes and baseRevision keep their defaults
    // of 0 and -1 unless the request was a well-formed PUT.
    struct Request
    {
        std::string method;
        std::string authorization;
        std::string contentType;
        std::string body;
        size_t changes = 0;      // records in a PUT
        long long baseRevision = -1;
    };

    // Hooks a test can set (under lock through configure()).
    struct Faults
    {
        // Decremented once per 409 it causes, so a value of 3 turns the next three PUTs that reach
        // the revision check into clashes.
        int conflictsLeft = 0;               // next PUTs answered 409
        // Matched against m_puts, which counts every authorized well-formed PUT, including those
        // answered by nextPut.
        std::vector<int> conflictOnPut;      // 1-based PUT numbers answered 409
        std::chrono::milliseconds stall{0};  // delay of every answer
        // When set, the next GET (or PUT) is answered with this status and body.
        std::optional<std::pair<int, std::string>> nextGet;
        std::optional<std::pair<int, std::string>> nextPut;
        std::string token = "test-token";    // the Bearer token accepted; empty: any token
    };

    explicit FakeSyncServer(std::string path = "/api/game-sync")
    {
        m_server.Get(path, [this](const httplib::Request &request, httplib::Response &response) {
            handle(request, response, false);
        });
        m_server.Put(path, [this](const httplib::Request &request, httplib::Response &response) {
            handle(request, response, true);
        });
        // Raises cpp-httplib's body limit to 4 MiB so large chunk uploads reach handle() at all.
        m_server.set_payload_max_length(4 * 1024 * 1024);
        // Binding before the thread starts fixes the port, so baseUrl() is valid as soon as the
        // constructor returns.
        m_port = m_server.bind_to_any_port("127.0.0.1");
        // The socket is bound already, so requests queue until the accept loop runs.
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
    }

    // Stalled handlers are woken first, so their wait_for returns at once and the server thread
    // can be joined without sitting out the stall.
    ~FakeSyncServer()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stopped = true;
        }
        m_wake.notify_all();
        // stop() only takes effect once the accept loop runs.
        while (!m_server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        m_server.stop();
        m_thread.join();
    }

    QString baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }

    void configure(const std::function<void(Faults &)> &change)
    {
        std::lock_guard lock(m_mutex);
        change(m_faults);
    }

    std::vector<Request> requests()
    {
        std::lock_guard lock(m_mutex);
        return m_requests;
    }
    void clearRequests()
    {
        std::lock_guard lock(m_mutex);
        m_requests.clear();
    }
    size_t count(const std::string &method)
    {
        std::lock_guard lock(m_mutex);
        size_t n = 0;
        for (const auto &request : m_requests)
            n += request.method == method;
        return n;
    }
    long long revision()
    {
        std::lock_guard lock(m_mutex);
        return m_revision;
    }
    // The cloud's record under type:id (null for a tombstone), or nullopt.
    std::optional<Json> record(const std::string &type, const std::string &id)
    {
        std::lock_guard lock(m_mutex);
        const auto it = m_index.find(type + ":" + id);
        if (it == m_index.end())
            return std::nullopt;
        // The stored record's "data" member, which is JSON null for a tombstone.
        return m_records[it->second]["data"];
    }
    // Places records directly into the cloud (as another device would have).
    void put(const std::vector<Json> &records)
    {
        std::lock_guard lock(m_mutex);
        apply(records);
        // Each direct placement counts as one cloud write, so a client still holding the old
        // revision gets 409 on its next PUT.
        ++m_revision;
    }

private:
    void apply(const std::vector<Json> &records)
    {
        for (const auto &record : records) {
            // Callers must give every record string "type" and "id" members; the key joins them
            // with a colon.
            const std::string key = record["type"].get<std::string>() + ":" + record["id"].get<std::string>();
            const auto it = m_index.find(key);
            if (it == m_index.end()) {
                // A new key takes the next slot index before the push, so m_index[key] points at
                // the record just appended.
                m_index[key] = m_records.size();
                m_records.push_back(record);
            } else {
                m_records[it->second] = record;
            }
        }
    }

    void handle(const httplib::Request &request, httplib::Response &response, bool isPut)
    {
        std::unique_lock lock(m_mutex);
        Request seen{request.method, request.get_header_value("Authorization"), request.get_header_value("Content-Type"),
                     request.body};
        if (m_faults.stall.count() > 0) {
            // The wait ends early once the destructor sets m_stopped; the handler then returns
            // without recording the request or setting a status.
            m_wake.wait_for(lock, m_faults.stall, [this] { return m_stopped; });
            if (m_stopped)
                return;
        }
        // An empty configured token accepts any header "Bearer X" with X non-empty. The length
        // check rules out a bare "Bearer ", and rfind at position 0 tests the prefix.
        const bool authorized = m_faults.token.empty()
            ? seen.authorization.size() > 7 && seen.authorization.rfind("Bearer ", 0) == 0
            : seen.authorization == "Bearer " + m_faults.token;
        if (!authorized) {
            m_requests.push_back(seen);
            response.status = 401;
            response.set_content(R"({"error":"Token non valido."})", "application/json");
            return;
        }
        if (!isPut) {
            m_requests.push_back(seen);
            if (m_faults.nextGet) {
                response.status = m_faults.nextGet->first;
                response.set_content(m_faults.nextGet->second, "application/json");
                m_faults.nextGet.reset();
                return;
            }
            // Each GET returns every record, tombstones included, in the order their keys were
            // first written.
            Json answer = {{"revision", m_revision}, {"records", m_records}};
            response.set_content(answer.dump(), "application/json");
            return;
        }
        const Json body = Json::parse(request.body, nullptr, false);
        // Parsing with exceptions off yields a discarded value on bad JSON, so a malformed body
        // ends in a 400 answer and not in an exception.
        if (body.is_discarded() || !body.contains("baseRevision") || !body.contains("changes")) {
            m_requests.push_back(seen);
            response.status = 400;
            response.set_content(R"({"error":"Richiesta non valida."})", "application/json");
            return;
        }
        seen.changes = body["changes"].size();
        seen.baseRevision = body["baseRevision"].get<long long>();
        m_requests.push_back(seen);
        // Counted before nextPut is checked, so conflictOnPut numbers include PUTs answered by an
        // injected reply.
        ++m_puts;
        if (m_faults.nextPut) {
            response.status = m_faults.nextPut->first;
            response.set_content(m_faults.nextPut->second, "application/json");
            m_faults.nextPut.reset();
            return;
        }
        const bool scheduledClash = std::find(m_faults.conflictOnPut.begin(), m_faults.conflictOnPut.end(), m_puts)
            != m_faults.conflictOnPut.end();
        // A forced clash (conflictsLeft or a scheduled PUT number) and a genuinely stale base both
        // end in 409 with nothing applied.
        if (m_faults.conflictsLeft > 0 || scheduledClash || seen.baseRevision != m_revision) {
            if (m_faults.conflictsLeft > 0)
                --m_faults.conflictsLeft;
            // Another device wrote meanwhile.
            if (seen.baseRevision == m_revision)
                ++m_revision;
            response.status = 409;
            response.set_content(R"({"error":"Revisione superata."})", "application/json");
            return;
        }
        // Only an accepted PUT applies its changes. It then raises the revision by exactly one,
        // whatever the record count; for example, base 2 on revision 2 leaves revision 3.
        std::vector<Json> changes(body["changes"].begin(), body["changes"].end());
        apply(changes);
        ++m_revision;
        response.set_content(Json({{"revision", m_revision}}).dump(), "application/json");
    }

    httplib::Server m_server;
    int m_port = 0;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopped = false;
    Faults m_faults;
    long long m_revision = 0;
    int m_puts = 0;
    std::vector<Json> m_records;
    std::map<std::string, size_t> m_index;
    std::vector<Request> m_requests;
};

} // namespace questory::test
