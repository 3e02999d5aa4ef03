/*
 * Signs users in to a Firebase Authentication account through its REST endpoints, or through a
 * local emulator, and keeps the session, with its id and refresh tokens, only in the secure store
 * as compact JSON. Most public operations read the stored session, refresh it through the token
 * endpoint when it expires within two minutes, post one JSON request, and write the returned
 * session back. Every successful write emits sessionChanged. getIdToken creates an anonymous guest
 * session when none is stored, and signUp turns such a guest into an email account that keeps its
 * uid. Failures surface as StateError with a fixed text or as FirebaseIdentityError with the
 * service's error code.
 */
#include "services/oracle_auth_service.h"

#include "data/secure_store.h"
#include "services/network_reply.h"
#include "utils/date_time.h"
#include "utils/json.h"

#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcessEnvironment>
#include <QUrlQuery>

namespace questory {

namespace {

const QString kInvalidResponse = QStringLiteral("Risposta del servizio di autenticazione non valida.");
const QString kInvalidSession = QStringLiteral("La sessione di accesso non è valida. Accedi di nuovo.");
const QString kVerifyNeedsSession = QStringLiteral("Accedi prima di verificare il tuo indirizzo email.");
const QString kLookupFailed = QStringLiteral("Impossibile verificare l’account Firebase.");
const QString kLinkNeedsAccount = QStringLiteral("Accedi prima di collegare una password.");
const QString kNotConfigured = QStringLiteral(
    "Firebase non è configurato. Avvia il programma con l’impostazione FIREBASE_API_KEY "
    "(la chiave Web API del progetto Firebase), come variabile d’ambiente o come opzione --firebase-api-key.");
const QString kTimedOut = QStringLiteral("Il servizio di autenticazione non ha risposto in tempo.");
const QString kUnreachable = QStringLiteral("Impossibile contattare il servizio di autenticazione: %1");
const QString kCancelled = QStringLiteral("Richiesta annullata.");
const QString kSessionNotStored = QStringLiteral(
    "Impossibile salvare la sessione di accesso: il portachiavi del desktop non è disponibile o ha rifiutato "
    "la scrittura. Avvia un servizio portachiavi (Secret Service o KWallet) e riprova.");
const QString kSessionNotRemoved = QStringLiteral(
    "Impossibile rimuovere la sessione di accesso dal portachiavi del desktop.");

// A session that expires within this margin is refreshed before its token is used.
constexpr qint64 kExpiryMarginSeconds = 120;

// The session as held in the secure store; user carries the uid, the email and the verified and
// guest flags.
struct FirebaseSession
{
    QString idToken;
    QString refreshToken;
    QDateTime expiresAt; // local time
    OracleSignedInUser user;
};

// True when the token runs out within the margin: with expiresAt 14:01:00 and now 13:59:30, now
// plus 120 s is 14:01:30, which is later, so the session gets refreshed.
bool expiresSoon(const FirebaseSession &session)
{
    return session.expiresAt < QDateTime::currentDateTime().addSecs(kExpiryMarginSeconds);
}

// Local date-time without zone, with microseconds: 2025-03-01T14:05:09.123000.
QString isoLocal(const QDateTime &dateTime)
{
    // The zzz pattern gives milliseconds only; the appended zeros pad them to six digits, so .123
    // becomes .123000. sessionFromJson reads this text back through DateTime::parse.
    return dateTime.toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + QStringLiteral("000");
}

QString jsonText(const Json &object, const char *key)
{
    // A missing key and a non-text value both give an empty string, which requireTexts treats as
    // missing.
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string())
        return {};
    return json::toQString(*it);
}

// A session is only built from an answer that carries its tokens and uid.
void requireTexts(const Json &object, std::initializer_list<const char *> keys)
{
    // An empty text counts as absent, so an answer with "idToken": "" throws kInvalidResponse.
    for (const char *key : keys) {
        if (jsonText(object, key).isEmpty())
            throw StateError(kInvalidResponse);
    }
}

// "expiresIn" / "expires_in": a text holding whole seconds (a number is accepted too).
qint64 expirySeconds(const Json &object, const char *key)
{
    const auto it = object.find(key);
    if (it != object.end()) {
        // An integer is taken as is, and a text such as " 3600 " is trimmed and parsed. A missing
        // key, a fraction or a text like "3600s" throws kInvalidResponse.
        if (it->is_number_integer())
            return it->get<qint64>();
        if (it->is_string()) {
            bool ok = false;
            const qint64 seconds = json::toQString(*it).trimmed().toLongLong(&ok);
            if (ok)
                return seconds;
        }
    }
    throw StateError(kInvalidResponse);
}

Json sessionToJson(const FirebaseSession &session)
{
    // Holds the same fields sessionFromJson requires, with the expiry written as local-time text.
    Json object = Json::object();
    object["idToken"] = session.idToken.toStdString();
    object["refreshToken"] = session.refreshToken.toStdString();
    object["expiresAt"] = isoLocal(session.expiresAt).toStdString();
    object["uid"] = session.user.uid.toStdString();
    object["email"] = session.user.email.toStdString();
    object["emailVerified"] = session.user.emailVerified;
    object["isAnonymous"] = session.user.isAnonymous;
    return object;
}

// nullopt when the stored text does not describe a session.
std::optional<FirebaseSession> sessionFromJson(const QString &text)
{
    Json object;
    try {
        object = json::parse(text);
    } catch (const QuestoryError &) {
        return std::nullopt;
    }
    if (!object.is_object())
        return std::nullopt;
    // These five must be texts, which may be empty; any other type rejects the whole stored
    // session.
    for (const char *key : {"idToken", "refreshToken", "expiresAt", "uid", "email"}) {
        const auto it = object.find(key);
        if (it == object.end() || !it->is_string())
            return std::nullopt;
    }
    // The flags may be absent or null, both read as false; a number or a text rejects the session.
    for (const char *key : {"emailVerified", "isAnonymous"}) {
        const auto it = object.find(key);
        if (it != object.end() && !it->is_null() && !it->is_boolean())
            return std::nullopt;
    }
    // An unparsable expiry also yields nullopt, which makes _readSession delete the stored text.
    const auto expiresAt = DateTime::parse(jsonText(object, "expiresAt"));
    if (!expiresAt)
        return std::nullopt;
    FirebaseSession session;
    session.idToken = jsonText(object, "idToken");
    session.refreshToken = jsonText(object, "refreshToken");
    session.expiresAt = expiresAt->toQDateTime().toLocalTime();
    session.user.uid = jsonText(object, "uid");
    session.user.email = jsonText(object, "email");
    // Only a JSON true sets a flag, so a null value gives false.
    session.user.emailVerified = object.value("emailVerified", Json(false)) == Json(true);
    session.user.isAnonymous = object.value("isAnonymous", Json(false)) == Json(true);
    return session;
}

QString _authErrorMessage(const QString &code)
{
    // The match is exact on the whole code, so a code carrying extra text after it falls through
    // to the generic message below.
    static const QList<std::pair<QString, QString>> messages = {
        {QStringLiteral("EMAIL_EXISTS"), QStringLiteral("Questa email è già registrata.")},
        {QStringLiteral("INVALID_EMAIL"), QStringLiteral("L’indirizzo email non è valido.")},
        {QStringLiteral("WEAK_PASSWORD"), QStringLiteral("La password deve contenere almeno 6 caratteri.")},
        {QStringLiteral("INVALID_LOGIN_CREDENTIALS"), QStringLiteral("Email o password non corretti.")},
        {QStringLiteral("INVALID_PASSWORD"), QStringLiteral("Email o password non corretti.")},
        {QStringLiteral("EMAIL_NOT_FOUND"),
         QStringLiteral("Non esiste un account con questa email. Controlla l’indirizzo o crea un account.")},
        {QStringLiteral("USER_DISABLED"), QStringLiteral("Questo account è stato disabilitato.")},
        {QStringLiteral("FEDERATED_USER_ID_ALREADY_LINKED"),
         QStringLiteral("Questo account social è già collegato a un altro account.")},
        {QStringLiteral("ACCOUNT_EXISTS_WITH_DIFFERENT_CREDENTIAL"),
         QStringLiteral("Esiste già un account con questa email. Accedi con il metodo usato in precedenza.")},
        {QStringLiteral("OPERATION_NOT_ALLOWED"),
         QStringLiteral("Metodo di accesso non abilitato in Firebase Authentication. Verifica che Email/Password e "
                        "Anonymous siano attivi.")},
        {QStringLiteral("API_KEY_INVALID"),
         QStringLiteral("La chiave API Firebase non è valida. Verifica la configurazione dell’app.")},
        {QStringLiteral("API_KEY_SERVICE_BLOCKED"),
         QStringLiteral("La chiave API Firebase non consente l’accesso a Identity Toolkit. Verifica le API abilitate "
                        "e le restrizioni della chiave.")},
        {QStringLiteral("RESET_PASSWORD_EXCEED_LIMIT"),
         QStringLiteral("Sono state richieste troppe email di recupero. Riprova più tardi.")},
        {QStringLiteral("TOO_MANY_ATTEMPTS_TRY_LATER"), QStringLiteral("Troppi tentativi. Riprova più tardi.")},
    };
    for (const auto &[known, message] : messages) {
        if (code == known)
            return message;
    }
    // An unknown code such as SOME_CODE gives "Autenticazione non riuscita (SOME_CODE)."; an empty
    // code leaves the parentheses empty.
    return QStringLiteral("Autenticazione non riuscita (") + code + QStringLiteral(").");
}

} // namespace

