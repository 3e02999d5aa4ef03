/*
 * Checks the character-facing pieces: the list model, card actions, the editor, the roll sheet and
 * the party summary. Each Fixture chains in-memory preferences through a repository and a store
 * into the facade, and creates one campaign, "The Lost Mine" with DM "Anna", for the characters.
 * The language comes from installCatalogue into the one shared translator, and init switches back
 * to English before every test, so a test that switches to Italian does not leak. Store writes are
 * awaited with test::await, and effects that may arrive later are awaited with QTRY_ macros.
 */
#include "app/characters/character_actions.h"
#include "app/characters/character_editor.h"
#include "app/characters/character_list_model.h"
#include "app/game_facade.h"
#include "app/message_hub.h"
#include "app/info/party_summary.h"
#include "app/characters/roll_sheet.h"
#include "data/game_repository.h"
#include "l10n/translations.h"
#include "state/game_store.h"
#include "support/await.h"
#include "support/memory_preferences_store.h"

#include <QAbstractItemModelTester>
#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

using namespace questory;

namespace {

// Field order matters as in the campaign tests: each member is built from the ones declared before
// it, and the campaign is created last, in the constructor body.
struct Fixture
{
    Fixture()
        : repository(preferences)
        , store(repository, {})
        , game(store, messages)
    {
        store.load();
        // The campaign's name and DM name appear verbatim in the expected summary text further
        // down.
        campaign = test::await(store.addCampaign(QStringLiteral("The Lost Mine"), GameEdition::dnd5e,
                                                 QStringLiteral("Anna"), {}));
    }

    // By default a character is a player at level 1 with 10 of 10 hit points.
    Character add(const QString &name, bool npc = false, int level = 1, int hp = 10, int maxHp = 10)
    {
        Character c;
        c.id = store.newId();
        c.campaignId = campaign.id;
        c.name = name;
        c.isNpc = npc;
        c.level = level;
        c.currentHp = hp;
        c.maxHp = maxHp;
        return test::await(store.addCharacter(c));
    }

    // Expects the character to exist; it is used only after a write has been awaited.
    Character stored(const QString &id) const { return store.characterById(id).value(); }

    test::MemoryPreferencesStore preferences;
    GameRepository repository;
    GameStore store;
    MessageHub messages{nullptr};
    GameFacade game;
    Campaign campaign;
};

} // namespace

class TestCharacterState : public QObject
{
    Q_OBJECT

    QTranslator m_translator;

    // Reinstalls the one member translator with another catalogue, so only one language is active
    // at a time.
    void useLanguage(const QString &code) { QVERIFY(installCatalogue(*qApp, code, m_translator)); }

private Q_SLOTS:
    // Runs before every test function, so each test starts in English.
    void init() { useLanguage(QStringLiteral("en")); }

    // List

    void listOrdersPlayersFirstThenByLowerCaseName()
    {
        // The expected order puts players first (Ada, bruno, zed) and then NPCs (Alba, Zoe), each
        // group sorted by lower-cased name.
        Fixture f;
        f.add(QStringLiteral("zed"));
        f.add(QStringLiteral("Alba"), true);
        f.add(QStringLiteral("bruno"));
        f.add(QStringLiteral("Zoe"), true);
        f.add(QStringLiteral("Ada"));

        CharacterListModel model;
        // With no mode given, the tester reports problems as warnings rather than test failures.
        QAbstractItemModelTester tester(&model);
        model.setGame(&f.game);
        model.setCampaignId(f.campaign.id);
        QStringList names;
        for (int row = 0; row < model.rowCount(); ++row)
            names << model.index(row).data(CharacterListModel::NameRole).toString();
        QCOMPARE(names, (QStringList{"Ada", "bruno", "zed", "Alba", "Zoe"}));

        // The list follows the store.
        QSignalSpy countSpy(&model, &CharacterListModel::countChanged);
        f.add(QStringLiteral("Carla"));
        // No QTRY here: the store's notification reaches the model before add returns.
        QCOMPARE(model.rowCount(), 6);
        QVERIFY(countSpy.count() >= 1);
    }

