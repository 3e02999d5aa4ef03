#pragma once

#include "data/monsters.h"

#include <QObject>
#include <QVariant>
#include <optional>
#include <QtQml/qqmlregistration.h>

namespace questory {

// The fields of the custom monster dialog and their checks, run when Save is pressed.
// A field that fails shows its message until the next save.
class CustomMonsterForm : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString monsterId READ monsterId WRITE setMonsterId NOTIFY monsterIdChanged)
    Q_PROPERTY(QString name MEMBER m_name NOTIFY fieldsChanged)
    Q_PROPERTY(QString armorClass MEMBER m_armorClass NOTIFY fieldsChanged)
    Q_PROPERTY(QString hitPoints MEMBER m_hitPoints NOTIFY fieldsChanged)
    Q_PROPERTY(QString dexModifier MEMBER m_dexModifier NOTIFY fieldsChanged)
    Q_PROPERTY(QString challengeRating MEMBER m_challengeRating NOTIFY fieldsChanged)
    Q_PROPERTY(QString size MEMBER m_size NOTIFY fieldsChanged)
    Q_PROPERTY(QString type MEMBER m_type NOTIFY fieldsChanged)
    Q_PROPERTY(QString nameError READ nameError NOTIFY errorsChanged)
    Q_PROPERTY(QString armorClassError READ armorClassError NOTIFY errorsChanged)
    Q_PROPERTY(QString hitPointsError READ hitPointsError NOTIFY errorsChanged)
    Q_PROPERTY(QString dexModifierError READ dexModifierError NOTIFY errorsChanged)

public:
    static constexpr int minArmorClass = 0, maxArmorClass = 40;
    static constexpr int minHitPoints = 1, maxHitPoints = 100000;
    static constexpr int minDexModifier = -10, maxDexModifier = 20;

    explicit CustomMonsterForm(QObject *parent = nullptr);

    QString monsterId() const { return m_monsterId; }
    void setMonsterId(const QString &id);

    // Back to the start values: empty texts, AC 10, hit points 10, DEX modifier 0.
    Q_INVOKABLE void reset();
    // Checks every field; true when all pass.
    Q_INVOKABLE bool validate();
    // The finished custom template after a successful validate(), else null.
    Q_INVOKABLE QVariant result();
    std::optional<MonsterTemplate> monster();

    QString nameError() const { return m_nameError; }
    QString armorClassError() const { return m_armorClassError; }
    QString hitPointsError() const { return m_hitPointsError; }
    QString dexModifierError() const { return m_dexModifierError; }

    // A whole number (optional sign, digits, spaces around allowed) within min..max.
    static std::optional<int> readInteger(const QString &text, int min, int max);
    // Empty when the text passes, else "Enter an integer between {min} and {max}."
    static QString integerError(const QString &text, int min, int max);

Q_SIGNALS:
    void monsterIdChanged();
    void fieldsChanged();
    void errorsChanged();

private:
    QString m_monsterId;
    QString m_name;
    QString m_armorClass;
    QString m_hitPoints;
    QString m_dexModifier;
    QString m_challengeRating;
    QString m_size;
    QString m_type;
    QString m_nameError;
    QString m_armorClassError;
    QString m_hitPointsError;
    QString m_dexModifierError;
};

} // namespace questory
