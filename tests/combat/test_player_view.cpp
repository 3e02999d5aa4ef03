/*
 * Tests the players' view of an encounter, a list model fed by a GameStore and a PlayerViewHub
 * that decides which combatants are hidden, together with the text form and restoring of the
 * player window's geometry. Each model test builds a Fixture that loads a store over in-memory
 * preferences, adds a three-combatant encounter and wires the view to store, hub and encounter id.
 * Changes then go through the store (updateEncounter, damageCombatant) or the hub (setHidden), and
 * the test reads the model back by role. The hub keeps its hidden sets in the same preferences
 * object the repository writes, and reports refused writes through the MessageHub. The geometry
 * tests cover parsing, choosing a screen for a saved rectangle, and restoring a window across
 * keeper lifetimes.
 */
#include "app/combat/player_view.h"
#include "app/combat/player_view_geometry.h"
#include "app/combat/player_view_hub.h"
#include "app/message_hub.h"
#include "data/game_repository.h"
#include "state/game_store.h"
#include "support/await.h"
#include "support/memory_preferences_store.h"

#include <QAbstractItemModelTester>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <limits>

using namespace questory;
using questory::test::await;

namespace {

// Only the fields the view reads vary per call; armor class is fixed at 13 because no test looks
// at it.
Combatant combatant(const QString &id, const QString &name, int initiative, int currentHp, int maxHp, bool isPlayer)
{
    Combatant c;
    c.id = id;
    c.name = name;
    c.initiative = initiative;
    c.currentHp = currentHp;
    c.maxHp = maxHp;
    c.armorClass = 13;
    c.isPlayer = isPlayer;
    return c;
}

// Members are built in declaration order, so each is constructed after the objects it takes in its
// constructor. The view is declared last, so it is destroyed first, before the hub and store it
// points to.
struct Fixture
{
    Fixture()
        : repository(preferences)
        , store(repository, {})
        , messages(nullptr)
        , hub(store, preferences, &messages)
    {
        // Loads the empty preferences before adding. await blocks until the asynchronous add
        // finishes and returns the stored encounter, whose id the view is then given.
        store.load();
        // Initiatives 15, 12 and 5 give the order Aria, Goblin, Ogre. Hit points 4 of 7 make the
        // goblin "wounded" and 59 of 59 make the ogre "unhurt".
        encounter = await(store.addEncounter(QStringLiteral("campaign"),
                                             {combatant(QStringLiteral("aria"), QStringLiteral("Aria"), 15, 7, 11, true),
                                              combatant(QStringLiteral("goblin"), QStringLiteral("Goblin"), 12, 4, 7, false),
                                              combatant(QStringLiteral("ogre"), QStringLiteral("Ogre"), 5, 59, 59, false)},
                                             QStringLiteral("Ambush")));
        // Store and hub are set before the encounter id; the second view in
        // newcomersAfterTheFirstLook is wired in the same order.
        view.setStore(&store);
        view.setHub(&hub);
        view.setEncounterId(encounter.id);
    }

    // Reads NameRole row by row, so a comparison checks both which combatants are shown and in
    // what order.
    QStringList names() const
    {
        QStringList list;
        for (int row = 0; row < view.rowCount(); ++row)
            list.append(view.data(view.index(row), PlayerView::NameRole).toString());
        return list;
    }

    // Starts from the stored encounter rather than the fixture's encounter member, which still
    // holds the state at creation. Writing back through the store lets both view and hub see the
    // new combatant.
    void addCombatant(const Combatant &added)
    {
        Encounter changed = *store.encounterById(encounter.id);
        changed.combatants.append(added);
        await(store.updateEncounter(changed));
    }

    test::MemoryPreferencesStore preferences;
    GameRepository repository;
    GameStore store;
    MessageHub messages;
    PlayerViewHub hub;
    Encounter encounter;
    PlayerView view;
};

} // namespace

