/*
 * Keeps the dice tray's last roll: each roll method computes a total through DiceRoller with
 * m_random and passes it to show(), which plays the sound, stores the total, description and
 * natural d20, then emits rolled. The dice, pools and check modifiers offered are fixed lists for
 * the buttons.
 */
#include "app/characters/roll_sheet.h"

#include "services/dice_sound_service.h"
#include "utils/errors.h"

#include <QVariantMap>

namespace questory {

RollSheet::RollSheet(QObject *parent)
    : QObject(parent)
    , m_playSound([] { DiceSoundService::instance()->play(); })
{
}

QVariantList RollSheet::singleDice() const
{
    return {2, 3, 4, 6, 8, 10, 12, 20, 100};
}

QVariantList RollSheet::dicePools() const
{
    QVariantList pools;
    static const std::pair<int, int> poolShapes[] = {{1, 4}, {2, 6}, {2, 8}, {3, 10}, {3, 12}};
    for (const auto &[count, sides] : poolShapes)
        pools.append(QVariantMap{{QStringLiteral("count"), count}, {QStringLiteral("sides"), sides}});
    return pools;
}

QVariantList RollSheet::checkModifiers() const
{
    return {0, 3, 5, 7};
}

void RollSheet::show(qint64 total, QString description, std::optional<qint64> natural)
{
    // The sound plays only for a roll that produced a total, since show() is reached after the
    // total is computed.
    if (m_playSound)
        m_playSound();
    m_result = total;
    m_description = std::move(description);
    m_natural = natural;
    // Only rollCheck passes a natural die, so only a natural 20 on a check is critical; other
    // rolls clear the flag.
    m_critical = natural && *natural == 20;
    Q_EMIT rolled();
}

void RollSheet::rollDie(int sides)
{
    const qint64 total = DiceRoller::roll(sides, m_random);
    // Example: sides 20 gives the description "1d20".
    show(total, QStringLiteral("1d%1").arg(sides), std::nullopt);
}

void RollSheet::rollPool(int count, int sides)
{
    const qint64 total = DiceRoller::rollWithModifier(count, sides, 0, m_random);
    show(total, DiceRoller::describe(count, sides, 0, total), std::nullopt);
}

bool RollSheet::rollExpression(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return false;
    try {
        const qint64 total = DiceRoller::rollExpression(trimmed, m_random);
        // The description is the typed expression, trimmed and in lower case.
        show(total, trimmed.toLower(), std::nullopt);
        return true;
    } catch (const QuestoryError &error) {
        // Too many dice or sides: nothing is rolled and the last result stays.
        Q_EMIT failed(error.message());
        return false;
    }
}

void RollSheet::rollCheck(int modifier)
{
    const qint64 natural = DiceRoller::roll(20, m_random);
    // Example: modifier 5 with a natural 17 gives 22, shown with the natural 17.
    const qint64 total = natural + modifier;
    show(total, DiceRoller::describe(1, 20, modifier, total), natural);
}

void RollSheet::reset()
{
    m_result.reset();
    m_description.clear();
    m_natural.reset();
    m_critical = false;
    // rolled is emitted so bindings clear, with no sound.
    Q_EMIT rolled();
}

} // namespace questory
