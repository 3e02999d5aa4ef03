/*
 * Builds one fixed library and stores it directly, so benchmarks start from known data.
 * LibrarySize holds the counts and benchId makes every record id. writeLargeLibrary builds
 * campaigns first and then hangs characters, sessions and encounters on them round-robin by index.
 * Because the random generator has a fixed seed, avatar bytes and initiatives come out the same on
 * every run. Each of the five lists is then written whole under its own repository key.
 */
#pragma once

// Writes a large generated library into a preferences store, as a game master with
// years of play would have: 100 campaigns, 1,000 characters each with a 15 KB Base64
// avatar, 2,000 sessions, 300 encounters of 8 combatants, 200 custom monsters.

#include "data/game_repository.h"
#include "utils/json.h"

#include <QRandomGenerator>

namespace questory::bench {

// campaigns is used as a divisor and modulus below, so it must not be zero.
struct LibrarySize
{
    int campaigns = 100;
    int characters = 1000;
    int avatarBytes = 15 * 1024;
    int sessions = 2000;
    int encounters = 300;
    int combatantsPerEncounter = 8;
    int customMonsters = 200;
};

// n is zero-padded to 12 digits: benchId("a", 500) gives "a-0000-4000-8000-000000000500".
inline QString benchId(const char *kind, int n)
{
    return QStringLiteral("%1-0000-4000-8000-%2").arg(QLatin1String(kind)).arg(n, 12, 10, QLatin1Char('0'));
}

// Stores the library through the repository's raw list writer (no change events).
inline void writeLargeLibrary(GameRepository &repository, const LibrarySize &size = {})
{
    // A fixed seed, so every run writes identical bytes.
    QRandomGenerator rng(42);
    QList<Json> campaigns, characters, sessions, encounters, monsters;
    for (int i = 0; i < size.campaigns; ++i) {
        Campaign c;
        c.id = benchId("c", i);
        c.name = QStringLiteral("Campaign %1").arg(i);
        c.dmName = QStringLiteral("Game Master");
        c.description = QStringLiteral("A long-running campaign across the northern marches.");
        // Each campaign is created one day after the one before it, always at 20:00.
        c.createdAt = DateTime(QDateTime(QDate(2020, 1, 1).addDays(i), QTime(20, 0)));
        campaigns << c.toJson();
    }
    // 15 × 1024 × 3 / 4 = 11,520 random bytes, whose Base64 is exactly 15,360 characters. All
    // characters share this one text.
    QByteArray avatar(size.avatarBytes * 3 / 4, Qt::Uninitialized);
    for (auto &b : avatar)
        b = char(rng.bounded(256));
    const QString avatarText = QString::fromLatin1(avatar.toBase64());
    for (int i = 0; i < size.characters; ++i) {
        Character ch;
        ch.id = benchId("a", i);
        // Round-robin: with the defaults, each campaign gets 10 characters.
        ch.campaignId = benchId("c", i % size.campaigns);
        ch.name = QStringLiteral("Hero %1").arg(i);
        ch.race = QStringLiteral("Elf");
        ch.className = QStringLiteral("Wizard");
        ch.level = 1 + i % 20;
        ch.maxHp = 40;
        ch.currentHp = 40;
        ch.notes = QStringLiteral("Carries a silver key of unknown origin.");
        ch.avatarData = avatarText;
        characters << ch.toJson();
    }
    for (int i = 0; i < size.sessions; ++i) {
        Session s;
        s.id = benchId("s", i);
        s.campaignId = benchId("c", i % size.campaigns);
        // Numbers climb once per full round of campaigns. With 100 campaigns, session 250 goes to
        // campaign 50 as number 3, so each campaign holds numbers 1 to 20.
        s.number = 1 + i / size.campaigns;
        s.title = QStringLiteral("Session %1").arg(i);
        s.summary = QStringLiteral("The party crossed the river and met the ferryman's ghost.");
        sessions << s.toJson();
    }
    for (int i = 0; i < size.encounters; ++i) {
        Encounter e;
        e.id = benchId("e", i);
        e.campaignId = benchId("c", i % size.campaigns);
        e.name = QStringLiteral("Ambush %1").arg(i);
        for (int k = 0; k < size.combatantsPerEncounter; ++k) {
            Combatant c;
            // Ids continue across encounters: encounter 7, slot 3 is combatant 59.
            c.id = benchId("k", i * size.combatantsPerEncounter + k);
            c.name = QStringLiteral("Goblin %1").arg(k + 1);
            c.maxHp = c.currentHp = 7;
            // bounded(1, 21) excludes its upper end, so initiative runs 1 to 20.
            c.initiative = int(rng.bounded(1, 21));
            e.combatants << c;
        }
        encounters << e.toJson();
    }
    for (int i = 0; i < size.customMonsters; ++i) {
        MonsterTemplate m;
        m.id = benchId("m", i);
        m.name = QStringLiteral("Bog Horror %1").arg(i);
        m.hp = 30;
        m.ac = 14;
        m.challengeRating = QStringLiteral("3");
        m.size = QStringLiteral("Large");
        m.type = QStringLiteral("monstrosity");
        m.isCustom = true;
        monsters << m.toJson();
    }
    // These five keys are the ones that Library in game_store_benchmark sums to get its stored
    // size.
    repository._writeJsonList(GameRepository::campaignsKey, campaigns, false);
    repository._writeJsonList(GameRepository::charactersKey, characters, false);
    repository._writeJsonList(GameRepository::sessionsKey, sessions, false);
    repository._writeJsonList(GameRepository::encountersKey, encounters, false);
    repository._writeJsonList(GameRepository::customMonstersKey, monsters, false);
}

} // namespace questory::bench