class TestPlayerView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The rows pin the thresholds. At or above maximum is unhurt, and below maximum but above half
    // is wounded. At or below half but above zero is bloodied, and zero or less is down whatever
    // the maximum. For example, 5 of 10 is exactly half and gives bloodied; 4 of 7 lies above 3.5
    // and gives wounded, while 3 of 7 lies below it and gives bloodied.
    void stateWords_data()
    {
        QTest::addColumn<int>("currentHp");
        QTest::addColumn<int>("maxHp");
        QTest::addColumn<QString>("state");
        QTest::newRow("full") << 7 << 7 << "unhurt";
        QTest::newRow("above maximum") << 9 << 7 << "unhurt";
        QTest::newRow("one below full") << 6 << 7 << "wounded";
        QTest::newRow("just above half") << 6 << 10 << "wounded";
        QTest::newRow("exactly half") << 5 << 10 << "bloodied";
        QTest::newRow("odd maximum, above half") << 4 << 7 << "wounded";
        QTest::newRow("odd maximum, below half") << 3 << 7 << "bloodied";
        QTest::newRow("one hit point left") << 1 << 59 << "bloodied";
        QTest::newRow("zero") << 0 << 7 << "down";
        QTest::newRow("below zero") << -3 << 7 << "down";
        QTest::newRow("max 1 at 1") << 1 << 1 << "unhurt";
        QTest::newRow("max 1 at 0") << 0 << 1 << "down";
        QTest::newRow("max 2 at 1 is half") << 1 << 2 << "bloodied";
        QTest::newRow("max 3 at 2") << 2 << 3 << "wounded";
        QTest::newRow("max 0 at 0") << 0 << 0 << "down";
        // With the maximum at the int limit, doubling currentHp to compare it with the maximum
        // would overflow. The rows still expect the right words: 2147483647 / 2 = 1073741823,
        // which lies below the true half of 1073741823.5 and so is bloodied.
        QTest::newRow("huge, no overflow") << std::numeric_limits<int>::max() - 1 << std::numeric_limits<int>::max()
                                           << "wounded";
        QTest::newRow("huge half") << std::numeric_limits<int>::max() / 2 << std::numeric_limits<int>::max()
                                   << "bloodied";
    }

    void stateWords()
    {
        QFETCH(int, currentHp);
        QFETCH(int, maxHp);
        QFETCH(QString, state);
        QCOMPARE(monsterStateKey(monsterState(currentHp, maxHp)), state);
    }

    // What the players' model carries: the order, party hit points, monster words only,
    // and nothing of a hidden combatant.
    void modelShowsOnlyWhatPlayersMaySee()
    {
        Fixture f;
        // The tester checks the model's structural consistency through every later change and
        // reports breaches as QtTest failures.
        QAbstractItemModelTester tester(&f.view, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(f.view.found());
        QCOMPARE(f.view.name(), QStringLiteral("Ambush"));
        QCOMPARE(f.view.round(), 1);
        QCOMPARE(f.view.currentName(), QStringLiteral("Aria"));
        QCOMPARE(f.names(), (QStringList{"Aria", "Goblin", "Ogre"}));

        const QModelIndex aria = f.view.index(0);
        QCOMPARE(aria.data(PlayerView::CurrentHpRole).toInt(), 7);
        QCOMPARE(aria.data(PlayerView::MaxHpRole).toInt(), 11);
        // A party row carries real hit points and an empty state word.
        QCOMPARE(aria.data(PlayerView::StateRole).toString(), QString());
        const QModelIndex goblin = f.view.index(1);
        QCOMPARE(goblin.data(PlayerView::StateRole).toString(), QStringLiteral("wounded"));
        // A monster row carries only the state word; both hit point roles read 0.
        QCOMPARE(goblin.data(PlayerView::CurrentHpRole).toInt(), 0);
        QCOMPARE(goblin.data(PlayerView::MaxHpRole).toInt(), 0);
        QCOMPARE(f.view.index(2).data(PlayerView::StateRole).toString(), QStringLiteral("unhurt"));

        // setHidden takes effect at once, with no await, because the rows are compared on the next
        // line.
        f.hub.setHidden(f.encounter.id, QStringLiteral("goblin"), true);
        QCOMPARE(f.names(), (QStringList{"Aria", "Ogre"}));
        // With includeHidden, hidden rows come back in their initiative place and are flagged by
        // HiddenRole.
        f.view.setIncludeHidden(true);
        QCOMPARE(f.names(), (QStringList{"Aria", "Goblin", "Ogre"}));
        QVERIFY(f.view.index(1).data(PlayerView::HiddenRole).toBool());
        // Switched off again so the turn checks below see the players' rows.
        f.view.setIncludeHidden(false);

        // Its turn: the players learn neither its name nor that it is acting.
        Encounter changed = *f.store.encounterById(f.encounter.id);
        // The turn passes from Aria (initiative 15) to the hidden goblin (12).
        changed.nextTurn();
        await(f.store.updateEncounter(changed));
        QCOMPARE(f.view.currentName(), QString());
        // -1 means no visible row holds the turn.
        QCOMPARE(f.view.currentRow(), -1);

        // Unhiding restores the goblin at row 1, and since it holds the turn it becomes the
        // current name.
        f.hub.setHidden(f.encounter.id, QStringLiteral("goblin"), false);
        QCOMPARE(f.names(), (QStringList{"Aria", "Goblin", "Ogre"}));
        QCOMPARE(f.view.currentName(), QStringLiteral("Goblin"));
        QCOMPARE(f.view.currentRow(), 1);
    }

    void followsDamageLive()
    {
        Fixture f;
        // The view follows store changes with a model reset; the test requires at least one reset
        // per damage.
        QSignalSpy reset(&f.view, &QAbstractItemModel::modelReset);
        // 59 - 30 = 29, which lies below the ogre's half of 29.5, so it is bloodied.
        await(f.store.damageCombatant(f.encounter.id, QStringLiteral("ogre"), 30));
        QVERIFY(!reset.isEmpty());
        QCOMPARE(f.view.index(2).data(PlayerView::StateRole).toString(), QStringLiteral("bloodied"));
        // A further 100 takes it below zero, so it is down and flagged defeated.
        await(f.store.damageCombatant(f.encounter.id, QStringLiteral("ogre"), 100));
        QCOMPARE(f.view.index(2).data(PlayerView::StateRole).toString(), QStringLiteral("down"));
        QVERIFY(f.view.index(2).data(PlayerView::IsDefeatedRole).toBool());
    }

    void conditionsAreCarriedAsText()
    {
        Fixture f;
        Encounter changed = *f.store.encounterById(f.encounter.id);
        // Conditions are free text in the order given, including ones that match no fixed name.
        changed.combatants[1].conditions = {QStringLiteral("prone"), QStringLiteral("Marked by the cleric")};
        await(f.store.updateEncounter(changed));
        QCOMPARE(f.view.index(1).data(PlayerView::ConditionsRole).toStringList(),
                 (QStringList{"prone", "Marked by the cleric"}));
    }

    // Who joins a fight the player view has already seen: party visible, monsters hidden.
    void newcomersAfterTheFirstLook()
    {
        Fixture f;
        // Both join after the view has seen the encounter. The wolf's initiative of 20 puts it
        // first once shown, and Bram's initiative of 1 puts him last.
        f.addCombatant(combatant(QStringLiteral("wolf"), QStringLiteral("Wolf"), 20, 11, 11, false));
        f.addCombatant(combatant(QStringLiteral("bram"), QStringLiteral("Bram"), 1, 9, 9, true));
        QVERIFY(f.hub.isHidden(f.encounter.id, QStringLiteral("wolf")));
        QVERIFY(!f.hub.isHidden(f.encounter.id, QStringLiteral("bram")));
        QCOMPARE(f.names(), (QStringList{"Aria", "Goblin", "Ogre", "Bram"}));
        f.hub.setHidden(f.encounter.id, QStringLiteral("wolf"), false);
        QCOMPARE(f.names(), (QStringList{"Wolf", "Aria", "Goblin", "Ogre", "Bram"}));

        // An encounter no player view has looked at yet shows everyone at its first look.
        Encounter other = await(f.store.addEncounter(QStringLiteral("campaign"),
                                                     {combatant(QStringLiteral("bat"), QStringLiteral("Bat"), 3, 1, 1, false)},
                                                     QStringLiteral("Cave")));
        // follows is false for an encounter no view has opened, so the second view shows the bat
        // without any unhiding.
        QVERIFY(!f.hub.follows(other.id));
        PlayerView second;
        second.setStore(&f.store);
        second.setHub(&f.hub);
        second.setEncounterId(other.id);
        QCOMPARE(second.rowCount(), 1);
    }

    // The hidden sets outlive the program but stay out of the encounter record.
    void hiddenSetsAreKeptBesideTheRecords()
    {
        Fixture f;
        // The encounter record's stored text is captured so the test can prove that setHidden
        // leaves it alone.
        const QString storedBefore = *f.preferences.getString(QStringLiteral("encounters"));
        f.hub.setHidden(f.encounter.id, QStringLiteral("ogre"), true);
        QCOMPARE(*f.preferences.getString(QStringLiteral("encounters")), storedBefore);

        // A second hub built over the same preferences reads the hidden set back.
        PlayerViewHub again(f.store, f.preferences, &f.messages);
        QVERIFY(again.isHidden(f.encounter.id, QStringLiteral("ogre")));
        QVERIFY(!again.isHidden(f.encounter.id, QStringLiteral("goblin")));

        // A deleted encounter takes its entry along.
        await(f.store.deleteEncounter(f.encounter.id));
        // This was the only followed encounter, so the whole visibility key disappears from the
        // preferences.
        QVERIFY(!f.hub.follows(f.encounter.id));
        QVERIFY(!f.preferences.contains(PlayerViewHub::visibilityKey));

        // An unreadable entry starts over instead of failing.
        QVERIFY(f.preferences.setString(PlayerViewHub::visibilityKey, QStringLiteral("{not json")));
        // The fresh hub, built after the bad text was written, starts with nothing hidden.
        PlayerViewHub fresh(f.store, f.preferences, &f.messages);
        QVERIFY(!fresh.isHidden(f.encounter.id, QStringLiteral("ogre")));
    }

    void refusedWriteIsReported()
    {
        Fixture f;
        // The in-memory store refuses every write to this key.
        f.preferences.failingKeys.insert(PlayerViewHub::visibilityKey);
        QSignalSpy shown(&f.messages, &MessageHub::shown);
        f.hub.setHidden(f.encounter.id, QStringLiteral("ogre"), true);
        // Exactly one message is raised for the refused write.
        QCOMPARE(shown.count(), 1);
        // Still hidden for this session.
        QCOMPARE(f.names(), (QStringList{"Aria", "Goblin"}));
    }

    // The text form is x,y,width,height,state, with the state one of normal, maximized or
    // fullscreen. A missing or unknown state, zero width, or non-numeric fields make the text
    // invalid.
    void geometryText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("fullScreen");
        QTest::newRow("windowed") << "10,20,800,600,normal" << true << false;
        QTest::newRow("maximized") << "10,20,800,600,maximized" << true << false;
        QTest::newRow("full screen") << "1920,0,800,600,fullscreen" << true << true;
        QTest::newRow("no state") << "10,20,800,600" << false << false;
        QTest::newRow("zero width") << "10,20,0,600,fullscreen" << false << false;
        QTest::newRow("unknown state") << "10,20,800,600,huge" << false << false;
        QTest::newRow("words") << "a,b,c,d,normal" << false << false;
    }

    void geometryText()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(bool, fullScreen);
        const std::optional<PlayerViewGeometry> geometry = PlayerViewGeometry::fromText(text);
        QCOMPARE(geometry.has_value(), valid);
        if (!valid)
            return;
        QCOMPARE(geometry->fullScreen, fullScreen);
        // Valid texts come back unchanged, so the form is canonical for these rows.
        QCOMPARE(geometry->toText(), text);
    }

    void screenOfSavedPlace()
    {
        // A 1920×1080 screen at the origin, with a 1280×720 screen directly to its right starting
        // at x 1920.
        const QList<QRect> screens{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 720)};
        // A rectangle at x 2000 lies on the second screen, index 1.
        QCOMPARE(screenOf(QRect(2000, 50, 800, 600), screens), std::optional<qsizetype>(1));
        QCOMPARE(screenOf(QRect(100, 100, 800, 600), screens), std::optional<qsizetype>(0));
        // The projector that stood right of the laptop is unplugged.
        QCOMPARE(screenOf(QRect(2000, 50, 800, 600), screens.mid(0, 1)), std::nullopt);
    }

    // Stored on close, restored on the next opening; a place on a screen that is gone
    // comes back windowed on the primary screen, never full screen there.
    void geometryRestore()
    {
        // Uses the real primary screen, so the expected sizes are bounded by its available area.
        test::MemoryPreferencesStore preferences;
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        {
            QWindow window;
            PlayerViewGeometryKeeper keeper(window, preferences);
            // With nothing stored, the window is still shown, then resized and moved.
            keeper.restoreAndShow();
            window.resize(420, 300);
            window.setFramePosition(available.topLeft() + QPoint(30, 40));
            // QTRY waits for the window system to apply the resize.
            QTRY_COMPARE(window.size(), QSize(420, 300));
            window.close();
        }
        const std::optional<PlayerViewGeometry> saved =
            PlayerViewGeometry::fromText(preferences.getString(PlayerViewGeometryKeeper::preferenceKey).value_or(QString()));
        QVERIFY(saved);
        QCOMPARE(saved->rect.size(), QSize(420, 300));
        QVERIFY(!saved->fullScreen);
        {
            QWindow window;
            PlayerViewGeometryKeeper keeper(window, preferences);
            keeper.restoreAndShow();
            QTRY_COMPARE(window.size(), QSize(420, 300));
            // The position comes back as the frame position, which the saved rectangle records.
            QCOMPARE(window.framePosition(), saved->rect.topLeft());
        }

        // The saved place lies 2000 pixels past the right edge of the primary screen's available
        // area.
        const QRect gone(available.right() + 2000, available.top() + 50, 640, 480);
        QVERIFY(preferences.setString(PlayerViewGeometryKeeper::preferenceKey,
                                      PlayerViewGeometry{gone, false, true}.toText()));
        QWindow window;
        PlayerViewGeometryKeeper keeper(window, preferences);
        keeper.restoreAndShow();
        QTRY_VERIFY(window.isVisible());
        QVERIFY(!window.windowStates().testFlag(Qt::WindowFullScreen));
        QVERIFY(available.contains(QRect(window.framePosition(), window.size()).center()));
        // 640×480 is kept unless the available area is smaller.
        QCOMPARE(window.size(), QSize(640, 480).boundedTo(available.size()));

        // Going full screen is remembered for the screen it happened on.
        window.showFullScreen();
        QTRY_VERIFY(window.windowStates().testFlag(Qt::WindowFullScreen));
        // save writes without closing the window and returns whether the write succeeded.
        QVERIFY(keeper.save());
        QVERIFY(PlayerViewGeometry::fromText(*preferences.getString(PlayerViewGeometryKeeper::preferenceKey))->fullScreen);
    }
};

// QTEST_MAIN sets up a GUI application, which QWindow and QScreen need.
QTEST_MAIN(TestPlayerView)
#include "test_player_view.moc"
