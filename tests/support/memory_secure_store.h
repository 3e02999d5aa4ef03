#pragma once

#include "data/secure_store.h"

#include <QHash>
#include <QSet>
#include <QStringList>

namespace questory::test {

// SecureStore in memory; a test can make writes of some keys fail or every read throw.
class MemorySecureStore final : public SecureStore
{
public:
    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<bool> write(QString key, QString value) override;
    QCoro::Task<bool> remove(QString key) override;

    // Direct access for arranging and checking a test.
    QHash<QString, QString> values;
    // Writes and removals of these keys report failure and change nothing.
    QSet<QString> failingKeys;
    // When set, every read throws StateError with this text (an unreachable keyring).
    QString readFailure;
    // Every operation, in order: "read:key", "write:key", "remove:key".
    QStringList log;
};

} // namespace questory::test
