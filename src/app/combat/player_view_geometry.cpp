/*
 * Stores and restores the player view window's geometry as text under preferenceKey.
 * PlayerViewGeometry extends the WindowGeometry text with a fifth field, "fullscreen", and reading
 * turns that field back into "normal" so the base parser can check the rest. The keeper follows
 * the window's last windowed rectangle through its position and size signals and applies the
 * stored geometry in restoreAndShow. It writes the geometry back when the window gets a Close
 * event and when the application is about to quit.
 */
#include "app/combat/player_view_geometry.h"

#include "data/preferences_store.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace questory {

namespace {

const QString fullScreenWord = QStringLiteral("fullscreen");

// The screens' available areas, the primary first, and the screens in the same order.
QList<QScreen *> orderedScreens()
{
    QList<QScreen *> screens;
    // The primary screen goes first, so index 0 is the primary; the loop then skips it so it is
    // not listed twice.
    if (QScreen *primary = QGuiApplication::primaryScreen())
        screens.append(primary);
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen != QGuiApplication::primaryScreen())
            screens.append(screen);
    }
    return screens;
}

} // namespace

QString PlayerViewGeometry::toText() const
{
    // The base text's fifth field is replaced: a full-screen rect of 10,20,800,600 becomes
    // "10,20,800,600,fullscreen", whatever maximized holds.
    QString text = WindowGeometry{rect, maximized}.toText();
    if (fullScreen)
        text = text.section(QLatin1Char(','), 0, 3) + QLatin1Char(',') + fullScreenWord;
    return text;
}

std::optional<PlayerViewGeometry> PlayerViewGeometry::fromText(const QString &text)
{
    // section(',', 4) takes everything from the fifth field on. On a match, the first four fields
    // get ",normal" appended so that WindowGeometry::fromText still checks the rectangle.
    const bool fullScreen = text.section(QLatin1Char(','), 4).trimmed() == fullScreenWord;
    const QString windowed = fullScreen ? text.section(QLatin1Char(','), 0, 3) + QStringLiteral(",normal") : text;
    const std::optional<WindowGeometry> geometry = WindowGeometry::fromText(windowed);
    if (!geometry)
        return std::nullopt;
    return PlayerViewGeometry{geometry->rect, geometry->maximized, fullScreen};
}

std::optional<qsizetype> screenOf(const QRect &saved, const QList<QRect> &screens)
{
    // The first area that holds the saved rectangle's centre wins, so a window that straddles two
    // screens belongs to the one holding its middle.
    for (qsizetype i = 0; i < screens.size(); ++i) {
        if (screens.at(i).contains(saved.center()))
            return i;
    }
    return std::nullopt;
}

PlayerViewGeometryKeeper::PlayerViewGeometryKeeper(QWindow &window, PreferencesStore &preferences, QObject *parent)
    : QObject(parent)
    , m_window(&window)
    , m_preferences(preferences)
{
    // The filter catches Close in order to save, and the four signals keep m_normal current as the
    // window moves or resizes.
    window.installEventFilter(this);
    const auto remember = [this] { rememberNormal(); };
    connect(&window, &QWindow::xChanged, this, remember);
    connect(&window, &QWindow::yChanged, this, remember);
    connect(&window, &QWindow::widthChanged, this, remember);
    connect(&window, &QWindow::heightChanged, this, remember);
    // The result of save is dropped here and in eventFilter, so a refused write at quit goes
    // unreported.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { static_cast<void>(save()); });
}

void PlayerViewGeometryKeeper::rememberNormal()
{
    // Only a visible window with no maximized, minimized or full-screen state updates m_normal, so
    // the windowed rectangle survives time spent full screen.
    if (m_window && m_window->windowStates() == Qt::WindowNoState && m_window->isVisible())
        m_normal = QRect(m_window->framePosition(), m_window->size());
}

void PlayerViewGeometryKeeper::restoreAndShow()
{
    if (!m_window)
        return;
    const std::optional<QString> text = m_preferences.getString(preferenceKey);
    const std::optional<PlayerViewGeometry> stored = text ? PlayerViewGeometry::fromText(*text) : std::nullopt;
    if (!stored) {
        m_window->show();
        rememberNormal();
        return;
    }
    const QList<QScreen *> screens = orderedScreens();
    QList<QRect> areas;
    for (QScreen *screen : screens)
        areas.append(screen->availableGeometry());
    // The rectangle is fitted into the available areas with the window's minimum size. The screen
    // is then matched against the original stored rectangle, not the fitted one.
    const QRect placed = placeWindow(stored->rect, areas, m_window->minimumSize());
    const std::optional<qsizetype> screenIndex = screenOf(stored->rect, areas);
    if (screenIndex)
        m_window->setScreen(screens.at(*screenIndex));
    m_window->resize(placed.size());
    m_window->setFramePosition(placed.topLeft());
    // Seeded before showing, so a save straight afterwards has a valid rectangle even if no size
    // signal fires.
    m_normal = placed;
    // Its screen gone, it waits windowed on the primary screen rather than cover the
    // game master's own view.
    if (stored->fullScreen && screenIndex)
        m_window->showFullScreen();
    else if (stored->maximized && screenIndex)
        m_window->showMaximized();
    else
        m_window->show();
}

bool PlayerViewGeometryKeeper::save()
{
    if (!m_window)
        return false;
    rememberNormal();
    // An invalid rectangle means the window was never seen in a normal state, and nothing is
    // written.
    if (!m_normal.isValid())
        return false;
    const Qt::WindowStates states = m_window->windowStates();
    const PlayerViewGeometry geometry{m_normal, states.testFlag(Qt::WindowMaximized),
                                      states.testFlag(Qt::WindowFullScreen)};
    const QString text = geometry.toText();
    // Text that is already stored is not written again and counts as success.
    if (m_preferences.getString(preferenceKey) == text)
        return true;
    return m_preferences.setString(preferenceKey, text);
}

bool PlayerViewGeometryKeeper::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Close)
        static_cast<void>(save());
    return QObject::eventFilter(watched, event);
}

} // namespace questory
