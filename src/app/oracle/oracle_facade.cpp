/*
 * Gives QML one object for the Oracle's settings and image-account actions, built over references
 * to the AI service, preferences, keyring, gallery network client and message hub. Each
 * Q_INVOKABLE action starts a coroutine and drops the returned task; that coroutine reports later
 * through the message bar or a QML callback. After every await it checks two guarded pointers, the
 * facade itself and the QML item that asked, and stays silent when either is gone. setInstance()
 * stores the object that create() hands to QML and that instance() gives C++ callers such as the
 * gallery model.
 */
#include "app/oracle/oracle_facade.h"

#include "app/message_hub.h"
#include "data/preferences_store.h"
#include "data/secure_store.h"
#include "services/ai_service.h"
#include "services/oracle_auth_service.h"
#include "services/oracle_image_gallery_service.h"
#include "utils/errors.h"
#include "utils/qml_singleton.h"

#include <QDesktopServices>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QVariantMap>

namespace questory {

namespace {

// Guarded pointer, so instance() and create() yield null after the facade is destroyed.
QPointer<OracleFacade> s_instance;

// Calls a QML callback if the item that asked for it still exists.
void callBack(const QPointer<QObject> &context, QJSValue callback, const QJSValueList &arguments = {})
{
    // A null context means the asking QML item has been destroyed; a value that is not a function,
    // such as undefined, cannot be called, so both cases are skipped.
    if (context && callback.isCallable())
        callback.call(arguments);
}

// Program errors give their own message; any other std::exception falls back to what(), read as
// UTF-8.
QString failureText(const std::exception &error)
{
    if (const auto *questory = dynamic_cast<const QuestoryError *>(&error))
        return questory->message();
    return QString::fromUtf8(error.what());
}

} // namespace

// The services are held by reference, so each must outlive the facade; only the options are owned.
OracleFacade::OracleFacade(AIService &service, PreferencesStore &preferences, SecureStore &secureStore,
                           QNetworkAccessManager &galleryNetwork, MessageHub &messages, Options options, QObject *parent)
    : QObject(parent)
    , m_service(service)
    , m_preferences(preferences)
    , m_secureStore(secureStore)
    , m_galleryNetwork(galleryNetwork)
    , m_messages(messages)
    , m_options(std::move(options))
{
    // Fills the defaults Options describes: an empty folder becomes the system documents location
    // and an empty openUrl becomes QDesktopServices, so later code calls openUrl without checking
    // it.
    if (m_options.documentsFolder.isEmpty())
        m_options.documentsFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!m_options.openUrl)
        m_options.openUrl = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
}

OracleFacade::~OracleFacade() = default;

OracleAuthService *OracleFacade::authService() const
{
    return m_service.authService();
}

// Each call builds a new gallery owned by the caller. All galleries share the facade's
// preferences, folder, network client and timeout, and the image API base address is read from the
// service at call time.
std::unique_ptr<OracleImageGalleryService> OracleFacade::createGallery(const QString &campaignId, QObject *parent) const
{
    OracleImageGalleryOptions options;
    options.preferences = &m_preferences;
    options.documentsFolder = m_options.documentsFolder;
    options.baseUrl = m_service.imageApiBaseUrl();
    options.network = &m_galleryNetwork;
    options.requestTimeout = m_options.galleryTimeout;
    return std::make_unique<OracleImageGalleryService>(authService(), campaignId, options, parent);
}

bool OracleFacade::hasImageApi() const
{
    return m_service.hasOracleImageApi();
}

bool OracleFacade::accountConfigured() const
{
    // Short-circuits, so a service without an auth service reports false instead of dereferencing
    // null.
    return authService() && authService()->isConfigured();
}

QString OracleFacade::provider() const
{
    return aiProviderName(m_service.provider());
}

void OracleFacade::setProvider(const QString &provider)
{
    // An unchanged name saves nothing and emits nothing. Otherwise providerChanged fires even when
    // saving fails, so bindings re-read provider() from the service.
    if (provider == this->provider())
        return;
    if (!m_preferences.setString(AIService::providerPreferenceKey, provider))
        m_messages.showError(QStringLiteral("Impossibile salvare il fornitore dei testi."));
    Q_EMIT providerChanged();
}

QUrl OracleFacade::modelLicenseUrl()
{
    return QUrl(QStringLiteral("https://huggingface.co/spaces/CompVis/stable-diffusion-license"));
}

