/*
 * Implements SqlitePreferencesStore on one Writer object that owns the SQLite connection, a
 * dedicated thread, a FIFO job queue and an in-memory copy of committed rows. open() builds the
 * Writer, opens and configures the database on its thread while waiting, then queues loadRows so
 * the copy fills while the caller goes on; every read blocks until that first load is done. Writes
 * either wait through call (writeBatch and its wrappers) or are queued through post (commit,
 * runInOrder), and both kinds run in queue order on the writer thread. After each commit the copy
 * is updated under its own mutex. WAL checkpoints run when the queue goes idle, when the journal
 * grows past a page limit, and once more before the connection closes.
 */
#include "data/sqlite_preferences_store.h"

#include "data/background.h"
#include "utils/errors.h"
#include "utils/json.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <sqlite3.h>
#include <thread>

namespace questory {

namespace {

// Stored in the kind column; the getters compare against it, so a text value is never returned as
// a list or the other way round.
enum Kind { TextKind = 0, ListKind = 1 };

// migrate() refuses a file whose user_version is above this, and creates the table when it is
// below 1.
constexpr int schemaVersion = 1;

// Checkpoint once the writer has been idle this long, or at once when the journal has
// grown past walPagesLimit pages, so that a burst of edits is not slowed by copying.
constexpr auto idleCheckpointDelay = std::chrono::milliseconds(250);
// Compared in runBatch with the page count the WAL hook reports after each commit; above it a
// passive checkpoint runs at once.
constexpr int walPagesLimit = 16384;

// Runs one statement without results; false on failure.
bool exec(sqlite3 *db, const char *sql)
{
    // No callback and no error-message pointer: callers read sqlite3_errmsg themselves when they
    // need the reason.
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// The first column of the first row a statement returns; nullopt when it fails.
std::optional<QString> firstValue(sqlite3 *db, const char *sql)
{
    sqlite3_stmt *stmt = nullptr;
    std::optional<QString> value;
    // Three outcomes: nullopt when preparing or stepping fails, an empty string when the statement
    // returns no row, otherwise the first column as UTF-8.
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK) {
        const int rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW)
            value = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)));
        else if (rc == SQLITE_DONE)
            value = QString();
    }
    // sqlite3_finalize accepts a null statement, so this runs whether or not preparing succeeded.
    sqlite3_finalize(stmt);
    return value;
}

// Brings the schema up to date, one transaction per step.
bool migrate(sqlite3 *db)
{
    const auto version = firstValue(db, "PRAGMA user_version");
    bool isNumber = false;
    const int current = version ? version->toInt(&isNumber) : -1;
    if (!isNumber || current > schemaVersion)
        return false; // unreadable, or written by a newer program: refuse rather than guess
    if (current < 1) {
        // IMMEDIATE takes the write lock before any change, so the table creation and the version
        // bump commit together.
        if (!exec(db, "BEGIN IMMEDIATE"))
            return false;
        if (!exec(db, "CREATE TABLE IF NOT EXISTS preferences ("
                      " key TEXT PRIMARY KEY NOT NULL,"
                      " kind INTEGER NOT NULL,"
                      " value TEXT NOT NULL)")
            || !exec(db, "PRAGMA user_version = 1") || !exec(db, "COMMIT")) {
            // Any failing statement short-circuits the rest of the chain and rolls back, so
            // user_version is not left at 1 without the table.
            exec(db, "ROLLBACK");
            return false;
        }
    }
    return true;
}

// Finalizes its statement on scope exit and folds the prepare, bind and step results into ok, so a
// chain of calls is checked once at done().
struct Statement
{
    Statement(sqlite3 *db, const char *sql) { ok = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK; }
    ~Statement() { sqlite3_finalize(stmt); }
    void bind(int index, const QByteArray &utf8)
    {
        // The bytes outlive the statement's step, so SQLite need not copy them.
        ok = ok && sqlite3_bind_text(stmt, index, utf8.constData(), int(utf8.size()), SQLITE_STATIC) == SQLITE_OK;
    }
    void bind(int index, int value) { ok = ok && sqlite3_bind_int(stmt, index, value) == SQLITE_OK; }
    // Meant for statements without result rows: a step that yields SQLITE_ROW counts as failure.
    bool done() { return ok && sqlite3_step(stmt) == SQLITE_DONE; }
    sqlite3_stmt *stmt = nullptr;
    bool ok = false;
};

// Lists are stored as a compact JSON array of strings; getStringList parses the same shape back
// and rejects anything else.
QString encodeList(const QStringList &value)
{
    Json array = Json::array();
    for (const auto &item : value)
        array.push_back(item.toStdString());
    return json::dumpCompact(array);
}

