/*
 * Backs the QML singleton "Account": it turns a GameSyncService's state into status strings and
 * conflict lists for the screens, and runs account and sync operations as coroutines. Each public
 * operation wraps a captureless coroutine lambda in run(), which awaits it, shows a caught error
 * through MessageHub, and passes either the result or the operation's failure value to a
 * JavaScript callback. Either service may be null, in which case requireServices() throws
 * StateError; create() gives QML a fallback instance with no services when no instance was
 * registered with setInstance(). The sync service's changed signal is forwarded as syncChanged.
 */
#include "app/account/account_controller.h"

#include "app/message_hub.h"
#include "services/game_sync_service.h"
#include "services/oracle_auth_service.h"
#include "utils/errors.h"
#include "utils/qml_singleton.h"

#include <QJSEngine>
#include <QQmlEngine>

namespace questory {

namespace {

// A QPointer becomes null when the registered controller is destroyed, so create() then falls back
// instead of returning a dangling pointer.
QPointer<AccountController> s_instance;

const QString kUnavailable = QStringLiteral("Gli account non sono disponibili in questa sessione del programma.");

// Builds a short readable form recursively: an object becomes "{name: value, ...}" and an array
// "[a, b]", so {"a":[1,"x"]} becomes "{a: [1, x]}".
void appendCompact(QString &out, const Json &value)
{
    switch (value.type()) {
    case Json::value_t::object: {
        out += QLatin1Char('{');
        bool first = true;
        for (const auto &[name, member] : value.items()) {
            // Adds the separator before every member except the first, so there is no trailing
            // comma.
            if (!first)
                out += QStringLiteral(", ");
            first = false;
            out += QString::fromStdString(name) + QStringLiteral(": ");
            appendCompact(out, member);
        }
        out += QLatin1Char('}');
        break;
    }
    case Json::value_t::array: {
        out += QLatin1Char('[');
        bool first = true;
        for (const auto &element : value) {
            if (!first)
                out += QStringLiteral(", ");
            first = false;
            appendCompact(out, element);
        }
        out += QLatin1Char(']');
        break;
    }
    case Json::value_t::string:
        // Strings are added without quotes, unlike the dump() used for other values.
        out += json::toQString(value);
        break;
    default:
        // Numbers, booleans and null use their JSON text, for example 3, true or null.
        out += QString::fromStdString(value.dump());
        break;
    }
}

} // namespace

AccountController::AccountController(OracleAuthService *auth, GameSyncService *sync, MessageHub &messages,
                                     QObject *parent)
    : QObject(parent)
    , m_auth(auth)
    , m_sync(sync)
    , m_messages(messages)
{
    // The initializers have already stored sync, so the disconnect inside setServices finds
    // nothing to remove yet, and setServices then connects the changed signal.
    setServices(auth, sync);
}

void AccountController::setServices(OracleAuthService *auth, GameSyncService *sync)
{
    // The old service is disconnected before the pointer is replaced, so its later changed signals
    // no longer reach this controller.
    if (m_sync)
        disconnect(m_sync, nullptr, this, nullptr);
    m_auth = auth;
    m_sync = sync;
    if (m_sync)
        connect(m_sync, &GameSyncService::changed, this, &AccountController::syncChanged);
    // Emitted even when the services are unchanged, so bound QML properties read their values
    // again.
    Q_EMIT syncChanged();
}

QString AccountController::status() const
{
    if (!m_sync)
        return QStringLiteral("signedOut");
    switch (m_sync->status()) {
    case GameSyncService::signedOut: return QStringLiteral("signedOut");
    case GameSyncService::waitingForAccount: return QStringLiteral("waitingForAccount");
    case GameSyncService::syncing: return QStringLiteral("syncing");
    case GameSyncService::synced: return QStringLiteral("synced");
    case GameSyncService::conflict: return QStringLiteral("conflict");
    case GameSyncService::error: return QStringLiteral("error");
    }
    // Reached only for a status value that none of the cases covers.
    return QStringLiteral("signedOut");
}

QString AccountController::statusText() const
{
    const QString current = status();
    if (current == QLatin1String("waitingForAccount"))
        return qtTrId("cloudSyncStatusWaitingForAccount");
    if (current == QLatin1String("syncing"))
        return qtTrId("cloudSyncStatusSyncing");
    if (current == QLatin1String("synced"))
        return qtTrId("cloudSyncStatusSynced");
    if (current == QLatin1String("conflict"))
        return qtTrId("cloudSyncStatusConflict");
    if (current == QLatin1String("error")) {
        const QString failure = lastError();
        // In the error state, a non-empty lastError() is put into the errorMessage translation
        // through arg(); without one, the generic error text is used.
        return failure.isEmpty() ? qtTrId("cloudSyncStatusError") : qtTrId("errorMessage").arg(failure);
    }
    return qtTrId("cloudSyncStatusSignedOut");
}

QString AccountController::lastError() const
{
    return m_sync ? m_sync->lastErrorText() : QString();
}

QVariantList AccountController::conflicts() const
{
    QVariantList list;
    if (!m_sync)
        return list;
    for (const auto &conflict : m_sync->conflicts()) {
        QVariantMap entry;
        entry[QStringLiteral("key")] = conflict.key();
        entry[QStringLiteral("label")] = conflict.label();
        // Data that is not a JSON object, such as null, gives an empty string rather than its JSON
        // text.
        entry[QStringLiteral("localText")] = conflict.localData.is_object() ? compactText(conflict.localData) : QString();
        entry[QStringLiteral("cloudText")] = conflict.cloudData.is_object() ? compactText(conflict.cloudData) : QString();
        list.append(entry);
    }
    return list;
}

QString AccountController::compactText(const Json &value)
{
    QString out;
    appendCompact(out, value);
    return out;
}

void AccountController::requireServices() const
{
    // Every operation that calls this refuses to run unless both services are present, even when
    // it uses only one of them.
    if (!m_auth || !m_sync)
        throw StateError(kUnavailable);
}

QJSValue AccountController::userValue(const QJSValue &callback, const std::optional<OracleSignedInUser> &user) const
{
    Q_UNUSED(callback);
    QJSEngine *engine = m_engine.data();
    // Returns null when there is no user or when create() has not supplied an engine, since the
    // object must be built in a QJSEngine.
    if (!user || !engine)
        return QJSValue(QJSValue::NullValue);
    QJSValue object = engine->newObject();
    object.setProperty(QStringLiteral("uid"), user->uid);
    object.setProperty(QStringLiteral("email"), user->email);
    object.setProperty(QStringLiteral("emailVerified"), user->emailVerified);
    object.setProperty(QStringLiteral("isAnonymous"), user->isAnonymous);
    return object;
}

void AccountController::showError(QPointer<QObject> context, const QString &text)
{
    // An error whose screen context has already been destroyed is dropped instead of shown.
    if (context)
        m_messages.showError(text);
}

QCoro::Task<> AccountController::run(Work work, QPointer<QObject> context, QJSValue callback, QJSValue failureValue)
{
    // The QPointer shows whether the controller was destroyed during the co_await, which the plain
    // this pointer cannot show.
    QPointer<AccountController> self(this);
    // Starts as the failure value, so if the work throws, the callback receives that value.
    QJSValue result = failureValue;
    try {
        result = co_await std::move(work);
    } catch (const QuestoryError &error) {
        if (self)
            showError(context, error.message());
    } catch (const std::exception &error) {
        if (self)
            showError(context, QString::fromUtf8(error.what()));
    }
    // The callback is called only while both the controller and the context still exist, and only
    // if it is callable; sendVerification passes an undefined value, so it is never called.
    if (!self || !context || !callback.isCallable())
        co_return;
    callback.call({result});
}

// The operations below are captureless coroutines: their arguments live in the
// coroutine frame, so nothing dangles while they wait.

void AccountController::readUser(QObject *context, const QJSValue &onUser)
{
    auto work = [](QPointer<AccountController> self, QJSValue callback) -> Work {
        // A missing auth service yields null instead of an error, so reading the user on the
        // fallback instance shows no message.
        if (!self || !self->m_auth)
            co_return QJSValue(QJSValue::NullValue);
        const auto user = co_await self->m_auth->currentUser();
        co_return self ? self->userValue(callback, user) : QJSValue(QJSValue::NullValue);
    };
    [[maybe_unused]] auto running = run(work(this, onUser), context, onUser, QJSValue(QJSValue::NullValue));
}

void AccountController::signIn(QObject *context, const QString &email, const QString &password, const QJSValue &onDone)
{
    auto work = [](QPointer<AccountController> self, QString email, QString password) -> Work {
        // requireServices() throws before any service is called.
        self->requireServices();
        co_await self->m_auth->signIn(email, password);
        co_return QJSValue(true);
    };
    [[maybe_unused]] auto running = run(work(this, email, password), context, onDone, QJSValue(false));
}

void AccountController::createAccount(QObject *context, const QString &email, const QString &password,
                                      const QJSValue &onDone)
{
    auto work = [](QPointer<AccountController> self, QPointer<QObject> context, QString email, QString password,
                   QJSValue callback) -> Work {
        self->requireServices();
        co_await self->m_auth->signUp(email, password);
        // The controller can be destroyed while signUp is awaited, so it is checked again after
        // every co_await.
        if (!self)
            co_return QJSValue(QJSValue::NullValue);
        // The account exists now; a verification mail that cannot be sent is reported
        // but does not undo it.
        std::optional<QString> mailFailure;
        // Only QuestoryError is captured here; the created account stays even when the
        // verification mail fails.
        try {
            co_await self->m_auth->sendEmailVerification();
        } catch (const QuestoryError &error) {
            mailFailure = error.message();
        }
        if (!self)
            co_return QJSValue(QJSValue::NullValue);
        if (mailFailure)
            self->showError(context, *mailFailure);
        // Read after the sign-up and the mail attempt, so the callback receives the new user's
        // current fields, including emailVerified.
        const auto user = co_await self->m_auth->currentUser();
        co_return self ? self->userValue(callback, user) : QJSValue(QJSValue::NullValue);
    };
    [[maybe_unused]] auto running = run(work(this, context, email, password, onDone), context, onDone,
                                        QJSValue(QJSValue::NullValue));
}

void AccountController::signOut(QObject *context, const QJSValue &onDone)
{
    auto work = [](QPointer<AccountController> self) -> Work {
        self->requireServices();
        co_await self->m_auth->signOut();
        co_return QJSValue(true);
    };
    [[maybe_unused]] auto running = run(work(this), context, onDone, QJSValue(false));
}

void AccountController::sendVerification(QObject *context)
{
    auto work = [](QPointer<AccountController> self, QPointer<QObject> context) -> Work {
        self->requireServices();
        co_await self->m_auth->sendEmailVerification();
        if (self && context)
            self->m_messages.show(qtTrId("oracleImageVerificationSent"));
        co_return QJSValue(true);
    };
    // There is no callback; success is confirmed through the message hub instead.
    [[maybe_unused]] auto running = run(work(this, context), context, QJSValue(), QJSValue(false));
}

void AccountController::syncNow(QObject *context, const QJSValue &onDone)
{
    auto work = [](QPointer<AccountController> self) -> Work {
        self->requireServices();
        co_await self->m_sync->sync();
        co_return QJSValue(true);
    };
    [[maybe_unused]] auto running = run(work(this), context, onDone, QJSValue(false));
}

void AccountController::resolveConflicts(QObject *context, const QVariantMap &choices, const QJSValue &onDone)
{
    // The choices are converted before the coroutine starts; a value that does not convert to bool
    // becomes false.
    QHash<QString, bool> map;
    for (auto it = choices.cbegin(); it != choices.cend(); ++it)
        map.insert(it.key(), it.value().toBool());
    auto work = [](QPointer<AccountController> self, QHash<QString, bool> map) -> Work {
        self->requireServices();
        co_await self->m_sync->resolveConflicts(map);
        co_return QJSValue(true);
    };
    [[maybe_unused]] auto running = run(work(this, map), context, onDone, QJSValue(false));
}

void AccountController::linkPassword(QObject *context, const QString &password, const QJSValue &onDone)
{
    auto work = [](QPointer<AccountController> self, QPointer<QObject> context, QString password) -> Work {
        self->requireServices();
        co_await self->m_auth->linkEmailPassword(password);
        if (self && context)
            self->m_messages.show(qtTrId("cloudSyncPasswordLinked"));
        co_return QJSValue(true);
    };
    [[maybe_unused]] auto running = run(work(this, context, password), context, onDone, QJSValue(false));
}

void AccountController::sendPasswordReset(QObject *context, const QString &email, const QJSValue &onDone)
{
    auto work = [](QPointer<AccountController> self, QString email) -> Work {
        self->requireServices();
        co_await self->m_auth->sendPasswordReset(email);
        co_return QJSValue(true);
    };
    [[maybe_unused]] auto running = run(work(this, email), context, onDone, QJSValue(false));
}

QString AccountController::newPasswordProblem(const QString &password) const
{
    if (password.isEmpty())
        return qtTrId("cloudSyncPasswordRequired");
    // size() counts UTF-16 code units: "12345" is too short and "123456" is accepted.
    if (password.size() < 6)
        return qtTrId("cloudSyncPasswordTooShort");
    return {};
}

QString AccountController::confirmPasswordProblem(const QString &password, const QString &confirmation) const
{
    // An exact comparison, with no trimming, so a trailing space counts as a mismatch.
    return password == confirmation ? QString() : qtTrId("cloudSyncPasswordMismatch");
}

QString AccountController::emailProblem(const QString &email) const
{
    // Input that is only whitespace counts as empty; the address format is not checked.
    return email.trimmed().isEmpty() ? qtTrId("oracleImageEmailRequired") : QString();
}

void AccountController::setInstance(AccountController *instance)
{
    s_instance = instance;
}

AccountController *AccountController::create(QQmlEngine *, QJSEngine *engine)
{
    // Screens built without the start-up wiring (tools, tests of other screens) get an
    // instance without account features: signed out, operations refused with a message.
    if (!s_instance) {
        // The statics are built on the first create() that finds no registered instance and then
        // serve every later such call. Their null services make status() report signedOut and make
        // the operations refuse with kUnavailable.
        static MessageHub fallbackMessages(nullptr);
        static AccountController fallback(nullptr, nullptr, fallbackMessages);
        // The engine is stored so userValue() can build objects in it; each call to create()
        // replaces the stored engine.
        fallback.m_engine = engine;
        return handOverSingleton(&fallback, "Account");
    }
    s_instance->m_engine = engine;
    return handOverSingleton(s_instance.data(), "Account");
}

} // namespace questory
