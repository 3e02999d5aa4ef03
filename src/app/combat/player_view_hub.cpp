/*
 * Keeps per-encounter visibility sets for the player view and owns its single window. Each
 * followed encounter has a known set, the combatants already seen, and a hidden set. follow seeds
 * known with the current combatants, and followStore adds later arrivals, hiding those that are
 * not players. Both sets are stored as JSON under visibilityKey after each change, and
 * visibilityChanged tells PlayerView models to rebuild. open creates the QML window once or reuses
 * it, tying its life to its own visibility and to the window that opened it. create hands the
 * instance given to setInstance to QML as a singleton.
 */
#include "app/combat/player_view_hub.h"

#include "app/combat/player_view_geometry.h"
#include "app/message_hub.h"
#include "data/preferences_store.h"
#include "state/game_store.h"
#include "utils/json.h"
#include "utils/qml_singleton.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>

namespace questory {

namespace {

QPointer<PlayerViewHub> s_instance;

// The repository's own words for a write the store refused.
const QString saveFailed = QStringLiteral("Impossibile salvare i dati locali.");

Json sortedIds(const QSet<QString> &ids)
{
    // Sorted so that the same set always gives the same stored text, whatever the hash order.
    QStringList list(ids.begin(), ids.end());
    list.sort();
    Json array = Json::array();
    for (const QString &id : list)
        array.push_back(json::fromQString(id));
    return array;
}

QSet<QString> idSet(const Json &value)
{
    QSet<QString> ids;
    // A value that is not an array gives an empty set, and entries that are not strings are
    // skipped, so a damaged value only loses ids.
    if (!value.is_array())
        return ids;
    for (const Json &id : value) {
        if (id.is_string())
            ids.insert(json::toQString(id));
    }
    return ids;
}

} // namespace

PlayerViewHub::PlayerViewHub(GameStore &store, PreferencesStore &preferences, MessageHub *messages, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_preferences(preferences)
    , m_messages(messages)
{
    // Loaded before the store connection, so followStore works on the stored sets.
    load();
    connect(&m_store, &GameStore::changed, this, &PlayerViewHub::followStore);
    // Gone before the engine that made it (closing first stores its geometry).
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        // A local QPointer copy is kept because close can clear m_window through the
        // visibleChanged handler, which only schedules deleteLater. The copy still reaches the
        // window for the immediate delete.
        QPointer<QQuickWindow> window = m_window;
        if (window)
            window->close();
        delete window.data();
    });
}

PlayerViewHub::~PlayerViewHub()
{
    // Deletes the window directly, since it is owned by C++ and not by the QML engine.
    if (m_window)
        delete m_window.data();
}

void PlayerViewHub::load()
{
    // Cleared first, so a missing or unreadable value leaves no entries.
    m_entries.clear();
    const std::optional<QString> text = m_preferences.getString(visibilityKey);
    if (!text)
        return;
    Json stored;
    try {
        stored = json::parse(*text);
    } catch (const std::exception &) {
        // Unreadable: start over rather than fail; hiding again is cheap.
        return;
    }
    if (!stored.is_object())
        return;
    // Keys are encounter ids. Values that are not objects are skipped, and a missing "known" or
    // "hidden" leaves that set empty.
    for (auto it = stored.begin(); it != stored.end(); ++it) {
        if (!it.value().is_object())
            continue;
        Entry entry;
        if (it.value().contains("known"))
            entry.known = idSet(it.value()["known"]);
        if (it.value().contains("hidden"))
            entry.hidden = idSet(it.value()["hidden"]);
        m_entries.insert(QString::fromStdString(it.key()), entry);
    }
}

void PlayerViewHub::save()
{
    QStringList encounters = m_entries.keys();
    encounters.sort();
    Json stored = Json::object();
    for (const QString &encounterId : encounters) {
        const Entry &entry = m_entries.value(encounterId);
        Json object = Json::object();
        object["known"] = sortedIds(entry.known);
        object["hidden"] = sortedIds(entry.hidden);
        stored[encounterId.toStdString()] = std::move(object);
    }
    // With no entries, the key is removed rather than stored as an empty object; if either write
    // fails, the store's error is shown.
    const bool written = m_entries.isEmpty() ? m_preferences.remove(visibilityKey)
                                             : m_preferences.setString(visibilityKey, json::dumpCompact(stored));
    if (!written && m_messages)
        m_messages->showError(saveFailed);
}

bool PlayerViewHub::isHidden(const QString &encounterId, const QString &combatantId) const
{
    const auto it = m_entries.constFind(encounterId);
    return it != m_entries.constEnd() && it->hidden.contains(combatantId);
}

void PlayerViewHub::setHidden(const QString &encounterId, const QString &combatantId, bool hidden)
{
    // follow runs first, so an encounter not yet tracked gets its entry. An encounter missing from
    // the store gets none, and nothing changes. Asking for the state a combatant already has does
    // nothing: no save and no signal.
    follow(encounterId);
    auto it = m_entries.find(encounterId);
    if (it == m_entries.end() || it->hidden.contains(combatantId) == hidden)
        return;
    if (hidden)
        it->hidden.insert(combatantId);
    else
        it->hidden.remove(combatantId);
    save();
    Q_EMIT visibilityChanged(encounterId);
}

