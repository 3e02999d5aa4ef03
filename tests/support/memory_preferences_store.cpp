#include "support/memory_preferences_store.h"

namespace questory::test {

std::optional<QString> MemoryPreferencesStore::getString(const QString &key) const
{
    const auto it = m_values.find(key);
    if (it == m_values.end() || !std::holds_alternative<QString>(*it))
        return std::nullopt;
    return std::get<QString>(*it);
}

std::optional<QStringList> MemoryPreferencesStore::getStringList(const QString &key) const
{
    const auto it = m_values.find(key);
    if (it == m_values.end() || !std::holds_alternative<QStringList>(*it))
        return std::nullopt;
    return std::get<QStringList>(*it);
}

bool MemoryPreferencesStore::contains(const QString &key) const
{
    return m_values.contains(key);
}

bool MemoryPreferencesStore::shouldFail(const QString &key)
{
    writeLog.append(key);
    if (failingKeys.contains(key))
        return true;
    if (failAfterWrites == 0) {
        failAfterWrites = -1;
        return true;
    }
    if (failAfterWrites > 0)
        --failAfterWrites;
    return false;
}

bool MemoryPreferencesStore::setString(const QString &key, const QString &value)
{
    if (shouldFail(key))
        return false;
    m_values.insert(key, value);
    return true;
}

bool MemoryPreferencesStore::setStringList(const QString &key, const QStringList &value)
{
    if (shouldFail(key))
        return false;
    m_values.insert(key, value);
    return true;
}

bool MemoryPreferencesStore::remove(const QString &key)
{
    if (shouldFail(key))
        return false;
    m_values.remove(key);
    return true;
}

} // namespace questory::test
