#pragma once

#include "state/encounter_difficulty.h"

#include "app/game_facade.h"

#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace questory {

class GameStore;

// What the difficulty line shows: hasParty, partySize, xp, low, moderate, high, unknown
// (monsters left out), counted, and band ("none", "belowLow", "low", "moderate", "high",
// "beyondHigh").
QVariantMap difficultySummary(const EncounterDifficulty &difficulty);

// The difficulty of a stored encounter for the combat tracker, kept up to date with the
// store: the party are its player combatants with their characters' levels, the monsters
// are found in the bestiary by the names they were given.
class EncounterDifficultyView : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(questory::GameFacade *game READ game WRITE setGame NOTIFY gameChanged)
    Q_PROPERTY(QString encounterId READ encounterId WRITE setEncounterId NOTIFY encounterIdChanged)
    Q_PROPERTY(QVariantMap summary READ summary NOTIFY summaryChanged)

public:
    explicit EncounterDifficultyView(QObject *parent = nullptr);

    GameFacade *game() const { return m_game; }
    void setGame(GameFacade *game);
    void setStore(GameStore *store);
    QString encounterId() const { return m_encounterId; }
    void setEncounterId(const QString &id);
    QVariantMap summary() const { return m_summary; }

Q_SIGNALS:
    void gameChanged();
    void encounterIdChanged();
    void summaryChanged();

private:
    void rebuild();

    QPointer<GameFacade> m_game;
    QPointer<GameStore> m_store;
    QMetaObject::Connection m_connection;
    QString m_encounterId;
    QVariantMap m_summary;
};

} // namespace questory
