#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QCoro/QCoroTask>
#include <functional>
#include <optional>

namespace questory {

// One change within a batch: a text, a list of texts, or the removal of a key.
struct PreferencesWrite
{
    enum class Kind { Text, List, Removal };

    Kind kind = Kind::Text;
    QString key;
    QString text;
    QStringList list;

    static PreferencesWrite setText(QString key, QString text) { return {Kind::Text, std::move(key), std::move(text), {}}; }
    static PreferencesWrite setList(QString key, QStringList list) { return {Kind::List, std::move(key), {}, std::move(list)}; }
    static PreferencesWrite removal(QString key) { return {Kind::Removal, std::move(key), {}, {}}; }
};

// How a batch ended. RestoreFailed: a write failed and putting back what was there
// failed too (only stores without transactions can end so).
enum class BatchOutcome { Committed, Failed, RestoreFailed };

// What a batch builder hands back: the writes, and work to run right after they are
// committed, before anybody can read them (never run when the batch fails).
struct PreferencesBatch
{
    QList<PreferencesWrite> writes;
    std::function<void()> committed;
};

// The key/value store behind all local data: texts and lists of texts per key.
// Every write and removal reports whether it succeeded.
class PreferencesStore
{
public:
    virtual ~PreferencesStore() = default;

    virtual std::optional<QString> getString(const QString &key) const = 0;
    virtual std::optional<QStringList> getStringList(const QString &key) const = 0;
    virtual bool contains(const QString &key) const = 0;

    // Synchronous writes return once the write is stored (for the SQLite store: committed
    // to disk, after every write queued before it).
    [[nodiscard]] virtual bool setString(const QString &key, const QString &value) = 0;
    [[nodiscard]] virtual bool setStringList(const QString &key, const QStringList &value) = 0;
    [[nodiscard]] virtual bool remove(const QString &key) = 0;

    // Applies the writes all or nothing. This default applies them one by one and, when
    // one fails, puts back every key as it was, in the same order.
    [[nodiscard]] virtual BatchOutcome writeBatch(const QList<PreferencesWrite> &writes);

    // Runs build after every write queued before it (on the store's writer thread where
    // it has one, so build must not touch the caller's objects), commits the writes it
    // returns together and completes on the calling thread. This default runs at once.
    [[nodiscard]] virtual QCoro::Task<BatchOutcome> commit(std::function<PreferencesBatch()> build);

    // Runs work after every write queued before it, on the writer thread where there is
    // one; does not wait for it. This default runs it at once.
    virtual void runInOrder(std::function<void()> work);

    // Asynchronous single writes: same order and meaning as the synchronous ones, but the
    // caller's thread does not wait for the disk.
    [[nodiscard]] QCoro::Task<bool> setStringAsync(QString key, QString value);
    [[nodiscard]] QCoro::Task<bool> setStringListAsync(QString key, QStringList value);
    [[nodiscard]] QCoro::Task<bool> removeAsync(QString key);
};

} // namespace questory
