/*
 * Checks encounter difficulty: turning challenge-rating strings into XP, per-level XP budgets,
 * assessing a party against a list of ratings, matching combatant names to monster templates, and
 * assessing a stored encounter. The catalogue holds templates with duplicate names, a name ending
 * in a number and a custom template without a rating, so name matching can be exercised. The
 * Fixture wires a store with that catalogue and fixed seams to a new-encounter sheet. The last
 * test creates an encounter through the sheet and checks that a difficulty view shows the same
 * summary and follows later store changes.
 */
#include "app/combat/encounter_difficulty_view.h"
#include "app/combat/new_encounter_sheet.h"
#include "app/message_hub.h"
#include "data/game_repository.h"
#include "state/encounter_difficulty.h"
#include "state/game_store.h"
#include "support/await.h"
#include "support/memory_preferences_store.h"

#include <QSignalSpy>
#include <QTest>

using namespace questory;
using questory::test::await;

// Both types are used as QTest data columns read back with QFETCH.
Q_DECLARE_METATYPE(questory::DifficultyBand)
Q_DECLARE_METATYPE(questory::XpBudget)

namespace {

MonsterTemplate monster(const QString &id, const QString &name, const QString &cr, bool custom = false)
{
    MonsterTemplate m;
    m.id = id;
    m.name = name;
    m.challengeRating = cr;
    m.isCustom = custom;
    return m;
}

// "Bandit 2" is itself a template name. The two Twins differ in rating (1 and 2), the two Echos
// share rating 3, and Blob has no rating.
QList<MonsterTemplate> catalogue()
{
    return {
        monster(QStringLiteral("goblin"), QStringLiteral("Goblin"), QStringLiteral("1/4")),
        monster(QStringLiteral("wolf"), QStringLiteral("Wolf"), QStringLiteral("1/4")),
        monster(QStringLiteral("treant"), QStringLiteral("Treant"), QStringLiteral("9")),
        monster(QStringLiteral("bandit-2"), QStringLiteral("Bandit 2"), QStringLiteral("1")),
        monster(QStringLiteral("bandit"), QStringLiteral("Bandit"), QStringLiteral("1/8")),
        monster(QStringLiteral("twin-a"), QStringLiteral("Twin"), QStringLiteral("1")),
        monster(QStringLiteral("twin-b"), QStringLiteral("Twin"), QStringLiteral("2"), true),
        monster(QStringLiteral("echo-a"), QStringLiteral("Echo"), QStringLiteral("3")),
        monster(QStringLiteral("echo-b"), QStringLiteral("Echo"), QStringLiteral("3"), true),
        monster(QStringLiteral("blob"), QStringLiteral("Blob"), QString(), true),
    };
}

// A combatant counts as a player exactly when a character id is given.
Combatant combatant(const QString &name, const std::optional<QString> &characterId = std::nullopt)
{
    Combatant c;
    c.id = name;
    c.name = name;
    c.isPlayer = characterId.has_value();
    c.characterId = characterId;
    return c;
}

Character character(const QString &id, int level)
{
    Character c;
    c.id = id;
    c.level = level;
    return c;
}

struct Fixture
{
    Fixture()
        : repository(preferences)
        , store(repository, catalogue(), seams())
    {
        store.load();
        campaign = await(store.addCampaign(QStringLiteral("Phandelver"), GameEdition::dnd5e, {}, {}));
        sheet.setStore(&store);
        sheet.setMessages(&messages);
        sheet.setCampaignId(campaign.id);
    }

    GameStore::Seams seams()
    {
        GameStore::Seams s;
        s.newId = [this] { return QStringLiteral("id-%1").arg(++ids); };
        // Every draw is 10, so nothing random varies between runs.
        s.randomBetween = [](int, int) { return 10; };
        return s;
    }

    // The id comes from the store's newId, so it follows the numbered seam. Returns the character
    // as addCharacter stored it.
    Character addCharacter(const QString &name, int level)
    {
        Character c;
        c.id = store.newId();
        c.campaignId = campaign.id;
        c.name = name;
        c.level = level;
        return await(store.addCharacter(c));
    }

    int ids = 0;
    test::MemoryPreferencesStore preferences;
    GameRepository repository;
    GameStore store;
    MessageHub messages{nullptr};
    NewEncounterSheet sheet;
    Campaign campaign;
};

} // namespace

