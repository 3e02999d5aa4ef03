/*
 * Checks the text form in which a window's size and place are stored, the rule that fits a saved
 * rectangle onto the screens present now, and a real window that saves its geometry when it closes
 * and gets it back at the next start. Each `_data` slot feeds the slot of the same name with rows,
 * so parsing and placement are tested as pure functions. The last two slots use an in-memory
 * preferences store, so the keeper's reads and writes can be seen, and one of them makes that
 * store refuse a key.
 */
#include "app/window_geometry.h"
#include "support/memory_preferences_store.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

using namespace questory;

// The main window's size and place from one run to the next.
class TestWindowGeometry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The stored text has five comma-separated parts: x, y, width, height and a state word. The
    // rows mark what fromText accepts and which malformed shapes must give no value at all.
    void storedText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<bool>("maximized");
        QTest::newRow("normal") << "10,20,800,600,normal" << true << QRect(10, 20, 800, 600) << false;
        // A negative x is accepted, so a window on a screen to the left of the primary keeps its
        // place.
        QTest::newRow("maximised") << "-1200,0,1024,720,maximized" << true << QRect(-1200, 0, 1024, 720) << true;
        QTest::newRow("empty") << "" << false << QRect() << false;
        QTest::newRow("too few parts") << "1,2,3,4" << false << QRect() << false;
        QTest::newRow("too many parts") << "1,2,3,4,normal,5" << false << QRect() << false;
        QTest::newRow("not a number") << "a,2,300,400,normal" << false << QRect() << false;
        // A zero width is refused, and so is the negative height in the next row, so readable text
        // always has a positive size.
        QTest::newRow("no width") << "1,2,0,400,normal" << false << QRect() << false;
        QTest::newRow("negative height") << "1,2,300,-4,normal" << false << QRect() << false;
        // Only the two state words of the readable rows are accepted; any other word makes the
        // whole text unreadable.
        QTest::newRow("unknown state") << "1,2,300,400,fullscreen" << false << QRect() << false;
    }

    void storedText()
    {
        QFETCH(QString, text);
        QFETCH(bool, readable);
        const std::optional<WindowGeometry> geometry = WindowGeometry::fromText(text);
        QCOMPARE(geometry.has_value(), readable);
        // Refused rows stop here, since there is no geometry to compare.
        if (!readable)
            return;
        QFETCH(QRect, rect);
        QFETCH(bool, maximized);
        QCOMPARE(geometry->rect, rect);
        QCOMPARE(geometry->maximized, maximized);
        // toText must give back exactly the text that was read, so for these rows the text form is
        // canonical.
        QCOMPARE(geometry->toText(), text);
    }

    void placement_data()
    {
        QTest::addColumn<QRect>("saved");
        QTest::addColumn<QList<QRect>>("screens");
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<QRect>("placed");
        const QRect full(0, 0, 1920, 1080);
        const QRect second(1920, 0, 1280, 1024);
        const QSize minimum(320, 400);
        QTest::newRow("where it was") << QRect(100, 100, 800, 600) << QList{full} << minimum << QRect(100, 100, 800, 600);
        QTest::newRow("on the second screen")
            << QRect(2000, 100, 800, 600) << QList{full, second} << minimum << QRect(2000, 100, 800, 600);
        // Nothing of the saved rectangle at x 2000 lies on the only screen left. The window keeps
        // its size and is centred: (1920-800)/2 = 560 and (1080-600)/2 = 240.
        QTest::newRow("second screen gone: centred on the primary")
            << QRect(2000, 100, 800, 600) << QList{full} << minimum << QRect(560, 240, 800, 600);
        // The top at -500 puts the title bar above every screen, and this row expects the same
        // centring even though part of the body still overlaps the screen.
        QTest::newRow("title above every screen")
            << QRect(100, -500, 800, 600) << QList{full} << minimum << QRect(560, 240, 800, 600);
        // The 2500x1400 size is cut down to the 1280x800 screen, and the origin stays where it
        // was.
        QTest::newRow("larger than the screen now")
            << QRect(0, 0, 2500, 1400) << QList{QRect(0, 0, 1280, 800)} << minimum << QRect(0, 0, 1280, 800);
        // The window is off-screen and also too large. It is shrunk to the primary, and centring
        // an equal size gives 0,0.
        QTest::newRow("gone and larger than the primary")
            << QRect(3000, 0, 2500, 1400) << QList{QRect(0, 0, 1280, 800)} << minimum << QRect(0, 0, 1280, 800);
        // The right edge at 1500+800 = 2300 passes 1920, so the window moves left by 380 to x 1120
        // with its size unchanged.
        QTest::newRow("hanging over the right edge")
            << QRect(1500, 100, 800, 600) << QList{full} << minimum << QRect(1120, 100, 800, 600);
        // The available area begins at y 32, so a saved y of 0 is pushed down to 32.
        QTest::newRow("below a top panel")
            << QRect(100, 0, 800, 600) << QList{QRect(0, 32, 1920, 1048)} << minimum << QRect(100, 32, 800, 600);
        // The minimum wins over the saved size: 200x150 grows to 320x400 and the position is kept.
        QTest::newRow("smaller than the window allows")
            << QRect(100, 100, 200, 150) << QList{full} << minimum << QRect(100, 100, 320, 400);
        // With an empty screen list, the saved rectangle comes back untouched.
        QTest::newRow("no screens known") << QRect(5, 5, 640, 480) << QList<QRect>{} << minimum << QRect(5, 5, 640, 480);
    }

    void placement()
    {
        QFETCH(QRect, saved);
        QFETCH(QList<QRect>, screens);
        QFETCH(QSize, minimum);
        QFETCH(QRect, placed);
        QCOMPARE(placeWindow(saved, screens, minimum), placed);
    }

    // A real window: the size and place stored when it closes come back at the next start.
    void closedWindowOpensWhereItWas()
    {
        // The store starts empty, so the first restoreAndShow has nothing to read and the window
        // keeps the 1024x720 set before it.
        test::MemoryPreferencesStore preferences;
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // Offsets from the corner of the available area keep the wanted place fully on the primary
        // screen, so placement should not move it.
        const QRect wanted(screen.x() + 30, screen.y() + 40, 420, 360);
        {
            // The inner scope destroys the first window and its keeper before the second pair
            // reads the store.
            QWindow window;
            window.resize(1024, 720);
            WindowGeometryKeeper keeper(window, preferences);
            keeper.restoreAndShow();
            QVERIFY(window.isVisible());
            // Showing the window writes nothing; the key is expected only after the window is
            // closed.
            QVERIFY(!preferences.contains(WindowGeometryKeeper::preferenceKey));
            window.resize(wanted.size());
            window.setFramePosition(wanted.topLeft());
            // QTRY waits, because the window system may apply the resize and the move later.
            QTRY_COMPARE(window.size(), wanted.size());
            QTRY_COMPARE(window.framePosition(), wanted.topLeft());
            window.close();
        }
        // The expected text pairs the frame position with the client size, in the normal state.
        const WindowGeometry expected{wanted, false};
        QCOMPARE(preferences.getString(WindowGeometryKeeper::preferenceKey), expected.toText());

        QWindow next;
        next.resize(1024, 720);
        WindowGeometryKeeper keeper(next, preferences);
        keeper.restoreAndShow();
        QVERIFY(next.isVisible());
        QCOMPARE(next.size(), wanted.size());
        QCOMPARE(next.framePosition(), wanted.topLeft());
    }

    void unreadableOrRefusedStoreLeavesTheDefaults()
    {
        test::MemoryPreferencesStore preferences;
        QVERIFY(preferences.setString(WindowGeometryKeeper::preferenceKey, QStringLiteral("garbage")));
        QWindow window;
        window.resize(640, 480);
        WindowGeometryKeeper keeper(window, preferences);
        keeper.restoreAndShow();
        QVERIFY(window.isVisible());
        // The unreadable value is ignored, and the size set before restoreAndShow remains.
        QCOMPARE(window.size(), QSize(640, 480));

        // A store that refuses the write reports it and changes nothing.
        preferences.failingKeys.insert(WindowGeometryKeeper::preferenceKey);
        // save returns false when the store refuses the key, and the old value must still be
        // there.
        QVERIFY(!keeper.save());
        QCOMPARE(preferences.getString(WindowGeometryKeeper::preferenceKey), QStringLiteral("garbage"));
    }
};

QTEST_MAIN(TestWindowGeometry)
#include "test_window_geometry.moc"
