#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;
class QQuickWindow;
class QWindow;

namespace questory {

class GameStore;
class MessageHub;
class PreferencesStore;

// What the players' screen may show, and the one player-view window.
//
// Hidden combatants are kept per encounter in the preferences entry
// "player_view_visibility", never in the encounter record: a spoiler hidden before a
// crash stays hidden after it, and the stored and synchronised game data stay as they
// are. An encounter gets its entry the first time a player view (or the game master's
// list) looks at it; from then on every monster that joins it starts hidden (a
// reinforcement the players have not seen yet), while party members start visible.
// Entries of encounters that no longer exist are dropped.
class PlayerViewHub : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QQuickWindow *window READ window NOTIFY windowChanged)
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY windowChanged)
    // The encounter the open window shows; empty while it is closed.
    Q_PROPERTY(QString encounterId READ encounterId NOTIFY windowChanged)

public:
    static inline const QString visibilityKey = QStringLiteral("player_view_visibility");
    static inline const QString windowUrl = QStringLiteral("qrc:/qt/qml/Questory/qml/combat/PlayerViewWindow.qml");

    PlayerViewHub(GameStore &store, PreferencesStore &preferences, MessageHub *messages, QObject *parent = nullptr);
    ~PlayerViewHub() override;

    PreferencesStore &preferences() const { return m_preferences; }

    Q_INVOKABLE bool isHidden(const QString &encounterId, const QString &combatantId) const;
    Q_INVOKABLE void setHidden(const QString &encounterId, const QString &combatantId, bool hidden);
    // Starts keeping the encounter's hidden set (see the class comment); nothing
    // happens for an encounter already kept or one that does not exist.
    Q_INVOKABLE void follow(const QString &encounterId);
    bool follows(const QString &encounterId) const { return m_entries.contains(encounterId); }

    // Opens the player view on the encounter (or switches the open one to it and brings
    // it forward). from: any item of the engine's screens; the window closes with that
    // item's window.
    Q_INVOKABLE void open(QObject *from, const QString &encounterId);
    Q_INVOKABLE void close();

    QQuickWindow *window() const;
    bool isOpen() const { return window() != nullptr; }
    QString encounterId() const;

    static void setInstance(PlayerViewHub *instance);
    static PlayerViewHub *create(QQmlEngine *, QJSEngine *);

Q_SIGNALS:
    // The hidden set of that encounter changed.
    void visibilityChanged(const QString &encounterId);
    void windowChanged();

private:
    struct Entry
    {
        QSet<QString> known;
        QSet<QString> hidden;
    };

    void load();
    void save();
    void followStore();

    GameStore &m_store;
    PreferencesStore &m_preferences;
    QPointer<MessageHub> m_messages;
    QHash<QString, Entry> m_entries;
    QPointer<QQuickWindow> m_window;
};

} // namespace questory
