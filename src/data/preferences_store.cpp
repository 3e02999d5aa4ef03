/*
 * Gives PreferencesStore default behaviour for batches, ordered work and asynchronous single
 * writes, all built on the store's synchronous getters and setters. writeBatch records the state
 * of every touched key, applies the writes in order and rolls back on the first failure. commit
 * runs the caller's builder, passes its writes to writeBatch and fires the committed callback only
 * on success. The async setters wrap one write in a builder and go through commit, so a subclass
 * that overrides commit changes them too.
 */
#include "data/preferences_store.h"

#include <vector>

namespace questory {

namespace {

bool apply(PreferencesStore &store, const PreferencesWrite &write)
{
    switch (write.kind) {
    case PreferencesWrite::Kind::Text: return store.setString(write.key, write.text);
    case PreferencesWrite::Kind::List: return store.setStringList(write.key, write.list);
    case PreferencesWrite::Kind::Removal: return store.remove(write.key);
    }
    // Reached only for a kind value outside the three enumerators; it counts as a failed write.
    return false;
}

} // namespace

BatchOutcome PreferencesStore::writeBatch(const QList<PreferencesWrite> &writes)
{
    // What each key held before, in order of first appearance.
    std::vector<PreferencesWrite> backup;
    // A key written twice gets one backup entry, which holds its state before the batch and not
    // after its first write.
    QStringList seen;
    for (const auto &write : writes) {
        if (seen.contains(write.key))
            continue;
        seen.append(write.key);
        // Text is checked before list. A key holding neither is recorded as a removal, so a
        // rollback deletes any key that the batch created.
        if (const auto text = getString(write.key))
            backup.push_back(PreferencesWrite::setText(write.key, *text));
        else if (const auto list = getStringList(write.key))
            backup.push_back(PreferencesWrite::setList(write.key, *list));
        else
            backup.push_back(PreferencesWrite::removal(write.key));
    }
    QStringList applied;
    for (const auto &write : writes) {
        if (apply(*this, write)) {
            applied.append(write.key);
            continue;
        }
        // A failed write changed nothing; put back what the earlier ones changed.
        for (const auto &previous : backup) {
            if (applied.contains(previous.key) && !apply(*this, previous))
                return BatchOutcome::RestoreFailed;
        }
        return BatchOutcome::Failed;
    }
    return BatchOutcome::Committed;
}

QCoro::Task<BatchOutcome> PreferencesStore::commit(std::function<PreferencesBatch()> build)
{
    PreferencesBatch batch = build();
    const BatchOutcome outcome = writeBatch(batch.writes);
    // committed is optional; an empty function is skipped.
    if (outcome == BatchOutcome::Committed && batch.committed)
        batch.committed();
    co_return outcome;
}

void PreferencesStore::runInOrder(std::function<void()> work)
{
    work();
}

namespace {

// Built outside the coroutines: g++ 12 mishandles lambdas captured in a co_await.
std::function<PreferencesBatch()> single(PreferencesWrite write)
{
    // The write is moved into the lambda, so each call to the builder returns a one-write batch
    // with no committed callback.
    return [write = std::move(write)] { return PreferencesBatch{{write}, {}}; };
}

} // namespace

QCoro::Task<bool> PreferencesStore::setStringAsync(QString key, QString value)
{
    auto build = single(PreferencesWrite::setText(std::move(key), std::move(value)));
    // Any outcome other than Committed, including RestoreFailed, gives false.
    co_return co_await commit(std::move(build)) == BatchOutcome::Committed;
}

QCoro::Task<bool> PreferencesStore::setStringListAsync(QString key, QStringList value)
{
    auto build = single(PreferencesWrite::setList(std::move(key), std::move(value)));
    co_return co_await commit(std::move(build)) == BatchOutcome::Committed;
}

QCoro::Task<bool> PreferencesStore::removeAsync(QString key)
{
    auto build = single(PreferencesWrite::removal(std::move(key)));
    co_return co_await commit(std::move(build)) == BatchOutcome::Committed;
}

} // namespace questory
