/*
 * Serves the combatants of one encounter as a list model in initiative order, rebuilding every row
 * whenever the store signals a change. Each undoable action edits the store through recorded,
 * which snapshots the encounter and the linked characters' hit points before and after starting
 * the store operation. The difference is kept as a CombatStep in m_history. undoLast and redoLast
 * take a step, check it against a fresh snapshot, and write the result back through restore. A
 * store (given directly or through setGame) and an encounter id must be set before actions do
 * anything; the void methods start the coroutines and ignore their results.
 */
#include "app/combat/combat_tracker.h"

#include "app/combat/combat_conditions.h"
#include "app/combat/custom_monster_form.h"
#include "app/game_facade.h"
#include "app/reported_task.h"
#include "state/game_store.h"

#include <QKeySequence>
#include <algorithm>
#include <limits>
#include <vector>

namespace questory {

namespace {

// Keeps an amount negatable: the store applies damage as the opposite of the amount.
int negatable(int amount)
{
    // Negating INT_MIN overflows, so it is clamped: amount = -2147483648 becomes -2147483647.
    return std::max(amount, -std::numeric_limits<int>::max());
}

} // namespace

CombatTracker::CombatTracker(QObject *parent)
    : QAbstractListModel(parent)
{
}

// The store comes from the facade; a null game also clears the store.
void CombatTracker::setGame(GameFacade *game)
{
    if (m_game == game)
        return;
    m_game = game;
    setStore(game ? &game->store() : nullptr);
    Q_EMIT gameChanged();
}

void CombatTracker::setStore(GameStore *store)
{
    if (m_store == store)
        return;
    // Drops the connection to the previous store, so that store's changes stop rebuilding this
    // model.
    disconnect(m_connection);
    m_store = store;
    if (m_store)
        m_connection = connect(m_store, &GameStore::changed, this, &CombatTracker::rebuild);
    // Runs even for a null store, so the rows empty out.
    rebuild();
}

void CombatTracker::setEncounterId(const QString &id)
{
    if (m_encounterId == id)
        return;
    m_encounterId = id;
    // Steps recorded against the previous encounter must not be replayed on this one.
    m_history.clear();
    Q_EMIT historyChanged();
    rebuild();
    Q_EMIT encounterIdChanged();
}

// A full reset on every change. An empty or unknown id, or a missing store, leaves zero rows, and
// rows follow initiativeOrder() rather than stored order.
void CombatTracker::rebuild()
{
    beginResetModel();
    m_encounter = (m_store && !m_encounterId.isEmpty()) ? m_store->encounterById(m_encounterId) : std::nullopt;
    m_order = m_encounter ? m_encounter->initiativeOrder() : QList<Combatant>();
    const auto current = m_encounter ? m_encounter->current() : std::nullopt;
    m_currentId = current ? current->id : QString();
    endResetModel();
    Q_EMIT stateChanged();
}

QString CombatTracker::currentName() const
{
    const auto current = m_encounter ? m_encounter->current() : std::nullopt;
    // "-" is the name shown when there is no encounter or no current combatant.
    return current ? current->name : QStringLiteral("-");
}

int CombatTracker::currentInitiative() const
{
    const auto current = m_encounter ? m_encounter->current() : std::nullopt;
    return current ? current->initiative : 0;
}

int CombatTracker::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant CombatTracker::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // Rows index m_order, the initiative order cached by rebuild.
    const Combatant &combatant = m_order.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case NameRole:
        return combatant.name;
    case CombatantIdRole:
        return combatant.id;
    case InitiativeRole:
        return combatant.initiative;
    case CurrentHpRole:
        return combatant.currentHp;
    case MaxHpRole:
        return combatant.maxHp;
    case ArmorClassRole:
        return combatant.armorClass;
    case IsPlayerRole:
        return combatant.isPlayer;
    case IsCurrentRole:
        return combatant.id == m_currentId;
    case IsFirstRole:
        // True only for the top row of the initiative order.
        return index.row() == 0;
    case IsDefeatedRole:
        // Zero or negative hit points count as defeated.
        return combatant.currentHp <= 0;
    case ConditionsRole:
        return combatant.conditions;
    default:
        return {};
    }
}

