/*
 * Tests OracleAuthService against two backends. A Firebase Auth emulator fixture covers whole
 * flows: guest sessions, sign-up, verification, reset and refresh. A local scripted HTTP server is
 * used where the exact wire format, error parsing or timeouts matter. Each test builds a fresh
 * MemorySecureStore and a service over it, and drives the coroutine calls synchronously through
 * await. It then checks both the results and the raw JSON session the service left in the store.
 * Several tests write that stored session by hand to steer the expiry and validation paths.
 */
#include "account/auth_test_support.h"
#include "services/oracle_auth_service.h"
#include "support/memory_secure_store.h"
#include "utils/date_time.h"

#include <QDateTime>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>
#include <deque>
#include <mutex>
#include <thread>

using namespace questory;
using namespace questory::test;
using Json = nlohmann::ordered_json;

namespace {

// A local HTTP server standing in for Firebase where the exact request matters: it answers
// each request with the next scripted reply and records what it received.
class ScriptedAuthServer
{
public:
    // One scripted answer; a default Reply is what the handler sends once the queue runs dry,
    // which is status 200 with an empty body.
    struct Reply
    {
        int status = 200;
        std::string body;
        std::string contentType = "application/json";
        // How long the handler holds the response back; the wait ends early when the server is
        // destroyed, so a long delay never holds up teardown.
        std::chrono::milliseconds delay{0};
    };
    // What the service sent; query holds only the key parameter, which tests compare with the
    // configured API key.
    struct Received
    {
        std::string path;
        std::string query;
        std::string contentType;
        std::string body;
    };

    ScriptedAuthServer()
    {
        // Runs on the server's worker threads, so the queue and the log are touched only under
        // m_mutex. The request is logged before a reply is chosen, so unscripted calls also show
        // up in received().
        const auto handler = [this](const httplib::Request &request, httplib::Response &response) {
            Reply reply;
            {
                std::lock_guard lock(m_mutex);
                m_received.push_back({request.path, request.get_param_value("key"), request.get_header_value("Content-Type"),
                                      request.body});
                if (!m_replies.empty()) {
                    reply = m_replies.front();
                    m_replies.pop_front();
                }
            }
            // Waits on the condition variable rather than sleeping, so the destructor's notify_all
            // releases a pending delay at once instead of after the full time, e.g. the 20 s delay
            // in stalledServiceTimesOut.
            if (reply.delay.count() > 0) {
                std::unique_lock lock(m_mutex);
                m_stopping.wait_for(lock, reply.delay, [this] { return m_stopped; });
            }
            response.status = reply.status;
            response.set_content(reply.body, reply.contentType.c_str());
        };
        // One handler for every POST path; replies come from the queue in arrival order, not by
        // path, so tests must push them in the exact order the service makes its calls.
        m_server.Post(".*", handler);
        // The OS picks a free port here; host() builds the emulatorHost string from it.
        m_port = m_server.bind_to_any_port("127.0.0.1");
        // The socket is bound already, so requests queue until the accept loop runs.
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
    }
    // Delayed handlers are released before stop(), so join() does not wait out a scripted delay.
    ~ScriptedAuthServer()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stopped = true;
        }
        m_stopping.notify_all();
        // stop() only takes effect once the accept loop runs.
        while (!m_server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        m_server.stop();
        m_thread.join();
    }

    QString host() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }
    void push(Reply reply)
    {
        std::lock_guard lock(m_mutex);
        m_replies.push_back(std::move(reply));
    }
    // Returns a copy taken under the lock, so callers can read it while server threads keep
    // appending.
    std::vector<Received> received()
    {
        std::lock_guard lock(m_mutex);
        return m_received;
    }

private:
    httplib::Server m_server;
    int m_port = 0;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_stopping;
    bool m_stopped = false;
    std::deque<Reply> m_replies;
    std::vector<Received> m_received;
};

// Builds a success body in the identitytoolkit shape, with expiresIn as a string; for uid "guest"
// the tokens are "token-guest" and "refresh-guest", which the request test expects in later calls.
std::string sessionAnswer(const std::string &uid, const std::string &email = {}, int expiresIn = 3600)
{
    Json answer = {{"idToken", "token-" + uid}, {"refreshToken", "refresh-" + uid},
                   {"expiresIn", std::to_string(expiresIn)}, {"localId", uid}};
    if (!email.empty())
        answer["email"] = email;
    return answer.dump();
}