OracleAuthOptions OracleAuthOptions::fromEnvironment()
{
    const auto environment = QProcessEnvironment::systemEnvironment();
    OracleAuthOptions options;
    options.apiKey = environment.value(QStringLiteral("FIREBASE_API_KEY"));
    // The host is trimmed here, while the API key is trimmed only where it is used.
    options.emulatorHost = environment.value(QStringLiteral("FIREBASE_AUTH_EMULATOR_HOST")).trimmed();
    return options;
}

// Does all network and secure-store work for the service; q points back to it for isConfigured and
// for emitting sessionChanged.
struct OracleAuthService::Impl
{
    OracleAuthService *q = nullptr;
    SecureStore *secureStore = nullptr;
    QNetworkAccessManager *network = nullptr;
    std::unique_ptr<QNetworkAccessManager> ownNetwork;
    OracleAuthOptions options;

    QUrl identityUrl(const QString &name) const
    {
        // With an emulator host the request goes over plain HTTP to that host, with the production
        // host name kept as the first path segment.
        const QString base = options.emulatorHost.isEmpty()
            ? QStringLiteral("https://identitytoolkit.googleapis.com/v1/")
            : QStringLiteral("http://%1/identitytoolkit.googleapis.com/v1/").arg(options.emulatorHost);
        return withKey(QUrl(base + name));
    }