// One entry of the in-memory copy: the kind tag plus the stored text, with list values still
// JSON-encoded.
struct Row
{
    int kind = TextKind;
    QString value;
};

} // namespace

// Two mutexes split the shared state: m_queueMutex guards the queue and the stop flag, and
// m_rowsMutex guards the copy. m_db, m_checkpointDue and m_walPages are used only from the writer
// thread.
class SqlitePreferencesStore::Writer
{
public:
    // run() starts here and waits on the empty queue; nothing is opened until openDatabase is sent
    // through call.
    Writer()
        : m_thread([this] { run(); })
    {
    }

    ~Writer()
    {
        {
            std::lock_guard lock(m_queueMutex);
            // Set under the queue mutex so run() cannot miss it between checking its predicate and
            // sleeping. Jobs already queued still run, because run() breaks only on an empty
            // queue.
            m_stopping = true;
        }
        m_queueChanged.notify_all();
        // join returns after run() has drained the queue, run its final checkpoint and closed the
        // connection.
        m_thread.join();
    }

    // Queues a job; jobs run one after the other in the order they were queued.
    void post(std::function<void()> job)
    {
        {
            std::lock_guard lock(m_queueMutex);
            m_jobs.push_back(std::move(job));
        }
        m_queueChanged.notify_one();
    }

    // Runs a job on the writer and waits for it (at once when already on the writer).
    template<typename Fn>
    auto call(Fn fn) -> std::invoke_result_t<Fn>
    {
        // Waiting for a job queued behind the current one would block the writer forever, so calls
        // made from inside a job run inline.
        if (std::this_thread::get_id() == m_thread.get_id())
            return fn();
        std::packaged_task<std::invoke_result_t<Fn>()> task(std::move(fn));
        auto future = task.get_future();
        // task lives in this frame until future.get() returns, which happens only after the writer
        // has run it. An exception from fn is stored in the future and rethrown here, not caught
        // in run().
        post([&task] { task(); });
        return future.get();
    }

    // Writer thread only.
    void openDatabase(const QString &path, std::chrono::milliseconds busyTimeout)
    {
        // NOMUTEX leaves serialization to this class: every use of m_db happens on the writer
        // thread.
        const int rc = sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
        if (rc != SQLITE_OK) {
            // sqlite3_open_v2 can fail without returning a handle; then only the result code's
            // generic text is available.
            const QString reason = QString::fromUtf8(m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(rc));
            closeDatabase();
            throw StateError(QStringLiteral("Impossibile aprire i dati locali (%1): %2").arg(path, reason));
        }
        // The reason is captured before closing, since sqlite3_errmsg needs the open handle. The
        // throw leaves m_db null, so run() later has nothing to close.
        const auto fail = [&](const QString &what) {
            const QString reason = QString::fromUtf8(sqlite3_errmsg(m_db));
            closeDatabase();
            throw StateError(QStringLiteral("%1 (%2): %3").arg(what, path, reason));
        };
        if (sqlite3_busy_timeout(m_db, int(busyTimeout.count())) != SQLITE_OK)
            fail(QStringLiteral("Impossibile impostare l'attesa dei dati locali"));
        // Without WAL a crash during a write could leave a half-written list behind; a
        // store that cannot run with it must not pretend to.
        const auto journal = firstValue(m_db, "PRAGMA journal_mode=WAL");
        if (!journal || journal->compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0)
            fail(QStringLiteral("Impossibile attivare il registro WAL dei dati locali (modalità: %1)").arg(journal.value_or(QStringLiteral("?"))));
        // FULL: a completed write has reached the disk, not only the system's cache.
        if (!exec(m_db, "PRAGMA synchronous=FULL") || firstValue(m_db, "PRAGMA synchronous") != QStringLiteral("2"))
            fail(QStringLiteral("Impossibile rendere durevoli le scritture dei dati locali"));
        // Checkpoints run on this thread when it is idle (see run()), not inside a commit.
        if (firstValue(m_db, "PRAGMA wal_autocheckpoint=0") != QStringLiteral("0"))
            fail(QStringLiteral("Impossibile regolare i checkpoint dei dati locali"));
        if (!migrate(m_db))
            fail(QStringLiteral("Impossibile preparare i dati locali"));
        // SQLite calls this hook after each commit on this connection with the WAL's page count,
        // which runBatch compares with walPagesLimit. It runs on the writer thread during the
        // commit, so the plain int needs no lock.
        sqlite3_wal_hook(
            m_db,
            [](void *self, sqlite3 *, const char *, int pages) {
                static_cast<Writer *>(self)->m_walPages = pages;
                return SQLITE_OK;
            },
            this);
    }