// Stored session for uid u1; extra defaults to an empty email field plus its trailing comma, and
// passing an empty string drops the email key entirely.
QString storedSession(const QString &expiresAt, const QString &extra = QStringLiteral(R"("email":"",)"))
{
    return QStringLiteral(R"({"idToken":"tok","refreshToken":"ref","expiresAt":"%1","uid":"u1",%2"emailVerified":false,"isAnonymous":true})")
        .arg(expiresAt, extra);
}

// Local time plus the given seconds, in the stored expiresAt format: milliseconds followed by a
// literal 000, giving six fraction digits, e.g. 2030-01-01T12:00:00.123000.
QString isoIn(int seconds)
{
    return QDateTime::currentDateTime().addSecs(seconds).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz000"));
}

// Returns the QuestoryError message, or "<no failure>" when the task succeeds, so a QCOMPARE shows
// a readable mismatch; exceptions of other types propagate and fail the test.
template<typename T>
QString failureText(QCoro::Task<T> &&task)
{
    try {
        await(std::move(task));
    } catch (const QuestoryError &error) {
        return error.message();
    }
    return QStringLiteral("<no failure>");
}

// Parses the raw session string the service wrote, so it is only usable after a session has been
// stored.
Json storedJson(MemorySecureStore &store)
{
    return Json::parse(store.values.value(OracleAuthService::sessionKey).toStdString());
}

} // namespace

// Each private slot is a QtTest test function; the emulator fixture and the network manager are
// shared by all of them.
class TestOracleAuthService : public QObject
{
    Q_OBJECT

private:
    AuthEmulator emulator;
    QNetworkAccessManager network;

    // Store and network are passed by pointer and must outlive the service; each test declares its
    // store before the service, so the store is destroyed after it. An empty host selects the
    // emulator.
    std::unique_ptr<OracleAuthService> makeService(MemorySecureStore &store, QString host = {})
    {
        OracleAuthOptions options;
        options.apiKey = QStringLiteral("test-api-key");
        options.emulatorHost = host.isEmpty() ? emulator.host() : host;
        return std::make_unique<OracleAuthService>(&store, &network, options);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Aborts the whole run if the emulator fixture is not up, since most tests depend on it.
        QVERIFY2(emulator.available(), "the Firebase Auth emulator fixture did not start");
    }

    // Qt calls init before every test function and every data row, so each starts with no accounts
    // in the emulator.
    void init() { emulator.reset(); }

    void guestIsCreatedSilentlyAndUpgradeKeepsItsUid()
    {
        MemorySecureStore store;
        auto service = makeService(store);
        // With nothing stored, currentUser creates no guest; only getIdToken does, and it emits
        // sessionChanged once.
        QCOMPARE(await(service->currentUser()), std::nullopt);

        QSignalSpy changed(service.get(), &OracleAuthService::sessionChanged);
        const QString token = await(service->getIdToken());
        QVERIFY(!token.isEmpty());
        QCOMPARE(changed.count(), 1);
        const auto guest = await(service->currentUser());
        QVERIFY(guest && guest->isAnonymous);
        QCOMPARE(guest->email, QString());
        QVERIFY(!guest->uid.isEmpty());
        // A second call reuses the stored session.
        QCOMPARE(await(service->getIdToken()), token);

        // The email is trimmed but the password is kept as given; upgrading an anonymous session
        // keeps its uid.
        await(service->signUp(QStringLiteral("  guest@example.com \t"), QStringLiteral(" secret1")));
        const auto upgraded = await(service->currentUser());
        QVERIFY(upgraded);
        QCOMPARE(upgraded->uid, guest->uid);
        QCOMPARE(upgraded->email, QStringLiteral("guest@example.com"));
        QVERIFY(!upgraded->isAnonymous);
        QVERIFY(!upgraded->emailVerified);

        // The password went unchanged, leading blank included.
        await(service->signOut());
        QCOMPARE(failureText(service->signIn(QStringLiteral("guest@example.com"), QStringLiteral("secret1"))),
                 QStringLiteral("Email o password non corretti."));
        await(service->signIn(QStringLiteral("guest@example.com"), QStringLiteral(" secret1")));
        QCOMPARE(await(service->currentUser())->uid, guest->uid);
    }