void PlayerViewHub::follow(const QString &encounterId)
{
    // An encounter already tracked keeps its sets as they are.
    if (m_entries.contains(encounterId))
        return;
    const std::optional<Encounter> encounter = m_store.encounterById(encounterId);
    if (!encounter)
        return;
    // Whatever is in the fight when its player view first looks at it is visible: the
    // game master hides from here what the players should not see yet.
    Entry entry;
    for (const Combatant &combatant : encounter->combatants)
        entry.known.insert(combatant.id);
    m_entries.insert(encounterId, entry);
    save();
}

void PlayerViewHub::followStore()
{
    bool changedAny = false;
    QStringList changedEncounters;
    // Entries whose encounter has left the store are erased. erase returns the next iterator, so
    // the loop only advances explicitly on the other path.
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        const std::optional<Encounter> encounter = m_store.encounterById(it.key());
        if (!encounter) {
            it = m_entries.erase(it);
            changedAny = true;
            continue;
        }
        bool changed = false;
        // Only ids not yet known are handled, and each one becomes known. A newcomer that is not a
        // player starts hidden, so a monster added mid-fight stays off the players' screen until
        // the game master shows it. Party members added later are visible at once.
        for (const Combatant &combatant : encounter->combatants) {
            if (it->known.contains(combatant.id))
                continue;
            it->known.insert(combatant.id);
            if (!combatant.isPlayer)
                it->hidden.insert(combatant.id);
            changed = true;
        }
        if (changed) {
            changedAny = true;
            changedEncounters.append(it.key());
        }
        ++it;
    }
    // Nothing is saved unless something changed. An erased encounter causes a save but no signal.
    if (!changedAny)
        return;
    save();
    for (const QString &encounterId : std::as_const(changedEncounters))
        Q_EMIT visibilityChanged(encounterId);
}

QQuickWindow *PlayerViewHub::window() const
{
    return m_window.data();
}

QString PlayerViewHub::encounterId() const
{
    // The window's encounter lives in its QML property, so this is empty when no window is open.
    return m_window ? m_window->property("encounterId").toString() : QString();
}

void PlayerViewHub::open(QObject *from, const QString &encounterId)
{
    // Followed before showing, so the hidden sets exist when the view's model rebuilds.
    follow(encounterId);
    if (m_window) {
        // An existing window is reused: it switches to the new encounter and is brought forward,
        // so at most one player view exists.
        m_window->setProperty("encounterId", encounterId);
        if (!m_window->isVisible())
            m_window->show();
        m_window->raise();
        m_window->requestActivate();
        Q_EMIT windowChanged();
        return;
    }
    // Without a QML engine reachable from the caller, no window can be made.
    QQmlEngine *engine = from ? qmlEngine(from) : nullptr;
    if (!engine)
        return;
    QQmlComponent component(engine, QUrl(windowUrl));
    // Made in the engine's root context, so it outlives the screen that opened it.
    QObject *object = component.createWithInitialProperties({{QStringLiteral("encounterId"), encounterId}},
                                                            engine->rootContext());
    auto *window = qobject_cast<QQuickWindow *>(object);
    if (!window) {
        qWarning("The player view could not be created: %s", qPrintable(component.errorString()));
        delete object;
        return;
    }
    // C++ ownership keeps the JavaScript garbage collector from deleting a window this hub still
    // points to.
    QJSEngine::setObjectOwnership(window, QJSEngine::CppOwnership);
    m_window = window;

    // It goes when it is closed, and closes with the window of the screen that opened it
    // (otherwise the program would stay running behind a lone player view).
    connect(window, &QWindow::visibleChanged, this, [this, window](bool visible) {
        // The comparison with m_window ignores a window that has already been replaced or cleared.
        if (!visible && m_window == window) {
            m_window.clear();
            window->deleteLater();
            Q_EMIT windowChanged();
        }
    });
    QWindow *owner = nullptr;
    // The owner is the caller's window, whether the caller is an item inside it or the window
    // itself.
    if (auto *item = qobject_cast<QQuickItem *>(from))
        owner = item->window();
    else
        owner = qobject_cast<QWindow *>(from);
    if (owner) {
        connect(owner, &QWindow::visibleChanged, window, [window](bool visible) {
            if (!visible)
                window->close();
        });
    }

    // Parented to the window, so the keeper is deleted with it; restoreAndShow shows the window
    // for the first time.
    auto *keeper = new PlayerViewGeometryKeeper(*window, m_preferences, window);
    keeper->restoreAndShow();
    window->requestActivate();
    Q_EMIT windowChanged();
}

void PlayerViewHub::close()
{
    if (m_window)
        m_window->close();
}

void PlayerViewHub::setInstance(PlayerViewHub *instance)
{
    s_instance = instance;
}

PlayerViewHub *PlayerViewHub::create(QQmlEngine *, QJSEngine *)
{
    // Gives QML the instance registered through setInstance; the pointer is null if none was set
    // or it has been destroyed.
    return handOverSingleton(s_instance.data(), "PlayerViewHub");
}

} // namespace questory