    void setBusyTimeout(std::chrono::milliseconds timeout) { sqlite3_busy_timeout(m_db, int(timeout.count())); }

    // Writer thread only: every committed row into the in-memory copy.
    void loadRows()
    {
        // Filled into a local map first and swapped in under the lock, so readers never see a
        // half-read table.
        QHash<QString, Row> rows;
        QString error;
        {
            Statement q(m_db, "SELECT key, kind, value FROM preferences");
            int rc = SQLITE_ERROR;
            while (q.ok && (rc = sqlite3_step(q.stmt)) == SQLITE_ROW) {
                const auto *key = reinterpret_cast<const char *>(sqlite3_column_text(q.stmt, 0));
                // The byte lengths are taken after column_text, so keys and values are converted
                // with their exact size.
                const int keyBytes = sqlite3_column_bytes(q.stmt, 0);
                const int kind = sqlite3_column_int(q.stmt, 1);
                const auto *value = reinterpret_cast<const char *>(sqlite3_column_text(q.stmt, 2));
                const int valueBytes = sqlite3_column_bytes(q.stmt, 2);
                rows.insert(QString::fromUtf8(key, keyBytes), Row{kind, QString::fromUtf8(value, valueBytes)});
            }
            // A prepare failure, or a step ending in anything but SQLITE_DONE, is recorded rather
            // than thrown; every later read rethrows it from row().
            if (!q.ok || rc != SQLITE_DONE)
                error = QStringLiteral("Impossibile leggere i dati locali: %1").arg(QString::fromUtf8(sqlite3_errmsg(m_db)));
        }
        {
            std::lock_guard lock(m_rowsMutex);
            m_rows = std::move(rows);
            m_loadError = error;
            // m_loaded is set even on error, so waiting readers wake and see m_loadError instead
            // of blocking.
            m_loaded = true;
        }
        m_rowsLoaded.notify_all();
    }

    // A copy of the committed row; waits for the first load. Any thread.
    std::optional<Row> row(const QString &key) const
    {
        std::unique_lock lock(m_rowsMutex);
        // Blocks only until the first loadRows has run; the predicate is then true for every later
        // call.
        m_rowsLoaded.wait(lock, [this] { return m_loaded; });
        if (!m_loadError.isEmpty())
            throw StateError(m_loadError);
        const auto it = m_rows.constFind(key);
        if (it == m_rows.cend())
            return std::nullopt;
        // Returned by value, so the caller holds no reference into m_rows once the lock is
        // released.
        return *it;
    }

