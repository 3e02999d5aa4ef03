#pragma once

#include "models/encounter.h"

#include "app/game_facade.h"
#include "app/message_hub.h"

#include "app/campaign_scoped_list_model.h"
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace questory {

class GameStore;

// The encounters of one campaign in creation order, each with its round and the number
// of its combatants and of those defeated. Rebuilt whenever the store changes.
class EncounterListModel : public CampaignScopedListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(questory::MessageHub *messages MEMBER m_messages NOTIFY messagesChanged)

public:
    enum Role {
        EncounterIdRole = Qt::UserRole + 1,
        NameRole,
        RoundRole,
        CombatantCountRole,
        DefeatedCountRole,
    };

    explicit EncounterListModel(QObject *parent = nullptr);


    int count() const override { return int(m_encounters.size()); }
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Deletes the encounter; a failure goes to the message bar.
    Q_INVOKABLE void deleteEncounter(const QString &encounterId);

Q_SIGNALS:
    void messagesChanged();

private:
    void refill(const GameStore *store, const QString &campaignId) override;

    QPointer<MessageHub> m_messages;
    QList<Encounter> m_encounters;
};

} // namespace questory
