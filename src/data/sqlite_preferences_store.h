#pragma once

#include "data/preferences_store.h"

#include <memory>

struct sqlite3;

namespace questory {

// PreferencesStore on one SQLite file (one key/value table, WAL journal).
class SqlitePreferencesStore final : public PreferencesStore
{
public:
    // Opens (creating if needed) the database at path; throws StateError when the
    // file cannot be opened or its schema cannot be prepared.
    static std::unique_ptr<SqlitePreferencesStore> open(const QString &path);
    // The store in the program's data folder: QUESTORY_DATA_DIR when set, otherwise
    // the platform's application data location. The file is "preferences.sqlite".
    static std::unique_ptr<SqlitePreferencesStore> openDefault();
    static QString defaultDataDirectory();

    ~SqlitePreferencesStore() override;

    std::optional<QString> getString(const QString &key) const override;
    std::optional<QStringList> getStringList(const QString &key) const override;
    bool contains(const QString &key) const override;

    bool setString(const QString &key, const QString &value) override;
    bool setStringList(const QString &key, const QStringList &value) override;
    bool remove(const QString &key) override;

    QString path() const { return m_path; }

private:
    SqlitePreferencesStore(sqlite3 *db, QString path);
    std::optional<std::pair<int, QString>> read(const QString &key) const;
    bool write(const QString &key, int kind, const QString &value);

    sqlite3 *m_db = nullptr;
    QString m_path;
};

} // namespace questory
