/*
 * Lists a campaign's encounters for QML. refill() copies them from the store, data() derives the
 * counts for each row, and deletion is handed to the store.
 */
#include "app/combat/encounter_list_model.h"

#include "app/game_facade.h"
#include "app/reported_task.h"
#include "state/game_store.h"

namespace questory {

EncounterListModel::EncounterListModel(QObject *parent)
    : CampaignScopedListModel(parent)
{
}

void EncounterListModel::refill(const GameStore *store, const QString &campaignId)
{
    // Without a store the list is emptied rather than kept.
    m_encounters = store ? store->encountersOf(campaignId) : QList<Encounter>();
}

QVariant EncounterListModel::data(const QModelIndex &index, int role) const
{
    // Rows exist only at top level, so an index with a parent or out of range yields no data.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Encounter &encounter = m_encounters.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case NameRole:
        return encounter.name;
    case EncounterIdRole:
        return encounter.id;
    case RoundRole:
        return encounter.round;
    case CombatantCountRole:
        return int(encounter.combatants.size());
    case DefeatedCountRole:
        // Counts combatants at 0 hit points or below: current hit points of 5, 0 and -3 give 2.
        return int(std::count_if(encounter.combatants.cbegin(), encounter.combatants.cend(),
                                 [](const Combatant &c) { return c.currentHp < 1; }));
    default:
        return {};
    }
}

QHash<int, QByteArray> EncounterListModel::roleNames() const
{
    return {
        {EncounterIdRole, "encounterId"},
        {NameRole, "name"},
        {RoundRole, "round"},
        {CombatantCountRole, "combatantCount"},
        {DefeatedCountRole, "defeatedCount"},
    };
}

void EncounterListModel::deleteEncounter(const QString &encounterId)
{
    if (!store())
        return;
    // Without a store the call does nothing, and the returned task is not awaited here.
    auto task = reportedTask(store()->deleteEncounter(encounterId), m_messages);
    Q_UNUSED(task)
}

} // namespace questory
