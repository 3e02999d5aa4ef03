#include "support/memory_secure_store.h"

#include "utils/errors.h"

namespace questory::test {

QCoro::Task<std::optional<QString>> MemorySecureStore::read(QString key)
{
    log.append(QStringLiteral("read:") + key);
    if (!readFailure.isEmpty())
        throw StateError(readFailure);
    const auto it = values.constFind(key);
    if (it == values.constEnd())
        co_return std::nullopt;
    co_return *it;
}

QCoro::Task<bool> MemorySecureStore::write(QString key, QString value)
{
    log.append(QStringLiteral("write:") + key);
    if (failingKeys.contains(key))
        co_return false;
    values.insert(key, value);
    co_return true;
}

QCoro::Task<bool> MemorySecureStore::remove(QString key)
{
    log.append(QStringLiteral("remove:") + key);
    if (failingKeys.contains(key))
        co_return false;
    values.remove(key);
    co_return true;
}

} // namespace questory::test
