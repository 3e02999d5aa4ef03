#include "storage.h"

#include <sqlite3.h>

#include <stdexcept>

namespace questory::server {
namespace {

class SqliteError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Owns one prepared statement; copying is deleted, so it is finalized once.
class Statement
{
public:
    Statement(sqlite3 *db, const char *sql) : m_db(db)
    {
        if (sqlite3_prepare_v2(db, sql, -1, &m_statement, nullptr) != SQLITE_OK)
            throw SqliteError(std::string("sqlite prepare: ") + sqlite3_errmsg(db));
    }
    ~Statement() { sqlite3_finalize(m_statement); }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    // SQLITE_STATIC binds without copying, so the bytes must stay alive and unchanged until the
    // statement is stepped and reset. Every caller here binds strings that outlive the call.
    Statement &bind(int index, std::string_view text)
    {
        check(sqlite3_bind_text(m_statement, index, text.data(), int(text.size()), SQLITE_STATIC));
        return *this;
    }
    Statement &bindBlob(int index, std::string_view bytes)
    {
        check(sqlite3_bind_blob(m_statement, index, bytes.data(), int(bytes.size()), SQLITE_STATIC));
        return *this;
    }
    Statement &bind(int index, int64_t value)
    {
        check(sqlite3_bind_int64(m_statement, index, value));
        return *this;
    }
    Statement &bindNull(int index)
    {
        check(sqlite3_bind_null(m_statement, index));
        return *this;
    }
    // True while a row is available.
    bool step()
    {
        const int rc = sqlite3_step(m_statement);
        if (rc == SQLITE_ROW)
            return true;
        if (rc == SQLITE_DONE)
            return false;
        throw SqliteError(std::string("sqlite step: ") + sqlite3_errmsg(m_db));
    }
    // Makes the statement reusable for the next row of a loop; clearing the bindings keeps a value
    // from the previous row out of the next.
    void reset()
    {
        sqlite3_reset(m_statement);
        sqlite3_clear_bindings(m_statement);
    }
    int64_t integer(int column) { return sqlite3_column_int64(m_statement, column); }
    bool isNull(int column) { return sqlite3_column_type(m_statement, column) == SQLITE_NULL; }
    // The view points into SQLite's buffer and is valid only until the next step, reset or
    // finalize. A NULL column yields an empty view, so callers test isNull() first when NULL
    // matters.
    std::string_view text(int column)
    {
        const auto *data = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
        return data ? std::string_view(data, size_t(sqlite3_column_bytes(m_statement, column))) : std::string_view();
    }
    // Copies the bytes out; SQLite returns a null pointer for a zero-length blob, which becomes an
    // empty string.
    std::string blob(int column)
    {
        const auto *data = static_cast<const char *>(sqlite3_column_blob(m_statement, column));
        return data ? std::string(data, size_t(sqlite3_column_bytes(m_statement, column))) : std::string();
    }

private:
    void check(int rc)
    {
        if (rc != SQLITE_OK)
            throw SqliteError(std::string("sqlite bind: ") + sqlite3_errmsg(m_db));
    }

    sqlite3 *m_db;
    sqlite3_stmt *m_statement = nullptr;
};

class SqliteConnection
{
public:
    explicit SqliteConnection(const std::string &path)
    {
        // NOMUTEX turns off SQLite's locking on the connection, so one connection must never be
        // used by two threads at once.
        const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
        if (sqlite3_open_v2(path.c_str(), &m_db, flags, nullptr) != SQLITE_OK) {
            // On failure the handle may still be allocated and must be closed; a null handle means
            // SQLite could not allocate one.
            const std::string message = m_db ? sqlite3_errmsg(m_db) : "out of memory";
            sqlite3_close(m_db);
            throw SqliteError("cannot open " + path + ": " + message);
        }
        // Writers queue behind each other instead of failing.
        sqlite3_busy_timeout(m_db, 30000);
        exec("PRAGMA journal_mode=WAL");
        // Every acknowledged upload survives a power cut, not only a crash.
        exec("PRAGMA synchronous=FULL");
        exec("PRAGMA foreign_keys=ON");
    }
    ~SqliteConnection() { sqlite3_close(m_db); }

