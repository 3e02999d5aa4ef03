#pragma once

#include "data/preferences_store.h"

#include <QHash>
#include <QSet>
#include <variant>

namespace questory::test {

// PreferencesStore in memory, with failures that a test can switch on per key.
class MemoryPreferencesStore final : public PreferencesStore
{
public:
    std::optional<QString> getString(const QString &key) const override;
    std::optional<QStringList> getStringList(const QString &key) const override;
    bool contains(const QString &key) const override;
    bool setString(const QString &key, const QString &value) override;
    bool setStringList(const QString &key, const QStringList &value) override;
    bool remove(const QString &key) override;

    // Writes (and removals) of these keys report failure and change nothing.
    QSet<QString> failingKeys;
    // When >= 0, the n-th following write or removal fails (0 = the next one).
    int failAfterWrites = -1;
    // Every write and removal attempted, in order (key names).
    QStringList writeLog;

private:
    bool shouldFail(const QString &key);
    QHash<QString, std::variant<QString, QStringList>> m_values;
};

} // namespace questory::test
