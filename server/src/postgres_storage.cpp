/*
 * Implements the Storage interface on PostgreSQL for per-account sync records and gallery images.
 * The constructor first creates the tables under an advisory lock, then fills a pool with
 * connections. Each connection prepares the same named statements when it opens. Every public
 * method borrows one connection through withConnection, runs a single transaction on it, and
 * returns the result. A connection found closed or broken is replaced in the pool, so the next
 * call gets a working one.
 */
#include "storage.h"

#include <pqxx/pqxx>

#include <stdexcept>
#include <type_traits>

namespace questory::server {
namespace {

// One session with prepared statements; several servers may share the database.
class PostgresConnection
{
public:
    // Statement names are per session, so each new connection, including a replacement, prepares
    // them all again. The tables must already exist, which is why migrate runs before the pool is
    // filled.
    explicit PostgresConnection(const std::string &url) : m_connection(url)
    {
        m_connection.prepare("revision", "SELECT revision FROM sync_state WHERE uid = $1");
        // Ordering by seq returns records in first-insertion order. An upsert keeps a row's seq,
        // so updated records do not move.
        m_connection.prepare("records", "SELECT type, id, data FROM sync_records WHERE uid = $1 ORDER BY seq");
        m_connection.prepare("ensure_state",
                             "INSERT INTO sync_state (uid, revision) VALUES ($1, 0) ON CONFLICT (uid) DO NOTHING");
        // The conditional bump is the guard: of two racing uploads with the same base, only one
        // matches; the other waits for its row lock, then sees the new revision.
        m_connection.prepare("bump",
                             "UPDATE sync_state SET revision = revision + 1 WHERE uid = $1 AND revision = $2 "
                             "RETURNING revision");
        m_connection.prepare("upsert",
                             "INSERT INTO sync_records (uid, type, id, data) VALUES ($1, $2, $3, $4) "
                             "ON CONFLICT (uid, type, id) DO UPDATE SET data = excluded.data");
        // Newest images come first, by insertion sequence. A replaced image keeps its original
        // place.
        m_connection.prepare("list_images",
                             "SELECT metadata FROM gallery_images WHERE uid = $1 AND campaign = $2 ORDER BY seq DESC");
        // FOR UPDATE locks an existing row, so a concurrent upload of the same image waits until
        // this transaction ends.
        m_connection.prepare("find_image",
                             "SELECT 1 FROM gallery_images WHERE uid = $1 AND campaign = $2 AND image_id = $3 "
                             "FOR UPDATE");
        m_connection.prepare("insert_image",
                             "INSERT INTO gallery_images (uid, campaign, image_id, metadata, png) "
                             "VALUES ($1, $2, $3, $4, $5) "
                             "ON CONFLICT (uid, campaign, image_id) DO UPDATE SET metadata = excluded.metadata, "
                             "png = excluded.png");
        m_connection.prepare("read_image",
                             "SELECT png FROM gallery_images WHERE uid = $1 AND campaign = $2 AND image_id = $3");
        m_connection.prepare("delete_image",
                             "DELETE FROM gallery_images WHERE uid = $1 AND campaign = $2 AND image_id = $3");
    }

    pqxx::connection &connection() { return m_connection; }

private:
    pqxx::connection m_connection;
};

class PostgresStorage final : public Storage
{
public:
    PostgresStorage(const std::string &url, int connections) : m_url(url)
    {
        // A database that cannot be reached or migrated fails here, before any pool connection is
        // opened.
        migrate();
        for (int i = 0; i < connections; ++i)
            m_pool.add(std::make_unique<PostgresConnection>(url));
    }

    std::string backendName() const override { return "postgresql"; }

    int64_t readSnapshot(const std::string &uid, const SnapshotVisitor &visit) override
    {
        return withConnection([&](pqxx::connection &c) {
            // One snapshot for the revision and the records.
            pqxx::transaction<pqxx::repeatable_read, pqxx::read_only> work(c);
            int64_t revision = 0;
            const pqxx::result state = work.exec_prepared("revision", uid);
            // An account that has never uploaded has no state row and reads as revision 0 with no
            // records.
            if (!state.empty())
                revision = state[0][0].as<int64_t>();
            const pqxx::result records = work.exec_prepared("records", uid);
            for (const pqxx::row &row : records) {
                std::optional<std::string_view> data;
                // A NULL data column reaches the visitor as an empty optional, not as empty text.
                if (!row[2].is_null())
                    data = std::string_view(row[2].c_str(), row[2].size());
                visit(std::string_view(row[0].c_str(), row[0].size()), std::string_view(row[1].c_str(), row[1].size()),
                      data);
            }
            work.commit();
            return revision;
        });
    }

    PutOutcome putChanges(const std::string &uid, int64_t baseRevision, const std::vector<SyncChange> &changes) override
    {
        return withConnection([&](pqxx::connection &c) -> PutOutcome {
            pqxx::work work(c);
            // Creating the state row first makes the revision and bump statements below find a row
            // even for a new account.
            work.exec_prepared("ensure_state", uid);
            // With nothing to write, the revision is not bumped. The result only reports whether
            // the base is stale. For example, base 3 against current 3 gives {false, 3}, while
            // base 2 gives {true, 3}.
            if (changes.empty()) {
                const int64_t current = work.exec_prepared("revision", uid)[0][0].as<int64_t>();
                work.commit();
                return {current != baseRevision, current};
            }
            const pqxx::result bumped = work.exec_prepared("bump", uid, baseRevision);
            // No row matched the base revision, so another upload got in first. Nothing is
            // written, and the caller receives the current revision to sync against.
            if (bumped.empty()) {
                const int64_t current = work.exec_prepared("revision", uid)[0][0].as<int64_t>();
                work.abort();
                return {true, current};
            }
            // All changes share the one transaction with the bump. A failure part way leaves
            // neither the new revision nor any of the changes.
            for (const SyncChange &change : changes) {
                if (change.data)
                    work.exec_prepared("upsert", uid, change.type, change.id, *change.data);
                else
                    work.exec_prepared("upsert", uid, change.type, change.id, nullptr);
            }
            const int64_t revision = bumped[0][0].as<int64_t>();
            work.commit();
            return {false, revision};
        });
    }

