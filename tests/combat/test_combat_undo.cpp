/*
 * Checks that each combat tracker action can be undone and redone exactly, and that undo and redo
 * are refused when the same fields were changed elsewhere. A Fight builds a store over an
 * in-memory preferences store with fixed id and dice seams, adds a campaign, a character linked to
 * one combatant and a three-combatant encounter, then points a tracker at it. Each test runs
 * tracker calls through await. It then compares the encounter and character as the store holds
 * them and as the repository reloads them, so both the in-memory result and the persisted write
 * are checked. The translator installed once is reused by the language test, which puts English
 * back before it returns.
 */
#include "app/combat/combat_conditions.h"
#include "app/combat/combat_tracker.h"
#include "app/message_hub.h"
#include "data/game_repository.h"
#include "l10n/translations.h"
#include "state/game_store.h"
#include "support/await.h"
#include "support/memory_preferences_store.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
#include <functional>

using namespace questory;
using questory::test::await;

namespace {

// A fight with a party member (Aria, linked to her character), a goblin and an orc, and
// a tracker on it.
struct Fight
{
    // Members are built in declaration order, so ids and rolls already exist when seams() captures
    // this, and preferences exists before repository and store are built on it.
    Fight()
        : repository(preferences)
        , store(repository, {}, seams())
    {
        // Loads from the empty in-memory preferences before anything is added.
        store.load();
        campaign = await(store.addCampaign(QStringLiteral("Phandelver"), GameEdition::dnd5e, {}, {}));
        Character aria;
        aria.id = QStringLiteral("aria-character");
        aria.campaignId = campaign.id;
        aria.name = QStringLiteral("Aria");
        aria.maxHp = 30;
        aria.currentHp = 24; // differs from the combatant's 20: both must come back as they were
        await(store.addCharacter(aria));
        // Aria's combatant starts at 20 of 30 hit points with the highest initiative, 15, so she
        // acts first. The characterId link is what makes tracker changes to her reach the
        // character as well.
        Combatant ariaC = combatant(QStringLiteral("aria"), 15, 20, 30);
        ariaC.isPlayer = true;
        ariaC.characterId = aria.id;
        Combatant goblin = combatant(QStringLiteral("goblin"), 12, 7, 7);
        goblin.conditions = {QStringLiteral("Prone")};
        Combatant orc = combatant(QStringLiteral("orc"), 5, 15, 15);
        // Combatants are passed lowest initiative first. The tracker still takes turns as aria,
        // goblin, orc, which removingACombatantKeepsTheTurn relies on.
        encounterId = await(store.addEncounter(campaign.id, {orc, goblin, ariaC}, QStringLiteral("Ambush"))).id;
        // The encounter id is set last, after the store it is looked up in and the hub that shows
        // refusals.
        tracker.setStore(&store);
        tracker.setMessages(&messages);
        tracker.setEncounterId(encounterId);
    }

    static Combatant combatant(const QString &id, int initiative, int currentHp, int maxHp)
    {
        Combatant c;
        c.id = id;
        c.name = id;
        c.initiative = initiative;
        c.currentHp = currentHp;
        c.maxHp = maxHp;
        return c;
    }

    GameStore::Seams seams()
    {
        GameStore::Seams s;
        // Ids come out as id-1, id-2 and so on, in the order the store asks for them, so they are
        // the same on every run.
        s.newId = [this] { return QStringLiteral("id-%1").arg(++ids); };
        // Bounds are ignored. The first three draws are 3, 18 and 9 in that order, and every later
        // draw is 10, so an initiative roll is reproducible.
        s.randomBetween = [this](int, int) { return rolls.isEmpty() ? 10 : rolls.takeFirst(); };
        return s;
    }

    Encounter encounter() const { return *store.encounterById(encounterId); }
    Character aria() const { return *store.characterById(QStringLiteral("aria-character")); }
    // Returns a default-constructed Combatant when no combatant has that id.
    Combatant fighter(const QString &id) const
    {
        for (const Combatant &c : encounter().combatants) {
            if (c.id == id)
                return c;
        }
        return {};
    }

    // What the stored lists hold (the writes went through).
    Encounter storedEncounter() const
    {
        // Reads through the repository rather than the store, so a match proves the write reached
        // storage. Returns a default Encounter when the id is absent.
        for (const Encounter &e : repository.loadEncounters()) {
            if (e.id == encounterId)
                return e;
        }
        return {};
    }

