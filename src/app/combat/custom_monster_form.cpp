/*
 * Holds the custom monster dialog's text fields and turns them into a MonsterTemplate. validate()
 * checks each field and stores one message per field. monster() and result() run validate() first
 * and parse the numbers only after that, so a template is built only from texts that passed.
 */
#include "app/combat/custom_monster_form.h"

#include <QRegularExpression>

namespace questory {

CustomMonsterForm::CustomMonsterForm(QObject *parent)
    : QObject(parent)
{
    // The start values live in reset(), so a new form and a reset one begin alike.
    reset();
}

void CustomMonsterForm::setMonsterId(const QString &id)
{
    if (m_monsterId == id)
        return;
    m_monsterId = id;
    Q_EMIT monsterIdChanged();
}

void CustomMonsterForm::reset()
{
    m_name.clear();
    m_armorClass = QStringLiteral("10");
    m_hitPoints = QStringLiteral("10");
    m_dexModifier = QStringLiteral("0");
    m_challengeRating.clear();
    m_size.clear();
    m_type.clear();
    m_nameError.clear();
    m_armorClassError.clear();
    m_hitPointsError.clear();
    m_dexModifierError.clear();
    Q_EMIT fieldsChanged();
    Q_EMIT errorsChanged();
}

// After trimming, only an optional sign and digits match. " +12 " reads as 12, while "1e3" or
// "12.0" fail the pattern before any conversion.
std::optional<int> CustomMonsterForm::readInteger(const QString &text, int min, int max)
{
    static const QRegularExpression wholeNumber(QStringLiteral("^[+-]?[0-9]+$"));
    const QString trimmed = text.trimmed();
    if (!wholeNumber.match(trimmed).hasMatch())
        return std::nullopt;
    bool ok = false;
    // Digits beyond the range of a 64-bit number do not read, and are out of range anyway.
    const qlonglong value = trimmed.toLongLong(&ok);
    // With min 0 and max 40, "41" converts to 41 but is refused here.
    if (!ok || value < min || value > max)
        return std::nullopt;
    return int(value);
}

QString CustomMonsterForm::integerError(const QString &text, int min, int max)
{
    return readInteger(text, min, max) ? QString() : qtTrId("integerRangeValidation").arg(min).arg(max);
}

bool CustomMonsterForm::validate()
{
    // All four checks run even after one fails, so one press updates the message of every field. A
    // name of only spaces counts as empty.
    m_nameError = m_name.trimmed().isEmpty() ? qtTrId("enemyNameRequired") : QString();
    m_armorClassError = integerError(m_armorClass, minArmorClass, maxArmorClass);
    m_hitPointsError = integerError(m_hitPoints, minHitPoints, maxHitPoints);
    m_dexModifierError = integerError(m_dexModifier, minDexModifier, maxDexModifier);
    Q_EMIT errorsChanged();
    return m_nameError.isEmpty() && m_armorClassError.isEmpty() && m_hitPointsError.isEmpty()
        && m_dexModifierError.isEmpty();
}

std::optional<MonsterTemplate> CustomMonsterForm::monster()
{
    if (!validate())
        return std::nullopt;
    MonsterTemplate monster;
    monster.id = m_monsterId;
    monster.name = m_name.trimmed();
    // These dereferences rely on validate() having just accepted the same texts with the same
    // bounds.
    monster.ac = *readInteger(m_armorClass, minArmorClass, maxArmorClass);
    monster.hp = *readInteger(m_hitPoints, minHitPoints, maxHitPoints);
    monster.dexMod = *readInteger(m_dexModifier, minDexModifier, maxDexModifier);
    // The three descriptive fields are trimmed but not checked, so they may be empty.
    monster.challengeRating = m_challengeRating.trimmed();
    monster.size = m_size.trimmed();
    monster.type = m_type.trimmed();
    monster.isCustom = true;
    return monster;
}

QVariant CustomMonsterForm::result()
{
    const auto made = monster();
    return made ? QVariant::fromValue(*made) : QVariant();
}

} // namespace questory
