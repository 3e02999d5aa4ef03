/*
 * Shows one campaign's encounters to QML as a flat list copied from the store. setGame hands the
 * game's store to setStore, which keeps a single connection to the store's change signal. The list
 * is rebuilt whenever the store signals a change, the store is swapped or the campaign id changes.
 * rebuild resets the whole model instead of working out which rows changed. The counts in each row
 * are computed in data() from the copied combatant list, and deletion is passed to the store with
 * any failure routed through the messages object.
 */
#include "app/encounter_list_model.h"

#include "app/game_facade.h"
#include "app/reported_task.h"
#include "state/game_store.h"

namespace questory {

EncounterListModel::EncounterListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void EncounterListModel::setGame(GameFacade *game)
{
    // Setting the same game again does nothing: no rebuild and no gameChanged.
    if (m_game == game)
        return;
    m_game = game;
    setStore(game ? &game->store() : nullptr);
    Q_EMIT gameChanged();
}

void EncounterListModel::setStore(GameStore *store)
{
    if (m_store == store)
        return;
    // The old store's connection is dropped first, so changes in a store that was replaced no
    // longer rebuild this model.
    disconnect(m_connection);
    m_store = store;
    if (m_store)
        m_connection = connect(m_store, &GameStore::changed, this, &EncounterListModel::rebuild);
    rebuild();
}

void EncounterListModel::setCampaignId(const QString &campaignId)
{
    if (m_campaignId == campaignId)
        return;
    m_campaignId = campaignId;
    rebuild();
    Q_EMIT campaignIdChanged();
}

void EncounterListModel::rebuild()
{
    // The count is read before the reset, so countChanged fires only when the number of rows
    // really differs; a rename that leaves 3 encounters in place emits no countChanged.
    const int before = count();
    beginResetModel();
    // With no store or with an empty campaign id the list is empty, rather than listing encounters
    // of every campaign.
    m_encounters = (m_store && !m_campaignId.isEmpty()) ? m_store->encountersOf(m_campaignId) : QList<Encounter>();
    endResetModel();
    if (before != count())
        Q_EMIT countChanged();
}

int EncounterListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant EncounterListModel::data(const QModelIndex &index, int role) const
{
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
        // A combatant counts as defeated when its current hit points are below 1, so both 0 and
        // negative values count.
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
    if (!m_store)
        return;
    // Nothing here waits on the returned task; with no store set, the call is ignored and nothing
    // is reported.
    auto task = reportedTask(m_store->deleteEncounter(encounterId), m_messages);
    Q_UNUSED(task)
}

} // namespace questory