    void proficiencyBonus_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("bonus");
        // The bonus is 2 up to level 4 and rises at 5, 9, 13 and 17 to reach 6 at level 20. Level
        // 0 still gives 2.
        QTest::newRow("0") << 0 << 2;
        QTest::newRow("1") << 1 << 2;
        QTest::newRow("4") << 4 << 2;
        QTest::newRow("5") << 5 << 3;
        QTest::newRow("12") << 12 << 4;
        QTest::newRow("13") << 13 << 5;
        QTest::newRow("20") << 20 << 6;
    }

    void proficiencyBonus()
    {
        QFETCH(int, level);
        QFETCH(int, bonus);
        QCOMPARE(CharacterListModel::proficiencyBonus(level), bonus);
    }

    void classLine()
    {
        Character rogue;
        rogue.race = QStringLiteral("Elf");
        rogue.className = QStringLiteral("Rogue");
        rogue.level = 3;
        // Race, class and level are joined with bullets.
        QCOMPARE(CharacterListModel::classLine(rogue, false), QStringLiteral("Elf • Rogue • Lvl. 3"));

        Character bare;
        bare.level = 2;
        bare.isNpc = true;
        // Missing race and class are left out rather than shown empty, and NPCs get a trailing
        // tag.
        QCOMPARE(CharacterListModel::classLine(bare, false), QStringLiteral("Lvl. 2 • NPC"));

        useLanguage(QStringLiteral("it"));
        // With the Italian catalogue and true as the second argument, race, class and the level
        // label all come out in Italian.
        QCOMPARE(CharacterListModel::classLine(rogue, true), QStringLiteral("Elfo • Ladro • Liv. 3"));
    }

    // Card actions

    void amountText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("amount");
        // parseAmount gives 0 for empty text, for anything that is not a whole number and for
        // values beyond int; signs and surrounding spaces are accepted.
        QTest::newRow("empty stands for 1 elsewhere") << "" << 0;
        QTest::newRow("plain") << "7" << 7;
        QTest::newRow("spaces") << "  12 " << 12;
        QTest::newRow("negative") << "-5" << -5;
        QTest::newRow("plus sign") << "+3" << 3;
        QTest::newRow("letters") << "abc" << 0;
        QTest::newRow("mixed") << "5a" << 0;
        QTest::newRow("decimal") << "2.5" << 0;
        QTest::newRow("too large") << "99999999999" << 0;
    }

    void amountText()
    {
        QFETCH(QString, text);
        QFETCH(int, amount);
        QCOMPARE(CharacterActions::parseAmount(text), amount);
    }

    void actionsChangeTheStore()
    {
        Fixture f;
        const Character mira = f.add(QStringLiteral("Mira"), false, 1, 20, 30);
        CharacterActions actions;
        actions.setGame(&f.game);

        // 20 − 1 = 19.
        actions.damage(mira.id, 1);
        QTRY_COMPARE(f.stored(mira.id).currentHp, 19);
        // Damage of −5 raises the hit points from 19 to 24.
        actions.damage(mira.id, -5); // negative damage heals
        QTRY_COMPARE(f.stored(mira.id).currentHp, 24);
        // Healing stops at the maximum: 24 + 100 is held to 30.
        actions.heal(mira.id, 100);
        QTRY_COMPARE(f.stored(mira.id).currentHp, 30);

        actions.toggleInspiration(mira.id);
        QTRY_VERIFY(f.stored(mira.id).inspiration);
        actions.toggleNpc(mira.id);
        QTRY_VERIFY(f.stored(mira.id).isNpc);
        // Toggling the NPC flag leaves inspiration as it was.
        QVERIFY(f.stored(mira.id).inspiration);

        QSignalSpy failed(&actions, &CharacterActions::failed);
        actions.damage(QStringLiteral("no-such-id"), 3);
        // An unknown id is reported through failed once instead of being ignored.
        QTRY_COMPARE(failed.count(), 1);

        actions.remove(mira.id);
        QTRY_VERIFY(!f.store.characterById(mira.id));
    }

    // Editor

    void newCharacterDefaults()
    {
        Fixture f;
        CharacterEditor editor;
        editor.setGame(&f.game);
        // nullopt starts a new character, so the fields are filled with defaults.
        editor.start(f.campaign.id, std::nullopt);
        QVERIFY(editor.isNew());
        QCOMPARE(editor.property("level").toString(), QStringLiteral("1"));
        QCOMPARE(editor.property("speed").toString(), QStringLiteral("30"));

        // Clearing the numeric fields makes save fall back to defaults: level 1, hit points 10,
        // armour class 10 and speed 30.
        for (const char *field : {"level", "maxHp", "currentHp", "armorClass", "speed"})
            editor.setProperty(field, QString());
        editor.setProperty("name", QStringLiteral("  Thorin  "));
        QVERIFY(editor.save(nullptr));
        // QTRY because save only starts the store write.
        QTRY_COMPARE(f.store.charactersOf(f.campaign.id).size(), 1);
        const QList<Character> saved = f.store.charactersOf(f.campaign.id);
        const Character &c = saved.first();
        QCOMPARE(c.name, QStringLiteral("Thorin"));
        QCOMPARE(c.campaignId, f.campaign.id);
        QCOMPARE(c.level, 1);
        QCOMPARE(c.maxHp, 10);
        QCOMPARE(c.currentHp, 10);
        QCOMPARE(c.armorClass, 10);
        QCOMPARE(c.speed, 30);
        QCOMPARE(c.abilities, AbilityScores());
        QVERIFY(!c.avatarData);
        // The editor gives a new character a 36-character id.
        QVERIFY(c.id.size() == 36);
    }

    void hitPointRules_data()
    {
        QTest::addColumn<QString>("maxHp");
        QTest::addColumn<QString>("currentHp");
        QTest::addColumn<int>("savedMax");
        QTest::addColumn<int>("savedCurrent");
        // The current value is held to the maximum, an empty current means full hit points, and a
        // maximum of 0 forces the current value to 0.
        QTest::newRow("current above maximum") << "20" << "35" << 20 << 20;
        QTest::newRow("empty current is the maximum") << "20" << "" << 20 << 20;
        QTest::newRow("below maximum") << "20" << "7" << 20 << 7;
        QTest::newRow("zero maximum") << "0" << "5" << 0 << 0;
    }

    void hitPointRules()
    {
        QFETCH(QString, maxHp);
        QFETCH(QString, currentHp);
        CharacterEditor editor;
        // No game is set; buildCharacter works from the editor's fields alone.
        editor.start(QStringLiteral("c1"), std::nullopt);
        editor.setProperty("name", QStringLiteral("Mira"));
        editor.setProperty("maxHp", maxHp);
        editor.setProperty("currentHp", currentHp);
        const auto c = editor.buildCharacter(QStringLiteral("id"));
        QVERIFY(c);
        QTEST(c->maxHp, "savedMax");
        QTEST(c->currentHp, "savedCurrent");
    }

    void blankNameIsRefused()
    {
        Fixture f;
        CharacterEditor editor;
        editor.setGame(&f.game);
        editor.start(f.campaign.id, std::nullopt);
        editor.setProperty("name", QStringLiteral("   "));
        QSignalSpy message(&editor, &CharacterEditor::message);
        // A whitespace name is refused before any write, with one message.
        QVERIFY(!editor.save(nullptr));
        QCOMPARE(message.count(), 1);
        QCOMPARE(message.first().first().toString(), QStringLiteral("Enter the character's name"));
        QVERIFY(f.store.charactersOf(f.campaign.id).isEmpty());
        // Nothing was written under the characters key.
        QVERIFY(!f.preferences.getString(QStringLiteral("characters")).has_value());
    }

    void editingKeepsIdentityAndCanonicalisesSubclass()
    {
        Fixture f;
        Character original = f.add(QStringLiteral("Mira"));
        original.notes = QStringLiteral("old");
        CharacterEditor editor;
        editor.setGame(&f.game);
        // In Italian, subclass names typed in Italian are mapped to their stored English form.
        editor.setProperty("language", QStringLiteral("it"));
        editor.start(f.campaign.id, original);
        QVERIFY(!editor.isNew());
        // " Ladro " is trimmed and then mapped, and is stored as "Thief".
        editor.setProperty("subclass", QStringLiteral(" Ladro "));
        editor.setProperty("className", QStringLiteral("Rogue"));
        editor.setProperty("notes", QStringLiteral("  new notes "));
        editor.setProperty("isNpc", true);
        QVERIFY(editor.save(nullptr));
        QTRY_COMPARE(f.stored(original.id).subclass, QStringLiteral("Thief"));
        const Character saved = f.stored(original.id);
        QCOMPARE(saved.campaignId, f.campaign.id);
        QCOMPARE(saved.subclass, QStringLiteral("Thief"));
        QCOMPARE(saved.className, QStringLiteral("Rogue"));
        QCOMPARE(saved.notes, QStringLiteral("new notes"));
        QVERIFY(saved.isNpc);
        // Still one character, so editing an existing one updates it instead of adding a copy.
        QCOMPARE(f.store.charactersOf(f.campaign.id).size(), 1);

        editor.setProperty("subclass", QStringLiteral("Invocatore"));
        QCOMPARE(editor.buildCharacter({})->subclass, QStringLiteral("Evoker"));
        editor.setProperty("subclass", QStringLiteral("Custom Path"));
        // Text that matches no known subclass is kept as typed.
        QCOMPARE(editor.buildCharacter({})->subclass, QStringLiteral("Custom Path"));
        // In English an Italian name is just typed text.
        editor.setProperty("language", QStringLiteral("en"));
        editor.setProperty("subclass", QStringLiteral("Ladro"));
        QCOMPARE(editor.buildCharacter({})->subclass, QStringLiteral("Ladro"));

        // Removal goes through the store like a save, hence the QTRY.
        editor.remove(nullptr);
        QTRY_VERIFY(!f.store.characterById(original.id));
    }

    void abilityFields_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        // Empty text or ASCII digits from 1 to 30 are accepted; 0, 31, three digits, letters,
        // signs and non-ASCII digits are refused.
        QTest::newRow("empty") << "" << true;
        QTest::newRow("1") << "1" << true;
        QTest::newRow("18") << "18" << true;
        QTest::newRow("30") << "30" << true;
        QTest::newRow("0") << "0" << false;
        QTest::newRow("31") << "31" << false;
        QTest::newRow("three digits") << "100" << false;
        QTest::newRow("letters") << "1a" << false;
        QTest::newRow("sign") << "-1" << false;
        QTest::newRow("arabic-indic digit") << QString(QChar(0x0663)) << false;
    }

    void abilityFields()
    {
        QFETCH(QString, text);
        QTEST(CharacterEditor::acceptAbilityText(text), "accepted");
    }

    void setAbilityClampsAndReplacesOnePosition()
    {
        CharacterEditor editor;
        QSignalSpy spy(&editor, &CharacterEditor::abilitiesChanged);
        // Indexes 0, 3 and 5 are strength, intelligence and charisma. 99 is clamped to 30 and 0 to
        // 1, while dexterity keeps its default of 10.
        editor.setAbility(0, 18);
        editor.setAbility(5, 99);
        editor.setAbility(3, 0);
        QCOMPARE(editor.abilities().str, 18);
        // Modifier of 18: (18 − 10) / 2 = 4.
        QCOMPARE(editor.abilities().strMod(), 4);
        QCOMPARE(editor.abilities().cha, 30);
        QCOMPARE(editor.abilities().intel, 1);
        QCOMPARE(editor.abilities().dex, 10);
        // One signal per setAbility call, clamped or not.
        QCOMPARE(spy.count(), 3);
    }

    void optionEntriesAndCustomValues()
    {
        CharacterEditor editor;
        const QStringList classes = CharacterEditor::classOptions();
        QVariantList entries = editor.optionEntries(QStringLiteral("Rogue"), classes);
        // The given options plus one entry for typing a custom value.
        QCOMPARE(entries.size(), classes.size() + 1);
        QCOMPARE(entries.last().toMap().value("value").toString(), QStringLiteral("__custom_character_option__"));
        QCOMPARE(entries.last().toMap().value("text").toString(), QStringLiteral("Custom..."));

        // The custom text is trimmed before it becomes the class name.
        editor.applyCustomOption(QStringLiteral("className"), QStringLiteral("  Artificer "));
        QCOMPARE(editor.property("className").toString(), QStringLiteral("Artificer"));
        entries = editor.optionEntries(editor.property("className").toString(), classes);
        // A value that is not among the options is put first, so the current choice can still be
        // shown.
        QCOMPARE(entries.first().toMap().value("value").toString(), QStringLiteral("Artificer"));
        // customOptionStart gives the current value only when it is a custom one, and empty text
        // for a listed option.
        QCOMPARE(editor.customOptionStart(QStringLiteral("Artificer"), classes), QStringLiteral("Artificer"));
        QCOMPARE(editor.customOptionStart(QStringLiteral("Rogue"), classes), QString());

        QSignalSpy reset(&editor, &CharacterEditor::resetCounterChanged);
        // Blank custom text keeps the previous value but bumps resetCounter once.
        editor.applyCustomOption(QStringLiteral("className"), QStringLiteral("   "));
        QCOMPARE(editor.property("className").toString(), QStringLiteral("Artificer"));
        QCOMPARE(editor.resetCounter(), 1);
        QCOMPARE(reset.count(), 1);

        useLanguage(QStringLiteral("it"));
        editor.setProperty("language", QStringLiteral("it"));
        entries = editor.optionEntries(QStringLiteral("Rogue"), classes);
        const QVariantMap rogue = entries.at(classes.indexOf(QStringLiteral("Rogue"))).toMap();
        QCOMPARE(rogue.value("value").toString(), QStringLiteral("Rogue"));
        // In Italian the shown text is translated while the stored value stays English.
        QCOMPARE(rogue.value("text").toString(), QStringLiteral("Ladro"));
    }

    void randomNamePlaysTheSound()
    {
        CharacterEditor editor;
        int played = 0;
        editor.setPlaySound([&] { ++played; });
        // Each random name plays the sound once; the name has two parts separated by a space.
        editor.randomizeName();
        QCOMPARE(played, 1);
        QVERIFY(editor.property("name").toString().contains(QLatin1Char(' ')));
    }

    void badAvatarFileChangesNothing()
    {
        CharacterEditor editor;
        Character c;
        c.id = QStringLiteral("x");
        c.avatarData = QStringLiteral("AAAA");
        editor.start(QStringLiteral("c"), c);
        QSignalSpy failed(&editor, &CharacterEditor::failed);
        // The test's own source file is readable but is not a picture, so the avatar format
        // message is sent through failed.
        QVERIFY(!editor.pickAvatar(QStringLiteral(QUESTORY_TEST_SOURCE_FILE)));
        QCOMPARE(failed.count(), 1);
        QVERIFY(failed.first().first().toString().startsWith(QStringLiteral("Formato immagine avatar")));
        // A missing file fails too, and the count rises to 2.
        QVERIFY(!editor.pickAvatar(QStringLiteral("/no/such/file.png")));
        QCOMPARE(failed.count(), 2);
        // Failed picks leave the avatar data exactly as it was.
        QCOMPARE(editor.avatarData(), QStringLiteral("AAAA"));
    }

    // Roll sheet

    void rollSheetStates()
    {
        RollSheet sheet;
        quint64 next = 19; // the source's value; a die shows value + 1
        int played = 0;
        // The source gives min(next, bound − 1), so a d20 with next 19 shows 20.
        sheet.setRandomSource([&](quint64 bound) { return std::min(next, bound - 1); });
        QString shownWhenSoundStarted;
        sheet.setPlaySound([&] {
            ++played;
            shownWhenSoundStarted = sheet.description();
        });
        QVERIFY(!sheet.hasResult());
        QVERIFY(sheet.result().isNull());

        sheet.rollCheck(5);
        // Natural 20 + 5 = 25, and a natural 20 marks a critical.
        QCOMPARE(sheet.result().toLongLong(), 25);
        QCOMPARE(sheet.natural().toLongLong(), 20);
        QVERIFY(sheet.critical());
        QCOMPARE(sheet.description(), QStringLiteral("1d20+5 = 25"));

        next = 99;
        // With next 99 a d100 shows 100. A plain die has no natural value and no critical.
        sheet.rollDie(100);
        QCOMPARE(sheet.result().toLongLong(), 100);
        QCOMPARE(sheet.description(), QStringLiteral("1d100"));
        QVERIFY(sheet.natural().isNull());
        QVERIFY(!sheet.critical());
        // The roll is made and the sound started before the new state is shown.
        QCOMPARE(shownWhenSoundStarted, QStringLiteral("1d20+5 = 25"));

        next = 0;
        // With next 0 each d6 shows 1, so 2d6 totals 2.
        sheet.rollPool(2, 6);
        QCOMPARE(sheet.result().toLongLong(), 2);
        QCOMPARE(sheet.description(), QStringLiteral("2d6+0 = 2"));

        next = 13;
        // Natural 14 is not a critical.
        sheet.rollCheck(0);
        QCOMPARE(sheet.natural().toLongLong(), 14);
        QVERIFY(!sheet.critical());

        QVERIFY(!sheet.rollExpression(QStringLiteral("   ")));
        // Only the four rolls played the sound; the refused blank expression did not.
        QCOMPARE(played, 4);
        next = 2;
        // Each d6 shows 3, so 3 + 3 + 3 = 9. The expression is trimmed and lower-cased in the
        // description.
        QVERIFY(sheet.rollExpression(QStringLiteral(" 2D6+3 ")));
        QCOMPARE(sheet.description(), QStringLiteral("2d6+3"));
        QCOMPARE(sheet.result().toLongLong(), 9);
        QCOMPARE(played, 5);

        sheet.reset();
        // reset clears both the result and the description.
        QVERIFY(!sheet.hasResult());
        QCOMPARE(sheet.description(), QString());
    }

    void refusedExpressionKeepsTheLastResult()
    {
        RollSheet sheet;
        sheet.setPlaySound([] {});
        sheet.setRandomSource([](quint64) { return quint64(0); });
        sheet.rollDie(6);
        QSignalSpy failed(&sheet, &RollSheet::failed);
        // A pool this large is refused with one failed signal, and the previous roll stays shown.
        QVERIFY(!sheet.rollExpression(QStringLiteral("99999d6")));
        QCOMPARE(failed.count(), 1);
        QCOMPARE(sheet.description(), QStringLiteral("1d6"));
    }

    // Info tab

    void partyFigures()
    {
        Fixture f;
        PartySummary summary;
        summary.setGame(&f.game);
        summary.setCampaignId(f.campaign.id);
        // With no characters the figures are 0, and texts that need a value show a dash.
        QCOMPARE(summary.playerCount(), 0);
        QCOMPARE(summary.averageLevelText(), QStringLiteral("-"));
        QCOMPARE(summary.partyHpText(), QStringLiteral("-"));
        QCOMPARE(summary.healthyCount(), 0);
        QVERIFY(summary.partyRows().isEmpty());

        f.add(QStringLiteral("Mira"), false, 3, 7, 10);
        f.add(QStringLiteral("Bruno"), false, 4, 0, 20);
        // The NPC is left out of every party figure.
        f.add(QStringLiteral("Goblin"), true, 9, 5, 5);
        QCOMPARE(summary.playerCount(), 2);
        // (3 + 4) / 2 = 3.5 and 7 + 0 of 10 + 20 hit points. Bruno at 0 hit points is not healthy.
        QCOMPARE(summary.averageLevelText(), QStringLiteral("3.5"));
        QCOMPARE(summary.partyHpText(), QStringLiteral("7 / 30"));
        QCOMPARE(summary.healthyCount(), 1);
        const QVariantList rows = summary.partyRows();
        QCOMPARE(rows.size(), 2);
        // A row's subtitle joins level, hit points and armour class.
        QCOMPARE(rows.first().toMap().value("subtitle").toString(), QStringLiteral("Lvl. 3 • 7/10 HP • CA 10"));
        QVERIFY(!rows.last().toMap().value("healthy").toBool());

        Fixture single;
        single.add(QStringLiteral("Solo"), false, 5);
        PartySummary one;
        one.setGame(&single.game);
        one.setCampaignId(single.campaign.id);
        // The average always shows one decimal, even when it is whole.
        QCOMPARE(one.averageLevelText(), QStringLiteral("5.0"));
    }

    void summaryText_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");
        // A header of campaign, ruleset and DM, then the characters as an indented JSON array. In
        // Italian the keys, species and class are translated.
        QTest::newRow("en") << "en"
                            << "Campaign: The Lost Mine\nRuleset: D&D 5e\nDM: Anna\n\nCharacters:\n[\n  {\n"
                               "    \"Name\": \"Mira\",\n    \"Species\": \"Elf\",\n    \"Class\": \"Wizard\",\n"
                               "    \"Level\": 3,\n    \"HP\": \"12/20\",\n    \"AC\": 12\n  },\n  {\n"
                               "    \"Name\": \"Gob\",\n    \"Species\": \"\",\n    \"Class\": \"\",\n"
                               "    \"Level\": 1,\n    \"HP\": \"10/10\",\n    \"AC\": 10\n  }\n]\n";
        QTest::newRow("it") << "it"
                            << "Campagna: The Lost Mine\nRegolamento: D&D 5e\nDM: Anna\n\nPersonaggi:\n[\n  {\n"
                               "    \"Nome\": \"Mira\",\n    \"Specie\": \"Elfo\",\n    \"Classe\": \"Mago\",\n"
                               "    \"Livello\": 3,\n    \"PF\": \"12/20\",\n    \"CA\": 12\n  },\n  {\n"
                               "    \"Nome\": \"Gob\",\n    \"Specie\": \"\",\n    \"Classe\": \"\",\n"
                               "    \"Livello\": 1,\n    \"PF\": \"10/10\",\n    \"CA\": 10\n  }\n]\n";
    }

    void summaryText()
    {
        QFETCH(QString, language);
        QFETCH(QString, expected);
        useLanguage(language);
        Fixture f;
        Character mira = f.add(QStringLiteral("Mira"), false, 3, 12, 20);
        mira.race = QStringLiteral("Elf");
        mira.className = QStringLiteral("Wizard");
        mira.armorClass = 12;
        // Race, class and armour class are set through an update, because add fills only name,
        // level and hit points.
        test::await(f.store.updateCharacter(mira));
        // Unlike the party figures, the summary includes NPCs.
        f.add(QStringLiteral("Gob"), true); // NPCs are part of the summary

        PartySummary summary;
        summary.setGame(&f.game);
        summary.setCampaignId(f.campaign.id);
        summary.setLanguage(language);
        QCOMPARE(summary.summaryText(), expected);

        summary.copySummary();
        // copySummary puts the same text on the clipboard.
        QCOMPARE(QGuiApplication::clipboard()->text(), expected);
    }
};

QTEST_MAIN(TestCharacterState)
#include "test_character_state.moc"
