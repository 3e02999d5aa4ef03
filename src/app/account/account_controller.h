#pragma once

#include "services/oracle_auth_service.h"
#include "utils/json.h"

#include <QJSEngine>
#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>

class QQmlEngine;
class QJSEngine;

namespace questory {

class GameSyncService;
class MessageHub;

// The account and the game-data sync as the account button and its dialogs see them.
// Every operation is started from a dialog (its context): when it ends, the callback
// runs and failures reach the message bar only while that dialog still exists.
class AccountController : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Account)
    QML_SINGLETON
    // "signedOut", "waitingForAccount", "syncing", "synced", "conflict", "error".
    Q_PROPERTY(QString status READ status NOTIFY syncChanged)
    // The status line's text in the interface language.
    Q_PROPERTY(QString statusText READ statusText NOTIFY syncChanged)
    Q_PROPERTY(QString lastError READ lastError NOTIFY syncChanged)
    // [{ key, label, localText, cloudText }] in the sync service's order; a text is empty
    // when that side deleted the record.
    Q_PROPERTY(QVariantList conflicts READ conflicts NOTIFY syncChanged)

public:
    // auth and sync may be null (no account features): the status stays signed out and
    // every operation reports that accounts are unavailable.
    AccountController(OracleAuthService *auth, GameSyncService *sync, MessageHub &messages, QObject *parent = nullptr);

    // Points the controller at other services (a test's fresh account and backend).
    void setServices(OracleAuthService *auth, GameSyncService *sync);

    QString status() const;
    QString statusText() const;
    QString lastError() const;
    QVariantList conflicts() const;

    // onUser(user): { uid, email, emailVerified, isAnonymous } or null when signed out.
    Q_INVOKABLE void readUser(QObject *context, const QJSValue &onUser);
    // onDone(ok).
    Q_INVOKABLE void signIn(QObject *context, const QString &email, const QString &password, const QJSValue &onDone);
    // Creates the account (upgrading a guest), then asks for the verification mail, whose
    // failure is shown without stopping. onDone(user) with the new user, or onDone(null)
    // after a failure.
    Q_INVOKABLE void createAccount(QObject *context, const QString &email, const QString &password, const QJSValue &onDone);
    Q_INVOKABLE void signOut(QObject *context, const QJSValue &onDone);
    Q_INVOKABLE void sendVerification(QObject *context);
    // Runs one synchronisation; onDone() afterwards (the status tells the outcome).
    Q_INVOKABLE void syncNow(QObject *context, const QJSValue &onDone);
    // choices: conflict key -> true (this device) / false (cloud). onDone() afterwards.
    Q_INVOKABLE void resolveConflicts(QObject *context, const QVariantMap &choices, const QJSValue &onDone);
    // Sets the password for desktop sign-in; onDone(ok).
    Q_INVOKABLE void linkPassword(QObject *context, const QString &password, const QJSValue &onDone);
    // onDone(ok); a failure is shown on the message bar.
    Q_INVOKABLE void sendPasswordReset(QObject *context, const QString &email, const QJSValue &onDone);

    // Validation of the desktop password form: the message, or an empty text.
    Q_INVOKABLE QString newPasswordProblem(const QString &password) const;
    Q_INVOKABLE QString confirmPasswordProblem(const QString &password, const QString &confirmation) const;
    Q_INVOKABLE QString emailProblem(const QString &email) const;

    // A record's JSON object on one line: {name: value, ...}, texts without quotes.
    static QString compactText(const Json &value);

    static void setInstance(AccountController *instance);
    static AccountController *create(QQmlEngine *, QJSEngine *);

Q_SIGNALS:
    void syncChanged();

private:
    using Work = QCoro::Task<QJSValue>;
    // Awaits work; then calls back with its value (if context still exists), or shows
    // the failure and calls back with failureValue.
    QCoro::Task<> run(Work work, QPointer<QObject> context, QJSValue callback, QJSValue failureValue);
    QJSValue userValue(const QJSValue &callback, const std::optional<OracleSignedInUser> &user) const;
    void showError(QPointer<QObject> context, const QString &text);
    void requireServices() const;

    QPointer<OracleAuthService> m_auth;
    QPointer<GameSyncService> m_sync;
    MessageHub &m_messages;
    // The engine that took this singleton; builds the values handed to callbacks.
    QPointer<QJSEngine> m_engine;
};

} // namespace questory