    void signUpVerifyAndSignIn()
    {
        MemorySecureStore store;
        auto service = makeService(store);
        await(service->signUp(QStringLiteral("gm@example.com"), QStringLiteral("dragons")));
        const auto created = await(service->currentUser());
        QVERIFY(created && !created->isAnonymous && !created->emailVerified);
        const Json stored = storedJson(store);
        QStringList keys;
        for (const auto &[key, value] : stored.items())
            keys.append(QString::fromStdString(key));
        // ordered_json keeps the key order the service wrote, so this checks the field order as
        // well as the names.
        QCOMPARE(keys, QStringList({"idToken", "refreshToken", "expiresAt", "uid", "email", "emailVerified", "isAnonymous"}));
        // Six fraction digits and no time-zone suffix.
        QVERIFY(QRegularExpression(QStringLiteral(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{6}$)"))
                    .match(QString::fromStdString(stored["expiresAt"].get<std::string>()))
                    .hasMatch());

        await(service->sendEmailVerification());
        // Flags the address as verified directly in the emulator, in place of following the mailed
        // link.
        emulator.verifyEmail("gm@example.com");
        const OracleSignedInUser verified = await(service->refreshEmailVerificationStatus());
        QVERIFY(verified.emailVerified);
        QCOMPARE(verified.uid, created->uid);
        QVERIFY(await(service->currentUser())->emailVerified);

        // Sign-in reads the verified flag from the lookup.
        await(service->signOut());
        QCOMPARE(await(service->currentUser()), std::nullopt);
        await(service->signIn(QStringLiteral(" gm@example.com "), QStringLiteral("dragons")));
        const auto signedIn = await(service->currentUser());
        QVERIFY(signedIn && signedIn->emailVerified);
        QCOMPARE(signedIn->uid, created->uid);

        // A non-guest session is replaced by a fresh sign-up.
        await(service->signUp(QStringLiteral("second@example.com"), QStringLiteral("goblins")));
        const auto second = await(service->currentUser());
        // Signing up while a non-guest is signed in creates a separate account rather than
        // upgrading.
        QVERIFY(second->uid != created->uid);
        QCOMPARE(second->email, QStringLiteral("second@example.com"));
    }

    void passwordResetAndNewPassword()
    {
        MemorySecureStore store;
        auto service = makeService(store);
        await(service->signUp(QStringLiteral("reset@example.com"), QStringLiteral("first-pass")));
        await(service->sendPasswordReset(QStringLiteral(" reset@example.com ")));
        bool mailed = false;
        // Looks in the emulator's outbox for a PASSWORD_RESET code for the trimmed address.
        for (const auto &code : emulator.oobCodes())
            mailed |= code.value("requestType", "") == "PASSWORD_RESET" && code.value("email", "") == "reset@example.com";
        QVERIFY(mailed);

        // Sets a new password on the signed-in account, after which the old password fails.
        await(service->linkEmailPassword(QStringLiteral("second-pass")));
        await(service->signOut());
        QCOMPARE(failureText(service->signIn(QStringLiteral("reset@example.com"), QStringLiteral("first-pass"))),
                 QStringLiteral("Email o password non corretti."));
        await(service->signIn(QStringLiteral("reset@example.com"), QStringLiteral("second-pass")));
        QCOMPARE(await(service->currentUser())->email, QStringLiteral("reset@example.com"));
    }

    void refusalsCarryTheirMessages_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        // code is what FirebaseIdentityError::code() returns, and message is the localized text;
        // codes without a mapping fall back to the generic text with the code in parentheses.
        QTest::newRow("existing address") << "signUp" << "taken@example.com" << "secret1" << "EMAIL_EXISTS"
                                          << "Questa email è già registrata.";
        // Firebase explains the weak password after the code, so no row of the table matches.
        QTest::newRow("weak password") << "signUp" << "new@example.com" << "123"
                                       << "WEAK_PASSWORD : Password should be at least 6 characters"
                                       << "Autenticazione non riuscita (WEAK_PASSWORD : Password should be at least 6 characters).";
        QTest::newRow("malformed address") << "signUp" << "new@" << "secret1" << "INVALID_EMAIL"
                                           << "L’indirizzo email non è valido.";
        QTest::newRow("wrong password") << "signIn" << "taken@example.com" << "wrong-one" << "INVALID_PASSWORD"
                                        << "Email o password non corretti.";
        QTest::newRow("unknown address") << "signIn" << "nobody@example.com" << "secret1" << "EMAIL_NOT_FOUND"
                                         << "Non esiste un account con questa email. Controlla l’indirizzo o crea un account.";
        // An empty email is reported as an invalid address before the password matters.
        QTest::newRow("empty fields") << "signIn" << "" << "" << "INVALID_EMAIL" << "L’indirizzo email non è valido.";
    }

