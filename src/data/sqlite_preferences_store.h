#pragma once

#include "data/preferences_store.h"

#include <chrono>
#include <memory>

namespace questory {

// PreferencesStore on one SQLite file (one key/value table, WAL journal, synchronous=FULL).
//
// One writer thread owns the connection: it opens the file, runs every write in the
// order the writes were made, commits them (a completed write is on disk) and runs the
// checkpoints. Reads are answered from an in-memory copy of the committed rows, so they
// never touch the disk. The synchronous writes wait until their own commit; the
// asynchronous ones (commit, setStringAsync, ...) let the calling thread go on and
// complete on it afterwards. The copy assumes this store is the file's only writer while
// it is open.
class SqlitePreferencesStore final : public PreferencesStore
{
public:
    struct Options
    {
        // How long a write waits for another connection's lock before it reports failure.
        std::chrono::milliseconds busyTimeout{2000};
    };

    // Opens (creating if needed) the database at path; throws StateError when the
    // file cannot be opened, its journal cannot be made durable (WAL, synchronous=FULL)
    // or its schema cannot be prepared.
    static std::unique_ptr<SqlitePreferencesStore> open(const QString &path);
    static std::unique_ptr<SqlitePreferencesStore> open(const QString &path, Options options);
    // The store in the program's data folder: QUESTORY_DATA_DIR when set, otherwise
    // the platform's application data location. The file is "preferences.sqlite".
    static std::unique_ptr<SqlitePreferencesStore> openDefault();
    static QString defaultDataDirectory();

    // Commits every write still queued, checkpoints and closes.
    ~SqlitePreferencesStore() override;

    std::optional<QString> getString(const QString &key) const override;
    std::optional<QStringList> getStringList(const QString &key) const override;
    bool contains(const QString &key) const override;

    bool setString(const QString &key, const QString &value) override;
    bool setStringList(const QString &key, const QStringList &value) override;
    bool remove(const QString &key) override;

    // One transaction.
    BatchOutcome writeBatch(const QList<PreferencesWrite> &writes) override;
    QCoro::Task<BatchOutcome> commit(std::function<PreferencesBatch()> build) override;
    void runInOrder(std::function<void()> work) override;

    // Waits until every write queued so far is committed.
    void flush();
    void setBusyTimeout(std::chrono::milliseconds timeout);

    QString path() const { return m_path; }

    class Writer;

private:
    SqlitePreferencesStore(std::unique_ptr<Writer> writer, QString path);

    std::unique_ptr<Writer> m_writer;
    QString m_path;
};

} // namespace questory
