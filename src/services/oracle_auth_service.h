#pragma once

#include "utils/errors.h"

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <chrono>
#include <memory>
#include <optional>

class QNetworkAccessManager;

namespace questory {

class SecureStore;

// The signed-in account as the rest of the program sees it.
struct OracleSignedInUser
{
    QString uid;
    QString email;      // empty for a guest account
    bool emailVerified = false;
    bool isAnonymous = false;

    friend bool operator==(const OracleSignedInUser &, const OracleSignedInUser &) = default;
};

// A refusal by Firebase Authentication (or a failure talking to it). `code` is Firebase's
// error code, possibly empty; message() is the text the dialogs show.
class FirebaseIdentityError : public QuestoryError
{
public:
    FirebaseIdentityError(QString code, QString message)
        : QuestoryError(std::move(message)), m_code(std::move(code)) {}
    const QString &code() const noexcept { return m_code; }

private:
    QString m_code;
};

struct OracleAuthOptions
{
    // The Firebase Web API key; the service is configured when it is not blank.
    QString apiKey;
    // "host:port" of a Firebase Auth emulator; empty for Google's public hosts.
    QString emulatorHost;
    // Transfer time-out of every request to Firebase.
    std::chrono::milliseconds requestTimeout{std::chrono::seconds(30)};

    // FIREBASE_API_KEY and FIREBASE_AUTH_EMULATOR_HOST from the environment.
    static OracleAuthOptions fromEnvironment();
};

// User accounts on Firebase Authentication through its REST services: e-mail and
// password accounts, silent guest accounts, guest upgrade, password reset and e-mail
// verification. The one session lives in the secure store under
// "oracle_firebase_session"; every operation reads it afresh.
class OracleAuthService : public QObject
{
    Q_OBJECT

public:
    static inline const QString sessionKey = QStringLiteral("oracle_firebase_session");

    OracleAuthService(SecureStore *secureStore, QNetworkAccessManager *network, OracleAuthOptions options,
                      QObject *parent = nullptr);
    ~OracleAuthService() override;

    bool isConfigured() const;

    // The stored session's user, without network or refresh; nullopt when none is stored.
    [[nodiscard]] virtual QCoro::Task<std::optional<OracleSignedInUser>> currentUser();
    // A valid ID token, refreshed when it expires within 120 seconds; signs in as a guest
    // first when no session is stored.
    [[nodiscard]] virtual QCoro::Task<QString> getIdToken();

    [[nodiscard]] QCoro::Task<> signUp(QString email, QString password);
    [[nodiscard]] QCoro::Task<> signIn(QString email, QString password);
    [[nodiscard]] QCoro::Task<> signOut();
    [[nodiscard]] QCoro::Task<> linkEmailPassword(QString password);
    [[nodiscard]] QCoro::Task<> sendPasswordReset(QString email);
    [[nodiscard]] QCoro::Task<> sendEmailVerification();
    [[nodiscard]] QCoro::Task<OracleSignedInUser> refreshEmailVerificationStatus();

Q_SIGNALS:
    // The stored session was written or removed (sign-in, sign-out, refresh, guest
    // creation, verification change).
    void sessionChanged();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace questory
