#include "state/game_store.h"
#include "support/memory_preferences_store.h"

#include <QSignalSpy>
#include <QTest>
#include "support/await.h"
#include <QCoro/QCoroTask>

using namespace questory;
using questory::test::MemoryPreferencesStore;

namespace {

MonsterTemplate srdMonster(const QString &id)
{
    MonsterTemplate m;
    m.id = id;
    m.name = id;
    return m;
}

MonsterTemplate customMonster(const QString &id, const QString &name = QStringLiteral("Wolf"), int ac = 12, int hp = 5)
{
    MonsterTemplate m;
    m.id = id;
    m.name = name;
    m.ac = ac;
    m.hp = hp;
    m.isCustom = true;
    return m;
}

template<typename Fn>
QString errorOf(Fn &&fn)
{
    try {
        fn();
    } catch (const QuestoryError &e) {
        return e.message();
    }
    return {};
}

struct Fixture
{
    MemoryPreferencesStore prefs;
    GameRepository repository{prefs};
    int nextId = 0;
    int roll = 10;
    GameStore store{repository, {srdMonster(QStringLiteral("goblin"))},
                    GameStore::Seams{[this] { return QStringLiteral("id-%1").arg(++nextId); },
                                     [this](int, int) { return roll; }, {}}};

    Character character(const QString &campaignId, int hp = 30)
    {
        Character c;
        c.id = store.newId();
        c.campaignId = campaignId;
        c.maxHp = hp;
        c.currentHp = hp;
        test::await(store.addCharacter(c));
        return c;
    }
};

} // namespace

class GameStoreTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void notifiesBeforeWritingThenReloads()
    {
        Fixture f;
        QSignalSpy spy(&f.store, &GameStore::changed);
        QStringList seen;
        connect(&f.store, &GameStore::changed, this, [&] { seen << f.prefs.getString(QStringLiteral("campaigns")).value_or(QStringLiteral("<none>")); });

        const auto older = test::await(f.store.addCampaign(QStringLiteral("Old"), GameEdition::dnd5e, {}, {}));
        QCOMPARE(seen.first(), QStringLiteral("<none>")); // notified before the write
        QTRY_COMPARE(spy.count(), 2);                    // and again after the reload

        Campaign back = older;
        back.createdAt = DateTime(QDateTime::currentDateTime().addDays(1));
        test::await(f.store.updateCampaign(back));
        const auto newest = test::await(f.store.addCampaign(QStringLiteral("New"), GameEdition::dnd2024, QStringLiteral("DM"), {}));
        QCOMPARE(f.store.campaigns().first().id, newest.id); // front of the list at once
        QTRY_COMPARE(f.store.campaigns().first().id, older.id); // createdAt order after the reload
    }

    void updateOfUnknownRecordDoesNothing()
    {
        Fixture f;
        QSignalSpy spy(&f.store, &GameStore::changed);
        Session ghost;
        ghost.id = QStringLiteral("ghost");
        test::await(f.store.updateSession(ghost));
        QTest::qWait(10);
        QCOMPARE(spy.count(), 0);
        QVERIFY(f.prefs.writeLog.isEmpty());
    }

    void deleteCampaignCascades()
    {
        Fixture f;
        const auto doomed = test::await(f.store.addCampaign(QStringLiteral("A"), GameEdition::dnd5e, {}, {}));
        const auto kept = test::await(f.store.addCampaign(QStringLiteral("B"), GameEdition::dnd5e, {}, {}));
        for (int i = 0; i < 3; ++i)
            f.character(doomed.id);
        f.character(kept.id);
        for (int i = 0; i < 2; ++i)
            test::await(f.store.addSession(doomed.id, DateTime::now(), {}, {}, {}, {}));
        test::await(f.store.addSession(kept.id, DateTime::now(), {}, {}, {}, {}));
        test::await(f.store.addEncounter(doomed.id, {}, QStringLiteral("Fight")));
        test::await(f.store.addCustomMonster(customMonster(QStringLiteral("m1"))));
        QTest::qWait(10);
        f.prefs.writeLog.clear();

        test::await(f.store.deleteCampaign(doomed.id));
        QCOMPARE(f.prefs.writeLog, QStringList({"campaigns", "characters", "sessions", "encounters"}));
        QTest::qWait(10);
        QCOMPARE(f.store.campaigns().size(), 1);
        QCOMPARE(f.store.charactersOf(kept.id).size(), 1);
        QCOMPARE(f.store.sessionsOf(kept.id).size(), 1);
        QVERIFY(f.store.charactersOf(doomed.id).isEmpty());
        QVERIFY(f.store.encountersOf(doomed.id).isEmpty());
        QCOMPARE(f.store.customMonsters().size(), 1);
    }

    void sessionNumbering()
    {
        Fixture f;
        QList<Session> made;
        for (int i = 0; i < 3; ++i)
            made << test::await(f.store.addSession(QStringLiteral("c"), DateTime::now(), {}, {}, {}, {}));
        test::await(f.store.addSession(QStringLiteral("other"), DateTime::now(), {}, {}, {}, {}));
        test::await(f.store.deleteSession(made.at(1).id));
        const auto next = test::await(f.store.addSession(QStringLiteral("c"), DateTime::now(), {}, {}, {}, {}));
        QCOMPARE(next.number, 3);
        QTest::qWait(10);
        QList<int> numbers;
        for (const auto &s : f.store.sessionsOf(QStringLiteral("c")))
            numbers << s.number;
        QCOMPARE(numbers, QList<int>({3, 3, 1}));
    }

    void initiativeForAll()
    {
        Fixture f;
        Combatant orc;
        orc.id = QStringLiteral("orc");
        orc.dexMod = 2;
        Combatant slow;
        slow.id = QStringLiteral("slow");
        slow.dexMod = -1;
        auto encounter = test::await(f.store.addEncounter(QStringLiteral("c"), {slow, orc}, QStringLiteral("Fight")));
        encounter.round = 4;
        encounter.turnIndex = 1;
        test::await(f.store.updateEncounter(encounter));

        f.roll = 1;
        test::await(f.store.rollInitiativeForAll(encounter.id));
        auto rolled = *f.store.encounterById(encounter.id);
        QCOMPARE(rolled.round, 1);
        QCOMPARE(rolled.turnIndex, 0);
        QCOMPARE(rolled.combatants.first().id, QStringLiteral("orc"));
        QCOMPARE(rolled.combatants.first().initiative, 3);
        QCOMPARE(rolled.combatants.last().initiative, 0);

        test::await(f.store.rollInitiativeForAll(QStringLiteral("missing"))); // quietly nothing
    }

    void realRollsStayInRange()
    {
        MemoryPreferencesStore prefs;
        GameRepository repository(prefs);
        GameStore store(repository, {});
        Combatant orc;
        orc.id = QStringLiteral("orc");
        orc.dexMod = 2;
        const auto encounter = test::await(store.addEncounter(QStringLiteral("c"), {orc}, QStringLiteral("Fight")));
        for (int i = 0; i < 200; ++i) {
            test::await(store.rollInitiativeForAll(encounter.id));
            const int initiative = store.encounterById(encounter.id)->combatants.first().initiative;
            QVERIFY2(initiative >= 3 && initiative <= 22, qPrintable(QString::number(initiative)));
        }
    }

    void combatantHitPointsReachTheCharacter()
    {
        Fixture f;
        const auto hero = f.character(QStringLiteral("c"), 30);
        const auto gone = f.character(QStringLiteral("c"), 20);
        Combatant heroInFight;
        heroInFight.id = QStringLiteral("h");
        heroInFight.maxHp = 30;
        heroInFight.currentHp = 30;
        heroInFight.isPlayer = true;
        heroInFight.characterId = hero.id;
        Combatant goneInFight = heroInFight;
        goneInFight.id = QStringLiteral("g");
        goneInFight.characterId = gone.id;
        goneInFight.currentHp = 5;
        const auto encounter = test::await(f.store.addEncounter(QStringLiteral("c"), {heroInFight, goneInFight}, QStringLiteral("F")));
        QTest::qWait(10);

        f.prefs.writeLog.clear();
        test::await(f.store.damageCombatant(encounter.id, QStringLiteral("h"), 12));
        QCOMPARE(f.prefs.writeLog, QStringList({"encounters", "characters"}));
        QTest::qWait(10); // reloads read what both writes stored
        QCOMPARE(f.store.characterById(hero.id)->currentHp, 18);

        test::await(f.store.deleteCharacter(gone.id));
        test::await(f.store.healCombatant(encounter.id, QStringLiteral("g"), 100));
        QTest::qWait(10);
        const auto after = *f.store.encounterById(encounter.id);
        const auto g = std::find_if(after.combatants.cbegin(), after.combatants.cend(), [](const Combatant &c) { return c.id == QLatin1String("g"); });
        QCOMPARE(g->currentHp, 30);
        QCOMPARE(f.store.characterById(hero.id)->currentHp, 18);

        QVERIFY(!errorOf([&] { test::await(f.store.damageCombatant(encounter.id, QStringLiteral("nobody"), 1)); }).isEmpty());
        QVERIFY(errorOf([&] { test::await(f.store.damageCombatant(QStringLiteral("no-encounter"), QStringLiteral("nobody"), 1)); }).isEmpty());
    }

    void characterDamageAndHeal()
    {
        Fixture f;
        const auto c = f.character(QStringLiteral("c"), 30);
        test::await(f.store.damageCharacter(c.id, 40));
        QCOMPARE(f.store.characterById(c.id)->currentHp, 0);
        test::await(f.store.healCharacter(c.id, 7));
        QTest::qWait(10);
        QCOMPARE(f.store.characterById(c.id)->currentHp, 7);
        QVERIFY(!errorOf([&] { test::await(f.store.healCharacter(QStringLiteral("nobody"), 1)); }).isEmpty());
    }

    void damageNeverGoesBelowZero_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("amount");
        QTest::addColumn<int>("expected");
        QTest::newRow("partial") << 30 << 12 << 18;
        QTest::newRow("exactly to zero") << 12 << 12 << 0;
        QTest::newRow("one past zero") << 12 << 13 << 0;
        QTest::newRow("overkill") << 5 << 40 << 0;
        QTest::newRow("already at zero") << 0 << 7 << 0;
        QTest::newRow("largest amount") << 30 << std::numeric_limits<int>::max() << 0;
        QTest::newRow("smallest amount heals to the maximum") << 10 << std::numeric_limits<int>::min() << 30;
    }
    void damageNeverGoesBelowZero()
    {
        QFETCH(int, current);
        QFETCH(int, amount);
        QFETCH(int, expected);
        Fixture f;
        Character hero;
        hero.id = QStringLiteral("hero");
        hero.campaignId = QStringLiteral("c");
        hero.maxHp = 30;
        hero.currentHp = current;
        Character linked = hero;
        linked.id = QStringLiteral("linked");
        test::await(f.store.addCharacter(hero));
        test::await(f.store.addCharacter(linked));
        Combatant inFight;
        inFight.id = QStringLiteral("k");
        inFight.maxHp = 30;
        inFight.currentHp = current;
        inFight.isPlayer = true;
        inFight.characterId = linked.id;
        const auto encounter = test::await(f.store.addEncounter(QStringLiteral("c"), {inFight}, QStringLiteral("F")));

        test::await(f.store.damageCharacter(hero.id, amount));
        test::await(f.store.damageCombatant(encounter.id, inFight.id, amount));
        QCOMPARE(f.store.characterById(hero.id)->currentHp, expected);
        QCOMPARE(f.store.encounterById(encounter.id)->combatants.first().currentHp, expected);
        QCOMPARE(f.store.characterById(linked.id)->currentHp, expected);
        QTest::qWait(10); // and as read back after the reloads
        QCOMPARE(f.store.characterById(hero.id)->currentHp, expected);
        QCOMPARE(f.store.characterById(linked.id)->currentHp, expected);
    }

    void customMonsterChecks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("ac");
        QTest::addColumn<int>("hp");
        QTest::addColumn<bool>("custom");
        QTest::addColumn<QString>("error");
        const QString invalid = QStringLiteral("Dati del nemico personalizzato non validi.");
        QTest::newRow("valid") << "Wolf" << 0 << 1 << true << QString();
        QTest::newRow("zero hp") << "Wolf" << 12 << 0 << true << invalid;
        QTest::newRow("blank name") << "   " << 12 << 5 << true << invalid;
        QTest::newRow("negative ac") << "Wolf" << -1 << 5 << true << invalid;
        QTest::newRow("not custom") << "Wolf" << 12 << 5 << false << "Valore non valido (isCustom): false";
    }
    void customMonsterChecks()
    {
        QFETCH(QString, name);
        QFETCH(int, ac);
        QFETCH(int, hp);
        QFETCH(bool, custom);
        QFETCH(QString, error);
        Fixture f;
        auto monster = customMonster(QStringLiteral("m"), name, ac, hp);
        monster.isCustom = custom;
        QCOMPARE(errorOf([&] { test::await(f.store.addCustomMonster(monster)); }), error);
        QCOMPARE(f.store.customMonsters().size(), error.isEmpty() ? 1 : 0);
    }

    void customMonsterDuplicatesAndOrder()
    {
        Fixture f;
        const auto monster = customMonster(QStringLiteral("m"), QStringLiteral("  Wolf  "));
        test::await(f.store.addCustomMonster(monster));
        QCOMPARE(errorOf([&] { test::await(f.store.addCustomMonster(monster)); }),
                 QStringLiteral("Esiste già un nemico personalizzato con questo ID."));
        QTest::qWait(10);
        const auto templates = f.store.monsterTemplates();
        QCOMPARE(templates.size(), 2);
        QCOMPARE(templates.first().id, QStringLiteral("goblin"));
        QCOMPARE(templates.last().name, QStringLiteral("  Wolf  ")); // stored untrimmed

        QSignalSpy spy(&f.store, &GameStore::changed);
        f.prefs.writeLog.clear();
        test::await(f.store.deleteCustomMonster(QStringLiteral("absent")));
        QCOMPARE(spy.count(), 0);
        QVERIFY(f.prefs.writeLog.isEmpty());
        test::await(f.store.deleteCustomMonster(QStringLiteral("m")));
        QCOMPARE(f.prefs.writeLog, QStringList({"custom_monsters"}));
    }

    void failedWriteKeepsTheChangeInMemory()
    {
        Fixture f;
        f.prefs.failingKeys.insert(QStringLiteral("campaigns"));
        QCOMPARE(errorOf([&] { test::await(f.store.addCampaign(QStringLiteral("A"), GameEdition::dnd5e, {}, {})); }),
                 QStringLiteral("Impossibile salvare i dati locali."));
        QCOMPARE(f.store.campaigns().size(), 1);
    }
};

QTEST_GUILESS_MAIN(GameStoreTest)
#include "test_game_store.moc"
