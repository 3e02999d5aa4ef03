/*
 * Shared base for list models bound to one campaign. setGame reaches the facade's store, and
 * setStore subscribes to that store's changed signal. Both that signal and a new campaign id call
 * rebuild, which wraps the subclass's refill in a model reset. refill is given a null store while
 * no campaign id is set.
 */
#include "app/campaign_scoped_list_model.h"

#include "state/game_store.h"

namespace questory {

CampaignScopedListModel::CampaignScopedListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void CampaignScopedListModel::setGame(GameFacade *game)
{
    if (m_game == game)
        return;
    m_game = game;
    setStore(game ? &game->store() : nullptr);
    Q_EMIT gameChanged();
}

void CampaignScopedListModel::setStore(GameStore *store)
{
    if (m_store == store)
        return;
    // The old connection is dropped before switching, so a replaced store can no longer trigger
    // rebuilds of this model.
    disconnect(m_connection);
    m_store = store;
    if (m_store)
        m_connection = connect(m_store, &GameStore::changed, this, &CampaignScopedListModel::rebuild);
    rebuild();
}

void CampaignScopedListModel::setCampaignId(const QString &campaignId)
{
    if (m_campaignId == campaignId)
        return;
    m_campaignId = campaignId;
    rebuild();
    Q_EMIT campaignIdChanged();
}

void CampaignScopedListModel::rebuild()
{
    // count() is read before the reset so countChanged fires only when the size really differs;
    // going from 3 rows to 3 rows sends none.
    const int before = count();
    beginResetModel();
    refill(m_campaignId.isEmpty() ? nullptr : m_store.data(), m_campaignId);
    endResetModel();
    if (before != count())
        Q_EMIT countChanged();
}

GameStore *CampaignScopedListModel::store() const
{
    return m_store;
}

int CampaignScopedListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

} // namespace questory
