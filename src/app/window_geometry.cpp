/*
 * Keeps a window's place and size from one run to the next. WindowGeometry turns the geometry into
 * one comma-separated line and back, placeWindow moves a saved rectangle onto the screens present
 * now, and WindowGeometryKeeper ties both to a live window. The keeper tracks the last
 * normal-state frame position and size through the window's position and size signals, writes them
 * with the maximised flag to the preferences store on close or on application quit, and at start
 * reads them back, places them and shows the window maximised or normal.
 */
#include "app/window_geometry.h"

#include "data/preferences_store.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <QWindow>
#include <algorithm>

namespace questory {

namespace {

// How much of the window's top strip (where the title bar is) must lie on a screen for
// the saved place to count as reachable.
constexpr int titleStrip = 40;
// At least this many pixels of the strip's width, or the whole width of a narrower window, must
// lie on the screen.
constexpr int reachableWidth = 120;

bool reachableOn(const QRect &window, const QRect &screen)
{
    // The strip is the window's top titleStrip pixels, or all of it when the window is shorter.
    const QRect strip(window.left(), window.top(), window.width(), std::min(titleStrip, window.height()));
    const QRect shared = strip.intersected(screen);
    // Example: an 800x600 window at x 1850 on a screen 1920 wide shares 70 pixels of width, under
    // 120, so it is not reachable there; the strip must also share at least 8 pixels of height, or
    // its whole height when shorter.
    return shared.width() >= std::min(reachableWidth, window.width()) && shared.height() >= std::min(8, strip.height());
}

} // namespace

QString WindowGeometry::toText() const
{
    // Example: a 1024x768 normal window at (100, 50) gives "100,50,1024,768,normal", the exact
    // form fromText reads back.
    return QStringLiteral("%1,%2,%3,%4,%5")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height())
        .arg(maximized ? QStringLiteral("maximized") : QStringLiteral("normal"));
}