    QUrl tokenUrl() const
    {
        const QString base = options.emulatorHost.isEmpty()
            ? QStringLiteral("https://securetoken.googleapis.com/v1/token")
            : QStringLiteral("http://%1/securetoken.googleapis.com/v1/token").arg(options.emulatorHost);
        return withKey(QUrl(base));
    }

    QUrl withKey(QUrl url) const
    {
        // setQuery replaces the whole query, so the key is the only query item; it is trimmed and
        // percent-encoded first.
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("key"),
                           QString::fromLatin1(QUrl::toPercentEncoding(options.apiKey.trimmed())));
        url.setQuery(query);
        return url;
    }

    void _ensureConfigured() const
    {
        if (!q->isConfigured())
            throw StateError(kNotConfigured);
    }

    QCoro::Task<Json> post(QUrl url, QByteArray contentType, QByteArray body)
    {
        QPointer<OracleAuthService> self(q);
        QNetworkRequest request(url);
        request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
        // A stalled transfer is aborted after requestTimeout, which httpStatusOf then reports as
        // kTimedOut.
        request.setTransferTimeout(int(options.requestTimeout.count()));
        const ReplyGuard reply(network->post(request, body));
        co_await reply.get();
        // The service or the reply may have been deleted while the request was awaited; both cases
        // end as kCancelled and neither is touched again.
        if (!self || !reply)
            throw StateError(kCancelled);
        co_return _decodeResponse(reply.get());
    }

    static Json _decodeResponse(QNetworkReply *reply)
    {
        // The order matters: a missing HTTP answer is reported before the body is read, and a body
        // that is not an object throws kInvalidResponse even on an error status.
        const int code = httpStatusOf(*reply, kTimedOut, kUnreachable);
        const Json object = parseJsonObject(reply->readAll(), kInvalidResponse);
        if (code >= 200 && code <= 299)
            return object;
        QString errorCode;
        const auto error = object.find("error");
        // The error code is error.message; a non-text message is kept as its JSON dump, and a
        // missing error object leaves the code empty.
        if (error != object.end() && error->is_object()) {
            const auto message = error->find("message");
            if (message != error->end() && !message->is_null())
                errorCode = message->is_string() ? json::toQString(*message) : QString::fromStdString(message->dump());
        }
        // Every status outside 200–299 throws, even when the body has no error object.
        throw FirebaseIdentityError(errorCode, _authErrorMessage(errorCode));
    }

    QCoro::Task<Json> _identityRequest(QString name, Json body)
    {
        co_return co_await post(identityUrl(name), "application/json", json::dumpCompact(body).toUtf8());
    }

    static FirebaseSession _sessionFromResponse(const Json &response, bool isAnonymous = false)
    {
        // localId is the uid; email may be absent and then stays empty.
        requireTexts(response, {"idToken", "refreshToken", "localId"});
        FirebaseSession session;
        session.idToken = jsonText(response, "idToken");
        session.refreshToken = jsonText(response, "refreshToken");
        // The expiry counts from when the answer is processed: "3600" received at 14:00 gives
        // 15:00 local time.
        session.expiresAt = QDateTime::currentDateTime().addSecs(expirySeconds(response, "expiresIn"));
        session.user.uid = jsonText(response, "localId");
        session.user.email = jsonText(response, "email");
        session.user.emailVerified = response.value("emailVerified", Json(false)) == Json(true);
        session.user.isAnonymous = isAnonymous;
        return session;
    }

    QCoro::Task<std::optional<FirebaseSession>> _readSession()
    {
        // No stored text means no session. A corrupt text is removed and reported, so the next
        // call starts as signed out; a failed removal is ignored and the same error is thrown.
        const std::optional<QString> text = co_await secureStore->read(sessionKey);
        if (!text)
            co_return std::nullopt;
        auto session = sessionFromJson(*text);
        if (!session) {
            [[maybe_unused]] const bool removed = co_await secureStore->remove(sessionKey);
            throw StateError(kInvalidSession);
        }
        co_return session;
    }

    QCoro::Task<> _writeSession(FirebaseSession session)
    {
        // The service can be deleted while the keyring write is awaited, so the signal goes
        // through a guarded pointer.
        QPointer<OracleAuthService> self(q);
        // No clear-text fallback: a session that cannot go to the keyring is not kept.
        const bool stored = co_await secureStore->write(sessionKey, json::dumpCompact(sessionToJson(session)));
        if (!stored)
            throw StateError(kSessionNotStored);
        if (self)
            Q_EMIT self->sessionChanged();
    }

    QCoro::Task<> _saveSession(Json response)
    {
        co_await _writeSession(_sessionFromResponse(response));
    }

    QCoro::Task<FirebaseSession> _signInAnonymously()
    {
        Json body = Json::object();
        body["returnSecureToken"] = true;
        const Json response = co_await _identityRequest(QStringLiteral("accounts:signUp"), body);
        // Flagged as a guest so that signUp later upgrades it instead of creating a second
        // account.
        FirebaseSession session = _sessionFromResponse(response, true);
        co_await _writeSession(session);
        co_return session;
    }

    QCoro::Task<FirebaseSession> _refreshSession(FirebaseSession session)
    {
        // The refresh token is percent-encoded because it travels as a form value.
        const QByteArray form = "grant_type=refresh_token&refresh_token="
            + QUrl::toPercentEncoding(session.refreshToken);
        const Json response = co_await post(tokenUrl(), "application/x-www-form-urlencoded", form);
        // The token endpoint uses snake_case names. Its answer has no email or flags, so those are
        // copied from the old session and only the uid is replaced.
        requireTexts(response, {"id_token", "refresh_token", "user_id"});
        FirebaseSession refreshed;
        refreshed.idToken = jsonText(response, "id_token");
        refreshed.refreshToken = jsonText(response, "refresh_token");
        refreshed.expiresAt = QDateTime::currentDateTime().addSecs(expirySeconds(response, "expires_in"));
        refreshed.user = session.user;
        refreshed.user.uid = jsonText(response, "user_id");
        co_await _writeSession(refreshed);
        co_return refreshed;
    }

    QCoro::Task<FirebaseSession> freshSession(FirebaseSession session)
    {
        // A session that still has more than the margin left is returned without a request or a
        // store write.
        if (expiresSoon(session))
            co_return co_await _refreshSession(std::move(session));
        co_return session;
    }
};