QHash<int, QByteArray> CombatTracker::roleNames() const
{
    return {
        {CombatantIdRole, "combatantId"},
        {NameRole, "name"},
        {InitiativeRole, "initiative"},
        {CurrentHpRole, "currentHp"},
        {MaxHpRole, "maxHp"},
        {ArmorClassRole, "armorClass"},
        {IsPlayerRole, "isPlayer"},
        {IsCurrentRole, "isCurrent"},
        {IsFirstRole, "isFirst"},
        {IsDefeatedRole, "isDefeated"},
        {ConditionsRole, "conditions"},
    };
}

// A field that was never edited means the default amount of 5; unreadable text gives 0, which
// damage and heal refuse.
int CombatTracker::amountFromText(const QString &text, bool edited)
{
    if (!edited)
        return 5;
    return CustomMonsterForm::readInteger(text, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())
        .value_or(0);
}

QString CombatTracker::standardKeyText(int standardKey)
{
    const auto bindings = QKeySequence::keyBindings(QKeySequence::StandardKey(standardKey));
    // Only the first binding is shown, in native text; the result is empty when the platform has
    // no binding.
    return bindings.isEmpty() ? QString() : bindings.first().toString(QKeySequence::NativeText);
}

QCoro::Task<bool> CombatTracker::damage(QString combatantId, int amount)
{
    // A zero amount is refused before anything is recorded.
    if (!m_store || amount == 0)
        co_return false;
    // The lambda captures by reference; recorded calls it before its first co_await, while this
    // frame is still alive.
    co_return co_await recorded([&] { return m_store->damageCombatant(m_encounterId, combatantId, negatable(amount)); });
}

QCoro::Task<bool> CombatTracker::heal(QString combatantId, int amount)
{
    if (!m_store || amount == 0)
        co_return false;
    co_return co_await recorded([&] { return m_store->healCombatant(m_encounterId, combatantId, negatable(amount)); });
}

QCoro::Task<bool> CombatTracker::advanceTurn()
{
    if (!m_store)
        co_return false;
    // The turn is advanced on a copy, and updateEncounter writes the copy, so recorded sees the
    // change.
    auto encounter = m_store->encounterById(m_encounterId);
    if (!encounter)
        co_return false;
    encounter->nextTurn();
    co_return co_await recorded([&] { return m_store->updateEncounter(*encounter); });
}

QCoro::Task<bool> CombatTracker::rollInitiativeForAll()
{
    if (!m_store)
        co_return false;
    co_return co_await recorded([&] { return m_store->rollInitiativeForAll(m_encounterId); });
}

// Deletion is not recorded and so cannot be undone.
QCoro::Task<bool> CombatTracker::remove()
{
    if (!m_store)
        co_return false;
    // The history belongs to the encounter; it goes with it.
    m_history.clear();
    Q_EMIT historyChanged();
    co_return co_await reportedTask(m_store->deleteEncounter(m_encounterId), m_messages);
}

// characterHp holds only characters linked from a combatant that still exist. With no store or no
// encounter the snapshot is empty, and between then yields an empty step.
CombatSnapshot CombatTracker::snapshot() const
{
    CombatSnapshot snapshot;
    if (!m_store)
        return snapshot;
    snapshot.encounter = m_store->encounterById(m_encounterId);
    if (!snapshot.encounter)
        return snapshot;
    for (const Combatant &combatant : snapshot.encounter->combatants) {
        if (!combatant.characterId)
            continue;
        if (const auto character = m_store->characterById(*combatant.characterId))
            snapshot.characterHp.insert(character->id, character->currentHp);
    }
    return snapshot;
}