    // Writer thread only: the batch in one transaction; the copy follows a commit.
    BatchOutcome runBatch(const PreferencesBatch &batch)
    {
        // An empty batch opens no transaction, but its committed callback still runs.
        if (batch.writes.isEmpty()) {
            if (batch.committed)
                batch.committed();
            return BatchOutcome::Committed;
        }
        // If another connection holds the write lock, this waits up to the busy timeout and then
        // reports Failed with nothing changed.
        if (!exec(m_db, "BEGIN IMMEDIATE"))
            return BatchOutcome::Failed;
        bool ok = true;
        // Applied to the in-memory copy only after COMMIT succeeds, so a rolled-back batch never
        // shows up in reads.
        QList<std::pair<QString, std::optional<Row>>> changes;
        for (const auto &write : batch.writes) {
            if (write.kind == PreferencesWrite::Kind::Removal) {
                Statement q(m_db, "DELETE FROM preferences WHERE key = ?1");
                const QByteArray key = write.key.toUtf8();
                q.bind(1, key);
                ok = q.done();
                changes.append({write.key, std::nullopt});
            } else {
                const int kind = write.kind == PreferencesWrite::Kind::List ? ListKind : TextKind;
                // Lists are encoded once here, so the copy holds the same JSON text as the table.
                const QString text = kind == ListKind ? encodeList(write.list) : write.text;
                // The upsert replaces both kind and value, so writing a list under a text key
                // changes its kind.
                Statement q(m_db, "INSERT INTO preferences(key, kind, value) VALUES(?1, ?2, ?3)"
                                  " ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
                const QByteArray key = write.key.toUtf8();
                const QByteArray value = text.toUtf8();
                q.bind(1, key);
                q.bind(2, kind);
                q.bind(3, value);
                ok = q.done();
                changes.append({write.key, Row{kind, text}});
            }
            // The first failing statement stops the loop; the rollback below also discards the
            // writes made before it.
            if (!ok)
                break;
        }
        if (!ok || !exec(m_db, "COMMIT")) {
            exec(m_db, "ROLLBACK");
            // Still inside the transaction: SQLite could not undo it.
            return sqlite3_get_autocommit(m_db) ? BatchOutcome::Failed : BatchOutcome::RestoreFailed;
        }
        // Asks run() for a checkpoint at the next idle moment.
        m_checkpointDue = true;
        // Runs on the writer thread after the commit and before the copy is updated.
        if (batch.committed)
            batch.committed();
        {
            std::lock_guard lock(m_rowsMutex);
            for (auto &[key, row] : changes) {
                if (row)
                    m_rows.insert(key, std::move(*row));
                else
                    m_rows.remove(key);
            }
        }
        // With autocheckpoint off the WAL grows until a checkpoint, so a long burst gets one here
        // instead of waiting for idle time.
        if (m_walPages > walPagesLimit)
            checkpoint("PRAGMA wal_checkpoint(PASSIVE)");
        return BatchOutcome::Committed;
    }

private:
    void run()
    {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(m_queueMutex);
                // With a checkpoint pending and nothing queued, waits at most idleCheckpointDelay.
                // If no job or stop arrives, it checkpoints outside the lock, so post() is not
                // held up, and loops.
                if (m_checkpointDue && m_jobs.empty() && !m_stopping) {
                    if (!m_queueChanged.wait_for(lock, idleCheckpointDelay, [this] { return !m_jobs.empty() || m_stopping; })) {
                        lock.unlock();
                        checkpoint("PRAGMA wal_checkpoint(PASSIVE)");
                        continue;
                    }
                }
                m_queueChanged.wait(lock, [this] { return !m_jobs.empty() || m_stopping; });
                // An empty queue here means m_stopping is set and every queued job has run.
                if (m_jobs.empty())
                    break;
                job = std::move(m_jobs.front());
                m_jobs.pop_front();
            }
            // A job throwing std::exception is logged and the loop goes on, so later writes still
            // run.
            try {
                job();
            } catch (const std::exception &e) {
                qWarning("Preferences writer job failed: %s", e.what());
            }
        }
        // m_db is null here when openDatabase failed; otherwise a pending checkpoint runs in
        // TRUNCATE mode before closing.
        if (m_db && m_checkpointDue)
            checkpoint("PRAGMA wal_checkpoint(TRUNCATE)");
        closeDatabase();
    }

    // m_checkpointDue is cleared even when the checkpoint fails, so idle loops do not retry at
    // once; the next commit sets it again.
    void checkpoint(const char *sql)
    {
        // A checkpoint that cannot finish now (another connection reading) is retried
        // after the next write; the journal keeps every commit meanwhile.
        if (exec(m_db, sql)) {
            m_checkpointDue = false;
            m_walPages = 0;
        } else {
            qWarning("SQLite checkpoint did not complete: %s", sqlite3_errmsg(m_db));
            // m_walPages keeps its count on failure, so the size check after the next commit still
            // applies.
            m_checkpointDue = false;
        }
    }

    void closeDatabase()
    {
        if (m_db)
            sqlite3_close_v2(m_db);
        m_db = nullptr;
    }

    sqlite3 *m_db = nullptr;
    bool m_checkpointDue = false;
    int m_walPages = 0;

    std::mutex m_queueMutex;
    std::condition_variable m_queueChanged;
    std::deque<std::function<void()>> m_jobs;
    bool m_stopping = false;

    mutable std::mutex m_rowsMutex;
    mutable std::condition_variable m_rowsLoaded;
    QHash<QString, Row> m_rows;
    bool m_loaded = false;
    QString m_loadError;

    std::thread m_thread; // last: starts once everything above exists
};

std::unique_ptr<SqlitePreferencesStore> SqlitePreferencesStore::open(const QString &path)
{
    return open(path, Options());
}

std::unique_ptr<SqlitePreferencesStore> SqlitePreferencesStore::open(const QString &path, Options options)
{
    const QFileInfo info(path);
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(info.absolutePath()))
        throw StateError(QStringLiteral("Impossibile creare la cartella dei dati: %1").arg(info.absolutePath()));

    auto writer = std::make_unique<Writer>();
    Writer *w = writer.get();
    // call() blocks until the database is open and rethrows an exception from openDatabase here.
    // The Writer is then destroyed during unwinding, which stops its thread.
    writer->call([&] { w->openDatabase(path, options.busyTimeout); });
    // The rows are read on the writer while the caller goes on; the first read waits.
    writer->post([w] { w->loadRows(); });
    // The constructor is private, so make_unique cannot reach it.
    return std::unique_ptr<SqlitePreferencesStore>(new SqlitePreferencesStore(std::move(writer), path));
}

