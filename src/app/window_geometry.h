#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <optional>

class QWindow;

namespace questory {

class PreferencesStore;

// Where the main window was and how big, kept from one run to the next.
struct WindowGeometry
{
    // The window's frame position and its inner size, in its last normal (not
    // maximised) state.
    QRect rect;
    bool maximized = false;

    friend bool operator==(const WindowGeometry &, const WindowGeometry &) = default;

    // One line of text for the preferences store; nullopt for text it did not write.
    QString toText() const;
    static std::optional<WindowGeometry> fromText(const QString &text);
};

// Where a window saved at `saved` goes now, given the screens' available areas (the
// primary first): the same place while its title strip is still on a screen, else
// centred on the primary screen; never larger than the screen it lands on, never
// smaller than `minimum`.
QRect placeWindow(const QRect &saved, const QList<QRect> &screens, const QSize &minimum);

// Restores a window's size and place at start and stores them when it closes, under
// the preferences entry "window_geometry". The entry is this machine's own: it is no
// game data and never synchronised.
class WindowGeometryKeeper : public QObject
{
    Q_OBJECT

public:
    static inline const QString preferenceKey = QStringLiteral("window_geometry");

    WindowGeometryKeeper(QWindow &window, PreferencesStore &preferences, QObject *parent = nullptr);

    // Applies the stored geometry (if any, placed safely) and shows the window.
    void restoreAndShow();
    // Stores the window's present geometry; false when the store refused it.
    bool save();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rememberNormal();

    QPointer<QWindow> m_window;
    PreferencesStore &m_preferences;
    QRect m_normal;
};

} // namespace questory