// The step is recorded and the history signalled before the write is awaited; failures are
// reported to m_messages through reportedTask.
QCoro::Task<bool> CombatTracker::recorded(const std::function<QCoro::Task<>()> &start)
{
    const CombatSnapshot before = snapshot();
    // Store operations make every change in memory before their first write, so the
    // state right after starting one is what it leaves.
    QCoro::Task<> work = start();
    m_history.record(CombatStep::between(before, snapshot()));
    Q_EMIT historyChanged();
    co_return co_await reportedTask(std::move(work), m_messages);
}

// change returns false when it changed nothing; then there is no write and no step. An unknown
// combatant id also returns false.
QCoro::Task<bool> CombatTracker::changeConditions(QString combatantId, const std::function<bool(QStringList &)> &change)
{
    if (!m_store)
        co_return false;
    auto encounter = m_store->encounterById(m_encounterId);
    if (!encounter)
        co_return false;
    auto it = std::find_if(encounter->combatants.begin(), encounter->combatants.end(),
                           [&](const Combatant &c) { return c.id == combatantId; });
    if (it == encounter->combatants.end() || !change(it->conditions))
        co_return false;
    co_return co_await recorded([&] { return m_store->updateEncounter(*encounter); });
}

QCoro::Task<bool> CombatTracker::addConditionTo(QString combatantId, QString condition)
{
    // Normalised first, so "blinded" is stored as "Blinded" and matches an existing "Blinded" as a
    // duplicate.
    const QString stored = CombatConditions::storedForm(condition);
    co_return co_await changeConditions(std::move(combatantId), [&](QStringList &conditions) {
        // Text of blanks only yields an empty stored form, which is refused.
        if (stored.isEmpty())
            return false;
        for (const QString &existing : std::as_const(conditions)) {
            if (CombatConditions::sameCondition(existing, stored))
                return false;
        }
        conditions.append(stored);
        return true;
    });
}

QCoro::Task<bool> CombatTracker::removeConditionFrom(QString combatantId, QString condition)
{
    co_return co_await changeConditions(std::move(combatantId), [&](QStringList &conditions) {
        // Removes every entry that matches, ignoring case for SRD conditions; it reports a change
        // only when at least one was removed.
        return conditions.removeIf([&](const QString &c) { return CombatConditions::sameCondition(c, condition); }) > 0;
    });
}

// Reads the cached rows, not the store, so the result is as of the last rebuild.
QStringList CombatTracker::conditionsOf(const QString &combatantId) const
{
    for (const Combatant &combatant : m_order) {
        if (combatant.id == combatantId)
            return combatant.conditions;
    }
    return {};
}

// With order [A, B, C] and B acting: removing A leaves [B, C] with turnIndex 0, so B keeps the
// turn. Removing B gives next = 1 in [A, C], so C acts. Removing C while C acts gives next = 2,
// which is past the end, so the turn wraps to 0.
QCoro::Task<bool> CombatTracker::removeFromCombat(QString combatantId)
{
    if (!m_store)
        co_return false;
    auto encounter = m_store->encounterById(m_encounterId);
    if (!encounter)
        co_return false;
    const QList<Combatant> order = encounter->initiativeOrder();
    const auto current = encounter->current();
    const auto removedAt = std::find_if(order.cbegin(), order.cend(), [&](const Combatant &c) { return c.id == combatantId; });
    // An id not in the encounter is refused before anything is changed.
    if (removedAt == order.cend())
        co_return false;
    encounter->combatants.removeIf([&](const Combatant &c) { return c.id == combatantId; });
    // The same combatant keeps the turn; when the acting one leaves, the next one acts.
    const QList<Combatant> remaining = encounter->initiativeOrder();
    if (current && current->id != combatantId) {
        // current stays in remaining because a different combatant was removed, so the find
        // succeeds.
        const auto at = std::find_if(remaining.cbegin(), remaining.cend(), [&](const Combatant &c) { return c.id == current->id; });
        encounter->turnIndex = int(at - remaining.cbegin());
    } else {
        const int next = int(removedAt - order.cbegin());
        encounter->turnIndex = next < remaining.size() ? next : 0;
    }
    co_return co_await recorded([&] { return m_store->updateEncounter(*encounter); });
}

