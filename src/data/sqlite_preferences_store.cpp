#include "data/sqlite_preferences_store.h"

#include "utils/errors.h"
#include "utils/json.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <sqlite3.h>

namespace questory {

namespace {

enum Kind { TextKind = 0, ListKind = 1 };

constexpr int schemaVersion = 1;

// Runs one statement without results; false on failure.
bool exec(sqlite3 *db, const char *sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

int userVersion(sqlite3 *db)
{
    sqlite3_stmt *stmt = nullptr;
    int version = -1;
    if (sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
        version = sqlite3_column_int(stmt, 0);
    sqlite3_finalize(stmt);
    return version;
}

// Brings the schema up to date, one transaction per step.
bool migrate(sqlite3 *db)
{
    int version = userVersion(db);
    if (version < 0)
        return false;
    if (version > schemaVersion)
        return false; // written by a newer program: refuse rather than guess
    if (version < 1) {
        if (!exec(db, "BEGIN IMMEDIATE"))
            return false;
        if (!exec(db, "CREATE TABLE IF NOT EXISTS preferences ("
                      " key TEXT PRIMARY KEY NOT NULL,"
                      " kind INTEGER NOT NULL,"
                      " value TEXT NOT NULL)")
            || !exec(db, "PRAGMA user_version = 1") || !exec(db, "COMMIT")) {
            exec(db, "ROLLBACK");
            return false;
        }
    }
    return true;
}

struct Statement
{
    Statement(sqlite3 *db, const char *sql) { ok = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK; }
    ~Statement() { sqlite3_finalize(stmt); }
    void bind(int index, const QString &text)
    {
        const QByteArray utf8 = text.toUtf8();
        ok = ok && sqlite3_bind_text(stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT) == SQLITE_OK;
    }
    void bind(int index, int value) { ok = ok && sqlite3_bind_int(stmt, index, value) == SQLITE_OK; }
    sqlite3_stmt *stmt = nullptr;
    bool ok = false;
};

} // namespace

std::unique_ptr<SqlitePreferencesStore> SqlitePreferencesStore::open(const QString &path)
{
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath()))
        throw StateError(QStringLiteral("Impossibile creare la cartella dei dati: %1").arg(info.absolutePath()));

    sqlite3 *db = nullptr;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        const QString reason = QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        sqlite3_close(db);
        throw StateError(QStringLiteral("Impossibile aprire i dati locali (%1): %2").arg(path, reason));
    }
    sqlite3_busy_timeout(db, 2000);
    exec(db, "PRAGMA journal_mode=WAL");
    exec(db, "PRAGMA synchronous=NORMAL");
    if (!migrate(db)) {
        const QString reason = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_close(db);
        throw StateError(QStringLiteral("Impossibile preparare i dati locali (%1): %2").arg(path, reason));
    }
    return std::unique_ptr<SqlitePreferencesStore>(new SqlitePreferencesStore(db, path));
}

QString SqlitePreferencesStore::defaultDataDirectory()
{
    const QString overridden = qEnvironmentVariable("QUESTORY_DATA_DIR");
    if (!overridden.isEmpty())
        return overridden;
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

std::unique_ptr<SqlitePreferencesStore> SqlitePreferencesStore::openDefault()
{
    return open(QDir(defaultDataDirectory()).filePath(QStringLiteral("preferences.sqlite")));
}

SqlitePreferencesStore::SqlitePreferencesStore(sqlite3 *db, QString path)
    : m_db(db)
    , m_path(std::move(path))
{
}

SqlitePreferencesStore::~SqlitePreferencesStore()
{
    sqlite3_close(m_db);
}

std::optional<std::pair<int, QString>> SqlitePreferencesStore::read(const QString &key) const
{
    Statement q(m_db, "SELECT kind, value FROM preferences WHERE key = ?1");
    q.bind(1, key);
    if (!q.ok || sqlite3_step(q.stmt) != SQLITE_ROW)
        return std::nullopt;
    const int kind = sqlite3_column_int(q.stmt, 0);
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(q.stmt, 1));
    const int bytes = sqlite3_column_bytes(q.stmt, 1);
    return std::pair{kind, QString::fromUtf8(text, bytes)};
}

std::optional<QString> SqlitePreferencesStore::getString(const QString &key) const
{
    const auto row = read(key);
    if (!row || row->first != TextKind)
        return std::nullopt;
    return row->second;
}

std::optional<QStringList> SqlitePreferencesStore::getStringList(const QString &key) const
{
    const auto row = read(key);
    if (!row || row->first != ListKind)
        return std::nullopt;
    try {
        const Json array = json::parse(row->second);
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
    return read(key).has_value();
}

bool SqlitePreferencesStore::write(const QString &key, int kind, const QString &value)
{
    Statement q(m_db, "INSERT INTO preferences(key, kind, value) VALUES(?1, ?2, ?3)"
                      " ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
    q.bind(1, key);
    q.bind(2, kind);
    q.bind(3, value);
    return q.ok && sqlite3_step(q.stmt) == SQLITE_DONE;
}

bool SqlitePreferencesStore::setString(const QString &key, const QString &value)
{
    return write(key, TextKind, value);
}

bool SqlitePreferencesStore::setStringList(const QString &key, const QStringList &value)
{
    Json array = Json::array();
    for (const auto &item : value)
        array.push_back(item.toStdString());
    return write(key, ListKind, json::dumpCompact(array));
}

bool SqlitePreferencesStore::remove(const QString &key)
{
    Statement q(m_db, "DELETE FROM preferences WHERE key = ?1");
    q.bind(1, key);
    return q.ok && sqlite3_step(q.stmt) == SQLITE_DONE;
}

} // namespace questory