std::optional<WindowGeometry> WindowGeometry::fromText(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    // Anything but exactly five fields, such as an empty text or an extra comma, is refused.
    if (parts.size() != 5)
        return std::nullopt;
    int numbers[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        // Surrounding spaces are allowed; a field that is not a whole number rejects the whole
        // text.
        numbers[i] = parts.at(i).trimmed().toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    const QString state = parts.at(4).trimmed();
    // A zero or negative width or height, or an unknown state word, is refused, so the keeper
    // never restores an empty window.
    if (numbers[2] <= 0 || numbers[3] <= 0 || (state != QLatin1String("maximized") && state != QLatin1String("normal")))
        return std::nullopt;
    return WindowGeometry{QRect(numbers[0], numbers[1], numbers[2], numbers[3]), state == QLatin1String("maximized")};
}

QRect placeWindow(const QRect &saved, const QList<QRect> &screens, const QSize &minimum)
{
    // With no screen known, the saved rectangle is used as it is.
    if (screens.isEmpty())
        return saved;
    // Shrunk to the screen first, then grown to the minimum, so the minimum wins on a screen
    // smaller than it.
    auto fit = [&minimum](QSize size, const QRect &screen) {
        size = size.boundedTo(screen.size());
        return size.expandedTo(minimum);
    };
    // Screens are tried in list order, primary first, and the first one holding the title strip
    // takes the window.
    for (const QRect &screen : screens) {
        if (!reachableOn(saved, screen))
            continue;
        // Example: a 1000-wide window at x 1500 on a 1920-wide screen has right edge 2499; moving
        // that edge to 1919 puts its left at 920.
        QRect placed(saved.topLeft(), fit(saved.size(), screen));
        // Pulled back in wherever it hangs over the screen's edges, top-left first.
        placed.moveRight(std::min(placed.right(), screen.right()));
        placed.moveBottom(std::min(placed.bottom(), screen.bottom()));
        // Left and top are moved last, so a window wider or taller than the screen, possible
        // through the minimum, keeps its top-left corner on the screen.
        placed.moveLeft(std::max(placed.left(), screen.left()));
        placed.moveTop(std::max(placed.top(), screen.top()));
        return placed;
    }
    // The screen it was on is gone: the same size, centred on the primary screen.
    const QRect &primary = screens.first();
    // The fitted size is centred, then pulled back so its top and left stay on the primary screen
    // when it is larger than that screen.
    QRect placed(QPoint(), fit(saved.size(), primary));
    placed.moveCenter(primary.center());
    placed.moveTop(std::max(placed.top(), primary.top()));
    placed.moveLeft(std::max(placed.left(), primary.left()));
    return placed;
}

WindowGeometryKeeper::WindowGeometryKeeper(QWindow &window, PreferencesStore &preferences, QObject *parent)
    : QObject(parent)
    , m_window(&window)
    , m_preferences(preferences)
{
    // The filter catches the window's close event, on which save runs.
    window.installEventFilter(this);
    // Each change of position or size refreshes the remembered normal rectangle; rememberNormal
    // ignores changes while the window is maximised or in another state, so the rectangle from
    // before maximising is kept.
    const auto remember = [this] { rememberNormal(); };
    connect(&window, &QWindow::xChanged, this, remember);
    connect(&window, &QWindow::yChanged, this, remember);
    connect(&window, &QWindow::widthChanged, this, remember);
    connect(&window, &QWindow::heightChanged, this, remember);
    // The last chance when the program ends some other way than by closing the window.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { static_cast<void>(save()); });
}

void WindowGeometryKeeper::rememberNormal()
{
    // Only the exact plain state counts. The frame position is paired with the inner size,
    // matching setFramePosition and resize in restoreAndShow.
    if (m_window && m_window->windowStates() == Qt::WindowNoState)
        m_normal = QRect(m_window->framePosition(), m_window->size());
}

void WindowGeometryKeeper::restoreAndShow()
{
    if (!m_window)
        return;
    // A missing entry, or text fromText refuses, leads to a plain show with the window's own
    // default geometry.
    const std::optional<QString> text = m_preferences.getString(preferenceKey);
    const std::optional<WindowGeometry> stored = text ? WindowGeometry::fromText(*text) : std::nullopt;
    if (stored) {
        // The primary screen goes first, because placeWindow tries screens in order and centres on
        // the first one when none fits.
        QList<QRect> screens;
        if (QScreen *primary = QGuiApplication::primaryScreen())
            screens.append(primary->availableGeometry());
        for (QScreen *screen : QGuiApplication::screens()) {
            if (screen != QGuiApplication::primaryScreen())
                screens.append(screen->availableGeometry());
        }
        const QRect placed = placeWindow(stored->rect, screens, m_window->minimumSize());
        // m_normal is set directly below, so a save has the placed rectangle even if no change
        // signal arrives.
        m_window->resize(placed.size());
        m_window->setFramePosition(placed.topLeft());
        m_normal = placed;
        if (stored->maximized) {
            m_window->showMaximized();
            return;
        }
    }
    m_window->show();
    // After a plain show, the window's geometry becomes the normal rectangle if it is in the plain
    // state.
    rememberNormal();
}

bool WindowGeometryKeeper::save()
{
    if (!m_window)
        return false;
    // The latest geometry is read first in case no change signal came since the last one.
    rememberNormal();
    // An invalid rectangle means nothing was ever remembered, so nothing is written and false is
    // returned.
    if (!m_normal.isValid())
        return false;
    const WindowGeometry geometry{m_normal, m_window->windowStates().testFlag(Qt::WindowMaximized)};
    const QString text = geometry.toText();
    // An unchanged text is not written again and counts as success; this also covers the second
    // call when both close and quit save.
    if (m_preferences.getString(preferenceKey) == text)
        return true;
    return m_preferences.setString(preferenceKey, text);
}

bool WindowGeometryKeeper::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Close)
        static_cast<void>(save());
    // The event is passed on, never consumed, so the window still closes.
    return QObject::eventFilter(watched, event);
}

} // namespace questory
