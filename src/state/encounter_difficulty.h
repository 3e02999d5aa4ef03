#pragma once

#include "data/monsters.h"
#include "models/character.h"
#include "models/encounter.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace questory {

// Encounter difficulty by the openly licensed rules (XP budget per character from the
// System Reference Document 5.2.1, XP by challenge rating from the SRD 5.1/5.2.1, both
// CC BY 4.0): the party's budget is the sum of its members' budgets, the monsters' XP is
// the plain sum of their XP (these rules apply no multiplier for numbers).

struct XpBudget
{
    qint64 low = 0;
    qint64 moderate = 0;
    qint64 high = 0;

    XpBudget &operator+=(const XpBudget &other)
    {
        low += other.low;
        moderate += other.moderate;
        high += other.high;
        return *this;
    }
    friend bool operator==(const XpBudget &, const XpBudget &) = default;
};

enum class DifficultyBand {
    NoParty,    // without party members there is no budget to measure against
    BelowLow,
    Low,
    Moderate,
    High,
    BeyondHigh, // the rules name nothing above High
};

struct EncounterDifficulty
{
    int partySize = 0;
    XpBudget budget;
    qint64 monsterXp = 0;
    int countedMonsters = 0;
    // Monsters whose challenge rating could not be read (or found); left out of the XP.
    int unknownMonsters = 0;
    DifficultyBand band = DifficultyBand::NoParty;
};

// The budget of one character; levels outside 1..20 count as the nearest of them.
XpBudget xpBudgetForLevel(int level);

// XP of a challenge rating written as "1/8", "0.125", "1/2", "5" and the like (CR 0
// counts 10); nullopt for anything else, including an empty text.
std::optional<qint64> xpForChallengeRating(const QString &challengeRating);

DifficultyBand difficultyBand(qint64 monsterXp, const XpBudget &budget, int partySize);

// The party's levels and the monsters' challenge ratings (one entry per monster).
EncounterDifficulty assessEncounterDifficulty(const QList<int> &partyLevels, const QStringList &challengeRatings);

// The XP of the template a monster combatant was made from, found by its name: the
// template's own name, else the name without the copy number the new-encounter sheet
// appends ("Goblin 2"). nullopt when no template matches, when same-named templates
// disagree on their XP, or when the challenge rating cannot be read.
std::optional<qint64> xpForCombatantName(const QString &name, const QList<MonsterTemplate> &templates);

// A stored encounter: player combatants count with their characters' levels (those
// whose character is gone are left out), every other combatant as a monster.
EncounterDifficulty assessEncounterDifficulty(const Encounter &encounter, const QList<Character> &characters,
                                              const QList<MonsterTemplate> &templates);

} // namespace questory
