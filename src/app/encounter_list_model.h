#pragma once

#include "models/encounter.h"

#include "app/game_facade.h"
#include "app/message_hub.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace questory {

class GameStore;

// The encounters of one campaign in creation order, each with its round and the number
// of its combatants and of those defeated. Rebuilt whenever the store changes.
class EncounterListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(questory::GameFacade *game READ game WRITE setGame NOTIFY gameChanged)
    Q_PROPERTY(questory::MessageHub *messages MEMBER m_messages NOTIFY messagesChanged)
    Q_PROPERTY(QString campaignId READ campaignId WRITE setCampaignId NOTIFY campaignIdChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        EncounterIdRole = Qt::UserRole + 1,
        NameRole,
        RoundRole,
        CombatantCountRole,
        DefeatedCountRole,
    };

    explicit EncounterListModel(QObject *parent = nullptr);

    GameFacade *game() const { return m_game; }
    void setGame(GameFacade *game);
    void setStore(GameStore *store);
    QString campaignId() const { return m_campaignId; }
    void setCampaignId(const QString &campaignId);

    int count() const { return int(m_encounters.size()); }
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Deletes the encounter; a failure goes to the message bar.
    Q_INVOKABLE void deleteEncounter(const QString &encounterId);

Q_SIGNALS:
    void gameChanged();
    void messagesChanged();
    void campaignIdChanged();
    void countChanged();

private:
    void rebuild();

    QPointer<GameFacade> m_game;
    QPointer<GameStore> m_store;
    QPointer<MessageHub> m_messages;
    QMetaObject::Connection m_connection;
    QString m_campaignId;
    QList<Encounter> m_encounters;
};

} // namespace questory
