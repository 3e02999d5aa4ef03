/*
 * Keeps m_campaign equal to the facade's record for m_campaignId. It reloads when the game, the id
 * or the facade's changed signal changes, and found stays true while that record is a valid
 * QVariant.
 */
#include "app/campaigns/campaign_lookup.h"

#include "app/game_facade.h"

namespace questory {

CampaignLookup::CampaignLookup(QObject *parent)
    : QObject(parent)
{
}

void CampaignLookup::setGame(GameFacade *game)
{
    if (m_game == game)
        return;
    disconnect(m_connection);
    m_game = game;
    if (m_game)
        m_connection = connect(m_game, &GameFacade::changed, this, &CampaignLookup::refresh);
    refresh();
    Q_EMIT gameChanged();
}

void CampaignLookup::setCampaignId(const QString &campaignId)
{
    if (m_campaignId == campaignId)
        return;
    m_campaignId = campaignId;
    refresh();
    Q_EMIT campaignIdChanged();
}

void CampaignLookup::refresh()
{
    // With no game the record is an invalid QVariant, so found reads false.
    m_campaign = m_game ? m_game->campaignById(m_campaignId) : QVariant();
    // Every reload makes new record values, so listeners always hear of it.
    Q_EMIT campaignChanged();
}

} // namespace questory