OracleAuthService::OracleAuthService(SecureStore *secureStore, QNetworkAccessManager *network,
                                     OracleAuthOptions options, QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Impl>())
{
    d->q = this;
    d->secureStore = secureStore;
    // With no manager given the service owns one, which lives as long as Impl.
    if (!network) {
        d->ownNetwork = std::make_unique<QNetworkAccessManager>();
        network = d->ownNetwork.get();
    }
    d->network = network;
    d->options = std::move(options);
}

OracleAuthService::~OracleAuthService() = default;

bool OracleAuthService::isConfigured() const
{
    // A key made only of whitespace counts as not configured.
    return !d->options.apiKey.trimmed().isEmpty();
}

QCoro::Task<std::optional<OracleSignedInUser>> OracleAuthService::currentUser()
{
    // Reads the stored data only: it needs no configuration and no network, and it does not
    // refresh the session, but a corrupt stored session still throws.
    const auto session = co_await d->_readSession();
    if (!session)
        co_return std::nullopt;
    co_return session->user;
}

QCoro::Task<QString> OracleAuthService::getIdToken()
{
    // An unconfigured service throws kNotConfigured here, before the store is read.
    d->_ensureConfigured();
    std::optional<FirebaseSession> session = co_await d->_readSession();
    // With no stored session a guest account is created, so once the service is configured a token
    // always comes back unless a request or the store fails.
    if (!session) {
        FirebaseSession guest = co_await d->_signInAnonymously();
        session = std::move(guest);
    }
    FirebaseSession current = co_await d->freshSession(*session);
    co_return current.idToken;
}