    int ids = 0;
    QList<int> rolls{3, 18, 9};
    test::MemoryPreferencesStore preferences;
    GameRepository repository;
    GameStore store;
    // Refusals are observed through this hub's shown signal.
    MessageHub messages{nullptr};
    CombatTracker tracker;
    Campaign campaign;
    QString encounterId;
};

using Action = std::function<QCoro::Task<bool>(CombatTracker &)>;

} // namespace

// Lets Action be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(Action)

class TestCombatUndo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The English catalogue is needed for the exact refusal message compared in
        // undoKeepsOrRefusesChangesMadeElsewhere.
        QVERIFY(installCatalogue(*QCoreApplication::instance(), QStringLiteral("en"), m_translator));
    }

    void eachActionUndoesAndRedoesExactly_data()
    {
        // Every row must change the encounter, because a call that changes nothing is not recorded
        // and the test would fail at canUndo.
        QTest::addColumn<Action>("action");
        QTest::newRow("damage to a party member") << Action([](CombatTracker &t) { return t.damage(QStringLiteral("aria"), 8); });
        // 99 against 20 hit points. Whatever the tracker does below zero, undo must bring back the
        // combatant's 20 and the character's 24.
        QTest::newRow("damage beyond zero") << Action([](CombatTracker &t) { return t.damage(QStringLiteral("aria"), 99); });
        QTest::newRow("healing a party member") << Action([](CombatTracker &t) { return t.heal(QStringLiteral("aria"), 4); });
        QTest::newRow("damage to a monster") << Action([](CombatTracker &t) { return t.damage(QStringLiteral("goblin"), 3); });
        QTest::newRow("next turn") << Action([](CombatTracker &t) { return t.advanceTurn(); });
        QTest::newRow("initiative roll") << Action([](CombatTracker &t) { return t.rollInitiativeForAll(); });
        QTest::newRow("SRD condition") << Action([](CombatTracker &t) { return t.addConditionTo(QStringLiteral("orc"), QStringLiteral("poisoned")); });
        // The padded text must come back out on undo in whatever form it was stored.
        QTest::newRow("free text condition") << Action([](CombatTracker &t) { return t.addConditionTo(QStringLiteral("orc"), QStringLiteral(" Hexed ")); });
        QTest::newRow("condition removed") << Action([](CombatTracker &t) { return t.removeConditionFrom(QStringLiteral("goblin"), QStringLiteral("Prone")); });
        QTest::newRow("combatant removed") << Action([](CombatTracker &t) { return t.removeFromCombat(QStringLiteral("goblin")); });
        // Aria is the acting combatant at the start, so this also moves the turn.
        QTest::newRow("acting combatant removed") << Action([](CombatTracker &t) { return t.removeFromCombat(QStringLiteral("aria")); });
    }

    void eachActionUndoesAndRedoesExactly()
    {
        QFETCH(Action, action);
        Fight f;
        const Encounter before = f.encounter();
        const Character ariaBefore = f.aria();
        // A fresh Fight has no history.
        QVERIFY(!f.tracker.canUndo());

        // Attached before the action so the emission it causes is caught.
        QSignalSpy history(&f.tracker, &CombatTracker::historyChanged);
        QVERIFY(await(action(f.tracker)));
        const Encounter after = f.encounter();
        const Character ariaAfter = f.aria();
        QVERIFY(after != before);
        QVERIFY(f.tracker.canUndo());
        QVERIFY(!history.isEmpty());

        QVERIFY(await(f.tracker.undoLast()));
        QCOMPARE(f.encounter(), before);
        QCOMPARE(f.aria(), ariaBefore);
        // The stored encounter and the only stored character must also be back, not just the
        // store's copies.
        QCOMPARE(f.storedEncounter(), before);
        QCOMPARE(f.repository.loadCharacters().first(), ariaBefore);
        // One action makes one step, so a single undo empties the undo side and moves that step to
        // redo.
        QVERIFY(!f.tracker.canUndo());
        QVERIFY(f.tracker.canRedo());

        QVERIFY(await(f.tracker.redoLast()));
        QCOMPARE(f.encounter(), after);
        QCOMPARE(f.aria(), ariaAfter);
        QCOMPARE(f.storedEncounter(), after);
        QVERIFY(f.tracker.canUndo());
        QVERIFY(!f.tracker.canRedo());

        // After redo the step is on the undo side again, so undoing a second time still lands
        // exactly on the start.
        QVERIFY(await(f.tracker.undoLast()));
        QCOMPARE(f.encounter(), before);
        QCOMPARE(f.aria(), ariaBefore);
    }

    void severalLevelsAndANewActionClearsRedo()
    {
        Fight f;
        const Encounter start = f.encounter();
        // Aria goes from 20 to 15.
        QVERIFY(await(f.tracker.damage(QStringLiteral("aria"), 5)));
        const Encounter damaged = f.encounter();
        QVERIFY(await(f.tracker.advanceTurn()));
        QVERIFY(await(f.tracker.addConditionTo(QStringLiteral("goblin"), QStringLiteral("Stunned"))));
        // Three recorded steps: damage, turn and condition.
        QCOMPARE(f.tracker.undoDepth(), 3);

        QVERIFY(await(f.tracker.undoLast()));
        QVERIFY(await(f.tracker.undoLast()));
        QCOMPARE(f.encounter(), damaged);
        // The character takes the combatant's new value, 20 − 5 = 15, not 24 − 5.
        QCOMPARE(f.aria().currentHp, 15);
        QVERIFY(await(f.tracker.undoLast()));
        QCOMPARE(f.encounter(), start);
        // Undoing the damage restores the character's own 24, not the combatant's 20.
        QCOMPARE(f.aria().currentHp, 24);
        QVERIFY(!await(f.tracker.undoLast())); // nothing left
        // All three undone steps wait on the redo side.
        QCOMPARE(f.tracker.redoDepth(), 3);

        // Redo reapplies the oldest undone step, the damage.
        QVERIFY(await(f.tracker.redoLast()));
        QCOMPARE(f.encounter(), damaged);
        // A new action forgets what could be redone.
        QVERIFY(await(f.tracker.damage(QStringLiteral("goblin"), 1)));
        QVERIFY(!f.tracker.canRedo());
        QVERIFY(!await(f.tracker.redoLast()));
        // Only the aria damage and the goblin damage are on the undo side now. The turn and
        // condition steps went with the cleared redo.
        QVERIFY(await(f.tracker.undoLast()));
        QVERIFY(await(f.tracker.undoLast()));
        QCOMPARE(f.encounter(), start);

        // Nothing that changed nothing is recorded.
        QVERIFY(await(f.tracker.addConditionTo(QStringLiteral("goblin"), QStringLiteral("prone"))) == false);
        QVERIFY(!await(f.tracker.damage(QStringLiteral("goblin"), 0)));
        // Neither no-op call added a step after the history was emptied.
        QCOMPARE(f.tracker.undoDepth(), 0);
    }

    void historyIsBoundedAndFollowsTheEncounter()
    {
        Fight f;
        // Five more steps than the bound. The oldest five are forgotten, so depth stops at
        // maximumDepth.
        for (int i = 0; i < CombatHistory::maximumDepth + 5; ++i)
            QVERIFY(await(f.tracker.advanceTurn()));
        QCOMPARE(f.tracker.undoDepth(), CombatHistory::maximumDepth);
        // History belongs to one encounter id. Pointing the tracker elsewhere leaves nothing to
        // undo.
        f.tracker.setEncounterId(QStringLiteral("other"));
        QVERIFY(!f.tracker.canUndo());
    }

    // Changes made elsewhere meanwhile: unrelated ones survive an undo, a change to a
    // field the step changed refuses it (and the step is dropped).
    void undoKeepsOrRefusesChangesMadeElsewhere()
    {
        Fight f;
        // Two steps: Aria 20 → 15, then goblin 7 → 5.
        QVERIFY(await(f.tracker.damage(QStringLiteral("aria"), 5)));
        QVERIFY(await(f.tracker.damage(QStringLiteral("goblin"), 2)));

        // Elsewhere: the orc is hurt, the encounter renamed, Aria's character levels up.
        Encounter elsewhere = f.encounter();
        elsewhere.name = QStringLiteral("Ambush at dusk");
        for (Combatant &c : elsewhere.combatants) {
            if (c.id == QLatin1String("orc"))
                c.currentHp = 9;
        }
        // Written through the store, not the tracker, so none of these changes enter the tracker's
        // history.
        await(f.store.updateEncounter(elsewhere));
        Character aria = f.aria();
        aria.level = 4;
        await(f.store.updateCharacter(aria));

        // Undoing the goblin damage restores only the goblin's hit points. The orc's 9 and the new
        // name are kept.
        QVERIFY(await(f.tracker.undoLast()));
        QCOMPARE(f.fighter(QStringLiteral("goblin")).currentHp, 7);
        QCOMPARE(f.fighter(QStringLiteral("orc")).currentHp, 9);
        QCOMPARE(f.encounter().name, QStringLiteral("Ambush at dusk"));

        // Aria's hit points are changed on her character card: undoing the damage would
        // overwrite them, so it is refused and nothing moves.
        aria = f.aria();
        // The damage step left the character at 15. Now the character holds 30 instead, which
        // conflicts with that step.
        aria.currentHp = 30;
        await(f.store.updateCharacter(aria));
        const Encounter now = f.encounter();
        QSignalSpy shown(&f.messages, &MessageHub::shown);
        QVERIFY(!await(f.tracker.undoLast()));
        // Exactly one message is shown for the refusal.
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().first().toString(),
                 QStringLiteral("Can’t undo: this combat was changed elsewhere in the meantime."));
        QCOMPARE(f.encounter(), now);
        QCOMPARE(f.aria().currentHp, 30);
        QCOMPARE(f.aria().level, 4);
        // The refused step is dropped, and it was the last one on the undo side.
        QVERIFY(!f.tracker.canUndo());
        // The step undone before can still be redone: its fields are untouched.
        QVERIFY(await(f.tracker.redoLast()));
        // The goblin goes from 7 to 5 again.
        QCOMPARE(f.fighter(QStringLiteral("goblin")).currentHp, 5);
    }

    void redoAndOrderStepsAreRefusedAfterConflictingChanges()
    {
        Fight f;
        // The roll is undone at once, so it waits on the redo side.
        QVERIFY(await(f.tracker.rollInitiativeForAll()));
        QVERIFY(await(f.tracker.undoLast()));
        // A combatant's initiative is changed elsewhere: redoing the roll would drop it.
        Encounter elsewhere = f.encounter();
        // Index 0 is whichever combatant is stored first. Any initiative change conflicts with the
        // roll step.
        elsewhere.combatants[0].initiative = 1;
        await(f.store.updateEncounter(elsewhere));
        QSignalSpy shown(&f.messages, &MessageHub::shown);
        QVERIFY(!await(f.tracker.redoLast()));
        QCOMPARE(shown.size(), 1);
        // Nothing was written by the refused redo.
        QCOMPARE(f.encounter(), elsewhere);
        QVERIFY(!f.tracker.canRedo());

        // A removed combatant came back elsewhere (a sync): the removal cannot be undone twice.
        QVERIFY(await(f.tracker.removeFromCombat(QStringLiteral("orc"))));
        // This copy still holds the orc, so writing it back puts the removed combatant in the
        // encounter again.
        await(f.store.updateEncounter(elsewhere));
        // The orc is present again, so undoing its removal is refused.
        QVERIFY(!await(f.tracker.undoLast()));
        QCOMPARE(f.encounter(), elsewhere);

        // The encounter deleted elsewhere: nothing to undo onto.
        QVERIFY(await(f.tracker.advanceTurn()));
        await(f.store.deleteEncounter(f.encounterId));
        QVERIFY(!await(f.tracker.undoLast()));
        // The refused undo does not recreate the deleted encounter.
        QVERIFY(f.store.encountersOf(f.campaign.id).isEmpty());
    }

    void removingACombatantKeepsTheTurn()
    {
        Fight f; // order: aria 15, goblin 12, orc 5
        // The turn passes from aria to goblin.
        QVERIFY(await(f.tracker.advanceTurn()));
        QCOMPARE(f.tracker.currentName(), QStringLiteral("goblin"));
        // Removing a combatant before the acting one leaves the same combatant acting.
        QVERIFY(await(f.tracker.removeFromCombat(QStringLiteral("aria"))));
        QCOMPARE(f.tracker.currentName(), QStringLiteral("goblin"));
        // Removing the acting combatant hands the turn to the next one. The round stays 1 because
        // the order did not wrap.
        QVERIFY(await(f.tracker.removeFromCombat(QStringLiteral("goblin"))));
        QCOMPARE(f.tracker.currentName(), QStringLiteral("orc"));
        QCOMPARE(f.tracker.round(), 1);
        // An unknown id changes nothing and adds no step.
        QVERIFY(!await(f.tracker.removeFromCombat(QStringLiteral("nobody"))));
        // The two undos put goblin and aria back, with goblin acting again among all three.
        QVERIFY(await(f.tracker.undoLast()));
        QVERIFY(await(f.tracker.undoLast()));
        QCOMPARE(f.tracker.currentName(), QStringLiteral("goblin"));
        QCOMPARE(f.tracker.count(), 3);
    }

    // Conditions are stored in the combatant's "conditions" list: SRD conditions by their
    // English name, free text as typed; nothing else of the record changes.
    void conditionsAreStoredByStableKeys()
    {
        Fight f;
        // Snapshot of the orc's whole record, to prove later that only its conditions changed.
        const Json orcBefore = f.fighter(QStringLiteral("orc")).toJson();
        // The padded upper-case text is trimmed and matched without case to the SRD condition,
        // then stored as "Poisoned".
        QVERIFY(await(f.tracker.addConditionTo(QStringLiteral("orc"), QStringLiteral(" POISONED "))));
        QVERIFY(await(f.tracker.addConditionTo(QStringLiteral("orc"), QStringLiteral("Hexed by the hag"))));
        // A duplicate in another case adds nothing.
        QVERIFY(!await(f.tracker.addConditionTo(QStringLiteral("orc"), QStringLiteral("Poisoned"))));
        // Whitespace-only text adds nothing.
        QVERIFY(!await(f.tracker.addConditionTo(QStringLiteral("orc"), QStringLiteral("   "))));
        QCOMPARE(f.tracker.conditionsOf(QStringLiteral("orc")), (QStringList{"Poisoned", "Hexed by the hag"}));
        Json orcAfter = f.fighter(QStringLiteral("orc")).toJson();
        QCOMPARE(QString::fromStdString(orcAfter["conditions"].dump()), QStringLiteral(R"(["Poisoned","Hexed by the hag"])"));
        // The orc started with no conditions, so with its list emptied the record must dump
        // exactly as before.
        orcAfter["conditions"] = Json::array();
        QCOMPARE(QString::fromStdString(orcAfter.dump()), QString::fromStdString(orcBefore.dump()));
        // The stored encounter matches the store's copy after these writes.
        QCOMPARE(f.storedEncounter(), f.encounter());

        // Older entries in another case still count as that condition.
        QVERIFY(await(f.tracker.removeConditionFrom(QStringLiteral("goblin"), QStringLiteral("prone"))));
        QVERIFY(f.tracker.conditionsOf(QStringLiteral("goblin")).isEmpty());
        // A second removal finds nothing and returns false.
        QVERIFY(!await(f.tracker.removeConditionFrom(QStringLiteral("goblin"), QStringLiteral("prone"))));
        QVERIFY(!await(f.tracker.addConditionTo(QStringLiteral("nobody"), QStringLiteral("Prone"))));
    }

    void conditionNamesFollowTheLanguage_data()
    {
        // Each row has a language, a stored form and the name expected on screen in that language.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("en") << "en" << "Blinded" << "Blinded";
        // A stored entry in another case still shows the canonical name.
        QTest::newRow("en, other case") << "en" << "unconscious" << "Unconscious";
        QTest::newRow("it") << "it" << "Exhaustion" << "Indebolimento";
        QTest::newRow("it, two words") << "it" << "Unconscious" << "Privo di sensi";
        QTest::newRow("de") << "de" << "Grappled" << "Gepackt";
        QTest::newRow("fr") << "fr" << "Prone" << "À terre";
        QTest::newRow("es") << "es" << "Restrained" << "Apresado";
        // Free text is not an SRD key, so it is shown unchanged in any language.
        QTest::newRow("free text stays") << "it" << "Hexed" << "Hexed";
    }

    void conditionNamesFollowTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        // Each row installs its own language into the shared translator.
        QVERIFY(installCatalogue(*QCoreApplication::instance(), language, m_translator));
        QCOMPARE(CombatConditions::displayName(stored), shown);
        // What the game master types in the interface language is stored by its key.
        QCOMPARE(CombatConditions::storedForm(shown.toLower()), CombatConditions::messageId(stored).isEmpty()
                     ? shown.toLower() : CombatConditions::storedForm(stored));
        // The number of SRD options is checked in every language.
        QCOMPARE(CombatConditions::srdOptions().size(), 15);
        // Puts English back so later tests see English text.
        QVERIFY(installCatalogue(*QCoreApplication::instance(), QStringLiteral("en"), m_translator));
    }

private:
    // A single translator reused by every installCatalogue call.
    QTranslator m_translator;
};

// Runs the tests under a QCoreApplication without a GUI. The moc include is needed because the
// Q_OBJECT class lives in this .cpp.
QTEST_GUILESS_MAIN(TestCombatUndo)
#include "test_combat_undo.moc"