    void refusalsCarryTheirMessages()
    {
        QFETCH(QString, operation);
        QFETCH(QString, email);
        QFETCH(QString, password);
        QFETCH(QString, code);
        QFETCH(QString, message);
        // Created for every row, so EMAIL_EXISTS and INVALID_PASSWORD have an existing account to
        // hit.
        emulator.createVerifiedAccount("taken@example.com", "secret1");
        MemorySecureStore store;
        auto service = makeService(store);
        try {
            if (operation == QLatin1String("signUp"))
                await(service->signUp(email, password));
            else
                await(service->signIn(email, password));
            QFAIL("no refusal");
        } catch (const FirebaseIdentityError &error) {
            QCOMPARE(error.code(), code);
            QCOMPARE(error.message(), message);
        }
        // A refused sign-up or sign-in leaves nothing in the store.
        QVERIFY(store.values.isEmpty());
    }

    void sessionExpiringWithinTwoMinutesIsRefreshed()
    {
        MemorySecureStore store;
        auto service = makeService(store);
        await(service->signUp(QStringLiteral("expiry@example.com"), QStringLiteral("secret1")));
        Json stored = storedJson(store);
        const auto uid = QString::fromStdString(stored["uid"].get<std::string>());

        // 121 seconds left: used as it is.
        stored["expiresAt"] = isoIn(121).toStdString();
        stored["idToken"] = "still-good";
        store.values[OracleAuthService::sessionKey] = QString::fromStdString(stored.dump());
        // The 121 s and 119 s cases bracket a two-minute refresh margin: at 121 s left the stored
        // token is returned untouched.
        QCOMPARE(await(service->getIdToken()), QStringLiteral("still-good"));

        // 119 seconds left: refreshed through the token service; the user stays.
        stored["expiresAt"] = isoIn(119).toStdString();
        store.values[OracleAuthService::sessionKey] = QString::fromStdString(stored.dump());
        const QString fresh = await(service->getIdToken());
        QVERIFY(fresh != QStringLiteral("still-good"));
        const Json refreshed = storedJson(store);
        QCOMPARE(QString::fromStdString(refreshed["idToken"].get<std::string>()), fresh);
        const auto expiresAt = DateTime::parse(QString::fromStdString(refreshed["expiresAt"].get<std::string>()));
        // The emulator issues 3600 s tokens, so a refreshed expiry lies well over 3000 s ahead.
        QVERIFY(expiresAt && expiresAt->toQDateTime() > QDateTime::currentDateTime().addSecs(3000));
        const auto user = await(service->currentUser());
        QCOMPARE(user->uid, uid);
        QCOMPARE(user->email, QStringLiteral("expiry@example.com"));
        QVERIFY(!user->isAnonymous);

        // A refresh token the service refuses fails the call and leaves the session stored.
        stored["expiresAt"] = isoIn(10).toStdString();
        stored["refreshToken"] = "not-a-refresh-token";
        const QString broken = QString::fromStdString(stored.dump());
        store.values[OracleAuthService::sessionKey] = broken;
        // A refused refresh throws but neither clears nor rewrites the stored session.
        QVERIFY_THROWS_EXCEPTION(FirebaseIdentityError, await(service->getIdToken()));
        QCOMPARE(store.values.value(OracleAuthService::sessionKey), broken);
    }

