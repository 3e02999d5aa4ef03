#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace questory::server {

// One change of a game-data upload; no data marks a deleted record (tombstone).
struct SyncChange
{
    std::string type;
    std::string id;
    std::optional<std::string> data; // the record's JSON text
};

struct PutOutcome
{
    bool conflict = false; // the base revision was not the current one
    int64_t revision = 0;  // the revision after the upload, or the current one on a conflict
};

using SnapshotVisitor =
    std::function<void(std::string_view type, std::string_view id, const std::optional<std::string_view> &data)>;

// Where accounts' game data and gallery images live. Every operation is one transaction and
// concerns the one account given; implementations are safe to call from many threads.
class Storage
{
public:
    virtual ~Storage() = default;

    virtual std::string backendName() const = 0;

    // Reads the revision and every record (tombstones included) from one consistent view.
    virtual int64_t readSnapshot(const std::string &uid, const SnapshotVisitor &visit) = 0;
    // Applies all changes and raises the revision by one, if baseRevision is the current revision.
    virtual PutOutcome putChanges(const std::string &uid, int64_t baseRevision, const std::vector<SyncChange> &changes) = 0;

    // Metadata JSON texts of a campaign's images, newest upload first.
    virtual std::vector<std::string> listImages(const std::string &uid, const std::string &campaign) = 0;
    // Stores (or replaces) one image; true when it was new.
    virtual bool putImage(const std::string &uid, const std::string &campaign, const std::string &imageId,
                          const std::string &metadata, const std::string &png) = 0;
    virtual std::optional<std::string> readImage(const std::string &uid, const std::string &campaign,
                                                 const std::string &imageId) = 0;
    virtual void deleteImage(const std::string &uid, const std::string &campaign, const std::string &imageId) = 0;

    // Removes every record, revision and image of the account.
    virtual void deleteAccount(const std::string &uid) = 0;

    // Throws when the database cannot be reached.
    virtual void ping() = 0;
};

// "sqlite:PATH", "postgresql://…" / "postgres://…". Throws std::runtime_error with a reason.
std::unique_ptr<Storage> openStorage(const std::string &databaseUrl, int connections);
std::unique_ptr<Storage> openSqliteStorage(const std::string &path, int connections);
std::unique_ptr<Storage> openPostgresStorage(const std::string &url, int connections);

// A fixed set of connections lent to one caller at a time.
template<typename Connection>
class ConnectionPool
{
public:
    void add(std::unique_ptr<Connection> connection)
    {
        std::lock_guard lock(m_mutex);
        m_idle.push_back(std::move(connection));
    }

    class Lease
    {
    public:
        Lease(ConnectionPool &pool, std::unique_ptr<Connection> connection)
            : m_pool(pool), m_connection(std::move(connection))
        {
        }
        ~Lease() { m_pool.giveBack(std::move(m_connection)); }
        Lease(const Lease &) = delete;
        Lease &operator=(const Lease &) = delete;
        Connection &operator*() { return *m_connection; }
        Connection *operator->() { return m_connection.get(); }
        // A broken connection is replaced by the factory's next one.
        void replace(std::unique_ptr<Connection> connection) { m_connection = std::move(connection); }

    private:
        ConnectionPool &m_pool;
        std::unique_ptr<Connection> m_connection;
    };

    Lease acquire()
    {
        std::unique_lock lock(m_mutex);
        m_available.wait(lock, [this] { return !m_idle.empty(); });
        auto connection = std::move(m_idle.back());
        m_idle.pop_back();
        return Lease(*this, std::move(connection));
    }

private:
    void giveBack(std::unique_ptr<Connection> connection)
    {
        {
            std::lock_guard lock(m_mutex);
            m_idle.push_back(std::move(connection));
        }
        m_available.notify_one();
    }

    std::mutex m_mutex;
    std::condition_variable m_available;
    std::vector<std::unique_ptr<Connection>> m_idle;
};

} // namespace questory::server
