#pragma once

#include "utils/json.h"

#include <QString>
#include <QtGlobal>
#include <functional>

namespace questory {

// Dice rolls, typed dice expressions and a few small helpers shared by the screens.
//
// Every operation draws from one shared generator, seeded by the platform on first use.
// Tests (and anyone who needs reproducible rolls) pass their own RandomSource as the last
// argument instead.
//
// Bounds: a typed expression may ask for any count of dice and any number of sides, so
// rolling refuses what it cannot do honestly rather than returning a made-up total:
// - more than maxDiceCount (10,000) dice in one roll would keep the screen busy for no
//   useful result, and is refused;
// - more than maxSides (4,294,967,296) sides is beyond the random source's range, and is
//   refused;
// - a total that would not fit a 64-bit integer (only reachable through a huge modifier)
//   is refused.
// Refusals raise ArgumentError with an Italian message for the message bar. A count of 0
// or less, or dice of 0 or fewer sides, roll nothing and are never refused.
class DiceRoller
{
public:
    // Returns a uniform whole number in [0, bound); bound is at least 1.
    using RandomSource = std::function<quint64(quint64 bound)>;

    static constexpr qint64 maxDiceCount = 10000;
    static constexpr qint64 maxSides = qint64(1) << 32;

    // A uniform whole number from 1 to sides; 0 when sides is 0 or less.
    static qint64 roll(qint64 sides, const RandomSource &random = {});

    // modifier + the sum of count rolls of a die with that many sides; just the modifier
    // when count is 0 or less.
    static qint64 rollWithModifier(qint64 count, qint64 sides, qint64 modifier,
                                   const RandomSource &random = {});

    // Rolls an expression such as "2d6+3", "d8" or " 4D6-1 ". Anything else (spaces
    // inside, several terms, a bare number, a word) rolls one d20.
    static qint64 rollExpression(const QString &expression, const RandomSource &random = {});

    // "2d8-1 = 6": the modifier always carries its sign, "+0" included.
    static QString describe(qint64 count, qint64 sides, qint64 modifier, qint64 total);

    // A first name, one space and a family name, e.g. "Maelis il Silenzioso".
    static QString randomName(const RandomSource &random = {});

    // JSON text indented by two spaces per level, members in their stored order.
    static QString prettyJson(const Json &value);
};

} // namespace questory
