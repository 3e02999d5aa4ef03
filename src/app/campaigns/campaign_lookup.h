#pragma once

#include "models/campaign.h"

#include "app/game_facade.h"
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace questory {



// Follows one campaign of the store by id: its current record, refreshed on every store
// change, and whether it still exists (it can vanish through a deletion or a sync).
class CampaignLookup : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(questory::GameFacade *game READ game WRITE setGame NOTIFY gameChanged)
    Q_PROPERTY(QString campaignId READ campaignId WRITE setCampaignId NOTIFY campaignIdChanged)
    // The Campaign record, or null when not found.
    Q_PROPERTY(QVariant campaign READ campaign NOTIFY campaignChanged)
    Q_PROPERTY(bool found READ found NOTIFY campaignChanged)

public:
    explicit CampaignLookup(QObject *parent = nullptr);

    GameFacade *game() const { return m_game; }
    void setGame(GameFacade *game);
    QString campaignId() const { return m_campaignId; }
    void setCampaignId(const QString &campaignId);
    QVariant campaign() const { return m_campaign; }
    bool found() const { return m_campaign.isValid(); }

Q_SIGNALS:
    void gameChanged();
    void campaignIdChanged();
    void campaignChanged();

private:
    void refresh();

    QPointer<GameFacade> m_game;
    QMetaObject::Connection m_connection;
    QString m_campaignId;
    QVariant m_campaign;
};

} // namespace questory