QCoro::Task<> OracleAuthService::signUp(QString email, QString password)
{
    d->_ensureConfigured();
    auto session = co_await d->_readSession();
    // For a guest, getIdToken first refreshes a token that is about to expire and stores it; the
    // session is read again so that the update request carries the fresh token.
    if (session && session->user.isAnonymous) {
        co_await getIdToken();
        session = co_await d->_readSession();
    }
    Json body = Json::object();
    QString path = QStringLiteral("accounts:signUp");
    if (session && session->user.isAnonymous) {
        // Upgrading the guest keeps its uid, and so everything the backend holds for it.
        path = QStringLiteral("accounts:update");
        body["idToken"] = session->idToken.toStdString();
    }
    body["email"] = email.trimmed().toStdString();
    body["password"] = password.toStdString();
    body["returnSecureToken"] = true;
    // The answer replaces the stored session; _sessionFromResponse clears the guest flag because
    // it defaults to false.
    const Json response = co_await d->_identityRequest(path, body);
    co_await d->_saveSession(response);
}

QCoro::Task<> OracleAuthService::signIn(QString email, QString password)
{
    d->_ensureConfigured();
    Json body = Json::object();
    body["email"] = email.trimmed().toStdString();
    body["password"] = password.toStdString();
    body["returnSecureToken"] = true;
    const Json response = co_await d->_identityRequest(QStringLiteral("accounts:signInWithPassword"), body);
    co_await d->_saveSession(response);
    // After the session is saved, a lookup updates the stored emailVerified; if it fails, the
    // error propagates but the session stays stored.
    co_await refreshEmailVerificationStatus();
}