    void operationsThatNeedAnAccount()
    {
        MemorySecureStore store;
        auto service = makeService(store);
        QCOMPARE(failureText(service->sendEmailVerification()),
                 QStringLiteral("Accedi prima di verificare il tuo indirizzo email."));
        QCOMPARE(failureText(service->refreshEmailVerificationStatus()),
                 QStringLiteral("Accedi prima di verificare il tuo indirizzo email."));
        QCOMPARE(failureText(service->linkEmailPassword(QStringLiteral("secret1"))),
                 QStringLiteral("Accedi prima di collegare una password."));
        // A guest session exists now, yet linking a password still needs a non-anonymous account.
        await(service->getIdToken());
        QCOMPARE(failureText(service->linkEmailPassword(QStringLiteral("secret1"))),
                 QStringLiteral("Accedi prima di collegare una password."));
        // Signing out twice is harmless.
        await(service->signOut());
        await(service->signOut());
        // Sign-out removes the session entry rather than leaving an empty value.
        QVERIFY(store.values.isEmpty());
    }

    void unreadableStoredSessionIsDeleted_data()
    {
        QTest::addColumn<QString>("text");
        // Each row breaks the stored schema in a different way: unparseable text, wrong top-level
        // type, missing email, an expiry that is not a date, or values of the wrong type.
        QTest::newRow("not JSON") << QStringLiteral("{broken");
        QTest::newRow("a list") << QStringLiteral("[]");
        QTest::newRow("no email") << storedSession(isoIn(600), QString());
        QTest::newRow("expiry not a date") << storedSession(QStringLiteral("tomorrow"));
        QTest::newRow("uid a number")
            << QStringLiteral(R"({"idToken":"t","refreshToken":"r","expiresAt":"2030-01-01T00:00:00.000000","uid":7,"email":""})");
        QTest::newRow("flag a text")
            << QStringLiteral(R"({"idToken":"t","refreshToken":"r","expiresAt":"2030-01-01T00:00:00.000000","uid":"u","email":"","isAnonymous":"yes"})");
    }

    void unreadableStoredSessionIsDeleted()
    {
        QFETCH(QString, text);
        MemorySecureStore store;
        store.values[OracleAuthService::sessionKey] = text;
        auto service = makeService(store);
        // The first read fails with a message and deletes the entry; the second read then sees no
        // session and returns nullopt.
        QCOMPARE(failureText(service->currentUser()), QStringLiteral("La sessione di accesso non è valida. Accedi di nuovo."));
        QVERIFY(!store.values.contains(OracleAuthService::sessionKey));
        QCOMPARE(await(service->currentUser()), std::nullopt);
    }

    void missingFlagsReadAsFalse()
    {
        MemorySecureStore store;
        store.values[OracleAuthService::sessionKey] = QStringLiteral(
            R"({"idToken":"t","refreshToken":"r","expiresAt":"2030-01-01T00:00:00.000000","uid":"u","email":"a@b.it","emailVerified":null})");
        auto service = makeService(store);
        const auto user = await(service->currentUser());
        QVERIFY(user);
        QCOMPARE(*user, (OracleSignedInUser{QStringLiteral("u"), QStringLiteral("a@b.it"), false, false}));
    }

    void notConfiguredSendsNothing()
    {
        ScriptedAuthServer server;
        MemorySecureStore store;
        OracleAuthOptions options;
        // A key made only of whitespace counts as unset.
        options.apiKey = QStringLiteral("  \t");
        options.emulatorHost = server.host();
        OracleAuthService service(&store, &network, options);
        QVERIFY(!service.isConfigured());
        const QString text = failureText(service.getIdToken());
        QVERIFY2(text.startsWith(QStringLiteral("Firebase non è configurato.")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("FIREBASE_API_KEY")));
        QVERIFY(failureText(service.signIn(QStringLiteral("a@b.it"), QStringLiteral("x"))).startsWith(QStringLiteral("Firebase non è configurato.")));
        QVERIFY(failureText(service.sendPasswordReset(QStringLiteral("a@b.it"))).startsWith(QStringLiteral("Firebase non è configurato.")));
        // No request reaches the network while the service is unconfigured.
        QVERIFY(server.received().empty());
        // Sign-out needs no configuration.
        await(service.signOut());
    }

