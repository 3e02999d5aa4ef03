/*
 * Runs Qt Test cases for the combat screens: the new-encounter sheet with its bestiary and party
 * picker, the custom monster form, the encounter list and the initiative tracker. Each case builds
 * a Fixture, which wires an in-memory preferences store into a repository and a GameStore seeded
 * with a four-monster catalogue and one campaign. The store's id and dice seams are replaced so
 * that ids and rolls are predictable. Storage calls return tasks that the cases resolve with
 * await. QTRY macros poll models that only pick up store changes later.
 */
#include "app/combat/bestiary_model.h"
#include "app/combat/combat_tracker.h"
#include "app/combat/custom_monster_form.h"
#include "app/combat/encounter_list_model.h"
#include "app/message_hub.h"
#include "app/combat/new_encounter_sheet.h"
#include "data/game_repository.h"
#include "l10n/translations.h"
#include "state/game_store.h"
#include "support/await.h"
#include "support/memory_preferences_store.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QJSEngine>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

using namespace questory;
using questory::test::await;

namespace {

// Builds a MonsterTemplate from its parts; the stat defaults only matter for callers that leave
// them out, such as the custom monsters made with empty type, size and challenge rating.
MonsterTemplate monster(const QString &id, const QString &name, const QString &type, const QString &size,
                        const QString &cr, int ac = 12, int hp = 7, int dexMod = 2)
{
    MonsterTemplate m;
    m.id = id;
    m.name = name;
    m.type = type;
    m.size = size;
    m.challengeRating = cr;
    m.ac = ac;
    m.hp = hp;
    m.dexMod = dexMod;
    return m;
}

// A small catalogue with English SRD names, types and sizes.
QList<MonsterTemplate> catalogue()
{
    return {
        monster(QStringLiteral("goblin"), QStringLiteral("Goblin"), QStringLiteral("humanoid"), QStringLiteral("Small"),
                QStringLiteral("1/4"), 15, 7, 2),
        monster(QStringLiteral("red-dragon"), QStringLiteral("Adult Red Dragon"), QStringLiteral("dragon"),
                QStringLiteral("Huge"), QStringLiteral("17"), 19, 256, 0),
        monster(QStringLiteral("wolf"), QStringLiteral("Wolf"), QStringLiteral("beast"), QStringLiteral("Medium"),
                QStringLiteral("1/4"), 13, 11, 2),
        monster(QStringLiteral("treant"), QStringLiteral("Treant"), QStringLiteral("plant"), QStringLiteral("Huge"),
                QStringLiteral("9"), 16, 138, -1),
    };
}

// Bundles the preferences, repository, store, message hub and sheet one case needs. Members are
// built in declaration order, so preferences must stay above repository and repository above
// store, which take them by reference in the initializer list.
struct Fixture
{
    // The campaign is created before the sheet gets its campaign id, so every character and
    // encounter added later belongs to a campaign the sheet already watches.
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

    // The lambdas capture this, so the seams read ids and rolls from the Fixture for as long as
    // the store keeps them; both fields are declared before store and exist before it is built.
    GameStore::Seams seams()
    {
        GameStore::Seams s;
        // Counts up from 0, so the first id handed out is "id-1", the next "id-2", and so on.
        s.newId = [this] { return QStringLiteral("id-%1").arg(++ids); };
        // Takes queued rolls in order and falls back to 10 once the queue is empty; the range
        // arguments are ignored, so a test sets rolls to pick each result exactly.
        s.randomBetween = [this](int, int) { return rolls.isEmpty() ? 10 : rolls.takeFirst(); };
        return s;
    }

    // Takes the id from the store's newId seam, so characters share the "id-N" sequence with
    // everything else the store creates.
    Character addCharacter(const QString &name, int dex, int maxHp, int currentHp, int ac = 14, int level = 3)
    {
        Character character;
        character.id = store.newId();
        character.campaignId = campaign.id;
        character.name = name;
        character.abilities.dex = dex;
        character.maxHp = maxHp;
        character.currentHp = currentHp;
        character.armorClass = ac;
        character.level = level;
        return await(store.addCharacter(character));
    }

    // An encounter stored as it is (no sorting), for the tracker tests.
    Encounter addEncounter(QList<Combatant> combatants)
    {
        return await(store.addEncounter(campaign.id, std::move(combatants), QStringLiteral("Ambush")));
    }

    // Shared counter behind the newId seam.
    int ids = 0;
    // Queue of dice results consumed by the randomBetween seam.
    QList<int> rolls;
    test::MemoryPreferencesStore preferences;
    GameRepository repository;
    GameStore store;
    // Built with a null parent; the tests only listen to its shown signal.
    MessageHub messages{nullptr};
    NewEncounterSheet sheet;
    Campaign campaign;
};

// Uses the id as the name too, so names asserted on the tracker are also the ids that damage and
// heal take.
Combatant combatant(const QString &id, int initiative, int currentHp, int maxHp, int dexMod = 0)
{
    Combatant c;
    c.id = id;
    c.name = id;
    c.initiative = initiative;
    c.currentHp = currentHp;
    c.maxHp = maxHp;
    c.dexMod = dexMod;
    return c;
}

QStringList names(const QList<Combatant> &combatants)
{
    QStringList result;
    for (const Combatant &c : combatants)
        result << c.name;
    return result;
}

// Reads the template id of each row the model currently exposes, so after a search only the
// filtered rows appear, in row order.
QStringList visibleIds(const BestiaryModel &model)
{
    QStringList ids;
    for (int row = 0; row < model.rowCount(); ++row)
        ids << model.data(model.index(row), BestiaryModel::TemplateIdRole).toString();
    return ids;
}

} // namespace

