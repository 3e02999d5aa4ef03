#pragma once

#include "app/window_geometry.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <optional>

class QWindow;

namespace questory {

class PreferencesStore;

// Where the player view was, how big, and whether it filled its screen.
struct PlayerViewGeometry
{
    // The frame position and inner size of its last normal (windowed) state.
    QRect rect;
    bool maximized = false;
    bool fullScreen = false;

    friend bool operator==(const PlayerViewGeometry &, const PlayerViewGeometry &) = default;

    // "x,y,w,h,normal|maximized|fullscreen"; fromText gives nullopt for anything else.
    QString toText() const;
    static std::optional<PlayerViewGeometry> fromText(const QString &text);
};

// The screen (index into screens) the saved window stood on, when that screen is still
// there: full screen is taken up again only there, never on a screen it was not on.
std::optional<qsizetype> screenOf(const QRect &saved, const QList<QRect> &screens);

// Restores the player view's size and place (a projector that is gone sends it back to
// the primary screen, windowed) and stores them when it closes, under
// "player_view_geometry". This machine's own setting: never synchronised.
class PlayerViewGeometryKeeper : public QObject
{
    Q_OBJECT

public:
    static inline const QString preferenceKey = QStringLiteral("player_view_geometry");

    PlayerViewGeometryKeeper(QWindow &window, PreferencesStore &preferences, QObject *parent = nullptr);

    // Applies the stored geometry (if any) and shows the window.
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
