#pragma once

#include "utils/json.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <optional>

namespace questory {

// One participant of an encounter.
class Combatant
{
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(int initiative MEMBER initiative)
    Q_PROPERTY(int maxHp MEMBER maxHp)
    Q_PROPERTY(int currentHp MEMBER currentHp)
    Q_PROPERTY(int armorClass MEMBER armorClass)
    Q_PROPERTY(int dexMod MEMBER dexMod)
    Q_PROPERTY(bool isPlayer MEMBER isPlayer)
    Q_PROPERTY(QString characterId READ characterIdText)
    Q_PROPERTY(QStringList conditions MEMBER conditions)

public:
    QString id;
    QString name;
    int initiative = 0;
    int maxHp = 1;
    int currentHp = 1;
    int armorClass = 10;
    int dexMod = 0;
    bool isPlayer = false;
    std::optional<QString> characterId;
    QStringList conditions;

    static Combatant fromJson(const Json &object);
    Json toJson() const;

    QString characterIdText() const { return characterId.value_or(QString()); }

    friend bool operator==(const Combatant &, const Combatant &) = default;
};

// One fight of a campaign: its combatants, the round and whose turn it is.
class Encounter
{
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString campaignId MEMBER campaignId)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(int round MEMBER round)
    Q_PROPERTY(int turnIndex MEMBER turnIndex)

public:
    QString id;
    QString campaignId;
    QString name = QStringLiteral("Combattimento");
    QList<Combatant> combatants;
    int round = 1;
    int turnIndex = 0;

    static Encounter fromJson(const Json &object);
    Json toJson() const;

    // The combatants by initiative (higher first), then DEX modifier (higher first),
    // otherwise in stored order. The stored list is left as it is.
    QList<Combatant> initiativeOrder() const;
    // Whose turn it is; nullopt without combatants. An out-of-range turn index means
    // the first combatant of the order.
    std::optional<Combatant> current() const;
    // Stores the initiative order and restarts at its first combatant (round unchanged).
    void sortByInitiative();
    // Advances to the next combatant; after the last, back to the first in a new round.
    void nextTurn();

    // "Combat 12/3" -> "Combat", "Kampf 3.11" -> "Kampf"; anything else unchanged.
    static QString _datedDefaultName(const QString &name);

    friend bool operator==(const Encounter &, const Encounter &) = default;
};

} // namespace questory

Q_DECLARE_METATYPE(questory::Combatant)
Q_DECLARE_METATYPE(questory::Encounter)