QCoro::Task<> OracleAuthService::signOut()
{
    QPointer<OracleAuthService> self(this);
    // sessionChanged is emitted only after a confirmed removal; a refused removal throws and
    // leaves the session in place.
    const bool removed = co_await d->secureStore->remove(sessionKey);
    if (!removed)
        throw StateError(kSessionNotRemoved);
    if (self)
        Q_EMIT sessionChanged();
}

QCoro::Task<> OracleAuthService::linkEmailPassword(QString password)
{
    d->_ensureConfigured();
    auto session = co_await d->_readSession();
    // A guest has no email to attach a password to, so guests are refused just like a missing
    // session.
    if (!session || session->user.isAnonymous)
        throw StateError(kLinkNeedsAccount);
    const FirebaseSession current = co_await d->freshSession(std::move(*session));
    Json body = Json::object();
    body["idToken"] = current.idToken.toStdString();
    body["password"] = password.toStdString();
    body["returnSecureToken"] = true;
    const Json response = co_await d->_identityRequest(QStringLiteral("accounts:update"), body);
    // The update answer becomes the stored session, replacing the tokens used for the request.
    co_await d->_saveSession(response);
}

QCoro::Task<> OracleAuthService::sendPasswordReset(QString email)
{
    d->_ensureConfigured();
    Json body = Json::object();
    // A reset needs no session, only a configured key.
    body["requestType"] = "PASSWORD_RESET";
    body["email"] = email.trimmed().toStdString();
    co_await d->_identityRequest(QStringLiteral("accounts:sendOobCode"), body);
}

QCoro::Task<> OracleAuthService::sendEmailVerification()
{
    d->_ensureConfigured();
    auto session = co_await d->_readSession();
    if (!session)
        throw StateError(kVerifyNeedsSession);
    const FirebaseSession current = co_await d->freshSession(std::move(*session));
    Json body = Json::object();
    body["requestType"] = "VERIFY_EMAIL";
    body["idToken"] = current.idToken.toStdString();
    co_await d->_identityRequest(QStringLiteral("accounts:sendOobCode"), body);
}

QCoro::Task<OracleSignedInUser> OracleAuthService::refreshEmailVerificationStatus()
{
    d->_ensureConfigured();
    auto session = co_await d->_readSession();
    if (!session)
        throw StateError(kVerifyNeedsSession);
    FirebaseSession current = co_await d->freshSession(std::move(*session));
    Json body = Json::object();
    body["idToken"] = current.idToken.toStdString();
    const Json response = co_await d->_identityRequest(QStringLiteral("accounts:lookup"), body);
    const auto users = response.find("users");
    // The first entry of a non-empty users array must be an object; anything else throws
    // kLookupFailed and the stored session is left unchanged.
    if (users == response.end() || !users->is_array() || users->empty() || !users->front().is_object())
        throw StateError(kLookupFailed);
    current.user.emailVerified = users->front().value("emailVerified", Json(false)) == Json(true);
    // Only the verification flag changes, but the whole refreshed session is written, which emits
    // sessionChanged.
    co_await d->_writeSession(current);
    co_return current.user;
}

} // namespace questory
