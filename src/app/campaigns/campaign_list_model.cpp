/*
 * Builds one row per store campaign, holding the Campaign together with its character and session
 * counts, and exposes the rows to QML through named roles. setGame and setStore subscribe to the
 * store's changed signal, and each change rebuilds all rows inside a model reset.
 */
#include "app/campaigns/campaign_list_model.h"

#include "app/game_facade.h"
#include "state/game_store.h"

namespace questory {

CampaignListModel::CampaignListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void CampaignListModel::setGame(GameFacade *game)
{
    if (m_game == game)
        return;
    m_game = game;
    setStore(game ? &game->store() : nullptr);
    Q_EMIT gameChanged();
}

void CampaignListModel::setStore(GameStore *store)
{
    if (m_store == store)
        return;
    disconnect(m_connection);
    m_store = store;
    if (m_store)
        m_connection = connect(m_store, &GameStore::changed, this, &CampaignListModel::rebuild);
    rebuild();
}

void CampaignListModel::rebuild()
{
    const int before = count();
    beginResetModel();
    // Rows are cleared even when there is no store, so removing the store leaves an empty list.
    m_rows.clear();
    if (m_store) {
        const QList<Campaign> campaigns = m_store->campaigns();
        m_rows.reserve(campaigns.size());
        for (const Campaign &campaign : campaigns)
            m_rows.append({campaign, int(m_store->charactersOf(campaign.id).size()), int(m_store->sessionsOf(campaign.id).size())});
    }
    endResetModel();
    if (before != count())
        Q_EMIT countChanged();
}

int CampaignListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant CampaignListModel::data(const QModelIndex &index, int role) const
{
    // checkIndex rejects invalid indexes, rows out of range and child indexes; these give an empty
    // QVariant.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row &row = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    // DisplayRole and NameRole both give the name, so plain views and QML delegates show the same
    // text.
    case NameRole:
        return row.campaign.name;
    case CampaignIdRole:
        return row.campaign.id;
    case EditionLabelRole:
        return row.campaign.editionLabel();
    case DmNameRole:
        return row.campaign.dmName;
    case DescriptionRole:
        return row.campaign.description;
    case CharacterCountRole:
        return row.characterCount;
    case SessionCountRole:
        return row.sessionCount;
    case CampaignRole:
        // The whole Campaign value, wrapped in a QVariant, for screens that need more than the
        // single fields.
        return QVariant::fromValue(row.campaign);
    default:
        return {};
    }
}

QHash<int, QByteArray> CampaignListModel::roleNames() const
{
    return {
        {CampaignIdRole, "campaignId"},
        {NameRole, "name"},
        {EditionLabelRole, "editionLabel"},
        {DmNameRole, "dmName"},
        {DescriptionRole, "description"},
        {CharacterCountRole, "characterCount"},
        {SessionCountRole, "sessionCount"},
        {CampaignRole, "campaign"},
    };
}

} // namespace questory