void OracleFacade::openModelLicense()
{
    // openUrl returns false when the address could not be opened; only then is the message shown.
    if (!m_options.openUrl(modelLicenseUrl()))
        m_messages.show(qtTrId("oracleModelLicenseOpenFailed"));
}

void OracleFacade::saveApiKey(QObject *context, const QString &key)
{
    // The key is trimmed first, so a key of only spaces counts as empty and removes the stored
    // one. The task starts at once and is not awaited here.
    auto work = saveApiKeyWork(context, key.trimmed());
}

QCoro::Task<> OracleFacade::saveApiKeyWork(QPointer<QObject> context, QString key)
{
    // The keyring may take a while, and the facade or the asking dialog may be destroyed
    // meanwhile; both are checked after the await.
    QPointer<OracleFacade> self(this);
    bool stored = false;
    try {
        // An empty key removes the entry instead of writing an empty one; a throwing store counts
        // as a refusal.
        stored = key.isEmpty() ? co_await m_secureStore.remove(AIService::apiKeyName)
                               : co_await m_secureStore.write(AIService::apiKeyName, key);
    } catch (const std::exception &) {
        stored = false;
    }
    // When the dialog or facade is gone, nothing is shown, not even a failure.
    if (!self || !context)
        co_return;
    // Three outcomes, each with its own catalogue message: failure, removal or save.
    if (!stored)
        m_messages.show(qtTrId("oracleApiKeySaveFailed"));
    else
        m_messages.show(qtTrId(key.isEmpty() ? "oracleApiKeyRemoved" : "oracleApiKeySaved"));
}

void OracleFacade::readAccountStatus(QObject *context, const QJSValue &callback)
{
    // The status arrives only through the callback; this call returns before it is read.
    auto work = readAccountStatusWork(context, callback);
}

QCoro::Task<> OracleFacade::readAccountStatusWork(QPointer<QObject> context, QJSValue callback)
{
    QPointer<OracleFacade> self(this);
    QVariantMap status;
    try {
        // A missing auth service becomes a thrown StateError, so it takes the same error path as a
        // failed read.
        OracleAuthService *auth = authService();
        if (!auth)
            throw StateError(QStringLiteral("Il servizio account non è disponibile."));
        // An empty optional means nobody is signed in: signedIn, guest and verified are then false
        // and email is empty.
        const std::optional<OracleSignedInUser> user = co_await auth->currentUser();
        status.insert(QStringLiteral("signedIn"), user.has_value());
        status.insert(QStringLiteral("guest"), user && user->isAnonymous);
        status.insert(QStringLiteral("email"), user ? user->email : QString());
        status.insert(QStringLiteral("verified"), user && user->emailVerified);
    } catch (const std::exception &error) {
        // Cleared, so a failure yields only { error } and never a mix with fields filled before
        // the throw.
        status.clear();
        status.insert(QStringLiteral("error"), qtTrId("errorMessage").arg(failureText(error)));
    }
    if (!self || !context)
        co_return;
    // The status map is converted with the engine that owns the context item; without such an
    // engine the callback is skipped.
    QJSEngine *engine = qjsEngine(context.data());
    if (engine)
        callBack(context, callback, {engine->toScriptValue(status)});
}

void OracleFacade::submitAccount(QObject *context, bool create, const QString &email, const QString &password,
                                 const QJSValue &callback)
{
    auto work = submitAccountWork(context, create, email, password, callback);
}

QCoro::Task<> OracleFacade::submitAccountWork(QPointer<QObject> context, bool create, QString email, QString password,
                                              QJSValue callback)
{
    QPointer<OracleFacade> self(this);
    // Fetched before the try so the later currentUser() call can use it; past the first try it is
    // non-null, since a null one throws.
    OracleAuthService *auth = authService();
    // A failed verification mail does not fail the sign-up; its text is kept for the final
    // message.
    std::optional<QString> verificationFailure;
    try {
        if (!auth)
            throw StateError(QStringLiteral("Il servizio account non è disponibile."));
        if (create) {
            co_await auth->signUp(email, password);
            try {
                // Caught separately, so the account still counts as created when only the mail
                // fails.
                co_await auth->sendEmailVerification();
            } catch (const std::exception &error) {
                verificationFailure = failureText(error);
            }
        } else {
            co_await auth->signIn(email, password);
        }
    } catch (const std::exception &error) {
        // Only a refused sign-up or sign-in lands here: the error goes to the message bar and the
        // callback gets false, both only while facade and dialog exist.
        if (self && context) {
            m_messages.showError(failureText(error));
            callBack(context, callback, {QJSValue(false)});
        }
        co_return;
    }
    if (!self || !context)
        co_return;
    // true is sent before the user is re-read, so the dialog can close while the outcome message
    // is still on its way.
    callBack(context, callback, {QJSValue(true)});

    std::optional<OracleSignedInUser> user;
    try {
        // The user is re-read only to choose the closing message; a failure here is reported but
        // does not undo the callback's true.
        user = co_await auth->currentUser();
    } catch (const std::exception &error) {
        if (self && context)
            m_messages.showError(failureText(error));
        co_return;
    }
    if (!self || !context)
        co_return;
    // For example, a new account whose mail failed with text T shows the failed message filled
    // with T; a sign-in to an unverified account shows nothing.
    if (user && user->emailVerified)
        m_messages.show(qtTrId("oracleImageEmailVerified"));
    else if (create && verificationFailure)
        m_messages.show(qtTrId("oracleImageVerificationEmailFailed").arg(*verificationFailure));
    else if (create)
        m_messages.show(qtTrId("oracleImageVerificationSent"));
}

