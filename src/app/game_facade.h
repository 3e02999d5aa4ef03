#pragma once

#include "app/message_hub.h"

#include <QDateTime>
#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>

class QQmlEngine;
class QJSEngine;

namespace questory {

class GameStore;

// The game store as the screens see it: queries that return record values and the
// store's operations started from QML. An operation never blocks the screen; when it
// completes its callback runs, provided the item that started it still exists. A
// failure is reported on the message bar as the catalogue's "errorMessage".
class GameFacade : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Game)
    QML_SINGLETON
    // Grows by one on every change of the store; lets bindings follow the store.
    Q_PROPERTY(int revision READ revision NOTIFY changed)
    Q_PROPERTY(QVariantList editions READ editions CONSTANT)

public:
    GameFacade(GameStore &store, MessageHub &messages, QObject *parent = nullptr);

    GameStore &store() const { return m_store; }
    int revision() const { return m_revision; }

    // [{ id, label }] in menu order.
    QVariantList editions() const;

    // The Campaign record, or null when there is none with that id.
    Q_INVOKABLE QVariant campaignById(const QString &id) const;
    Q_INVOKABLE QDateTime now() const;
    // The given day at midnight, local time.
    Q_INVOKABLE QDateTime startOfDay(int year, int month, int day) const;

    // Campaign editor: trims the texts; a blank name is refused with the message
    // "campaignNameRequired" (returns false, nothing stored). An empty campaignId
    // creates a campaign. onSaved(campaignId) runs once the writes are done.
    Q_INVOKABLE bool saveCampaign(QObject *context, const QString &campaignId, const QString &name,
                                  const QString &editionId, const QString &dmName, const QString &description,
                                  const QJSValue &onSaved = QJSValue());
    // Deletes the campaign with everything that belongs to it; onDeleted() afterwards.
    Q_INVOKABLE void deleteCampaign(QObject *context, const QString &campaignId, const QJSValue &onDeleted = QJSValue());

    // Session editor: trims the texts and uses "sessionFallback" for an empty title. An
    // empty sessionId records a new session of campaignId. onSaved() afterwards.
    Q_INVOKABLE void saveSession(QObject *context, const QString &campaignId, const QString &sessionId,
                                 const QString &title, const QDateTime &date, const QString &summary,
                                 const QString &notes, const QString &loot, const QJSValue &onSaved = QJSValue());
    Q_INVOKABLE void deleteSession(QObject *context, const QString &sessionId, const QJSValue &onDeleted = QJSValue());

    static void setInstance(GameFacade *instance);
    static GameFacade *create(QQmlEngine *, QJSEngine *);

Q_SIGNALS:
    void changed();

private:
    // Awaits work, then calls back (if context still exists) or reports the failure.
    QCoro::Task<> run(QCoro::Task<QString> work, QPointer<QObject> context, QJSValue callback, bool hasContext);

    GameStore &m_store;
    MessageHub &m_messages;
    int m_revision = 0;
};

} // namespace questory
