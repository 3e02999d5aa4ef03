#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace questory {

// The key/value store behind all local data: texts and lists of texts per key.
// Every write and removal reports whether it succeeded.
class PreferencesStore
{
public:
    virtual ~PreferencesStore() = default;

    virtual std::optional<QString> getString(const QString &key) const = 0;
    virtual std::optional<QStringList> getStringList(const QString &key) const = 0;
    virtual bool contains(const QString &key) const = 0;

    [[nodiscard]] virtual bool setString(const QString &key, const QString &value) = 0;
    [[nodiscard]] virtual bool setStringList(const QString &key, const QStringList &value) = 0;
    [[nodiscard]] virtual bool remove(const QString &key) = 0;
};

} // namespace questory
