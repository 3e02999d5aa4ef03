// Qt Quick tests of the account button and its dialogs: the real screens against the
// Firebase Auth emulator and a game-sync backend running in this process.
#include "account/auth_test_support.h"
#include "account/fake_sync_server.h"
#include "app/account/account_controller.h"
#include "qml/qml_test_setup.h"
#include "services/game_sync_service.h"
#include "services/oracle_auth_service.h"
#include "support/memory_secure_store.h"

#include <QNetworkAccessManager>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(QuestoryPlugin)

using namespace questory;
using namespace questory::test;

// What the account tests arrange, as the context property "AccountFixtures".
class AccountFixtures : public QObject
{
    Q_OBJECT

public:
    explicit AccountFixtures(QmlTestServices &services, QObject *parent = nullptr)
        : QObject(parent)
        , m_services(services)
    {
        reset();
    }

    // No accounts, no session, an empty cloud and empty local lists; status signed out.
    Q_INVOKABLE void reset()
    {
        m_emulator.reset();
        if (m_controller)
            m_controller->setServices(nullptr, nullptr);
        m_sync.reset();
        m_auth.reset();
        m_server = std::make_unique<FakeSyncServer>();
        // The emulator's tokens change with every sign-in.
        m_server->configure([](auto &faults) { faults.token.clear(); });
        m_secure.values.clear();
        // The local data belongs to no account yet (each test's account is new).
        [[maybe_unused]] const bool removed = m_services.preferences.remove(GameSyncService::ownerKey);
        OracleAuthOptions authOptions;
        authOptions.apiKey = QStringLiteral("test-key");
        authOptions.emulatorHost = m_emulator.host();
        m_auth = std::make_unique<OracleAuthService>(&m_secure, &m_network, authOptions);
        GameSyncOptions syncOptions;
        syncOptions.baseUrl = m_server->baseUrl();
        syncOptions.debounce = std::chrono::hours(1);
        m_sync = std::make_unique<GameSyncService>(*m_auth, m_services.preferences, m_services.repository, &m_network,
                                                   syncOptions);
        // One controller for the whole run: the engine keeps the singleton it was given.
        if (!m_controller) {
            m_controller = std::make_unique<AccountController>(nullptr, nullptr, m_services.messages);
            AccountController::setInstance(m_controller.get());
        }
        m_controller->setServices(m_auth.get(), m_sync.get());
    }

    Q_INVOKABLE void createVerifiedAccount(const QString &email, const QString &password)
    {
        m_emulator.createVerifiedAccount(email.toStdString(), password.toStdString());
    }

    // Every synchronisation of the sync service's cloud is refused with status 500.
    Q_INVOKABLE void breakBackend()
    {
        m_server->configure([](auto &faults) { faults.nextGet = std::pair<int, std::string>{500, "{}"}; });
    }

    // Puts a campaign into the cloud (data null: a deletion).
    Q_INVOKABLE void putCloudCampaign(const QString &id, const QString &name, bool deleted = false)
    {
        FakeSyncServer::Json record = {{"type", "campaigns"}, {"id", id.toStdString()}, {"data", nullptr}};
        if (!deleted)
            record["data"] = {{"id", id.toStdString()}, {"name", name.toStdString()}, {"edition", "5e"},
                              {"dmName", ""}, {"description", "cloud"}, {"createdAt", "2025-01-01T10:00:00.000"}};
        m_server->put({record});
    }

    Q_INVOKABLE QString cloudCampaignName(const QString &id)
    {
        const auto record = m_server->record("campaigns", id.toStdString());
        if (!record || record->is_null())
            return {};
        return QString::fromStdString((*record)["name"].get<std::string>());
    }

    Q_INVOKABLE int oobCodes(const QString &email, const QString &requestType)
    {
        int count = 0;
        for (const auto &code : m_emulator.oobCodes())
            count += code.value("email", "") == email.toStdString() && code.value("requestType", "") == requestType.toStdString();
        return count;
    }

    // Where a test may save a rendering for a person to look at (ACCOUNT_SCREENSHOTS), or "".
    Q_INVOKABLE QString screenshotPath(const QString &name) const
    {
        const QString folder = qEnvironmentVariable("ACCOUNT_SCREENSHOTS");
        return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + name + QStringLiteral(".png");
    }

    Q_INVOKABLE QString signedInEmail()
    {
        const auto text = m_secure.values.value(OracleAuthService::sessionKey);
        if (text.isEmpty())
            return {};
        return QString::fromStdString(nlohmann::json::parse(text.toStdString()).value("email", ""));
    }

private:
    QmlTestServices &m_services;
    AuthEmulator m_emulator;
    MemorySecureStore m_secure;
    QNetworkAccessManager m_network;
    std::unique_ptr<FakeSyncServer> m_server;
    std::unique_ptr<OracleAuthService> m_auth;
    std::unique_ptr<GameSyncService> m_sync;
    std::unique_ptr<AccountController> m_controller;
};

class Setup : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        if (!m_services)
            m_services = std::make_unique<QmlTestServices>();
        m_services->attach(*engine);
        engine->rootContext()->setContextProperty(QStringLiteral("Fixtures"), new Fixtures(*m_services, engine));
        engine->rootContext()->setContextProperty(QStringLiteral("AccountFixtures"),
                                                  new AccountFixtures(*m_services, engine));
    }

private:
    std::unique_ptr<QmlTestServices> m_services;
};

QUICK_TEST_MAIN_WITH_SETUP(questory_account_qml, Setup)

#include "test_account_qml.moc"