    void requestsAreSentAsFirebaseExpects()
    {
        ScriptedAuthServer server;
        MemorySecureStore store;
        auto service = makeService(store, server.host());

        // Replies are consumed in call order: anonymous sign-up, token refresh, upgrade, sign-in,
        // lookup, password link, verification mail, reset mail.
        server.push({200, sessionAnswer("guest")});                      // 1 anonymous sign-up
        // The securetoken endpoint answers with snake_case fields, unlike the identitytoolkit
        // endpoints.
        server.push({200, R"({"id_token":"t2","refresh_token":"r2","expires_in":"3600","user_id":"guest"})"});
        server.push({200, sessionAnswer("guest", "new@example.com")});   // 3 upgrade
        server.push({200, sessionAnswer("guest", "new@example.com")});   // 4 sign-in
        server.push({200, R"({"users":[{"emailVerified":true}]})"});      // 8 lookup
        // The reply to the password link carries the new idToken t5 and a verified flag, which the
        // verification mail and the final user then carry.
        server.push({200, R"({"idToken":"t5","refreshToken":"r5","expiresIn":"3600","localId":"guest","email":"new@example.com","emailVerified":true})"});
        server.push({200, R"({"email":"x"})"});                           // 7 verification mail
        server.push({200, R"({"email":"x"})"});                           // 6 reset mail

        await(service->getIdToken());
        // Make the guest session expire soon, so that the upgrade refreshes it first.
        Json stored = storedJson(store);
        stored["expiresAt"] = isoIn(30).toStdString();
        store.values[OracleAuthService::sessionKey] = QString::fromStdString(stored.dump());
        // With the guest expiring in 30 s, signUp refreshes first, so the update goes out with t2
        // rather than token-guest.
        await(service->signUp(QStringLiteral(" new@example.com "), QStringLiteral(" pw ")));
        await(service->signIn(QStringLiteral("new@example.com\n"), QStringLiteral("pw")));
        await(service->linkEmailPassword(QStringLiteral("next-pw")));
        await(service->sendEmailVerification());
        await(service->sendPasswordReset(QStringLiteral(" new@example.com")));

        const auto received = server.received();
        // Paths carry the real service host as a prefix, as the emulator routes them. Emails are
        // trimmed in every request, while passwords are sent exactly as given.
        const std::vector<std::pair<std::string, std::string>> expected = {
            {"/identitytoolkit.googleapis.com/v1/accounts:signUp", R"({"returnSecureToken":true})"},
            {"/securetoken.googleapis.com/v1/token", "grant_type=refresh_token&refresh_token=refresh-guest"},
            {"/identitytoolkit.googleapis.com/v1/accounts:update",
             R"({"idToken":"t2","email":"new@example.com","password":" pw ","returnSecureToken":true})"},
            {"/identitytoolkit.googleapis.com/v1/accounts:signInWithPassword",
             R"({"email":"new@example.com","password":"pw","returnSecureToken":true})"},
            {"/identitytoolkit.googleapis.com/v1/accounts:lookup", R"({"idToken":"token-guest"})"},
            {"/identitytoolkit.googleapis.com/v1/accounts:update",
             R"({"idToken":"token-guest","password":"next-pw","returnSecureToken":true})"},
            {"/identitytoolkit.googleapis.com/v1/accounts:sendOobCode",
             R"({"requestType":"VERIFY_EMAIL","idToken":"t5"})"},
            {"/identitytoolkit.googleapis.com/v1/accounts:sendOobCode",
             R"({"requestType":"PASSWORD_RESET","email":"new@example.com"})"},
        };
        QCOMPARE(received.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            QCOMPARE(received[i].path, expected[i].first);
            QCOMPARE(received[i].body, expected[i].second);
            QCOMPARE(received[i].query, std::string("test-api-key"));
            // Only the token refresh, at index 1, is form-encoded; all other calls send JSON.
            QCOMPARE(received[i].contentType, std::string(i == 1 ? "application/x-www-form-urlencoded" : "application/json"));
        }
        const auto user = await(service->currentUser());
        // emailVerified is true from the link reply, and isAnonymous is false after the upgrade.
        QCOMPARE(*user, (OracleSignedInUser{QStringLiteral("guest"), QStringLiteral("new@example.com"), true, false}));
    }