QString SqlitePreferencesStore::defaultDataDirectory()
{
    // A non-empty QUESTORY_DATA_DIR wins; an empty value falls through to AppDataLocation.
    const QString overridden = qEnvironmentVariable("QUESTORY_DATA_DIR");
    if (!overridden.isEmpty())
        return overridden;
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

std::unique_ptr<SqlitePreferencesStore> SqlitePreferencesStore::openDefault()
{
    return open(QDir(defaultDataDirectory()).filePath(QStringLiteral("preferences.sqlite")));
}

SqlitePreferencesStore::SqlitePreferencesStore(std::unique_ptr<Writer> writer, QString path)
    : m_writer(std::move(writer))
    , m_path(std::move(path))
{
}

// Defaulted here, where Writer is a complete type; destroying m_writer drains the queue before
// closing.
SqlitePreferencesStore::~SqlitePreferencesStore() = default;

std::optional<QString> SqlitePreferencesStore::getString(const QString &key) const
{
    const auto row = m_writer->row(key);
    // A key holding a list reads as absent here, not as its JSON text.
    if (!row || row->kind != TextKind)
        return std::nullopt;
    return row->value;
}

std::optional<QStringList> SqlitePreferencesStore::getStringList(const QString &key) const
{
    const auto row = m_writer->row(key);
    if (!row || row->kind != ListKind)
        return std::nullopt;
    // Text that json::parse rejects with FormatError, or any shape other than an array of strings,
    // yields nullopt instead of a partial list.
    try {
        const Json array = json::parse(row->value);
        if (!array.is_array())
            return std::nullopt;
        QStringList result;
        for (const auto &item : array) {
            if (!item.is_string())
                return std::nullopt;
            result.append(json::toQString(item));
        }
        return result;
    } catch (const FormatError &) {
        return std::nullopt;
    }
}

bool SqlitePreferencesStore::contains(const QString &key) const
{
    // Like the getters, this waits for the first load and throws its error.
    return m_writer->row(key).has_value();
}

bool SqlitePreferencesStore::setString(const QString &key, const QString &value)
{
    // The single write gets its own transaction and waits for its commit; both Failed and
    // RestoreFailed become false.
    return writeBatch({PreferencesWrite::setText(key, value)}) == BatchOutcome::Committed;
}

bool SqlitePreferencesStore::setStringList(const QString &key, const QStringList &value)
{
    return writeBatch({PreferencesWrite::setList(key, value)}) == BatchOutcome::Committed;
}

bool SqlitePreferencesStore::remove(const QString &key)
{
    return writeBatch({PreferencesWrite::removal(key)}) == BatchOutcome::Committed;
}

BatchOutcome SqlitePreferencesStore::writeBatch(const QList<PreferencesWrite> &writes)
{
    Writer *w = m_writer.get();
    // writes is captured by reference because call() blocks until runBatch returns. No committed
    // callback is passed.
    return m_writer->call([w, &writes] { return w->runBatch(PreferencesBatch{writes, {}}); });
}

QCoro::Task<BatchOutcome> SqlitePreferencesStore::commit(std::function<PreferencesBatch()> build)
{
    BatchOutcome outcome = BatchOutcome::Failed;
    std::exception_ptr error;
    Writer *w = m_writer.get();
    // Named, not a temporary inside the co_await: g++ 12 mishandles those.
    ResumeWhenDone committed([&](std::function<void()> done) {
        // The job writes outcome and error through references into this coroutine's frame and then
        // calls done(); both are read only after co_await committed.
        w->post([&, w, done = std::move(done)] {
            try {
                // build() runs on the writer thread, so the batch is assembled after every earlier
                // queued write. An exception from build or runBatch is carried back rather than
                // reaching run().
                outcome = w->runBatch(build());
            } catch (...) {
                error = std::current_exception();
            }
            done();
        });
    });
    co_await committed;
    // Rethrown on the resumed side, so the caller of commit sees the failure.
    if (error)
        std::rethrow_exception(error);
    co_return outcome;
}

void SqlitePreferencesStore::runInOrder(std::function<void()> work)
{
    // work runs on the writer thread after every job queued before it; the caller does not wait
    // for it.
    m_writer->post(std::move(work));
}

void SqlitePreferencesStore::flush()
{
    // The empty job returns only once every job queued ahead of it has run.
    m_writer->call([] {});
}

void SqlitePreferencesStore::setBusyTimeout(std::chrono::milliseconds timeout)
{
    Writer *w = m_writer.get();
    // Sent through the writer, since m_db is used only on its thread.
    m_writer->call([w, timeout] { w->setBusyTimeout(timeout); });
}

} // namespace questory
