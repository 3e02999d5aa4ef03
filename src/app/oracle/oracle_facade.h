#pragma once

#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <chrono>
#include <functional>
#include <memory>

class QNetworkAccessManager;
class QQmlEngine;
class QJSEngine;

namespace questory {

class AIService;
class MessageHub;
class OracleAuthService;
class OracleImageGalleryService;
class PreferencesStore;
class SecureStore;

// The Oracle as the screens see it: the Oracle service, the galleries it hands to each
// campaign page, the text provider choice and the image account's operations started
// from the settings and account dialogs. Failures go to the message bar as the
// catalogue's "errorMessage"; nothing is shown once the dialog that asked is gone.
class OracleFacade : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Oracle)
    QML_SINGLETON
    Q_PROPERTY(bool hasImageApi READ hasImageApi CONSTANT)
    Q_PROPERTY(bool accountConfigured READ accountConfigured CONSTANT)
    // "local", "openai" or "pollinations".
    Q_PROPERTY(QString provider READ provider WRITE setProvider NOTIFY providerChanged)
    Q_PROPERTY(QUrl modelLicenseUrl READ modelLicenseUrl CONSTANT)

public:
    struct Options
    {
        // The user's documents folder; the system's when empty.
        QString documentsFolder;
        // Opens a web address in the system browser; QDesktopServices by default.
        std::function<bool(const QUrl &)> openUrl;
        // Gallery request limit (120 s by default).
        std::chrono::milliseconds galleryTimeout{std::chrono::seconds(120)};
    };

    OracleFacade(AIService &service, PreferencesStore &preferences, SecureStore &secureStore,
                 QNetworkAccessManager &galleryNetwork, MessageHub &messages, Options options, QObject *parent = nullptr);
    ~OracleFacade() override;

    AIService &service() const { return m_service; }
    OracleAuthService *authService() const;
    MessageHub &messages() const { return m_messages; }
    QString documentsFolder() const { return m_options.documentsFolder; }

    // A campaign's image gallery over the shared HTTP client.
    std::unique_ptr<OracleImageGalleryService> createGallery(const QString &campaignId, QObject *parent = nullptr) const;

    bool hasImageApi() const;
    bool accountConfigured() const;
    QString provider() const;
    void setProvider(const QString &provider);
    static QUrl modelLicenseUrl();

    // Stores the remote provider's key in the keyring; an empty key removes it.
    Q_INVOKABLE void saveApiKey(QObject *context, const QString &key);
    // Opens the image model's licence page; says so on the message bar when it cannot.
    Q_INVOKABLE void openModelLicense();

    // Reads the signed-in user once; callback({ signedIn, guest, email, verified }) or
    // callback({ error }) when reading failed.
    Q_INVOKABLE void readAccountStatus(QObject *context, const QJSValue &callback);
    // The account dialog's submit: create (sign-up, then the verification mail) or sign
    // in. callback(true) once done - the dialog closes and the outcome message follows;
    // callback(false) after a refusal, which is on the message bar.
    Q_INVOKABLE void submitAccount(QObject *context, bool create, const QString &email, const QString &password,
                                   const QJSValue &callback);
    Q_INVOKABLE void sendEmailVerification(QObject *context);
    Q_INVOKABLE void refreshEmailVerification(QObject *context);
    // callback() after the mail went out.
    Q_INVOKABLE void sendPasswordReset(QObject *context, const QString &email, const QJSValue &callback);
    Q_INVOKABLE void deleteAccount(QObject *context);

    static void setInstance(OracleFacade *instance);
    static OracleFacade *instance();
    static OracleFacade *create(QQmlEngine *, QJSEngine *);

Q_SIGNALS:
    void providerChanged();

private:
    QCoro::Task<> saveApiKeyWork(QPointer<QObject> context, QString key);
    QCoro::Task<> readAccountStatusWork(QPointer<QObject> context, QJSValue callback);
    QCoro::Task<> submitAccountWork(QPointer<QObject> context, bool create, QString email, QString password,
                                    QJSValue callback);
    QCoro::Task<> sendEmailVerificationWork(QPointer<QObject> context);
    QCoro::Task<> refreshEmailVerificationWork(QPointer<QObject> context);
    QCoro::Task<> sendPasswordResetWork(QPointer<QObject> context, QString email, QJSValue callback);
    QCoro::Task<> deleteAccountWork(QPointer<QObject> context);

    AIService &m_service;
    PreferencesStore &m_preferences;
    SecureStore &m_secureStore;
    QNetworkAccessManager &m_galleryNetwork;
    MessageHub &m_messages;
    Options m_options;
};

} // namespace questory
