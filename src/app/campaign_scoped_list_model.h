#pragma once

#include "app/game_facade.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace questory {

class GameStore;

// A list of one campaign's records, rebuilt from the game store whenever it changes.
// Subclasses say which records and how they are shown.
class CampaignScopedListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(questory::GameFacade *game READ game WRITE setGame NOTIFY gameChanged)
    Q_PROPERTY(QString campaignId READ campaignId WRITE setCampaignId NOTIFY campaignIdChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    GameFacade *game() const { return m_game; }
    void setGame(GameFacade *game);
    void setStore(GameStore *store);
    QString campaignId() const { return m_campaignId; }
    void setCampaignId(const QString &campaignId);

    virtual int count() const = 0;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;

Q_SIGNALS:
    void gameChanged();
    void campaignIdChanged();
    void countChanged();

protected:
    explicit CampaignScopedListModel(QObject *parent = nullptr);

    // Refills the rows inside a model reset; store is null (and the rows empty) while no
    // store or campaign is set.
    virtual void refill(const GameStore *store, const QString &campaignId) = 0;
    void rebuild();

    GameStore *store() const;

private:
    QPointer<GameFacade> m_game;
    QPointer<GameStore> m_store;
    QMetaObject::Connection m_connection;
    QString m_campaignId;
};

} // namespace questory