class TestCombat : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Installs the English catalogue on the application, so message and validation texts compare
    // against English strings; m_translator is a member and stays alive for the whole run.
    void initTestCase()
    {
        QVERIFY(installCatalogue(*QCoreApplication::instance(), QStringLiteral("en"), m_translator));
    }

    // New-encounter sheet

    void copiesKeepInsertionOrderAndVanishAtZero()
    {
        // Only the bestiary's row counts are observed here, alongside the sheet's own list of
        // counted ids.
        Fixture f;
        // Checks every model signal the copy changes emit against the rows the model reports.
        QAbstractItemModelTester tester(f.sheet.bestiary());
        f.sheet.addCopy(QStringLiteral("wolf"));
        f.sheet.addCopy(QStringLiteral("goblin"));
        f.sheet.addCopy(QStringLiteral("wolf"));
        QCOMPARE(f.sheet.copies(QStringLiteral("wolf")), 2);
        // A repeated wolf does not move it: the list keeps the order in which each id first got a
        // copy.
        QCOMPARE(f.sheet.countedTemplateIds(), (QStringList{"wolf", "goblin"}));

        f.sheet.removeCopy(QStringLiteral("wolf"));
        f.sheet.removeCopy(QStringLiteral("wolf"));
        QCOMPARE(f.sheet.copies(QStringLiteral("wolf")), 0);
        QCOMPARE(f.sheet.countedTemplateIds(), QStringList{"goblin"});
        // Minus at 0 (not offered) changes nothing; adding again puts the entry last.
        f.sheet.removeCopy(QStringLiteral("wolf"));
        f.sheet.addCopy(QStringLiteral("wolf"));
        QCOMPARE(f.sheet.countedTemplateIds(), (QStringList{"goblin", "wolf"}));
        // The rows show the counts.
        const int wolfRow = visibleIds(*f.sheet.bestiary()).indexOf(QStringLiteral("wolf"));
        // CopiesRole shows the same count the sheet keeps, here 1 after the wolf was added again.
        QCOMPARE(f.sheet.bestiary()->data(f.sheet.bestiary()->index(wolfRow), BestiaryModel::CopiesRole).toInt(), 1);
    }

    void partyIsTickedInOrderWithItsSummary()
    {
        // The subtitle below shows that it reports armor class, maximum HP and level in that
        // order.
        Fixture f;
        const Character aria = f.addCharacter(QStringLiteral("Aria"), 14, 32, 32, 15, 5);
        const Character bram = f.addCharacter(QStringLiteral("Bram"), 10, 20, 20);
        // The party lists the campaign's characters with Aria, added first, at index 0.
        const QVariantList party = f.sheet.party();
        QCOMPARE(party.size(), 2);
        QCOMPARE(party.at(0).toMap().value("subtitle").toString(), QStringLiteral("AC 15 • 32 HP • Lvl. 5"));

        f.sheet.toggleCharacter(bram.id);
        f.sheet.toggleCharacter(aria.id);
        // Ticking order wins over party order: Bram was ticked first, so he comes first.
        QCOMPARE(f.sheet.selectedCharacterIds(), (QStringList{bram.id, aria.id}));
        QVERIFY(f.sheet.party().at(0).toMap().value("selected").toBool());
        f.sheet.toggleCharacter(bram.id);
        f.sheet.toggleCharacter(bram.id);
        // Unticking and ticking again moves Bram behind Aria.
        QCOMPARE(f.sheet.selectedCharacterIds(), (QStringList{aria.id, bram.id}));
    }

    // A name is text, never a format: "%2" in it stays as typed in every copy.
    void copiesOfANameWithPercentSigns()
    {
        // The store signals the change later than the await returns, so the bestiary is polled
        // until the custom template shows up.
        Fixture f;
        MonsterTemplate slime = monster(QStringLiteral("slime"), QStringLiteral("Slime %2 %1"), {}, {}, {});
        slime.isCustom = true;
        await(f.store.addCustomMonster(slime));
        QTRY_VERIFY(f.sheet.bestiary()->templateById(QStringLiteral("slime")).has_value());
        f.sheet.addCopy(QStringLiteral("slime"));
        f.sheet.addCopy(QStringLiteral("slime"));
        // Two copies get " 1" and " 2" appended to the literal name with the percent signs
        // untouched.
        QCOMPARE(names(f.sheet.buildCombatants()), (QStringList{"Slime %2 %1 1", "Slime %2 %1 2"}));
    }

    void combatantsArePartyThenNumberedMonsters()
    {
        // Gone is ticked and then deleted from the store, so the built list must drop ids that no
        // longer match a character.
        Fixture f;
        const Character aria = f.addCharacter(QStringLiteral("Aria"), 9, 30, 21, 16);
        const Character gone = f.addCharacter(QStringLiteral("Gone"), 10, 10, 10);
        f.sheet.toggleCharacter(gone.id);
        f.sheet.toggleCharacter(aria.id);
        await(f.store.deleteCharacter(gone.id));
        for (int i = 0; i < 3; ++i)
            f.sheet.addCopy(QStringLiteral("goblin"));
        f.sheet.addCopy(QStringLiteral("wolf"));

        const QList<Combatant> combatants = f.sheet.buildCombatants();
        // Three goblins are numbered 1 to 3 while the single wolf keeps its bare name.
        QCOMPARE(names(combatants), (QStringList{"Aria", "Goblin 1", "Goblin 2", "Goblin 3", "Wolf"}));
        const Combatant &pc = combatants.at(0);
        QCOMPARE(pc.dexMod, -1); // DEX 9
        // With no roll queued the initiative equals the DEX modifier: -1 here, and +2 for the
        // goblin below.
        QCOMPARE(pc.initiative, -1);
        QCOMPARE(pc.maxHp, 30);
        QCOMPARE(pc.currentHp, 21);
        QCOMPARE(pc.armorClass, 16);
        QVERIFY(pc.isPlayer);
        // Players link back to their character; monsters carry no character id.
        QCOMPARE(pc.characterId, std::optional<QString>(aria.id));
        const Combatant &goblin = combatants.at(1);
        QCOMPARE(goblin.initiative, 2);
        QCOMPARE(goblin.maxHp, 7);
        QCOMPARE(goblin.currentHp, 7);
        QCOMPARE(goblin.armorClass, 15);
        QVERIFY(!goblin.isPlayer);
        QVERIFY(!goblin.characterId);
        QSet<QString> ids;
        for (const Combatant &c : combatants)
            ids.insert(c.id);
        // Every combatant, including each monster copy, gets its own id from the store.
        QCOMPARE(ids.size(), combatants.size());
    }

    void startingWithoutCombatantsCreatesNothing()
    {
        Fixture f;
        // Collects each message the sheet shows, one per failed attempt.
        QSignalSpy shown(&f.messages, &MessageHub::shown);
        // startCombat returns false at once when nothing is selected; create then yields no
        // encounter, and each call shows the same message.
        QVERIFY(!f.sheet.startCombat(nullptr));
        QCOMPARE(await(f.sheet.create()), std::nullopt);
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.at(0).at(0).toString(), QStringLiteral("Select at least one combatant"));
        // Neither attempt stored an encounter for the campaign.
        QVERIFY(f.store.encountersOf(f.campaign.id).isEmpty());
    }

    // The typed name is trimmed, and an empty or blank result falls back to "Combat".
    void creationNamesAndSortsTheEncounter_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("blank") << QStringLiteral("   ") << QStringLiteral("Combat");
        QTest::newRow("empty") << QString() << QStringLiteral("Combat");
        QTest::newRow("trimmed") << QStringLiteral("  Goblin ambush ") << QStringLiteral("Goblin ambush");
    }
    void creationNamesAndSortsTheEncounter()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        Fixture f;
        // The sheet shows Italian names, but the stored combatant names stay in English: Treant,
        // not Ent.
        f.sheet.setItalian(true); // shown in Italian, stored in English
        const Character aria = f.addCharacter(QStringLiteral("Aria"), 18, 30, 30); // +4
        f.sheet.toggleCharacter(aria.id);
        // Treant is added before goblin, yet the stored order follows initiative: Aria +4, Goblin
        // +2, Treant -1.
        f.sheet.addCopy(QStringLiteral("treant"));
        f.sheet.addCopy(QStringLiteral("goblin"));
        f.sheet.setName(typed);

        const auto encounter = await(f.sheet.create());
        QVERIFY(encounter);
        QCOMPARE(encounter->name, stored);
        QCOMPARE(encounter->round, 1);
        QCOMPARE(encounter->turnIndex, 0);
        // Single copies stay unnumbered, and the encounter starts on round 1 at the first
        // combatant.
        QCOMPARE(names(encounter->combatants), (QStringList{"Aria", "Goblin", "Treant"}));
        QVERIFY(f.store.encounterById(encounter->id));
    }

    void startCombatReportsTheNewEncounter()
    {
        Fixture f;
        // The callback is a JavaScript function, as a QML caller would pass it; it writes the id
        // it receives into the global seen.
        QJSEngine js;
        f.sheet.addCopy(QStringLiteral("wolf"));
        js.globalObject().setProperty(QStringLiteral("seen"), QString());
        const QJSValue callback = js.evaluate(QStringLiteral("(function (id) { seen = id; })"));
        // Passed to startCombat as the context object of the callback.
        QObject context;
        QVERIFY(f.sheet.startCombat(&context, callback));
        // The id arrives after the store finishes writing, so it is polled until seen is no longer
        // empty.
        QTRY_VERIFY(!js.globalObject().property(QStringLiteral("seen")).toString().isEmpty());
        const QString id = js.globalObject().property(QStringLiteral("seen")).toString();
        QCOMPARE(f.store.encounterById(id)->combatants.size(), 1);
    }

    void customMonstersJoinAndLeaveTheBestiary()
    {
        Fixture f;
        QSignalSpy shown(&f.messages, &MessageHub::shown);
        BestiaryModel *bestiary = f.sheet.bestiary();
        // The catalogue's four templates before any custom monster.
        QCOMPARE(bestiary->totalCount(), 4);

        MonsterTemplate mine = monster(QStringLiteral("mine"), QStringLiteral("Bog Witch"), {}, {}, {});
        mine.isCustom = true;
        QVERIFY(await(f.sheet.addCustomMonsterTask(mine)));
        // The new custom template joins the total and is listed last.
        QCOMPARE(bestiary->totalCount(), 5);
        QCOMPARE(visibleIds(*bestiary).last(), QStringLiteral("mine"));
        // A second one with the same id is refused and reported.
        QVERIFY(!await(f.sheet.addCustomMonsterTask(mine)));
        // The refused duplicate shows exactly one message, prefixed with the save error text.
        QCOMPARE(shown.size(), 1);
        QVERIFY(shown.at(0).at(0).toString().startsWith(QStringLiteral("Could not save the enemy: ")));

        f.sheet.addCopy(QStringLiteral("mine"));
        // Removing the template also drops the copies counted for it, so no id is left counted.
        QVERIFY(await(f.sheet.removeCustomMonsterTask(QStringLiteral("mine"))));
        QCOMPARE(bestiary->totalCount(), 4);
        QCOMPARE(f.sheet.copies(QStringLiteral("mine")), 0);
        QVERIFY(f.sheet.countedTemplateIds().isEmpty());

        // Makes every write to the custom monsters key fail, so a save with a fresh id still fails
        // and is reported the same way.
        f.preferences.failingKeys.insert(GameRepository::customMonstersKey);
        mine.id = QStringLiteral("other");
        QVERIFY(!await(f.sheet.addCustomMonsterTask(mine)));
        QVERIFY(shown.last().at(0).toString().startsWith(QStringLiteral("Could not save the enemy: ")));
    }

    // Bestiary search

    void searchFindsEnglishAndItalianTerms_data()
    {
        // Each row sets the language, the query and the ids expected in catalogue order.
        QTest::addColumn<bool>("italian");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("found");
        const QStringList all{"goblin", "red-dragon", "wolf", "treant"};
        QTest::newRow("empty") << false << QString() << all;
        // A blank query lists everything, just like an empty one.
        QTest::newRow("blank") << true << QStringLiteral("   ") << all;
        QTest::newRow("english name") << false << QStringLiteral("dragon") << QStringList{"red-dragon"};
        // Stored English names are matched in Italian mode too, while Italian names only match
        // when Italian is on.
        QTest::newRow("english word in italian") << true << QStringLiteral("dragon") << QStringList{"red-dragon"};
        QTest::newRow("italian name") << true << QStringLiteral("drago rosso") << QStringList{"red-dragon"};
        QTest::newRow("italian only in italian") << false << QStringLiteral("drago rosso") << QStringList{};
        QTest::newRow("italian type") << true << QStringLiteral("Bestia") << QStringList{"wolf"};
        // The stored English type also matches in Italian mode, beside the shown Italian type.
        QTest::newRow("stored type") << true << QStringLiteral("beast") << QStringList{"wolf"};
        QTest::newRow("italian size") << true << QStringLiteral("enorme") << QStringList{"red-dragon", "treant"};
        QTest::newRow("english size") << false << QStringLiteral("huge") << QStringList{"red-dragon", "treant"};
        // Challenge ratings are searched as text, so "1/4" finds both quarter-rating monsters.
        QTest::newRow("challenge rating") << false << QStringLiteral("1/4") << QStringList{"goblin", "wolf"};
        // The query is trimmed and compared case-insensitively.
        QTest::newRow("trimmed and case-blind") << false << QStringLiteral("  GOB ") << QStringList{"goblin"};
        QTest::newRow("italian monster name") << true << QStringLiteral("lupo") << QStringList{"wolf"};
        QTest::newRow("italian name in english") << false << QStringLiteral("lupo") << QStringList{};
        QTest::newRow("nothing") << true << QStringLiteral("xyz") << QStringList{};
    }
    void searchFindsEnglishAndItalianTerms()
    {
        QFETCH(bool, italian);
        QFETCH(QString, query);
        QFETCH(QStringList, found);
        Fixture f;
        f.sheet.setItalian(italian);
        QAbstractItemModelTester tester(f.sheet.bestiary());
        // The search text starts empty, so setting it to empty emits nothing, while any other
        // query, even a blank one, emits once.
        QSignalSpy searchChanged(&f.sheet, &NewEncounterSheet::searchTextChanged);
        f.sheet.setSearchText(query);
        QCOMPARE(visibleIds(*f.sheet.bestiary()), found);
        QCOMPARE(f.sheet.bestiary()->count(), found.size());
        // count follows the filter while totalCount keeps the four templates.
        QCOMPARE(f.sheet.bestiary()->totalCount(), 4); // the heading's count ignores the search
        // The sheet keeps the query as typed; trimming applies only to matching.
        QCOMPARE(f.sheet.searchText(), query);
        QCOMPARE(searchChanged.size(), query.isEmpty() ? 0 : 1);
    }

    // Typing changes only the rows that come or go: a reset would send the list to its top
    // and take the focus from the search field in its header.
    void searchChangesRowsInPlace()
    {
        // Walks a series of queries and checks that the model only inserts and removes rows, never
        // resets.
        Fixture f;
        BestiaryModel *bestiary = f.sheet.bestiary();
        QAbstractItemModelTester tester(bestiary);
        QSignalSpy resets(bestiary, &QAbstractItemModel::modelReset);
        QSignalSpy removed(bestiary, &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserted(bestiary, &QAbstractItemModel::rowsInserted);
        // Each step pairs a query with the ids expected after it, so rows must both go and come
        // back between steps.
        const QList<std::pair<QString, QStringList>> steps{
            {QStringLiteral("d"), {"goblin", "red-dragon", "wolf"}}, // humanoid, dragon, medium
            {QStringLiteral("dr"), {"red-dragon"}},
            {QStringLiteral("d"), {"goblin", "red-dragon", "wolf"}},
            {QStringLiteral("t"), {"red-dragon", "wolf", "treant"}}, // adult, beast, treant
            {QStringLiteral("1/4"), {"goblin", "wolf"}},
            {QStringLiteral("xyz"), {}},
            {QString(), {"goblin", "red-dragon", "wolf", "treant"}},
        };
        for (const auto &[query, expected] : steps) {
            f.sheet.setSearchText(query);
            QCOMPARE(visibleIds(*bestiary), expected);
            QCOMPARE(bestiary->count(), expected.size());
        }
        // No reset across all seven steps, while both removals and insertions happened.
        QCOMPARE(resets.size(), 0);
        QVERIFY(removed.size() > 0);
        QVERIFY(inserted.size() > 0);
    }

    // Each row gives a template, the language, the expected name and the expected stat line.
    void rowsShowDisplayNamesAndStatLine_data()
    {
        QTest::addColumn<MonsterTemplate>("template_");
        QTest::addColumn<bool>("italian");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("subtitle");
        // In Italian the type and size are translated as well as the name.
        QTest::newRow("italian") << catalogue().at(0) << true << QStringLiteral("Goblin")
                                 << QStringLiteral("Umanoide • Piccola • CA 15 • 7 PF • DES +2 • GS 1/4");
        // In English the stored type and size are shown as they are; the stat labels match the
        // Italian rows.
        QTest::newRow("english") << catalogue().at(3) << false << QStringLiteral("Treant")
                                 << QStringLiteral("plant • Huge • CA 16 • 138 PF • DES -1 • GS 9");
        QTest::newRow("italian name") << catalogue().at(3) << true << QStringLiteral("Ent")
                                      << QStringLiteral("Pianta • Enorme • CA 16 • 138 PF • DES -1 • GS 9");
        // Empty type, size and challenge rating are left out with their separators, and a zero
        // modifier is shown as +0.
        QTest::newRow("bare") << monster(QStringLiteral("x"), QStringLiteral("Thing"), {}, {}, {}, 10, 4, 0) << true
                              << QStringLiteral("Thing") << QStringLiteral("CA 10 • 4 PF • DES +0");
    }
    void rowsShowDisplayNamesAndStatLine()
    {
        QFETCH(MonsterTemplate, template_);
        QFETCH(bool, italian);
        QFETCH(QString, title);
        QFETCH(QString, subtitle);
        // Uses a model without a sheet, filled straight from one template.
        BestiaryModel model;
        model.setTemplates({template_}, italian);
        QCOMPARE(model.data(model.index(0), BestiaryModel::NameRole).toString(), title);
        QCOMPARE(model.data(model.index(0), BestiaryModel::SubtitleRole).toString(), subtitle);
        // StoredNameRole keeps the template's name, whatever NameRole shows.
        QCOMPARE(model.data(model.index(0), BestiaryModel::StoredNameRole).toString(), template_.name);
    }

    // Custom monster form

    void customMonsterFormValidatesOnSave_data()
    {
        // Each row gives the four typed fields and the four errors expected after validation, an
        // empty string meaning no error.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("ac");
        QTest::addColumn<QString>("hp");
        QTest::addColumn<QString>("dex");
        QTest::addColumn<QStringList>("errors"); // name, ac, hp, dex
        const QString none;
        QTest::newRow("start values, no name") << QString() << "10" << "10" << "0"
                                               << QStringList{"Enter the enemy's name.", none, none, none};
        QTest::newRow("blank name") << "   " << "10" << "10" << "0"
                                    << QStringList{"Enter the enemy's name.", none, none, none};
        QTest::newRow("ac 41") << "Ghoul" << "41" << "10" << "0"
                               << QStringList{none, "Enter an integer between 0 and 40.", none, none};
        QTest::newRow("hp 0") << "Ghoul" << "10" << "0" << "0"
                              << QStringList{none, none, "Enter an integer between 1 and 100000.", none};
        QTest::newRow("dex -11") << "Ghoul" << "10" << "10" << "-11"
                                 << QStringList{none, none, none, "Enter an integer between -10 and 20."};
        // Only plain integers pass: a fraction or an exponent is refused, while a leading plus
        // sign is accepted.
        QTest::newRow("fraction and exponent") << "Ghoul" << "12.5" << "1e3" << "+3"
                                               << QStringList{none, "Enter an integer between 0 and 40.",
                                                              "Enter an integer between 1 and 100000.", none};
        // An empty field, a value beyond int and a space between the sign and the digits are all
        // refused.
        QTest::newRow("empty and huge") << "Ghoul" << "" << "99999999999999999999999" << " - 2"
                                        << QStringList{none, "Enter an integer between 0 and 40.",
                                                       "Enter an integer between 1 and 100000.",
                                                       "Enter an integer between -10 and 20."};
        // The limits are inclusive: 40, 100000 and -10 are all accepted.
        QTest::newRow("bounds") << "Ghoul" << "40" << "100000" << "-10" << QStringList{none, none, none, none};
    }
    void customMonsterFormValidatesOnSave()
    {
        QFETCH(QString, name);
        QFETCH(QString, ac);
        QFETCH(QString, hp);
        QFETCH(QString, dex);
        QFETCH(QStringList, errors);
        CustomMonsterForm form;
        form.setProperty("name", name);
        form.setProperty("armorClass", ac);
        form.setProperty("hitPoints", hp);
        form.setProperty("dexModifier", dex);
        // Errors stay empty until validate runs, so a fresh form shows nothing before Save.
        QCOMPARE(form.nameError(), QString()); // nothing shown before Save
        const bool valid = form.validate();
        QCOMPARE(QStringList({form.nameError(), form.armorClassError(), form.hitPointsError(), form.dexModifierError()}),
                 errors);
        // Valid exactly when all four errors are empty.
        QCOMPARE(valid, errors == QStringList(4, QString()));
        // result gives an invalid QVariant whenever validation fails.
        QCOMPARE(form.result().isValid(), valid);
    }

    void customMonsterFormMakesATrimmedCustomTemplate()
    {
        CustomMonsterForm form;
        form.setMonsterId(QStringLiteral("m-1"));
        // Starting values are text: 10 for armor class and hit points, 0 for the modifier.
        QCOMPARE(form.property("armorClass").toString(), QStringLiteral("10"));
        QCOMPARE(form.property("hitPoints").toString(), QStringLiteral("10"));
        QCOMPARE(form.property("dexModifier").toString(), QStringLiteral("0"));
        form.setProperty("name", QStringLiteral("  Bog Witch "));
        form.setProperty("armorClass", QStringLiteral(" 12 "));
        form.setProperty("challengeRating", QStringLiteral(" 3 "));
        form.setProperty("size", QStringLiteral("Large "));
        form.setProperty("type", QStringLiteral(" fey"));
        // result is taken without calling validate first; it still holds a template because every
        // field is in range.
        const QVariant result = form.result();
        QVERIFY(result.canConvert<MonsterTemplate>());
        // Every text field comes back trimmed, numbers parse with surrounding spaces, and
        // untouched fields keep their starting values.
        const auto made = result.value<MonsterTemplate>();
        QCOMPARE(made.id, QStringLiteral("m-1"));
        QCOMPARE(made.name, QStringLiteral("Bog Witch"));
        QCOMPARE(made.ac, 12);
        QCOMPARE(made.hp, 10);
        QCOMPARE(made.dexMod, 0);
        QCOMPARE(made.challengeRating, QStringLiteral("3"));
        QCOMPARE(made.size, QStringLiteral("Large"));
        QCOMPARE(made.type, QStringLiteral("fey"));
        QVERIFY(made.isCustom);
    }

    // Encounter list

    void encounterListCountsDefeated()
    {
        Fixture f;
        // The model follows the store for one campaign and starts with no rows.
        EncounterListModel model;
        QAbstractItemModelTester tester(&model);
        model.setStore(&f.store);
        model.setCampaignId(f.campaign.id);
        QCOMPARE(model.count(), 0);
        // Combatants at 0 and at -1 HP count as defeated; the one at 1 HP does not.
        const Encounter first = f.addEncounter({combatant("a", 1, 0, 5), combatant("b", 2, -1, 5), combatant("c", 3, 1, 5)});
        // An empty encounter still counts as a row.
        f.addEncounter({});
        QCOMPARE(model.count(), 2);
        // Row 0 is the encounter added first.
        QCOMPARE(model.data(model.index(0), EncounterListModel::EncounterIdRole).toString(), first.id);
        QCOMPARE(model.data(model.index(0), EncounterListModel::CombatantCountRole).toInt(), 3);
        QCOMPARE(model.data(model.index(0), EncounterListModel::DefeatedCountRole).toInt(), 2);
        QCOMPARE(model.data(model.index(0), EncounterListModel::RoundRole).toInt(), 1);
        model.deleteEncounter(first.id);
        // Deleting goes through the store, so the row count is polled until it drops.
        QTRY_COMPARE(model.count(), 1);
    }

    // Combat tracker

    void trackerShowsTheInitiativeOrder()
    {
        Fixture f;
        // Stored out of order; the tracker must sort by initiative without changing what the store
        // holds.
        const Encounter encounter = f.addEncounter({combatant("Slow", 5, 7, 11), combatant("Fast", 18, 0, 9),
                                                    combatant("Mid", 12, 4, 4)});
        CombatTracker tracker;
        QAbstractItemModelTester tester(&tracker);
        tracker.setStore(&f.store);
        tracker.setEncounterId(encounter.id);
        QVERIFY(tracker.found());
        QCOMPARE(tracker.name(), QStringLiteral("Ambush"));
        QCOMPARE(tracker.round(), 1);
        // The highest initiative, 18, starts the round.
        QCOMPARE(tracker.currentName(), QStringLiteral("Fast"));
        QCOMPARE(tracker.currentInitiative(), 18);
        QStringList order;
        for (int row = 0; row < tracker.rowCount(); ++row)
            order << tracker.data(tracker.index(row), CombatTracker::NameRole).toString();
        QCOMPARE(order, (QStringList{"Fast", "Mid", "Slow"}));
        const QModelIndex fast = tracker.index(0);
        QVERIFY(tracker.data(fast, CombatTracker::IsCurrentRole).toBool());
        QVERIFY(tracker.data(fast, CombatTracker::IsFirstRole).toBool());
        // Fast has 0 HP and is defeated, yet it still takes its turn as current.
        QVERIFY(tracker.data(fast, CombatTracker::IsDefeatedRole).toBool());
        QVERIFY(!tracker.data(tracker.index(1), CombatTracker::IsCurrentRole).toBool());
        QVERIFY(!tracker.data(tracker.index(1), CombatTracker::IsFirstRole).toBool());
        QVERIFY(!tracker.data(tracker.index(1), CombatTracker::IsDefeatedRole).toBool());

        // Three turns come back to the first combatant in round 2.
        for (const QString expected : {"Mid", "Slow", "Fast"}) {
            // Each advance is written to the store and resolves true on success.
            QVERIFY(await(tracker.advanceTurn()));
            QCOMPARE(tracker.currentName(), expected);
        }
        // Wrapping from Slow back to Fast starts round 2 and stores turn index 0.
        QCOMPARE(tracker.round(), 2);
        QCOMPARE(f.store.encounterById(encounter.id)->turnIndex, 0);
    }

    void trackerDamageAndHealingClampAndReachTheCharacter()
    {
        Fixture f;
        // Maximum HP 11, current 7; the tracker's changes must also reach this character.
        const Character aria = f.addCharacter(QStringLiteral("Aria"), 10, 11, 7);
        f.sheet.toggleCharacter(aria.id);
        // Built through the sheet so the combatant is linked to Aria.
        const Encounter encounter = *await(f.sheet.create());
        const QString id = encounter.combatants.at(0).id;
        CombatTracker tracker;
        tracker.setStore(&f.store);
        tracker.setEncounterId(encounter.id);
        // Reads the single row's current HP after each change.
        const auto hp = [&] { return tracker.data(tracker.index(0), CombatTracker::CurrentHpRole).toInt(); };

        // 20 damage clamps at 0 instead of going negative, and the character's HP follows.
        QVERIFY(await(tracker.damage(id, 20)));
        QCOMPARE(hp(), 0);
        QVERIFY(tracker.data(tracker.index(0), CombatTracker::IsDefeatedRole).toBool());
        QCOMPARE(f.store.characterById(aria.id)->currentHp, 0);
        // Healing 30 stops at the maximum, 11.
        QVERIFY(await(tracker.heal(id, 30)));
        QCOMPARE(hp(), 11);
        QVERIFY(await(tracker.damage(id, 6)));
        // From 11, damage 6 gives 5, and damage -3 brings it back to 8.
        QVERIFY(await(tracker.damage(id, -3))); // a negative amount heals
        QCOMPARE(hp(), 8);
        // A negative heal damages: 8 - 3 = 5.
        QVERIFY(await(tracker.heal(id, -3)));
        QCOMPARE(hp(), 5);
        QVERIFY(await(tracker.damage(id, 1)));
        // 5 - 1 = 4, and the character is written as well.
        QCOMPARE(f.store.characterById(aria.id)->currentHp, 4);
        // Zero does nothing; the most negative number heals instead of overflowing.
        QVERIFY(!await(tracker.damage(id, 0)));
        // INT_MIN is taken as healing, so from 4 HP it climbs to the maximum, 11.
        QVERIFY(await(tracker.damage(id, std::numeric_limits<int>::min())));
        QCOMPARE(hp(), 11);
    }

    void amountDialogAnswers_data()
    {
        // Each row gives the dialog text, whether the user edited it and the amount expected.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("edited");
        QTest::addColumn<int>("amount");
        // Untouched text keeps the dialog's preset amount, 5.
        QTest::newRow("untouched") << QString() << false << 5;
        QTest::newRow("cleared") << QString() << true << 0;
        // Spaces are trimmed and a sign is allowed; anything not a whole int, fractions and
        // numbers beyond int included, becomes 0.
        QTest::newRow("number") << QStringLiteral(" 12 ") << true << 12;
        QTest::newRow("negative") << QStringLiteral("-3") << true << -3;
        QTest::newRow("not a number") << QStringLiteral("abc") << true << 0;
        QTest::newRow("fraction") << QStringLiteral("2.5") << true << 0;
        QTest::newRow("too large") << QStringLiteral("99999999999") << true << 0;
    }
    void amountDialogAnswers()
    {
        QFETCH(QString, text);
        QFETCH(bool, edited);
        QFETCH(int, amount);
        QCOMPARE(CombatTracker::amountFromText(text, edited), amount);
    }

    void trackerRollsInitiativeAndDeletes()
    {
        Fixture f;
        // A has DEX modifier +1, B has +3.
        Encounter encounter = f.addEncounter({combatant("A", 15, 5, 5, 1), combatant("B", 10, 5, 5, 3)});
        encounter.round = 4;
        encounter.turnIndex = 1;
        // Round 4 and turn index 1 are stored before the tracker loads, so it starts mid-combat on
        // B.
        await(f.store.updateEncounter(encounter));
        CombatTracker tracker;
        tracker.setStore(&f.store);
        tracker.setEncounterId(encounter.id);
        QCOMPARE(tracker.currentName(), QStringLiteral("B"));

        // Rolls are taken in combatant order: A gets 2 + 1 = 3, B gets 17 + 3 = 20.
        f.rolls = {2, 17};
        QVERIFY(await(tracker.rollInitiativeForAll()));
        // Rolling resets the encounter to round 1 and the first turn, now B at 20.
        QCOMPARE(tracker.round(), 1);
        QCOMPARE(tracker.currentName(), QStringLiteral("B"));
        QCOMPARE(tracker.currentInitiative(), 20);

        // Listens for the state change that deleting must send.
        QSignalSpy state(&tracker, &CombatTracker::stateChanged);
        // remove deletes the whole encounter: the tracker loses it, clears its rows and the
        // campaign has none left.
        QVERIFY(await(tracker.remove()));
        QVERIFY(!tracker.found());
        QVERIFY(state.size() >= 1);
        QCOMPARE(tracker.rowCount(), 0);
        QVERIFY(f.store.encountersOf(f.campaign.id).isEmpty());
    }

    void emptyEncounterShowsADash()
    {
        Fixture f;
        const Encounter encounter = f.addEncounter({});
        CombatTracker tracker;
        tracker.setStore(&f.store);
        tracker.setEncounterId(encounter.id);
        // With no combatants the current name is a dash and the initiative 0.
        QCOMPARE(tracker.currentName(), QStringLiteral("-"));
        QCOMPARE(tracker.currentInitiative(), 0);
        QCOMPARE(tracker.rowCount(), 0);
        // Advancing an empty encounter succeeds but leaves the round at 1.
        QVERIFY(await(tracker.advanceTurn()));
        QCOMPARE(tracker.round(), 1);

        // An unknown id leaves nothing found, and advancing then resolves false.
        tracker.setEncounterId(QStringLiteral("missing"));
        QVERIFY(!tracker.found());
        QVERIFY(!await(tracker.advanceTurn()));
    }

    void trackerReportsStorageFailures()
    {
        Fixture f;
        const Encounter encounter = f.addEncounter({combatant("A", 15, 5, 5)});
        CombatTracker tracker;
        tracker.setStore(&f.store);
        // The messages hub is set so that failures are reported.
        tracker.setMessages(&f.messages);
        tracker.setEncounterId(encounter.id);
        QSignalSpy shown(&f.messages, &MessageHub::shown);
        // Makes writes to the encounters key fail from here on.
        f.preferences.failingKeys.insert(QStringLiteral("encounters"));
        // A failed write resolves false and shows one message.
        QVERIFY(!await(tracker.damage(QStringLiteral("A"), 2)));
        QCOMPARE(shown.size(), 1);
        // An unknown combatant id also resolves false, and each failed call adds one message.
        QVERIFY(!await(tracker.damage(QStringLiteral("nobody"), 2)));
        QCOMPARE(shown.size(), 2);
    }

private:
    // Holds the catalogue installed in initTestCase for the whole run.
    QTranslator m_translator;
};

// Runs without a GUI, with a QCoreApplication only.
QTEST_GUILESS_MAIN(TestCombat)
#include "test_combat.moc"