class TestEncounterDifficulty : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void challengeRatings_data()
    {
        QTest::addColumn<QString>("rating");
        QTest::addColumn<qint64>("xp"); // -1: unknown

        // Fractions, decimals with a point or a comma, surrounding spaces and the unreduced 2/4
        // are read. Ratings that are not in the table, negative, in exponent form or prefixed with
        // text are not.
        const QList<std::pair<const char *, qint64>> rows{
            {"0", 10},      {"1/8", 25},     {"0.125", 25},  {"1/4", 50},      {"0.25", 50},   {"1/2", 100},
            {"0.5", 100},   {"0,5", 100},    {" 1/2 ", 100}, {"2/4", 100},     {"1", 200},     {"2.0", 450},
            {"3", 700},     {"5", 1800},     {"9", 5000},    {"17", 18000},    {"21", 33000},  {"30", 155000},
            {"", -1},       {"abc", -1},     {"31", -1},     {"-1", -1},       {"1/3", -1},    {"1/0", -1},
            {"3/2", -1},    {"0.3", -1},     {"1e1", -1},    {"CR 5", -1},     {"1/8 ", 25},   {"5.5", -1},
        };
        for (const auto &[rating, xp] : rows)
            QTest::addRow("'%s'", rating) << QString::fromUtf8(rating) << xp;
    }

    void challengeRatings()
    {
        QFETCH(QString, rating);
        QFETCH(qint64, xp);
        // value_or(-1) turns an unreadable rating into the -1 marker used by the rows.
        QCOMPARE(xpForChallengeRating(rating).value_or(-1), xp);
    }

    void budgetsPerLevel()
    {
        // Low, moderate and high XP per character for levels 1 to 20.
        const QList<XpBudget> table{
            {50, 75, 100},       {100, 150, 200},     {150, 225, 400},      {250, 375, 500},
            {500, 750, 1100},    {600, 1000, 1400},   {750, 1300, 1700},    {1000, 1700, 2100},
            {1300, 2000, 2600},  {1600, 2300, 3100},  {1900, 2900, 4100},   {2200, 3700, 4700},
            {2600, 4200, 5400},  {2900, 4900, 6200},  {3300, 5400, 7800},   {3800, 6100, 9800},
            {4500, 7200, 11700}, {5000, 8700, 14200}, {5500, 10700, 17200}, {6400, 13200, 22000},
        };
        for (int level = 1; level <= 20; ++level)
            QCOMPARE(xpBudgetForLevel(level), table.at(level - 1));
        // Stored levels outside the rules' range count as the nearest one.
        QCOMPARE(xpBudgetForLevel(0), table.first());
        QCOMPARE(xpBudgetForLevel(-4), table.first());
        QCOMPARE(xpBudgetForLevel(21), table.last());
        QCOMPARE(xpBudgetForLevel(1000), table.last());
    }

    void parties_data()
    {
        QTest::addColumn<QList<int>>("levels");
        QTest::addColumn<QStringList>("ratings");
        QTest::addColumn<qint64>("xp");
        QTest::addColumn<XpBudget>("budget");
        QTest::addColumn<int>("unknown");
        QTest::addColumn<DifficultyBand>("band");

        // Level 1 budget is 50/75/100. Two goblins give 2 × 50 = 100, which equals High, so
        // reaching a threshold counts as that band.
        QTest::newRow("one level 1 vs two goblins: exactly High")
            << QList<int>{1} << QStringList{"1/4", "1/4"} << qint64(100) << XpBudget{50, 75, 100} << 0
            << DifficultyBand::High;
        // Four level-1 budgets sum to 200/300/400. 100 is under 200.
        QTest::newRow("four level 1 vs two goblins: below Low")
            << QList<int>{1, 1, 1, 1} << QStringList{"1/4", "1/4"} << qint64(100) << XpBudget{200, 300, 400} << 0
            << DifficultyBand::BelowLow;
        // 100 + 50 + 50 = 200, exactly Low.
        QTest::newRow("four level 1, exactly Low")
            << QList<int>{1, 1, 1, 1} << QStringList{"1/2", "1/4", "0.25"} << qint64(200) << XpBudget{200, 300, 400}
            << 0 << DifficultyBand::Low;
        // Level 3 is 150/225/400, so four give 600/900/1600. 700 + 100 + 100 = 900.
        QTest::newRow("four level 3, exactly Moderate")
            << QList<int>{3, 3, 3, 3} << QStringList{"3", "1/2", "1/2"} << qint64(900) << XpBudget{600, 900, 1600}
            << 0 << DifficultyBand::Moderate;
        // Level 5 is 500/750/1100, so three give 1500/2250/3300. 1800 lies between Low and
        // Moderate.
        QTest::newRow("three level 5 vs CR 5: Low")
            << QList<int>{5, 5, 5} << QStringList{"5"} << qint64(1800) << XpBudget{1500, 2250, 3300} << 0
            << DifficultyBand::Low;
        // 3 × 1100 + 10 = 3310, ten over the 3300 High threshold.
        QTest::newRow("three level 5, just over High")
            << QList<int>{5, 5, 5} << QStringList{"4", "4", "4", "0"} << qint64(3310) << XpBudget{1500, 2250, 3300}
            << 0 << DifficultyBand::BeyondHigh;
        QTest::newRow("three level 5 vs CR 8: beyond High")
            << QList<int>{5, 5, 5} << QStringList{"8"} << qint64(3900) << XpBudget{1500, 2250, 3300} << 0
            << DifficultyBand::BeyondHigh;
        // Budgets add per character: 50 + 500 + 6400 = 6950, 75 + 750 + 13200 = 14025, 100 + 1100
        // + 22000 = 23200. Two CR 10 give 11800.
        QTest::newRow("mixed levels 1, 5, 20")
            << QList<int>{1, 5, 20} << QStringList{"10", "10"} << qint64(11800) << XpBudget{6950, 14025, 23200} << 0
            << DifficultyBand::Low;
        // Only the 1/2 counts: 100 against the level-2 Low of 100.
        QTest::newRow("unreadable ratings are left out")
            << QList<int>{2} << QStringList{"abc", "", "1/2"} << qint64(100) << XpBudget{100, 150, 200} << 2
            << DifficultyBand::Low;
        QTest::newRow("party without monsters")
            << QList<int>{2} << QStringList{} << qint64(0) << XpBudget{100, 150, 200} << 0 << DifficultyBand::BelowLow;
        // An empty party gives a default budget and NoParty, even though the monster XP is still
        // summed.
        QTest::newRow("monsters without party")
            << QList<int>{} << QStringList{"1"} << qint64(200) << XpBudget{} << 0 << DifficultyBand::NoParty;
        // Level 0 counts as 1 and 25 as 20: 50 + 6400 = 6450, 75 + 13200 = 13275, 100 + 22000 =
        // 22100.
        QTest::newRow("levels clamped to 1..20")
            << QList<int>{0, 25} << QStringList{"0"} << qint64(10) << XpBudget{6450, 13275, 22100} << 0
            << DifficultyBand::BelowLow;
        // QList<int>(20, 20) is twenty entries of 20, so the budget is 20 × 6400 = 128000 and so
        // on. 3 × 155000 = 465000, which is over 440000.
        QTest::newRow("twenty level 20 vs three CR 30")
            << QList<int>(20, 20) << QStringList{"30", "30", "30"} << qint64(465000) << XpBudget{128000, 264000, 440000}
            << 0 << DifficultyBand::BeyondHigh;
    }

    void parties()
    {
        QFETCH(QList<int>, levels);
        QFETCH(QStringList, ratings);
        QFETCH(qint64, xp);
        QFETCH(XpBudget, budget);
        QFETCH(int, unknown);
        QFETCH(DifficultyBand, band);

        const EncounterDifficulty difficulty = assessEncounterDifficulty(levels, ratings);
        QCOMPARE(difficulty.partySize, int(levels.size()));
        QCOMPARE(difficulty.monsterXp, xp);
        QCOMPARE(difficulty.budget, budget);
        QCOMPARE(difficulty.unknownMonsters, unknown);
        // Every rating is either counted or unknown.
        QCOMPARE(difficulty.countedMonsters, int(ratings.size()) - unknown);
        QCOMPARE(difficulty.band, band);
    }

    void combatantNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("xp"); // -1: unknown

        QTest::newRow("single copy") << "Goblin" << qint64(50);
        // A trailing space and number are stripped to find the template "Goblin".
        QTest::newRow("numbered copy") << "Goblin 3" << qint64(50);
        QTest::newRow("two-digit copy") << "Wolf 12" << qint64(50);
        // An exact template name is matched before any number is stripped: CR 1 gives 200.
        QTest::newRow("a template's own name wins over a copy number") << "Bandit 2" << qint64(200);
        // Strips to "Bandit", CR 1/8, which gives 25.
        QTest::newRow("copy of that other template") << "Bandit 3" << qint64(25);
        // Two templates share the name with different XP, so the match is ambiguous.
        QTest::newRow("same name, different XP") << "Twin" << qint64(-1);
        // Both Echo templates give 700, so the duplicate name still has one answer.
        QTest::newRow("same name, same XP") << "Echo 2" << qint64(700);
        QTest::newRow("custom monster without CR") << "Blob 1" << qint64(-1);
        QTest::newRow("no such template") << "Mystery" << qint64(-1);
        QTest::newRow("number without a space") << "Goblin2" << qint64(-1);
        QTest::newRow("names are case-sensitive") << "goblin" << qint64(-1);
    }

    void combatantNames()
    {
        QFETCH(QString, name);
        QFETCH(qint64, xp);
        QCOMPARE(xpForCombatantName(name, catalogue()).value_or(-1), xp);
    }

    // Party: Aria level 3 and Bram level 4 give 150 + 250 = 400, 225 + 375 = 600 and 400 + 500 =
    // 900. "Gone" links to a missing character and counts neither in the party nor as a monster.
    // Two goblins give 100, and Mystery is the one unknown.
    void storedEncounterCountsLinkedPartyAndNamedMonsters()
    {
        Encounter encounter;
        encounter.id = QStringLiteral("e");
        encounter.combatants = {
            combatant(QStringLiteral("Aria"), QStringLiteral("aria")),
            combatant(QStringLiteral("Goblin 1")),
            combatant(QStringLiteral("Bram"), QStringLiteral("bram")),
            combatant(QStringLiteral("Gone"), QStringLiteral("deleted")), // character deleted since
            combatant(QStringLiteral("Goblin 2")),
            combatant(QStringLiteral("Mystery")),
        };
        const EncounterDifficulty difficulty = assessEncounterDifficulty(
            encounter, {character(QStringLiteral("aria"), 3), character(QStringLiteral("bram"), 4)}, catalogue());
        QCOMPARE(difficulty.partySize, 2);
        QCOMPARE(difficulty.budget, (XpBudget{400, 600, 900}));
        QCOMPARE(difficulty.monsterXp, qint64(100));
        QCOMPARE(difficulty.countedMonsters, 2);
        QCOMPARE(difficulty.unknownMonsters, 1);
        QCOMPARE(difficulty.band, DifficultyBand::BelowLow);
    }

    // What the sheet shows before the combat is what the tracker shows after it, and the
    // tracker follows a character's level.
    void sheetAndTrackerAgree()
    {
        Fixture f;
        const Character aria = f.addCharacter(QStringLiteral("Aria"), 1);
        QSignalSpy sheetSpy(&f.sheet, &NewEncounterSheet::difficultyChanged);
        // With nothing picked the band is "none".
        QCOMPARE(f.sheet.difficulty().value("band").toString(), QStringLiteral("none"));

        f.sheet.addCopy(QStringLiteral("goblin"));
        f.sheet.addCopy(QStringLiteral("goblin"));
        f.sheet.toggleCharacter(aria.id);
        // One difficultyChanged emission for each of the three picks.
        QCOMPARE(sheetSpy.size(), 3);
        // One level-1 character against two goblins: budget 50/75/100 and 100 XP, so High. Amounts
        // are doubles in the map and counts are ints.
        QVariantMap expected{{"hasParty", true}, {"partySize", 1},  {"xp", 100.0},   {"low", 50.0},
                             {"moderate", 75.0}, {"high", 100.0}, {"counted", 2},  {"unknown", 0},
                             {"band", QStringLiteral("high")}};
        QCOMPARE(f.sheet.difficulty(), expected);

        const std::optional<Encounter> encounter = await(f.sheet.create());
        QVERIFY(encounter);
        EncounterDifficultyView view;
        view.setStore(&f.store);
        view.setEncounterId(encounter->id);
        // The view of the created encounter shows exactly the map the sheet showed.
        QCOMPARE(view.summary(), expected);

        QSignalSpy viewSpy(&view, &EncounterDifficultyView::summaryChanged);
        Character levelled = *f.store.characterById(aria.id);
        levelled.level = 5;
        await(f.store.updateCharacter(levelled));
        // QTRY keeps processing events until the view has reacted to the character update.
        QTRY_VERIFY(!viewSpy.isEmpty());
        // The level-5 High is 1100. 100 XP is under the Low of 500.
        QCOMPARE(view.summary().value("high").toDouble(), 1100.0);
        QCOMPARE(view.summary().value("band").toString(), QStringLiteral("belowLow"));
        // The sheet still has Aria picked, so it follows her new level too.
        QCOMPARE(f.sheet.difficulty().value("band").toString(), QStringLiteral("belowLow"));

        await(f.store.deleteEncounter(encounter->id));
        // Once its encounter is deleted, the view falls back to "none".
        QTRY_COMPARE(view.summary().value("band").toString(), QStringLiteral("none"));
    }
};

// Runs the tests under a QCoreApplication without a GUI. The moc include is needed for the
// Q_OBJECT class in this .cpp.
QTEST_GUILESS_MAIN(TestEncounterDifficulty)
#include "test_encounter_difficulty.moc"
