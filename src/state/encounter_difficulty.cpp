/*
 * Computes encounter difficulty. Each party member's level is looked up in a Low/Moderate/High XP
 * budget table and the budgets are summed. Each monster's challenge rating text is parsed into
 * eighths, mapped to XP, and the XP is summed. The two totals are then compared to pick a band.
 * One entry point takes plain lists of levels and rating texts. The other walks a stored
 * encounter, matching player combatants to characters by id and other combatants to templates by
 * name. Monsters whose XP cannot be found are counted separately and add no XP.
 */
#include "state/encounter_difficulty.h"

#include <QRegularExpression>
#include <algorithm>
#include <array>

namespace questory {

namespace {

// XP budget per character, levels 1 to 20: Low, Moderate, High.
constexpr std::array<XpBudget, 20> budgetByLevel{{
    {50, 75, 100},        {100, 150, 200},      {150, 225, 400},      {250, 375, 500},
    {500, 750, 1100},     {600, 1000, 1400},    {750, 1300, 1700},    {1000, 1700, 2100},
    {1300, 2000, 2600},   {1600, 2300, 3100},   {1900, 2900, 4100},   {2200, 3700, 4700},
    {2600, 4200, 5400},   {2900, 4900, 6200},   {3300, 5400, 7800},   {3800, 6100, 9800},
    {4500, 7200, 11700},  {5000, 8700, 14200},  {5500, 10700, 17200}, {6400, 13200, 22000},
}};

// XP by challenge rating 1 to 30.
constexpr std::array<qint64, 30> xpByRating{{
    200,   450,   700,   1100,  1800,  2300,   2900,   3900,   5000,   5900,
    7200,  8400,  10000, 11500, 13000, 15000,  18000,  20000,  22000,  25000,
    33000, 41000, 50000, 62000, 75000, 90000, 105000, 120000, 135000, 155000,
}};

// XP of a rating given in eighths (0, 1, 2, 4, then 8 per whole rating).
std::optional<qint64> xpForEighths(qint64 eighths)
{
    // Fractional ratings have fixed entries: 1 eighth is CR 1/8, 2 is 1/4 and 4 is 1/2. Anything
    // else must be a whole rating.
    switch (eighths) {
    case 0:
        return 10; // the rules give 0 only to creatures without effective attacks
    case 1:
        return 25;
    case 2:
        return 50;
    case 4:
        return 100;
    default:
        break;
    }
    // Only multiples of 8 from 8 to 240 pass. For example, 3 eighths (CR 3/8) and 248 (CR 31) give
    // nullopt, while 16 gives xpByRating[1] = 450.
    if (eighths % 8 != 0 || eighths / 8 < 1 || eighths / 8 > 30)
        return std::nullopt;
    return xpByRating[size_t(eighths / 8 - 1)];
}

} // namespace

XpBudget xpBudgetForLevel(int level)
{
    // Clamping keeps the index inside the 20 entries. Level 0 reads the level 1 row {50, 75, 100},
    // and level 25 reads the level 20 row.
    return budgetByLevel[size_t(std::clamp(level, 1, 20) - 1)];
}

std::optional<qint64> xpForChallengeRating(const QString &challengeRating)
{
    const QString text = challengeRating.trimmed();
    // Both patterns are anchored and limit the digit counts. This keeps every product below far
    // under the qint64 range: at most 999 * 10^6 * 8.
    static const QRegularExpression fraction(QStringLiteral("^(\\d{1,3})\\s*/\\s*(\\d{1,3})$"));
    static const QRegularExpression decimal(QStringLiteral("^(\\d{1,3})(?:[.,](\\d{1,6}))?$"));

    if (const auto match = fraction.match(text); match.hasMatch()) {
        const qint64 numerator = match.captured(1).toLongLong();
        const qint64 denominator = match.captured(2).toLongLong();
        // The rating must be a whole number of eighths. For "1/8", 8 % 8 is 0, giving 1 eighth and
        // 25 XP. For "1/3", 8 % 3 is 2, giving nullopt. A zero denominator is rejected before the
        // modulo.
        if (denominator == 0 || (numerator * 8) % denominator != 0)
            return std::nullopt;
        return xpForEighths(numerator * 8 / denominator);
    }
    if (const auto match = decimal.match(text); match.hasMatch()) {
        // Whole part and decimals as an exact fraction: 0.125 is 125/1000.
        const qint64 whole = match.captured(1).toLongLong();
        const QString digits = match.captured(2);
        // The scale is 10 raised to the number of decimal digits. For "0.125" the scale is 1000
        // and the value is 125, so 1000 % 1000 is 0, giving 1 eighth and 25 XP. For "0,5" the
        // scale is 10 and the value is 5, giving 4 eighths and 100 XP. For "0" the value is 0 and
        // the XP is 10.
        qint64 scale = 1;
        for (qsizetype i = 0; i < digits.size(); ++i)
            scale *= 10;
        const qint64 value = whole * scale + (digits.isEmpty() ? 0 : digits.toLongLong());
        if ((value * 8) % scale != 0)
            return std::nullopt;
        return xpForEighths(value * 8 / scale);
    }
    return std::nullopt;
}

DifficultyBand difficultyBand(qint64 monsterXp, const XpBudget &budget, int partySize)
{
    // A party count of zero or less gives NoParty before the budget is looked at, even if monster
    // XP is present.
    if (partySize < 1)
        return DifficultyBand::NoParty;
    // Only XP exactly equal to the High budget gives High. With a budget of {300, 450, 800}, 800
    // is High and 801 is BeyondHigh; 450 to 799 is Moderate.
    if (monsterXp > budget.high)
        return DifficultyBand::BeyondHigh;
    if (monsterXp >= budget.high)
        return DifficultyBand::High;
    if (monsterXp >= budget.moderate)
        return DifficultyBand::Moderate;
    if (monsterXp >= budget.low)
        return DifficultyBand::Low;
    return DifficultyBand::BelowLow;
}

// Example: two level 3 characters give a budget of {300, 450, 800}. Ratings "1" and "1/2" give 200
// + 100 = 300 XP, so the band is Low. An empty or unreadable rating only raises unknownMonsters.
EncounterDifficulty assessEncounterDifficulty(const QList<int> &partyLevels, const QStringList &challengeRatings)
{
    EncounterDifficulty result;
    result.partySize = int(partyLevels.size());
    for (const int level : partyLevels)
        result.budget += xpBudgetForLevel(level);
    for (const QString &rating : challengeRatings) {
        if (const auto xp = xpForChallengeRating(rating)) {
            result.monsterXp += *xp;
            ++result.countedMonsters;
        } else {
            ++result.unknownMonsters;
        }
    }
    result.band = difficultyBand(result.monsterXp, result.budget, result.partySize);
    return result;
}

std::optional<qint64> xpForCombatantName(const QString &name, const QList<MonsterTemplate> &templates)
{
    // The outer optional is empty when no template has this name. An engaged outer holding an
    // empty inner means the name matched but the XP is unreadable or ambiguous.
    auto xpOfNamed = [&templates](const QString &wanted) -> std::optional<std::optional<qint64>> {
        std::optional<std::optional<qint64>> found;
        for (const MonsterTemplate &monster : templates) {
            if (monster.name != wanted)
                continue;
            const std::optional<qint64> xp = xpForChallengeRating(monster.challengeRating);
            // Two same-named templates with different ratings, or one readable and one unreadable,
            // stop the search with an engaged-but-empty result. Templates that agree are accepted.
            if (found && *found != xp)
                return std::optional<qint64>(); // same name, different XP: cannot tell which
            found = xp;
        }
        return found;
    };
    // An engaged result returns here even if its XP is empty. So when an exact name match has an
    // unreadable rating, the numbered-copy fallback is not tried.
    if (const auto exact = xpOfNamed(name))
        return *exact;
    // The regex is greedy, so only the last space-separated number is stripped. "Goblin 2" is
    // looked up as "Goblin".
    static const QRegularExpression numbered(QStringLiteral("^(.+) (\\d+)$"));
    if (const auto match = numbered.match(name); match.hasMatch()) {
        if (const auto copy = xpOfNamed(match.captured(1)))
            return *copy;
    }
    return std::nullopt;
}

EncounterDifficulty assessEncounterDifficulty(const Encounter &encounter, const QList<Character> &characters,
                                              const QList<MonsterTemplate> &templates)
{
    EncounterDifficulty result;
    for (const Combatant &combatant : encounter.combatants) {
        if (combatant.isPlayer) {
            // The predicate checks characterId on every comparison. A player combatant without one
            // never matches, and it is counted neither as party nor as monster.
            const auto character = std::find_if(characters.cbegin(), characters.cend(), [&](const Character &c) {
                return combatant.characterId && c.id == *combatant.characterId;
            });
            if (character != characters.cend()) {
                ++result.partySize;
                result.budget += xpBudgetForLevel(character->level);
            }
            continue;
        }
        if (const auto xp = xpForCombatantName(combatant.name, templates)) {
            result.monsterXp += *xp;
            ++result.countedMonsters;
        } else {
            ++result.unknownMonsters;
        }
    }
    result.band = difficultyBand(result.monsterXp, result.budget, result.partySize);
    return result;
}

} // namespace questory