    void malformedAnswersAndTimeOuts_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("message");
        const QString invalid = QStringLiteral("Risposta del servizio di autenticazione non valida.");
        // Every row is served as text/html, so the service must judge by the body, not the header.
        // Unparseable bodies, non-object bodies and successes without tokens give the generic
        // invalid-answer text. A 400 without error.message gives empty parentheses.
        QTest::newRow("HTML page, 200") << 200 << "<html>oops</html>" << invalid;
        QTest::newRow("HTML page, 502") << 502 << "<html>bad gateway</html>" << invalid;
        QTest::newRow("JSON list") << 200 << "[1,2]" << invalid;
        QTest::newRow("no error object") << 400 << R"({"oops":1})" << "Autenticazione non riuscita ().";
        QTest::newRow("error without message") << 400 << R"({"error":{"code":400}})" << "Autenticazione non riuscita ().";
        QTest::newRow("unknown code") << 400 << R"({"error":{"message":"QUOTA_EXCEEDED"}})" << "Autenticazione non riuscita (QUOTA_EXCEEDED).";
        QTest::newRow("too many attempts") << 400 << R"({"error":{"message":"TOO_MANY_ATTEMPTS_TRY_LATER"}})"
                                           << "Troppi tentativi. Riprova più tardi.";
        QTest::newRow("success without tokens") << 200 << R"({"kind":"x"})" << invalid;
    }

    void malformedAnswersAndTimeOuts()
    {
        QFETCH(int, status);
        QFETCH(QString, body);
        QFETCH(QString, message);
        ScriptedAuthServer server;
        server.push({status, body.toStdString(), "text/html"});
        MemorySecureStore store;
        auto service = makeService(store, server.host());
        QCOMPARE(failureText(service->signIn(QStringLiteral("a@b.it"), QStringLiteral("secret1"))), message);
        QVERIFY(store.values.isEmpty());
    }

    void stalledServiceTimesOut()
    {
        ScriptedAuthServer server;
        // Twenty seconds is far beyond the 300 ms timeout; the server's destructor ends this wait
        // when the test returns.
        server.push({200, sessionAnswer("late"), "application/json", std::chrono::seconds(20)});
        MemorySecureStore store;
        OracleAuthOptions options;
        options.apiKey = QStringLiteral("k");
        options.emulatorHost = server.host();
        options.requestTimeout = std::chrono::milliseconds(300);
        OracleAuthService service(&store, &network, options);
        QCOMPARE(failureText(service.getIdToken()), QStringLiteral("Il servizio di autenticazione non ha risposto in tempo."));
        QVERIFY(store.values.isEmpty());
    }

    void keyringThatRefusesKeepsNothingInTheClear()
    {
        MemorySecureStore store;
        // Writes to the session key fail, so getIdToken reports the error and nothing remains in
        // store.values.
        store.failingKeys.insert(OracleAuthService::sessionKey);
        auto service = makeService(store);
        const QString text = failureText(service->getIdToken());
        QVERIFY2(text.startsWith(QStringLiteral("Impossibile salvare la sessione di accesso")), qPrintable(text));
        QVERIFY(store.values.isEmpty());

        MemorySecureStore unreachable;
        // A read failure surfaces with the store's own message, unchanged.
        unreachable.readFailure = QStringLiteral("Nessun portachiavi.");
        auto other = makeService(unreachable);
        QCOMPARE(failureText(other->currentUser()), QStringLiteral("Nessun portachiavi."));
    }
};

// Creates no GUI application; the .moc include is needed because the Q_OBJECT class is declared in
// this .cpp.
QTEST_GUILESS_MAIN(TestOracleAuthService)
#include "test_oracle_auth_service.moc"