    void exec(const char *sql)
    {
        char *error = nullptr;
        if (sqlite3_exec(m_db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
            const std::string message = error ? error : "unknown error";
            sqlite3_free(error);
            throw SqliteError(std::string("sqlite: ") + message);
        }
    }
    sqlite3 *handle() { return m_db; }

private:
    sqlite3 *m_db = nullptr;
};

// Rolls back unless committed, so an exception never leaves a transaction open.
class Transaction
{
public:
    // BEGIN IMMEDIATE takes the write lock up front, waiting under the busy timeout, so a
    // read-then-write transaction does not fail halfway trying to upgrade its lock. Plain BEGIN
    // defers locking until the first read.
    Transaction(SqliteConnection &connection, bool write) : m_connection(connection)
    {
        m_connection.exec(write ? "BEGIN IMMEDIATE" : "BEGIN");
    }
    // Errors from ROLLBACK are ignored because a destructor must not throw.
    ~Transaction()
    {
        if (!m_done)
            sqlite3_exec(m_connection.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
    // If COMMIT throws, m_done stays false and the destructor rolls back.
    void commit()
    {
        m_connection.exec("COMMIT");
        m_done = true;
    }

private:
    SqliteConnection &m_connection;
    bool m_done = false;
};

class SqliteStorage final : public Storage
{
public:
    // Migration runs on the first connection before any other opens, so every pooled connection
    // sees the current schema.
    SqliteStorage(const std::string &path, int connections)
    {
        auto first = std::make_unique<SqliteConnection>(path);
        migrate(*first);
        m_pool.add(std::move(first));
        for (int i = 1; i < connections; ++i)
            m_pool.add(std::make_unique<SqliteConnection>(path));
    }

    std::string backendName() const override { return "sqlite"; }

    int64_t readSnapshot(const std::string &uid, const SnapshotVisitor &visit) override
    {
        auto db = m_pool.acquire();
        // The read transaction makes the revision and the records come from one consistent
        // snapshot, even while a writer commits.
        Transaction transaction(*db, false);
        int64_t revision = 0;
        {
            Statement state(db->handle(), "SELECT revision FROM sync_state WHERE uid = ?");
            state.bind(1, uid);
            if (state.step())
                revision = state.integer(0);
        }
        // Records come in seq order, which is the order of first insertion, because updates keep
        // the row's seq. The views passed to visit are valid only during that call.
        Statement records(db->handle(), "SELECT type, id, data FROM sync_records WHERE uid = ? ORDER BY seq");
        records.bind(1, uid);
        while (records.step()) {
            std::optional<std::string_view> data;
            if (!records.isNull(2))
                data = records.text(2);
            visit(records.text(0), records.text(1), data);
        }
        transaction.commit();
        return revision;
    }

    PutOutcome putChanges(const std::string &uid, int64_t baseRevision, const std::vector<SyncChange> &changes) override
    {
        auto db = m_pool.acquire();
        Transaction transaction(*db, true);
        int64_t current = 0;
        {
            Statement state(db->handle(), "SELECT revision FROM sync_state WHERE uid = ?");
            state.bind(1, uid);
            if (state.step())
                current = state.integer(0);
        }
        // Optimistic check: a stale base revision, e.g. 4 against a stored 5, returns (true, 5)
        // and writes nothing. The destructor rolls back the open write transaction.
        if (current != baseRevision)
            return {true, current};
        if (changes.empty())
            return {false, current};

        Statement upsert(db->handle(),
                         "INSERT INTO sync_records (uid, type, id, data) VALUES (?, ?, ?, ?) "
                         "ON CONFLICT (uid, type, id) DO UPDATE SET data = excluded.data");
        // A change without data stores SQL NULL in place of the old value; the row itself is kept.
        for (const SyncChange &change : changes) {
            upsert.bind(1, uid).bind(2, change.type).bind(3, change.id);
            if (change.data)
                upsert.bind(4, *change.data);
            else
                upsert.bindNull(4);
            upsert.step();
            upsert.reset();
        }
        // The revision rises by one per accepted batch, whatever its size. An account with no
        // sync_state row counts as revision 0, so its first batch with base 0 produces revision 1.
        Statement bump(db->handle(),
                       "INSERT INTO sync_state (uid, revision) VALUES (?, ?) "
                       "ON CONFLICT (uid) DO UPDATE SET revision = excluded.revision");
        bump.bind(1, uid).bind(2, current + 1);
        bump.step();
        transaction.commit();
        return {false, current + 1};
    }

    std::vector<std::string> listImages(const std::string &uid, const std::string &campaign) override
    {
        auto db = m_pool.acquire();
        Statement list(db->handle(),
                       "SELECT metadata FROM gallery_images WHERE uid = ? AND campaign = ? ORDER BY seq DESC");
        list.bind(1, uid).bind(2, campaign);
        std::vector<std::string> result;
        while (list.step())
            result.emplace_back(list.text(0));
        return result;
    }

    bool putImage(const std::string &uid, const std::string &campaign, const std::string &imageId,
                  const std::string &metadata, const std::string &png) override
    {
        auto db = m_pool.acquire();
        Transaction transaction(*db, true);
        // The existence test and the write share one write transaction, so two uploads of the same
        // id cannot both insert.
        bool existed = false;
        {
            Statement find(db->handle(),
                           "SELECT 1 FROM gallery_images WHERE uid = ? AND campaign = ? AND image_id = ?");
            find.bind(1, uid).bind(2, campaign).bind(3, imageId);
            existed = find.step();
        }
        // Numbered parameters let both statements take the same five bindings. Updating in place
        // keeps seq, so a replaced image keeps its position in listImages; the result is true only
        // for a new image.
        Statement write(db->handle(),
                        existed ? "UPDATE gallery_images SET metadata = ?4, png = ?5 "
                                  "WHERE uid = ?1 AND campaign = ?2 AND image_id = ?3"
                                : "INSERT INTO gallery_images (uid, campaign, image_id, metadata, png) "
                                  "VALUES (?1, ?2, ?3, ?4, ?5)");
        write.bind(1, uid).bind(2, campaign).bind(3, imageId).bind(4, metadata).bindBlob(5, png);
        write.step();
        transaction.commit();
        return !existed;
    }

    std::optional<std::string> readImage(const std::string &uid, const std::string &campaign,
                                         const std::string &imageId) override
    {
        auto db = m_pool.acquire();
        Statement read(db->handle(), "SELECT png FROM gallery_images WHERE uid = ? AND campaign = ? AND image_id = ?");
        read.bind(1, uid).bind(2, campaign).bind(3, imageId);
        if (!read.step())
            return std::nullopt;
        return read.blob(0);
    }

    void deleteImage(const std::string &uid, const std::string &campaign, const std::string &imageId) override
    {
        auto db = m_pool.acquire();
        Statement remove(db->handle(), "DELETE FROM gallery_images WHERE uid = ? AND campaign = ? AND image_id = ?");
        remove.bind(1, uid).bind(2, campaign).bind(3, imageId);
        remove.step();
    }

    void deleteAccount(const std::string &uid) override
    {
        auto db = m_pool.acquire();
        Transaction transaction(*db, true);
        // All three tables are cleared in one transaction, so an account is removed completely or
        // not at all.
        for (const char *sql : {"DELETE FROM sync_records WHERE uid = ?", "DELETE FROM sync_state WHERE uid = ?",
                                "DELETE FROM gallery_images WHERE uid = ?"}) {
            Statement remove(db->handle(), sql);
            remove.bind(1, uid);
            remove.step();
        }
        transaction.commit();
    }

    void ping() override
    {
        auto db = m_pool.acquire();
        // WHERE 0 returns a single zero count without reading rows, yet it still throws if the
        // database or the table is unusable.
        Statement probe(db->handle(), "SELECT count(*) FROM sync_state WHERE 0");
        probe.step();
    }

private:
    // user_version is 0 in a new file. The schema and the version bump commit together, so a
    // failure leaves neither behind.
    static void migrate(SqliteConnection &db)
    {
        Transaction transaction(db, true);
        int64_t version = 0;
        {
            Statement read(db.handle(), "PRAGMA user_version");
            if (read.step())
                version = read.integer(0);
        }
        if (version < 1) {
            db.exec("CREATE TABLE sync_state (uid TEXT PRIMARY KEY, revision INTEGER NOT NULL)");
            // UNIQUE (uid, type, id) is the conflict target of the upsert in putChanges; the index
            // serves the per-account, seq-ordered snapshot read.
            db.exec("CREATE TABLE sync_records (seq INTEGER PRIMARY KEY AUTOINCREMENT, uid TEXT NOT NULL, "
                    "type TEXT NOT NULL, id TEXT NOT NULL, data TEXT, UNIQUE (uid, type, id))");
            db.exec("CREATE INDEX sync_records_by_account ON sync_records (uid, seq)");
            db.exec("CREATE TABLE gallery_images (seq INTEGER PRIMARY KEY AUTOINCREMENT, uid TEXT NOT NULL, "
                    "campaign TEXT NOT NULL, image_id TEXT NOT NULL, metadata TEXT NOT NULL, png BLOB NOT NULL, "
                    "UNIQUE (uid, campaign, image_id))");
            db.exec("PRAGMA user_version = 1");
        }
        transaction.commit();
    }

    ConnectionPool<SqliteConnection> m_pool;
};

} // namespace

std::unique_ptr<Storage> openSqliteStorage(const std::string &path, int connections)
{
    return std::make_unique<SqliteStorage>(path, std::max(1, connections));
}

} // namespace questory::server