    std::vector<std::string> listImages(const std::string &uid, const std::string &campaign) override
    {
        return withConnection([&](pqxx::connection &c) {
            pqxx::work work(c);
            std::vector<std::string> result;
            for (const pqxx::row &row : work.exec_prepared("list_images", uid, campaign))
                result.emplace_back(row[0].c_str(), row[0].size());
            work.commit();
            return result;
        });
    }

    bool putImage(const std::string &uid, const std::string &campaign, const std::string &imageId,
                  const std::string &metadata, const std::string &png) override
    {
        return withConnection([&](pqxx::connection &c) {
            pqxx::work work(c);
            // Returning true only for an image that did not exist lets the handler answer 201 for
            // a new image and 200 for a replacement.
            const bool existed = !work.exec_prepared("find_image", uid, campaign, imageId).empty();
            work.exec_prepared("insert_image", uid, campaign, imageId, metadata,
                               pqxx::binarystring(static_cast<const void *>(png.data()), png.size()));
            work.commit();
            return !existed;
        });
    }

    std::optional<std::string> readImage(const std::string &uid, const std::string &campaign,
                                         const std::string &imageId) override
    {
        return withConnection([&](pqxx::connection &c) -> std::optional<std::string> {
            pqxx::work work(c);
            const pqxx::result found = work.exec_prepared("read_image", uid, campaign, imageId);
            work.commit();
            if (found.empty())
                return std::nullopt;
            // binarystring decodes the bytea column back into the raw PNG bytes.
            const pqxx::binarystring bytes(found[0][0]);
            return bytes.str();
        });
    }

    void deleteImage(const std::string &uid, const std::string &campaign, const std::string &imageId) override
    {
        withConnection([&](pqxx::connection &c) {
            pqxx::work work(c);
            // Deleting a missing image affects no rows and is not an error.
            work.exec_prepared("delete_image", uid, campaign, imageId);
            work.commit();
            return 0;
        });
    }

    void deleteAccount(const std::string &uid) override
    {
        withConnection([&](pqxx::connection &c) {
            pqxx::work work(c);
            // The three deletes run in one transaction, so an account's data is removed entirely
            // or not at all.
            work.exec_params("DELETE FROM sync_records WHERE uid = $1", uid);
            work.exec_params("DELETE FROM sync_state WHERE uid = $1", uid);
            work.exec_params("DELETE FROM gallery_images WHERE uid = $1", uid);
            work.commit();
            return 0;
        });
    }

    void ping() override
    {
        withConnection([&](pqxx::connection &c) {
            pqxx::nontransaction work(c);
            work.exec("SELECT 1");
            return 0;
        });
    }

private:
    // A connection the database dropped (restart, fail-over) is replaced on the next use.
    template<typename Work>
    std::invoke_result_t<Work &, pqxx::connection &> withConnection(Work work)
    {
        // The lease hands back a pooled connection when it goes out of scope. replace swaps in a
        // fresh one.
        auto lease = m_pool.acquire();
        if (!lease->connection().is_open())
            lease.replace(std::make_unique<PostgresConnection>(m_url));
        try {
            return work(lease->connection());
        } catch (const pqxx::broken_connection &) {
            try {
                lease.replace(std::make_unique<PostgresConnection>(m_url));
            } catch (...) {
            }
            throw;
        }
    }

    void migrate()
    {
        pqxx::connection c(m_url);
        pqxx::work work(c);
        // Several servers may start at once against a fresh database.
        work.exec("SELECT pg_advisory_xact_lock(424242)");
        work.exec("CREATE TABLE IF NOT EXISTS sync_state (uid TEXT PRIMARY KEY, revision BIGINT NOT NULL)");
        work.exec("CREATE TABLE IF NOT EXISTS sync_records (seq BIGSERIAL PRIMARY KEY, uid TEXT NOT NULL, "
                  "type TEXT NOT NULL, id TEXT NOT NULL, data TEXT, UNIQUE (uid, type, id))");
        work.exec("CREATE INDEX IF NOT EXISTS sync_records_by_account ON sync_records (uid, seq)");
        work.exec("CREATE TABLE IF NOT EXISTS gallery_images (seq BIGSERIAL PRIMARY KEY, uid TEXT NOT NULL, "
                  "campaign TEXT NOT NULL, image_id TEXT NOT NULL, metadata TEXT NOT NULL, png BYTEA NOT NULL, "
                  "UNIQUE (uid, campaign, image_id))");
        work.commit();
    }

    std::string m_url;
    ConnectionPool<PostgresConnection> m_pool;
};

} // namespace

std::unique_ptr<Storage> openPostgresStorage(const std::string &url, int connections)
{
    try {
        // A count below 1 is raised to 1, so the pool always has at least one connection. libpqxx
        // failures are rethrown as runtime_error with a "PostgreSQL: " prefix, which main prints.
        return std::make_unique<PostgresStorage>(url, std::max(1, connections));
    } catch (const pqxx::failure &error) {
        throw std::runtime_error(std::string("PostgreSQL: ") + error.what());
    }
}

} // namespace questory::server