void OracleFacade::sendEmailVerification(QObject *context)
{
    auto work = sendEmailVerificationWork(context);
}

QCoro::Task<> OracleFacade::sendEmailVerificationWork(QPointer<QObject> context)
{
    QPointer<OracleFacade> self(this);
    try {
        OracleAuthService *auth = authService();
        if (!auth)
            throw StateError(QStringLiteral("Il servizio account non è disponibile."));
        co_await auth->sendEmailVerification();
        // Success is announced only while the facade and the asking item exist; failures follow
        // the same rule.
        if (self && context)
            m_messages.show(qtTrId("oracleImageVerificationSent"));
    } catch (const std::exception &error) {
        if (self && context)
            m_messages.showError(failureText(error));
    }
}

void OracleFacade::refreshEmailVerification(QObject *context)
{
    auto work = refreshEmailVerificationWork(context);
}

QCoro::Task<> OracleFacade::refreshEmailVerificationWork(QPointer<QObject> context)
{
    QPointer<OracleFacade> self(this);
    try {
        OracleAuthService *auth = authService();
        if (!auth)
            throw StateError(QStringLiteral("Il servizio account non è disponibile."));
        // Only a verified result is announced; an account still unverified gives no message.
        const OracleSignedInUser user = co_await auth->refreshEmailVerificationStatus();
        if (self && context && user.emailVerified)
            m_messages.show(qtTrId("oracleImageEmailVerified"));
    } catch (const std::exception &error) {
        if (self && context)
            m_messages.showError(failureText(error));
    }
}

void OracleFacade::sendPasswordReset(QObject *context, const QString &email, const QJSValue &callback)
{
    auto work = sendPasswordResetWork(context, email, callback);
}

QCoro::Task<> OracleFacade::sendPasswordResetWork(QPointer<QObject> context, QString email, QJSValue callback)
{
    QPointer<OracleFacade> self(this);
    try {
        OracleAuthService *auth = authService();
        if (!auth)
            throw StateError(QStringLiteral("Il servizio account non è disponibile."));
        co_await auth->sendPasswordReset(email);
        // The callback takes no argument and runs only on success; on failure only the message bar
        // hears of it.
        if (self && context) {
            m_messages.show(qtTrId("oracleImagePasswordResetSent"));
            callBack(context, callback);
        }
    } catch (const std::exception &error) {
        if (self && context)
            m_messages.showError(failureText(error));
    }
}

void OracleFacade::deleteAccount(QObject *context)
{
    auto work = deleteAccountWork(context);
}

QCoro::Task<> OracleFacade::deleteAccountWork(QPointer<QObject> context)
{
    QPointer<OracleFacade> self(this);
    try {
        // Deletion is asked of the AI service itself, not of the auth service.
        co_await m_service.deleteOracleAccount();
        if (self && context)
            m_messages.show(qtTrId("oracleImageDeleteAccountSuccess"));
    } catch (const std::exception &error) {
        if (self && context)
            m_messages.showError(failureText(error));
    }
}

// The guarded pointer drops to null on destruction, so create() and instance() never return a
// destroyed facade.
void OracleFacade::setInstance(OracleFacade *instance)
{
    s_instance = instance;
}

OracleFacade *OracleFacade::instance()
{
    return s_instance.data();
}

OracleFacade *OracleFacade::create(QQmlEngine *, QJSEngine *)
{
    return handOverSingleton(s_instance.data(), "Oracle");
}

} // namespace questory
