/*
 * Declares the QML list model of one campaign's sessions. QML sets game and campaignId, and the
 * model follows the store behind that game, reading the sessions again whenever either property or
 * the store changes. Each row offers its fields as separate roles plus the whole session in one
 * role.
 */
#pragma once

#include "models/session.h"

#include "app/game_facade.h"
#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace questory {


class GameStore;

// The sessions of one campaign, highest number first. Rebuilt whenever the store changes.
class SessionListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(questory::GameFacade *game READ game WRITE setGame NOTIFY gameChanged)
    Q_PROPERTY(QString campaignId READ campaignId WRITE setCampaignId NOTIFY campaignIdChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    // Roles start one above Qt::UserRole so they never collide with Qt's built-in roles; roleNames
    // gives their QML names.
    enum Role {
        SessionIdRole = Qt::UserRole + 1,
        NumberRole,
        TitleRole,
        DateRole,
        SummaryRole,
        NotesRole,
        LootRole,
        SessionRole,
    };

    explicit SessionListModel(QObject *parent = nullptr);

    GameFacade *game() const { return m_game; }
    void setGame(GameFacade *game);
    // Public so a store can be given directly, without a game; setGame calls it with the game's
    // store.
    void setStore(GameStore *store);
    QString campaignId() const { return m_campaignId; }
    void setCampaignId(const QString &campaignId);

    // The row count itself, exposed as a property so QML bindings can follow it.
    int count() const { return int(m_sessions.size()); }
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void gameChanged();
    void campaignIdChanged();
    void countChanged();

private:
    void rebuild();

    // QPointer fields turn null when the game or store is destroyed, so no dangling pointer
    // remains; rows already read stay until the next rebuild.
    QPointer<GameFacade> m_game;
    QPointer<GameStore> m_store;
    // The handle of the subscription to the current store's changed signal, dropped when the store
    // is replaced.
    QMetaObject::Connection m_connection;
    QString m_campaignId;
    // The sessions as read at the last rebuild, held by value; data answers from this list, not
    // from the store.
    QList<Session> m_sessions;
};

} // namespace questory