QCoro::Task<bool> CombatTracker::restore(const CombatSnapshot &now, const CombatSnapshot &target)
{
    // Every change lands in memory at once; the writes are awaited afterwards.
    std::vector<QCoro::Task<>> writes;
    // The encounter is written only when it differs from the present state.
    if (target.encounter && target.encounter != now.encounter)
        writes.push_back(m_store->updateEncounter(*target.encounter));
    for (auto it = target.characterHp.cbegin(); it != target.characterHp.cend(); ++it) {
        // Characters whose hit points already hold the target value are not written; characters
        // that no longer exist are skipped.
        if (now.characterHp.value(it.key()) == it.value())
            continue;
        if (auto character = m_store->characterById(it.key())) {
            character->currentHp = it.value();
            writes.push_back(m_store->updateCharacter(*character));
        }
    }
    const QPointer<MessageHub> messages = m_messages;
    bool ok = true;
    for (auto &write : writes)
        ok = co_await reportedTask(std::move(write), messages) && ok;
    co_return ok;
}

QCoro::Task<bool> CombatTracker::undoLast()
{
    if (!m_store || !m_history.canUndo())
        co_return false;
    // The step is taken off the stack before the check; a refused step is not pushed back, so it
    // is gone for good.
    CombatStep step = m_history.takeUndo();
    const CombatSnapshot now = snapshot();
    const auto target = step.undoOn(now);
    if (!target) {
        // Emitted on refusal too, since the undo depth has dropped.
        Q_EMIT historyChanged();
        if (m_messages)
            m_messages->show(qtTrId("combatUndoRefused"));
        co_return false;
    }
    // Moved to redo before the writes start, so the stacks already reflect the undo while they
    // run.
    m_history.pushRedo(std::move(step));
    Q_EMIT historyChanged();
    co_return co_await restore(now, *target);
}

QCoro::Task<bool> CombatTracker::redoLast()
{
    if (!m_store || !m_history.canRedo())
        co_return false;
    CombatStep step = m_history.takeRedo();
    const CombatSnapshot now = snapshot();
    const auto target = step.redoOn(now);
    if (!target) {
        Q_EMIT historyChanged();
        if (m_messages)
            m_messages->show(qtTrId("combatRedoRefused"));
        co_return false;
    }
    // pushUndo applies the depth cap and leaves the other redo steps in place.
    m_history.pushUndo(std::move(step));
    Q_EMIT historyChanged();
    co_return co_await restore(now, *target);
}

void CombatTracker::applyDamage(const QString &combatantId, int amount)
{
    // For QML: starts the coroutine and drops its task along with its result; the same holds for
    // each wrapper below.
    auto task = damage(combatantId, amount);
    Q_UNUSED(task)
}

void CombatTracker::applyHeal(const QString &combatantId, int amount)
{
    auto task = heal(combatantId, amount);
    Q_UNUSED(task)
}

void CombatTracker::nextTurn()
{
    auto task = advanceTurn();
    Q_UNUSED(task)
}

void CombatTracker::rollInitiative()
{
    auto task = rollInitiativeForAll();
    Q_UNUSED(task)
}

void CombatTracker::deleteCombat()
{
    auto task = remove();
    Q_UNUSED(task)
}

void CombatTracker::addCondition(const QString &combatantId, const QString &condition)
{
    auto task = addConditionTo(combatantId, condition);
    Q_UNUSED(task)
}

void CombatTracker::removeCondition(const QString &combatantId, const QString &condition)
{
    auto task = removeConditionFrom(combatantId, condition);
    Q_UNUSED(task)
}

void CombatTracker::removeCombatant(const QString &combatantId)
{
    auto task = removeFromCombat(combatantId);
    Q_UNUSED(task)
}

void CombatTracker::undo()
{
    auto task = undoLast();
    Q_UNUSED(task)
}

void CombatTracker::redo()
{
    auto task = redoLast();
    Q_UNUSED(task)
}

} // namespace questory
