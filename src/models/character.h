/*
 * Declares AbilityScores and Character as Q_GADGET values exposed to QML through properties.
 * Character embeds an AbilityScores by value and derives passive perception from its wisdom
 * modifier. The two optional avatar fields are bridged to QML as plain text, where an empty string
 * means absent. Defaulted equality compares every field, including both optionals.
 */
#pragma once

#include "models/campaign.h"
#include "utils/json.h"

#include <QObject>
#include <QList>
#include <optional>

namespace questory {

// The six ability scores; a value, replaced whole on edit.
class AbilityScores
{
    Q_GADGET
    Q_PROPERTY(int str MEMBER str)
    Q_PROPERTY(int dex MEMBER dex)
    Q_PROPERTY(int con MEMBER con)
    Q_PROPERTY(int intel MEMBER intel)
    Q_PROPERTY(int wis MEMBER wis)
    Q_PROPERTY(int cha MEMBER cha)

public:
    int str = 10;
    int dex = 10;
    int con = 10;
    int intel = 10; // stored under "int"
    int wis = 10;
    int cha = 10;

    // A null or missing object gives all tens; each missing score is 10 on its own.
    static AbilityScores fromJson(const Json &objectOrNull);
    Json toJson() const;

    // floor((score - 10) / 2)
    static int modifier(int score);
    // Each accessor applies the static modifier to one score; for example, dex 14 gives 2.
    int strMod() const { return modifier(str); }
    int dexMod() const { return modifier(dex); }
    int conMod() const { return modifier(con); }
    int intMod() const { return modifier(intel); }
    int wisMod() const { return modifier(wis); }
    int chaMod() const { return modifier(cha); }

    // str, dex, con, int, wis, cha
    Q_INVOKABLE QList<int> asList() const { return {str, dex, con, intel, wis, cha}; }

    friend bool operator==(const AbilityScores &, const AbilityScores &) = default;
};

class Character
{
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString campaignId MEMBER campaignId)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString race MEMBER race)
    Q_PROPERTY(QString className MEMBER className)
    Q_PROPERTY(QString subclass MEMBER subclass)
    Q_PROPERTY(int level MEMBER level)
    Q_PROPERTY(int maxHp MEMBER maxHp)
    Q_PROPERTY(int currentHp MEMBER currentHp)
    Q_PROPERTY(int armorClass MEMBER armorClass)
    Q_PROPERTY(int speed MEMBER speed)
    Q_PROPERTY(questory::AbilityScores abilities MEMBER abilities)
    Q_PROPERTY(bool inspiration MEMBER inspiration)
    Q_PROPERTY(bool isNpc MEMBER isNpc)
    Q_PROPERTY(QString notes MEMBER notes)
    Q_PROPERTY(QString avatarPath READ avatarPathText WRITE setAvatarPathText)
    Q_PROPERTY(QString avatarData READ avatarDataText WRITE setAvatarDataText)
    Q_PROPERTY(int passivePerception READ passivePerception)

public:
    QString id;
    QString campaignId;
    QString name = defaultRecordName;
    QString race;
    QString className;
    QString subclass;
    int level = 1;
    int maxHp = 10;
    // currentHp is kept within 0 and maxHp only by damage and heal; direct property writes and
    // fromJson store the value as given.
    int currentHp = 10;
    int armorClass = 10;
    int speed = 30;
    AbilityScores abilities;
    bool inspiration = false;
    bool isNpc = false;
    QString notes;
    // nullopt means there is no avatar; the text setters below map an empty string to nullopt and
    // never store it.
    std::optional<QString> avatarPath;
    std::optional<QString> avatarData;

    static Character fromJson(const Json &object);
    Json toJson() const;

    // Example: wisdom 13 gives modifier 1, so 11; wisdom 8 gives -1, so 9.
    int passivePerception() const { return 10 + abilities.wisMod(); }

    // Move currentHp by amount, kept between 0 and maxHp.
    void damage(int amount);
    // heal adds the amount and damage subtracts it; both clamp, so heal never goes above maxHp and
    // damage never goes below 0.
    void heal(int amount);

    // An empty text stands for "none" on the QML side.
    QString avatarPathText() const { return avatarPath.value_or(QString()); }
    // Writing an empty text clears the optional, so the getter's empty result and a stored nullopt
    // round-trip into each other.
    void setAvatarPathText(const QString &v) { avatarPath = v.isEmpty() ? std::nullopt : std::optional(v); }
    QString avatarDataText() const { return avatarData.value_or(QString()); }
    void setAvatarDataText(const QString &v) { avatarData = v.isEmpty() ? std::nullopt : std::optional(v); }

    // Defaulted equality compares all fields, and compares abilities through AbilityScores' own
    // operator==.
    friend bool operator==(const Character &, const Character &) = default;
};

} // namespace questory

Q_DECLARE_METATYPE(questory::AbilityScores)
Q_DECLARE_METATYPE(questory::Character)
