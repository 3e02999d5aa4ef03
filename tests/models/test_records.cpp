/*
 * Unit tests for how the record types read and write JSON and apply their game rules, run by
 * QtTest without a GUI. Each slot builds records through fromJson or by hand, then checks
 * defaults, which JSON types are accepted or refused, the key order of toJson output, date
 * normalization, and the arithmetic for hit points, ability modifiers, initiative and turns. Most
 * checks come in pairs: a _data method adds rows, and the matching slot QFETCHes them. The
 * anonymous helpers turn literals into Json and report whether fromJson throws FormatError. The
 * last slot blocks on loading the bundled monster catalogue.
 */
#include "data/monsters.h"
#include "models/campaign.h"
#include "models/character.h"
#include "models/encounter.h"
#include "models/session.h"

#include <QTest>
#include "support/await.h"

using namespace questory;
namespace test = questory::test;

namespace {

// This is a short wrapper so raw literals can be passed to fromJson. A failure inside Json::parse
// is not caught by readable, because parsing happens before readable is called.
Json parse(const char *text)
{
    return Json::parse(text);
}

// Returns true when Record::fromJson accepts the object and false when it throws FormatError. Any
// other exception escapes and fails the test, so a format refusal stays distinct from any other
// error.
template<typename Record>
bool readable(const Json &object)
{
    try {
        Record::fromJson(object);
        return true;
    } catch (const FormatError &) {
        return false;
    }
}

} // namespace

class RecordsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Only an id is given, so every other field takes its default. A missing createdAt must read
    // as no earlier than the moment taken just before reading.
    void campaignDefaultsAndKeyOrder()
    {
        const auto before = DateTime::now();
        const auto campaign = Campaign::fromJson(parse(R"({"id":"c1"})"));
        QCOMPARE(campaign.name, QStringLiteral("Senza nome"));
        QCOMPARE(campaign.edition, GameEdition::dnd5e);
        QVERIFY(campaign.dmName.isEmpty());
        // Written as a negated less-than so that an equal timestamp still passes.
        QVERIFY(!(campaign.createdAt < before));

        const Json written = campaign.toJson();
        // The expected list is not alphabetical, so collecting keys in iteration order checks that
        // toJson keeps its own field order.
        QStringList keys;
        for (const auto &[key, value] : written.items())
            keys << QString::fromStdString(key);
        QCOMPARE(keys, QStringList({"id", "name", "edition", "dmName", "description", "createdAt"}));
    }

    // Only the exact ids "5e" and "5.5e" select an edition. The enum's own name "dnd2024" and the
    // empty string both fall back to dnd5e.
    void editionIds_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("edition");
        QTest::newRow("5e") << "5e" << int(GameEdition::dnd5e);
        QTest::newRow("5.5e") << "5.5e" << int(GameEdition::dnd2024);
        QTest::newRow("enum name") << "dnd2024" << int(GameEdition::dnd5e);
        QTest::newRow("empty") << "" << int(GameEdition::dnd5e);
    }
    void editionIds()
    {
        QFETCH(QString, stored);
        QFETCH(int, edition);
        QCOMPARE(int(game_edition::fromId(stored)), edition);
    }

    // Character::fromJson is strict about JSON types. level must be a JSON integer that fits in 32
    // bits, so 3.0 and "3" are refused, while null counts as absent. The id must be present and
    // must be a string. Unknown keys, even nested objects, are skipped.
    void typeRules_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<bool>("readable");
        QTest::newRow("integer level") << R"({"id":"x","level":3})" << true;
        QTest::newRow("real level") << R"({"id":"x","level":3.0})" << false;
        QTest::newRow("text level") << R"({"id":"x","level":"3"})" << false;
        QTest::newRow("null level") << R"({"id":"x","level":null})" << true;
        QTest::newRow("text as flag") << R"({"id":"x","isNpc":"true"})" << false;
        QTest::newRow("abilities not an object") << R"({"id":"x","abilities":[10]})" << false;
        QTest::newRow("number as name") << R"({"id":"x","name":5})" << false;
        QTest::newRow("numeric id") << R"({"id":5})" << false;
        QTest::newRow("missing id") << R"({"name":"a"})" << false;
        // 99999999999 exceeds 2147483647, so it is refused instead of being narrowed into an int.
        QTest::newRow("level beyond 32 bits") << R"({"id":"x","level":99999999999})" << false;
        QTest::newRow("unknown keys ignored") << R"({"id":"x","hat":{"a":1}})" << true;
    }
    void typeRules()
    {
        QFETCH(QString, json);
        QFETCH(bool, readable);
        // The global qualifier is needed because the QFETCH variable named readable hides the
        // helper template.
        QCOMPARE(::readable<Character>(Json::parse(json.toStdString())), readable);
    }

    void characterReadAndWrite()
    {
        // Giving only str leaves the other five scores at 10. asList returns them in str, dex,
        // con, int, wis, cha order.
        const auto c = Character::fromJson(parse(R"({"id":"x","level":3,"abilities":{"str":18}})"));
        QCOMPARE(c.level, 3);
        QCOMPARE(c.abilities.str, 18);
        QCOMPARE(c.abilities.asList(), QList<int>({18, 10, 10, 10, 10, 10}));
        QCOMPARE(c.name, QStringLiteral("Senza nome"));

        const Json written = c.toJson();
        // Absent optional fields are still written, as null, so the written key set does not
        // depend on the content.
        QVERIFY(written.at("avatarPath").is_null());
        QVERIFY(written.at("avatarData").is_null());
        QCOMPARE(QString::fromStdString(written.at("abilities").dump()),
                 QStringLiteral(R"({"str":18,"dex":10,"con":10,"int":10,"wis":10,"cha":10})"));
        // The first and last keys pin both ends of the written order.
        QCOMPARE(QString::fromStdString(written.begin().key()), QStringLiteral("id"));
        QCOMPARE(QString::fromStdString((--written.end()).key()), QStringLiteral("avatarData"));
    }

    // The rows follow floor((score - 10) / 2). For example, 9 gives -1 rather than 0, so odd
    // scores below 10 must round down, and 30 gives 10.
    void modifiers_data()
    {
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("modifier");
        for (const auto &[score, mod] : std::initializer_list<std::pair<int, int>>{
                 {1, -5}, {7, -2}, {8, -1}, {9, -1}, {10, 0}, {11, 0}, {12, 1}, {19, 4}, {20, 5}, {30, 10}})
            QTest::addRow("%d", score) << score << mod;
    }
    void modifiers()
    {
        QFETCH(int, score);
        QFETCH(int, modifier);
        QCOMPARE(AbilityScores::modifier(score), modifier);
        AbilityScores a;
        a.wis = score;
        Character c;
        c.abilities = a;
        // For a default Character, passive perception is 10 plus the wisdom modifier. For example,
        // wis 19 gives 10 + 4 = 14.
        QCOMPARE(c.passivePerception(), 10 + modifier);
    }

    // currentHp ends clamped to the range 0 to maxHp. Negative damage heals. INT_MAX and INT_MIN
    // damage must not overflow; 5 - INT_MIN would, yet the expected result is 30.
    void damageAndHeal_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("damage");
        QTest::addColumn<int>("heal");
        QTest::addColumn<int>("expected");
        QTest::newRow("damage floors at 0") << 12 << 30 << 20 << 0 << 0;
        QTest::newRow("heal caps at max") << 0 << 30 << 0 << 50 << 30;
        QTest::newRow("negative damage heals") << 28 << 30 << -5 << 0 << 30;
        QTest::newRow("huge damage") << 5 << 30 << std::numeric_limits<int>::max() << 0 << 0;
        QTest::newRow("huge negative damage") << 5 << 30 << std::numeric_limits<int>::min() << 0 << 30;
        // With max -3, the floor at 0 takes precedence over the cap.
        QTest::newRow("negative max settles at 0") << 5 << -3 << 1 << 0 << 0;
    }
    void damageAndHeal()
    {
        QFETCH(int, current);
        QFETCH(int, max);
        QFETCH(int, damage);
        QFETCH(int, heal);
        QFETCH(int, expected);
        Character c;
        c.maxHp = max;
        c.currentHp = current;
        c.damage(damage);
        c.heal(heal);
        QCOMPARE(c.currentHp, expected);
    }

    // Dates are written with at least millisecond precision. Microseconds are kept only when the
    // digits below the millisecond are nonzero. A date alone becomes midnight, Z is kept, and an
    // offset is converted to UTC: 20:15:07+02:00 becomes 18:15:07.000Z.
    void dates_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("written");
        QTest::newRow("milliseconds") << "2025-03-14T20:15:07.532" << "2025-03-14T20:15:07.532";
        QTest::newRow("microseconds") << "2025-03-14T20:15:07.532118" << "2025-03-14T20:15:07.532118";
        QTest::newRow("zero microseconds dropped") << "2025-03-14T20:15:07.532000" << "2025-03-14T20:15:07.532";
        QTest::newRow("no fraction") << "2025-03-14T20:15:07" << "2025-03-14T20:15:07.000";
        QTest::newRow("date only") << "2025-03-14" << "2025-03-14T00:00:00.000";
        QTest::newRow("utc") << "2025-03-14T20:15:07.5Z" << "2025-03-14T20:15:07.500Z";
        QTest::newRow("offset becomes utc") << "2025-03-14T20:15:07+02:00" << "2025-03-14T18:15:07.000Z";
    }
    void dates()
    {
        QFETCH(QString, stored);
        QFETCH(QString, written);
        const Json object = {{"id", "s"}, {"date", stored.toStdString()}};
        QCOMPARE(Session::fromJson(object).date.toIsoString(), written);
    }

    // Unparsable date text falls back to the current time, whereas a date stored as a number is a
    // FormatError.
    void invalidDateReadsAsNow()
    {
        const auto before = DateTime::now();
        const auto s = Session::fromJson(parse(R"({"id":"s","date":"next tuesday"})"));
        QVERIFY(!(s.date < before));
        QVERIFY(s.title.isEmpty());
        QVERIFY(!readable<Session>(parse(R"({"id":"s","date":20250314})")));
    }

    // Only "Combat", "Combate" or "Combattimento" followed by number/number, or "Kampf" followed
    // by number.number, is cut down to the word. Kampf with a slash, a trailing year, another
    // word, or lower case keeps the stored name unchanged.
    void encounterDefaultsAndNames_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("read");
        QTest::newRow("Combat") << "Combat 12/3" << "Combat";
        QTest::newRow("Combate") << "Combate 5/12" << "Combate";
        QTest::newRow("Combattimento") << "Combattimento 1/10" << "Combattimento";
        QTest::newRow("Kampf") << "Kampf 3.11" << "Kampf";
        QTest::newRow("Kampf with slash") << "Kampf 5/12" << "Kampf 5/12";
        QTest::newRow("with year") << "Combat 5/12/2024" << "Combat 5/12/2024";
        QTest::newRow("other word") << "Battle 5/12" << "Battle 5/12";
        QTest::newRow("lower case") << "combat 5/12" << "combat 5/12";
    }
    void encounterDefaultsAndNames()
    {
        QFETCH(QString, stored);
        QFETCH(QString, read);
        const Json object = {{"id", "e"}, {"name", stored.toStdString()}};
        QCOMPARE(Encounter::fromJson(object).name, read);

        // A bare encounter takes the name Combattimento, round 1 and turn 0, has no combatants,
        // and therefore has no current combatant.
        const auto bare = Encounter::fromJson(parse(R"({"id":"e"})"));
        QCOMPARE(bare.name, QStringLiteral("Combattimento"));
        QCOMPARE(bare.round, 1);
        QCOMPARE(bare.turnIndex, 0);
        QVERIFY(bare.combatants.isEmpty());
        QVERIFY(!bare.current());
    }

    void combatantRoundTrip()
    {
        // A non-string condition is converted to its text, "3", instead of being refused.
        const auto c = Combatant::fromJson(parse(R"({"id":"c","name":"Orc","conditions":["prone",3]})"));
        QCOMPARE(c.conditions, QStringList({"prone", "3"}));
        // Round-tripping through toJson keeps the defaults: maxHp and currentHp are 1, armorClass
        // is 10, and characterId is written as null. The dump fixes both the key order and these
        // values.
        const auto again = Combatant::fromJson(Combatant::fromJson(parse(R"({"id":"c"})")).toJson());
        QVERIFY(!again.characterId);
        QVERIFY(again.conditions.isEmpty());
        QCOMPARE(again.maxHp, 1);
        QCOMPARE(QString::fromStdString(again.toJson().dump()),
                 QStringLiteral(R"({"id":"c","name":"","initiative":0,"maxHp":1,"currentHp":1,"armorClass":10,"dexMod":0,"isPlayer":false,"characterId":null,"conditions":[]})"));
        // A real-typed maxHp is refused just as level 3.0 is, and a non-object combatant makes the
        // whole encounter unreadable.
        QVERIFY(!readable<Combatant>(parse(R"({"id":"c","maxHp":7.0})")));
        QVERIFY(!readable<Encounter>(parse(R"({"id":"e","combatants":[1]})")));
    }

    // The expected order sorts by initiative first and dexMod second, both descending. b and d tie
    // on both and keep their stored order, so the sort must be stable. initiativeOrder leaves
    // combatants itself as stored.
    void initiativeOrder()
    {
        Encounter e;
        auto add = [&](const char *id, int initiative, int dex) {
            Combatant c;
            c.id = QString::fromLatin1(id);
            c.initiative = initiative;
            c.dexMod = dex;
            e.combatants.append(c);
        };
        add("a", 15, 2);
        add("b", 15, 3);
        add("c", 20, 0);
        add("d", 15, 3);
        QStringList ids;
        for (const auto &c : e.initiativeOrder())
            ids << c.id;
        QCOMPARE(ids, QStringList({"c", "b", "d", "a"}));
        QCOMPARE(e.combatants.first().id, QStringLiteral("a")); // stored order untouched

        // turnIndex counts positions in initiative order: index 1 gives b, not the stored b. An
        // index past the end, 7 with four combatants, yields the first, c, rather than wrapping
        // modulo 4, which would give a.
        e.turnIndex = 7;
        QCOMPARE(e.current()->id, QStringLiteral("c"));
        e.turnIndex = 1;
        QCOMPARE(e.current()->id, QStringLiteral("b"));
    }

    // nextTurn changes nothing on an empty encounter. With three combatants, stepping past index 2
    // wraps to 0 and starts round 5; the next call only advances the index.
    void nextTurn()
    {
        Encounter e;
        e.nextTurn();
        QCOMPARE(e.round, 1);
        QCOMPARE(e.turnIndex, 0);
        for (int i = 0; i < 3; ++i) {
            Combatant c;
            c.id = QString::number(i);
            e.combatants.append(c);
        }
        e.turnIndex = 2;
        e.round = 4;
        e.nextTurn();
        QCOMPARE(e.turnIndex, 0);
        QCOMPARE(e.round, 5);
        e.nextTurn();
        QCOMPARE(e.turnIndex, 1);
        QCOMPARE(e.round, 5);
    }

    // When both keys are present, challengeRating takes precedence over cr. With neither key the
    // rating is empty, and a numeric cr is refused.
    void monsterChallengeRating()
    {
        QCOMPARE(MonsterTemplate::fromJson(parse(R"({"id":"m","cr":"1/2"})")).challengeRating, QStringLiteral("1/2"));
        QCOMPARE(MonsterTemplate::fromJson(parse(R"({"id":"m","cr":"1/2","challengeRating":"3"})")).challengeRating, QStringLiteral("3"));
        QCOMPARE(MonsterTemplate::fromJson(parse(R"({"id":"m"})")).challengeRating, QString());
        QVERIFY(!readable<MonsterTemplate>(parse(R"({"id":"m","cr":2})")));
    }

    // A non-array document gets the catalogue-level message, while an array holding a non-object
    // entry gets the per-entry message.
    void catalogueErrors()
    {
        QVERIFY_THROWS_EXCEPTION(FormatError, parseSrdMonsterCatalog("{}"));
        try {
            parseSrdMonsterCatalog("{\"a\":1}");
            QFAIL("an object must be refused");
        } catch (const FormatError &e) {
            QCOMPARE(e.message(), QStringLiteral("Il catalogo SRD dei mostri non è valido."));
        }
        try {
            parseSrdMonsterCatalog(R"([{"id":"a"}, 3])");
            QFAIL("a number entry must be refused");
        } catch (const FormatError &e) {
            QCOMPARE(e.message(), QStringLiteral("Voce non valida nel catalogo SRD."));
        }
    }

    // Blocks until the bundled catalogue loads. The count is fixed by the bundled data, every
    // entry must be non-custom, and ids are unique because the set is as large as the list.
    void bundledCatalogue()
    {
        const auto monsters = test::await(loadSrdMonsterCatalog());
        QCOMPARE(monsters.size(), 322);
        QSet<QString> ids;
        for (const auto &m : monsters) {
            QVERIFY(!m.isCustom);
            ids.insert(m.id);
        }
        QCOMPARE(ids.size(), monsters.size());
    }
};

QTEST_GUILESS_MAIN(RecordsTest)
#include "test_records.moc"
