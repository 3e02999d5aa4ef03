#include "app/combat/combat_tracker.h"

#include "app/combat/custom_monster_form.h"
#include "app/game_facade.h"
#include "app/reported_task.h"
#include "state/game_store.h"

#include <limits>

namespace questory {

namespace {

// Keeps an amount negatable: the store applies damage as the opposite of the amount.
int negatable(int amount)
{
    return std::max(amount, -std::numeric_limits<int>::max());
}

} // namespace

CombatTracker::CombatTracker(QObject *parent)
    : QAbstractListModel(parent)
{
}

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
    disconnect(m_connection);
    m_store = store;
    if (m_store)
        m_connection = connect(m_store, &GameStore::changed, this, &CombatTracker::rebuild);
    rebuild();
}

void CombatTracker::setEncounterId(const QString &id)
{
    if (m_encounterId == id)
        return;
    m_encounterId = id;
    rebuild();
    Q_EMIT encounterIdChanged();
}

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
        return index.row() == 0;
    case IsDefeatedRole:
        return combatant.currentHp <= 0;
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
    };
}

int CombatTracker::amountFromText(const QString &text, bool edited)
{
    if (!edited)
        return 5;
    return CustomMonsterForm::readInteger(text, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())
        .value_or(0);
}

QCoro::Task<bool> CombatTracker::damage(QString combatantId, int amount)
{
    if (!m_store || amount == 0)
        co_return false;
    co_return co_await reportedTask(m_store->damageCombatant(m_encounterId, std::move(combatantId), negatable(amount)),
                                    m_messages);
}

QCoro::Task<bool> CombatTracker::heal(QString combatantId, int amount)
{
    if (!m_store || amount == 0)
        co_return false;
    co_return co_await reportedTask(m_store->healCombatant(m_encounterId, std::move(combatantId), negatable(amount)),
                                    m_messages);
}

QCoro::Task<bool> CombatTracker::advanceTurn()
{
    if (!m_store)
        co_return false;
    auto encounter = m_store->encounterById(m_encounterId);
    if (!encounter)
        co_return false;
    encounter->nextTurn();
    co_return co_await reportedTask(m_store->updateEncounter(*encounter), m_messages);
}

QCoro::Task<bool> CombatTracker::rollInitiativeForAll()
{
    if (!m_store)
        co_return false;
    co_return co_await reportedTask(m_store->rollInitiativeForAll(m_encounterId), m_messages);
}

QCoro::Task<bool> CombatTracker::remove()
{
    if (!m_store)
        co_return false;
    co_return co_await reportedTask(m_store->deleteEncounter(m_encounterId), m_messages);
}

void CombatTracker::applyDamage(const QString &combatantId, int amount)
{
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

} // namespace questory
