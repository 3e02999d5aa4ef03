/*
 * Connects QML screens to the game store. Queries read the store directly, while each write is
 * wrapped in a small coroutine that awaits the store operation and yields the id of the record it
 * concerns. run awaits that coroutine, shows any thrown error on the message bar and otherwise
 * calls the QML callback with the id. The facade relays the store's change signal and counts it in
 * a revision number, so bindings can evaluate again. One instance is registered through
 * setInstance before QML asks for it through create.
 */
#include "app/game_facade.h"

#include "app/message_hub.h"
#include "utils/qml_singleton.h"
#include "state/game_store.h"
#include "utils/errors.h"

#include <QQmlEngine>
#include <QVariantMap>

namespace questory {

namespace {

// A QPointer, so s_instance.data() yields null rather than a dangling pointer once the registered
// facade is destroyed.
QPointer<GameFacade> s_instance;

// The arguments are taken by value because the coroutine can outlive the caller's references; it
// returns the id that the store gave the new campaign.
QCoro::Task<QString> addCampaignWork(GameStore *store, QString name, GameEdition edition, QString dmName, QString description)
{
    const Campaign campaign = co_await store->addCampaign(std::move(name), edition, std::move(dmName), std::move(description));
    co_return campaign.id;
}

QCoro::Task<QString> updateCampaignWork(GameStore *store, Campaign campaign)
{
    // The id is copied before the campaign is moved into the store call, because the moved-from
    // record can no longer be relied on.
    const QString id = campaign.id;
    co_await store->updateCampaign(std::move(campaign));
    co_return id;
}

QCoro::Task<QString> deleteCampaignWork(GameStore *store, QString id)
{
    co_await store->deleteCampaign(id);
    co_return id;
}

QCoro::Task<QString> addSessionWork(GameStore *store, QString campaignId, DateTime date, QString loot, QString notes,
                                    QString summary, QString title)
{
    const Session session = co_await store->addSession(std::move(campaignId), date, std::move(loot), std::move(notes),
                                                       std::move(summary), std::move(title));
    co_return session.id;
}

QCoro::Task<QString> updateSessionWork(GameStore *store, Session session)
{
    const QString id = session.id;
    co_await store->updateSession(std::move(session));
    co_return id;
}

QCoro::Task<QString> deleteSessionWork(GameStore *store, QString id)
{
    co_await store->deleteSession(id);
    co_return id;
}

} // namespace

GameFacade::GameFacade(GameStore &store, MessageHub &messages, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_messages(messages)
{
    // Each store change bumps revision before changed is emitted, so a binding that reads revision
    // sees the new value when it is notified.
    connect(&m_store, &GameStore::changed, this, [this] {
        ++m_revision;
        Q_EMIT changed();
    });
}

QVariantList GameFacade::editions() const
{
    QVariantList list;
    for (const GameEdition edition : game_edition::all)
        list.append(QVariantMap{{QStringLiteral("id"), game_edition::id(edition)},
                                {QStringLiteral("label"), game_edition::label(edition)}});
    return list;
}

QVariant GameFacade::campaignById(const QString &id) const
{
    const auto campaign = m_store.campaignById(id);
    return campaign ? QVariant::fromValue(*campaign) : QVariant();
}

QDateTime GameFacade::now() const
{
    return m_store.now().toQDateTime();
}

QDateTime GameFacade::startOfDay(int year, int month, int day) const
{
    return QDateTime(QDate(year, month, day), QTime(0, 0), Qt::LocalTime);
}

bool GameFacade::saveCampaign(QObject *context, const QString &campaignId, const QString &name, const QString &editionId,
                              const QString &dmName, const QString &description, const QJSValue &onSaved)
{
    const QString trimmedName = name.trimmed();
    if (trimmedName.isEmpty()) {
        m_messages.show(qtTrId("campaignNameRequired"));
        return false;
    }
    const GameEdition edition = game_edition::fromId(editionId);
    // An empty id means a new campaign; onSaved then receives the id created by the store.
    if (campaignId.isEmpty()) {
        // context != nullptr records whether a caller item was given at all. This lets run tell a
        // destroyed context (the callback is skipped) from no context (the callback still runs).
        run(addCampaignWork(&m_store, trimmedName, edition, dmName.trimmed(), description.trimmed()), context, onSaved,
            context != nullptr);
        return true;
    }
    auto campaign = m_store.campaignById(campaignId);
    if (!campaign) {
        // Gone meanwhile (deleted, or replaced by a synchronisation): there is nothing
        // left to update, so the editor simply closes.
        run([](QString id) -> QCoro::Task<QString> { co_return id; }(campaignId), context, onSaved, context != nullptr);
        return true;
    }
    // Only these four fields are overwritten on the copy taken from the store; every other field
    // of the campaign keeps its stored value.
    campaign->name = trimmedName;
    campaign->edition = edition;
    campaign->dmName = dmName.trimmed();
    campaign->description = description.trimmed();
    run(updateCampaignWork(&m_store, *campaign), context, onSaved, context != nullptr);
    return true;
}

void GameFacade::deleteCampaign(QObject *context, const QString &campaignId, const QJSValue &onDeleted)
{
    run(deleteCampaignWork(&m_store, campaignId), context, onDeleted, context != nullptr);
}

void GameFacade::saveSession(QObject *context, const QString &campaignId, const QString &sessionId, const QString &title,
                             const QDateTime &date, const QString &summary, const QString &notes, const QString &loot,
                             const QJSValue &onSaved)
{
    QString trimmedTitle = title.trimmed();
    if (trimmedTitle.isEmpty())
        trimmedTitle = qtTrId("sessionFallback");
    // An invalid date falls back to the store's current time; both the new-session path and the
    // changed-date path use this value.
    const DateTime when = date.isValid() ? DateTime(date) : m_store.now();

    if (sessionId.isEmpty()) {
        run(addSessionWork(&m_store, campaignId, when, loot.trimmed(), notes.trimmed(), summary.trimmed(), trimmedTitle),
            context, onSaved, context != nullptr);
        return;
    }
    // The session is looked up only among campaignId's sessions, so a sessionId that belongs to
    // another campaign is treated as missing.
    const QList<Session> sessions = m_store.sessionsOf(campaignId);
    const auto it = std::find_if(sessions.cbegin(), sessions.cend(), [&](const Session &s) { return s.id == sessionId; });
    if (it == sessions.cend()) {
        // As in saveCampaign, a session that no longer exists is not recreated; the callback still
        // receives the id, so the editor can close.
        run([](QString id) -> QCoro::Task<QString> { co_return id; }(sessionId), context, onSaved, context != nullptr);
        return;
    }
    Session session = *it;
    session.title = trimmedTitle;
    session.summary = summary.trimmed();
    session.notes = notes.trimmed();
    session.loot = loot.trimmed();
    // An untouched date keeps its exact stored value (microseconds included).
    if (session.date.toQDateTime() != date)
        session.date = when;
    run(updateSessionWork(&m_store, std::move(session)), context, onSaved, context != nullptr);
}

void GameFacade::deleteSession(QObject *context, const QString &sessionId, const QJSValue &onDeleted)
{
    run(deleteSessionWork(&m_store, sessionId), context, onDeleted, context != nullptr);
}

QCoro::Task<> GameFacade::run(QCoro::Task<QString> work, QPointer<QObject> context, QJSValue callback, bool hasContext)
{
    // Taken before the first suspension, because the facade may be destroyed while work is
    // pending. self then reads null, and neither the message bar nor the callback is touched.
    QPointer<GameFacade> self(this);
    QString result;
    // A QuestoryError shows its message(), another std::exception shows its what(); after either
    // of them the callback is not called.
    try {
        result = co_await std::move(work);
    } catch (const QuestoryError &error) {
        if (self)
            self->m_messages.showError(error.message());
        co_return;
    } catch (const std::exception &error) {
        if (self)
            self->m_messages.showError(QString::fromUtf8(error.what()));
        co_return;
    }
    // The screen that asked may have closed meanwhile; then nobody is left to tell.
    if (!self || (hasContext && !context) || !callback.isCallable())
        co_return;
    // The callback gets the id as its only argument. An exception thrown inside the JavaScript
    // comes back as an error value and is only logged.
    const QJSValue outcome = callback.call({QJSValue(result)});
    if (outcome.isError())
        qWarning("%s", qPrintable(outcome.toString()));
}

void GameFacade::setInstance(GameFacade *instance)
{
    s_instance = instance;
}

GameFacade *GameFacade::create(QQmlEngine *, QJSEngine *)
{
    return handOverSingleton(s_instance.data(), "Game");
}

} // namespace questory
