/*
 * Implements DiceRoller. Every draw goes through draw, which uses the caller's RandomSource when
 * one is given and the global generator otherwise. roll checks the side count, and
 * rollWithModifier sums count rolls plus the modifier with an overflow check. rollExpression
 * parses "NdS±M" text and falls back to one d20. randomName picks from two fixed name lists.
 */
#include "utils/dice.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <array>

namespace questory {

namespace {

const std::array<const char *, 8> kFirstNames = {
    "Thalor", "Maelis", "Grimlok", "Seraphine", "Bruenor", "Illyana", "Korrin", "Aelric",
};

const std::array<const char *, 6> kFamilyNames = {
    "il Sanguinaccio", "Vallicci", "Farsight", "Durosso", "Ombretta", "il Silenzioso",
};

// An empty std::function tests false, so default-constructed sources use the global generator;
// both yield values in [0, bound).
quint64 draw(const DiceRoller::RandomSource &random, quint64 bound)
{
    if (random)
        return random(bound);
    // The global generator is seeded by the platform on first use and safe to share.
    return QRandomGenerator::global()->bounded(bound);
}

// Only the upper limit is checked; callers return early for sides of 0 or less first.
void checkSides(qint64 sides)
{
    if (sides > DiceRoller::maxSides)
        throw ArgumentError(QStringLiteral("Un dado può avere al massimo %1 facce.")
                                .arg(DiceRoller::maxSides));
}

// toLongLong fails on digits beyond 64 bits, so an oversized group takes the fallback:
// "d99999999999999999999" rolls a d20.
qint64 readGroup(const QString &group, qint64 fallback)
{
    bool ok = false;
    const qint64 value = group.toLongLong(&ok);
    return ok ? value : fallback;
}

} // namespace

qint64 DiceRoller::roll(qint64 sides, const RandomSource &random)
{
    if (sides <= 0)
        return 0;
    checkSides(sides);
    // draw gives 0..sides-1, and adding 1 shifts that to 1..sides; 2^32 sides still fit the
    // unsigned bound.
    return qint64(draw(random, quint64(sides))) + 1;
}

qint64 DiceRoller::rollWithModifier(qint64 count, qint64 sides, qint64 modifier,
                                    const RandomSource &random)
{
    // Nothing is rolled, so nothing can be too large.
    if (count <= 0 || sides <= 0)
        return modifier;
    // The count is checked before any die is rolled, so a refused roll consumes no draws.
    if (count > maxDiceCount)
        throw ArgumentError(QStringLiteral("Si possono tirare al massimo %1 dadi alla volta.")
                                .arg(maxDiceCount));
    checkSides(sides);

    // At most 10,000 dice of 2^32 sides: the sum stays far inside 64 bits.
    qint64 sum = 0;
    for (qint64 i = 0; i < count; ++i)
        sum += roll(sides, random);

    qint64 total = 0;
    // The dice sum cannot overflow, but adding an arbitrary modifier can, so the addition is
    // checked rather than allowed to wrap.
    if (__builtin_add_overflow(sum, modifier, &total))
        throw ArgumentError(QStringLiteral("Il modificatore del tiro è troppo grande."));
    return total;
}

qint64 DiceRoller::rollExpression(const QString &expression, const RandomSource &random)
{
    // ASCII digits only; anchoredPattern also keeps "$" from accepting a trailing newline.
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("([0-9]*)d([0-9]+)([+-][0-9]+)?")));

    // Trimming and lowercasing let " 4D6-1 " match. "2d6+3" captures count 2, sides 6 and modifier
    // "+3".
    const auto match = pattern.match(expression.trimmed().toLower());
    if (!match.hasMatch())
        return roll(20, random);

    const QString countText = match.captured(1);
    // An empty count means one die, so "d8" rolls 1d8.
    const qint64 count = countText.isEmpty() ? 1 : readGroup(countText, 1);
    const qint64 sides = readGroup(match.captured(2), 20);
    const QString modifierText = match.captured(3);
    const qint64 modifier = modifierText.isEmpty() ? 0 : readGroup(modifierText, 0);
    return rollWithModifier(count, sides, modifier, random);
}

QString DiceRoller::describe(qint64 count, qint64 sides, qint64 modifier, qint64 total)
{
    // Negative modifiers already carry their minus from QString::number, so only zero and positive
    // ones get "+".
    const QString sign = modifier >= 0 ? QStringLiteral("+") : QString();
    return QString::number(count) + QLatin1Char('d') + QString::number(sides) + sign
        + QString::number(modifier) + QStringLiteral(" = ") + QString::number(total);
}

QString DiceRoller::randomName(const RandomSource &random)
{
    // First name first, then family name: the order of the draws is part of the contract.
    const auto first = kFirstNames[draw(random, kFirstNames.size())];
    // Each index is drawn with its list's size as bound, so it always falls inside the array.
    const auto family = kFamilyNames[draw(random, kFamilyNames.size())];
    return QString::fromUtf8(first) + QLatin1Char(' ') + QString::fromUtf8(family);
}

QString DiceRoller::prettyJson(const Json &value)
{
    return json::dumpPretty(value);
}

} // namespace questory
